// Tells when a property of one native X window changes, such as the frame extents the window manager sets.
#include "mainwindow/windowpropertywatch.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <xcb/xcb.h>

#include <utility>

WindowPropertyWatch::WindowPropertyWatch(QObject *context, std::function<void()> changed)
    : context_(context), changed_(std::move(changed))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool WindowPropertyWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (window_ == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event another client sent; a window manager may send it either way.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY
        || static_cast<const xcb_property_notify_event_t *>(message)->window != window_)
        return false;
    // This filter sees the event before the toolkit's own handling, which marks its cached frame as stale.
    QMetaObject::invokeMethod(context_, changed_, Qt::QueuedConnection);
    return false;
}
