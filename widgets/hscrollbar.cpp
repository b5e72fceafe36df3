// A horizontal scroll bar whose arrow keys move it the way they point, and that lets go of a press when a
// modal window takes the input.
#include "hscrollbar.h"

#include <QKeyEvent>
#include <QMouseEvent>

HScrollBar::HScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) { setFocusPolicy(Qt::StrongFocus); }

bool HScrollBar::event(QEvent *event)
{
    // A window that opens during a press, from a change handler, takes the button's release: without one
    // the bar would keep stepping on by itself, behind that window and after it.
    if (event->type() == QEvent::WindowBlocked) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QScrollBar::mouseReleaseEvent(&release);
    }
    return QScrollBar::event(event);
}

void HScrollBar::keyPressEvent(QKeyEvent *event)
{
    // Qt 6.4 steps a horizontal scroll bar backwards on Right and forwards on Left.
    const bool forwardIsRight = !isRightToLeft();
    switch (event->key()) {
    case Qt::Key_Left: triggerAction(forwardIsRight ? SliderSingleStepSub : SliderSingleStepAdd); break;
    case Qt::Key_Right: triggerAction(forwardIsRight ? SliderSingleStepAdd : SliderSingleStepSub); break;
    default: QScrollBar::keyPressEvent(event);
    }
}
