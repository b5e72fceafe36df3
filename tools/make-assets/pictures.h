// Every picture, drawn in flat colours at its natural size.
#pragma once

#include <QImage>
#include <QSize>

inline constexpr QSize StagePictureSize{342, 191};
inline constexpr QSize TitleCardSize{343, 191};
inline constexpr QSize ButtonFaceSize{39, 20};

QImage drawBackground();
QImage drawIcon();

QImage drawFootprint();
QImage drawSkulls();
QImage drawTokyo();
QImage drawAnatomicalHeads();
QImage drawKitten();
QImage drawRibCage();
QImage drawHearts();
QImage drawLips();
QImage drawSoldier();
QImage drawTitleCard();

QImage drawArrowUpRaised();
QImage drawArrowUpPressed();
QImage drawArrowDownRaised();
QImage drawArrowDownPressed();
QImage drawFlatFace();

// In full colour, with gradients; quantised when written.
QImage drawAstronaut();
