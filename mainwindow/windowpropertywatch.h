// Tells when a property of one native X window changes, such as the frame extents the window manager sets.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <functional>

class WindowPropertyWatch : public QAbstractNativeEventFilter {
public:
    // changed runs from the event loop once the toolkit has taken the change in, not from inside its handling.
    explicit WindowPropertyWatch(QObject *context, std::function<void()> changed);

    void watch(const QWindow &window) { window_ = window.winId(); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QObject *context_;
    std::function<void()> changed_;
    WId window_ = 0;
};
