// A frame: an etched line around its controls, with the caption set into the top line at the left.
#pragma once

#include <QString>
#include <QWidget>

class FrameControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ caption WRITE setCaption)
public:
    explicit FrameControl(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The top line runs through the middle of the caption's height, so controls placed a caption's
    // height below the frame's top lie inside the lines.
    QRect lineRect() const;
    QRect captionRect() const;

    QString caption_;
};
