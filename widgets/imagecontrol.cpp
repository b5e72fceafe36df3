// An image control: a picture at its natural size that reports mouse-down and mouse-up with its index.
#include "imagecontrol.h"

#include <QMouseEvent>

ImageControl::ImageControl(int index, QWidget *parent) : QLabel(parent), index_(index)
{
    setContentsMargins(0, 0, 0, 0);
    setFrameShape(QFrame::NoFrame);
}

void ImageControl::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseDown(index_);
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseUp(index_);
}
