// An application that counts paint events and notes when a watched window has finished its first complete paint.
#pragma once

#include <QApplication>

#include <functional>

class QWidget;

class FirstPaintApplication : public QApplication {
public:
    FirstPaintApplication(int &argc, char **argv);

    // done runs once, right after the window-system event that painted window and its children returns.
    void watchFirstPaint(QWidget *window, std::function<void()> done);
    // Paint events delivered to any widget so far; a measure that claims a repaint checks it grew.
    long paints() const { return paints_; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    QWidget *watched_ = nullptr;
    std::function<void()> done_;
    int depth_ = 0;
    bool painted_ = false;
    long paints_ = 0;
};
