// A frame: an etched line around its controls, with the caption set into the top line at the left.
#include "framecontrol.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int CaptionIndent = 8; // from the frame's left edge to the caption's first pixel
constexpr int CaptionGap = 2;    // the line stops this far before and after the caption

} // namespace

FrameControl::FrameControl(const QString &caption, QWidget *parent) : QWidget(parent), caption_(caption) {}

void FrameControl::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

QRect FrameControl::lineRect() const
{
    const int top = fontMetrics().height() / 2;
    return QRect(0, top, width(), height() - top);
}

QRect FrameControl::captionRect() const
{
    if (caption_.isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    return QRect(CaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height());
}

void FrameControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect lines = lineRect();
    const QRect caption = captionRect();
    // Painted by whole pixels: a shadow line with a light line one pixel below and to the right, both
    // broken where the caption stands.
    painter.save();
    if (!caption.isEmpty())
        painter.setClipRegion(QRegion(rect()) - QRegion(caption.adjusted(-CaptionGap, 0, CaptionGap, 0)));
    const QRect shadow = lines.adjusted(0, 0, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(shadow);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(shadow.translated(1, 1));
    painter.restore();

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

void FrameControl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}
