// The Japanese faces of the design, with their stand-ins on this platform.
#pragma once

#include <QFont>

enum class JapaneseFace { PGothic, Gothic, Mincho };

// Sizes are in pixels: 27.75 pt is 37 px, 9.75 pt 13 px, 14.25 pt 19 px.
QFont japaneseFont(JapaneseFace face, int pixelSize);
