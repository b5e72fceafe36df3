// An image control: a picture at its natural size that reports mouse-down and mouse-up with its index.
#pragma once

#include <QLabel>
#include <QPixmap>

class ImageControl : public QLabel {
    Q_OBJECT
public:
    ImageControl(int index, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);

signals:
    void mouseDown(int index);
    void mouseUp(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int index_;
};
