// A label with the fixed single border: a 1-px black line round it, whatever colour its caption takes.
#include "widgets/boxedlabel.h"

#include <QPainter>

BoxedLabel::BoxedLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    // QFrame draws a plain box in the caption's own colour; the border keeps the place such a frame takes,
    // so the caption lies where it did.
    setContentsMargins(1, 1, 1, 1);
}

void BoxedLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
