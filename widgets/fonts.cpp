// The Japanese faces of the design, with their stand-ins on this platform.
#include "fonts.h"

#include <QStringList>

namespace {

// Qt tries the names in order, so the IPA face serves only where neither spelling of the MS one is
// found.
QStringList families(JapaneseFace face)
{
    switch (face) {
    case JapaneseFace::PGothic:
        return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic")};
    case JapaneseFace::Gothic:
        return {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")};
    case JapaneseFace::Mincho:
        return {QStringLiteral("ＭＳ 明朝"), QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho")};
    }
    // A new enumerator needs its own case, as reaching this line is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

QFont japaneseFont(JapaneseFace face, int pixelSize)
{
    // A default QFont starts from the application's font, so its style is reset below rather than
    // inherited.
    QFont font;
    font.setFamilies(families(face));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
