// A box that shows a picture at (0, 0) over its back colour, holds child controls, and keeps what is drawn into it.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // border: the width of the sunken frame around the drawing area, 0 for none.
    explicit PictureBox(int border, QWidget *parent = nullptr);

    // Setting a picture, the empty one included, removes everything drawn before.
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

    void setBackColor(const QColor &color);
    QColor backColor() const { return backColor_; }

    // A filled box, outline and inside alike, from corner to corner inclusive, in drawing-area pixels.
    // Its colour replaces what was drawn there before.
    void fillBox(QPoint corner1, QPoint corner2, const QColor &color);

    // The drawing area as the player sees it: back colour, picture and boxes (no children).
    QImage drawingArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int border_;
    QPixmap picture_;
    // The boxes drawn since the last setPicture, over a transparent ground. Null while there are none, so
    // a box that is never drawn into holds no image and blends none at each paint.
    QImage drawing_;
    QColor backColor_;
};
