// A box that shows a picture at (0, 0) over its back colour, holds child controls, and keeps what is drawn into it.
#include "picturebox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

QSize inside(QSize outer, int border) { return (outer - QSize(2 * border, 2 * border)).expandedTo(QSize(0, 0)); }

// The drawing at a new size: what lies inside both sizes is kept, the rest is transparent.
QImage fitted(const QImage &drawing, QSize size)
{
    if (drawing.size() == size)
        return drawing;
    if (size.isEmpty())
        return {};
    QImage fitted(size, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    QPainter painter(&fitted);
    painter.drawImage(0, 0, drawing);
    return fitted;
}

} // namespace

PictureBox::PictureBox(int border, QWidget *parent)
    : QWidget(parent), border_(border), backColor_(palette().color(QPalette::Button))
{}

void PictureBox::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    drawing_ = QImage();
    update();
}

void PictureBox::setBackColor(const QColor &color)
{
    backColor_ = color;
    update();
}

void PictureBox::fillBox(QPoint corner1, QPoint corner2, const QColor &color)
{
    // A hidden box gets its resize event only when it first shows, so the size is taken here as well.
    drawing_ = fitted(drawing_, inside(size(), border_));
    const QRect box = QRect(QPoint(qMin(corner1.x(), corner2.x()), qMin(corner1.y(), corner2.y())),
                            QPoint(qMax(corner1.x(), corner2.x()), qMax(corner1.y(), corner2.y())))
                      & drawing_.rect();
    if (box.isEmpty())
        return;
    // Written straight into the rows: a painter per box would cost far more than the box itself.
    const QRgb pixel = qPremultiply(color.rgba());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(drawing_.scanLine(y));
        std::fill(row + box.left(), row + box.right() + 1, pixel);
    }
    update(box.translated(border_, border_));
}

QImage PictureBox::drawingArea() const
{
    QImage area(inside(size(), border_), QImage::Format_RGB32);
    QPainter painter(&area);
    painter.fillRect(area.rect(), backColor_);
    painter.drawPixmap(0, 0, picture_);
    painter.drawImage(0, 0, drawing_);
    return area;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(border_, border_, -border_, -border_);
    painter.setClipRect(inside);
    painter.fillRect(inside, backColor_);
    painter.drawPixmap(inside.topLeft(), picture_);
    painter.drawImage(inside.topLeft(), drawing_);
    painter.setClipping(false);

    // A sunken edge: the outer half of the rings in shadow and light, the inner half darker and paler.
    for (int ring = 0; ring < border_; ++ring) {
        const bool outer = ring < (border_ + 1) / 2;
        const QRect edge = rect().adjusted(ring, ring, -ring, -ring);
        painter.setPen(palette().color(outer ? QPalette::Dark : QPalette::Shadow));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(palette().color(outer ? QPalette::Light : QPalette::Midlight));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    if (!drawing_.isNull())
        drawing_ = fitted(drawing_, inside(event->size(), border_));
}
