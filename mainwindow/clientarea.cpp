// The main window's client area: the background picture at its natural size from the top-left corner.
#include "mainwindow/clientarea.h"

#include <QPainter>

#include <utility>

ClientArea::ClientArea(QPixmap background, QWidget *parent) : QWidget(parent), background_(std::move(background)) {}

// The picture is larger than the area at every width, so it is simply cut at the right and the bottom.
void ClientArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}
