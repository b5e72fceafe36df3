// The main window's client area: the background picture at its natural size from the top-left corner.
#include "mainwindow/clientarea.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

ClientArea::ClientArea(QPixmap background, QWidget *parent) : QWidget(parent), background_(std::move(background)) {}

// The picture is larger than the area at every width, so it is simply cut at the right and the bottom.
// The controls over the area leave a region of many rectangles to paint: clipped to all of it, the
// picture would be blended span by span on a pool of threads; one rectangle at a time, its rows are copied.
void ClientArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawPixmap(0, 0, background_);
    }
}
