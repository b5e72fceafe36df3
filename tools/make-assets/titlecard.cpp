// Stage picture: the title card with the title, a rule, the edition, the credit and a date.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

namespace {

constexpr int Shadow = 2;

// The shadow goes down first, shifted right and down by the same offset, so the coloured copy
// covers it where the two overlap.
void shadowedText(QPainter &p, const QRect &box, int flags, const QString &text, QRgb colour, int offset)
{
    p.setPen(QColor(Colour::Black));
    p.drawText(box.translated(offset, offset), flags, text);
    p.setPen(QColor(colour));
    p.drawText(box, flags, text);
}

} // namespace

QImage drawTitleCard()
{
    using namespace Colour;
    QImage canvas = flatCanvas(TitleCardSize, DarkGreen);
    QPainter p(&canvas);
    // The last pixel column stays plain ground.
    p.setClipRect(0, 0, TitleCardSize.width() - 1, TitleCardSize.height());

    p.setFont(hardFont("IPAPMincho", 64, QFont::Bold));
    shadowedText(p, QRect(0, 14, 342, 80), Qt::AlignCenter, "Tazmir C", LightGrey, 4);

    // With the rule 2 px high and Shadow at 2, the light bar fills rows 98 and 99 and the dark one
    // shows below it in rows 100 and 101.
    p.fillRect(QRect(40 + Shadow, 98 + Shadow, 262, 2), QColor(Black));
    p.fillRect(QRect(40, 98, 262, 2), QColor(LightGrey));

    p.setFont(hardFont("IPAPGothic", 13));
    shadowedText(p, QRect(0, 106, 300, 18), Qt::AlignRight | Qt::AlignVCenter, "First Edition  Version 1.0", LightGrey,
                 1);

    p.setFont(hardFont("IPAPMincho", 22));
    const QString by = "by ";
    const QString maker = "Tazmir C project";
    // Taken after setFont, since the metrics follow the painter's current font. Two colours need
    // two calls, so the pair is centred by hand: a joint width of 200 gives left = 71, and the
    // maker starts where the advance of "by ", trailing space included, ends.
    const QFontMetrics metrics(p.font());
    const int width = metrics.horizontalAdvance(by + maker);
    const int left = (342 - width) / 2;
    shadowedText(p, QRect(left, 132, 100, 28), Qt::AlignLeft | Qt::AlignVCenter, by, LightGrey, Shadow);
    shadowedText(p, QRect(left + metrics.horizontalAdvance(by), 132, 300, 28), Qt::AlignLeft | Qt::AlignVCenter, maker,
                 Yellow, Shadow);

    p.setFont(hardFont("IPAPGothic", 11));
    // The last shadowedText call left the pen yellow.
    p.setPen(QColor(LightGrey));
    p.drawText(QRect(0, 168, 334, 18), Qt::AlignRight | Qt::AlignVCenter, "2026.12.21");
    return canvas;
}
