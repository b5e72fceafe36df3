// A frame: an etched line around its controls, with the caption set into the top line at the left.
#pragma once

#include <QString>
#include <QWidget>

class FrameControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)
public:
    explicit FrameControl(const QString &caption, QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The top line runs through the middle of the caption's height, so controls placed a caption's
    // height below the frame's top lie inside the lines.
    QRect LineRect() const;
    QRect CaptionRect() const;

    QString caption_;
};
