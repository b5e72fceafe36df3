// Stage picture: the two kanji of Tokyo, written large with a brush.
#include "colours.h"
#include "engraving.h"
#include "pictures.h"

#include <QPainterPath>

QImage drawTokyo()
{
    using namespace Colour;
    QImage canvas = flatCanvas(StagePictureSize, White);
    QImage tone = toneLayer(StagePictureSize);
    {
        TonePainter t(&tone);
        QFont font("IPAMincho");
        font.setPixelSize(164);
        QPainterPath text;
        text.addText(0, 0, font, QString::fromUtf8("東京"));
        const QRectF box = text.boundingRect();
        text.translate(QPointF(171, 96) - box.center());
        // A broad pen swells the thin strokes, as a loaded brush does.
        t.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        t.drawPath(text);
    }
    screenInk(canvas, tone, Black, Screen::Frayed);
    return canvas;
}
