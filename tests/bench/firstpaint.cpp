// An application that counts paint events and notes when a watched window has finished its first complete paint.
#include "firstpaint.h"

#include <QEvent>
#include <QWidget>

#include <utility>

FirstPaintApplication::FirstPaintApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void FirstPaintApplication::watchFirstPaint(QWidget *window, std::function<void()> done)
{
    watched_ = window;
    done_ = std::move(done);
    painted_ = false;
}

bool FirstPaintApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
        ++paints_;
        if (watched_ && static_cast<QWidget *>(receiver)->window() == watched_)
            painted_ = true;
    }
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    // The window and all its children paint inside one outermost event (an expose or an update request).
    if (depth_ == 0 && painted_ && watched_) {
        watched_ = nullptr;
        std::exchange(done_, nullptr)();
    }
    return result;
}
