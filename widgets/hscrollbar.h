// A horizontal scroll bar whose arrow keys move it the way they point, and that lets go of a press when a
// modal window takes the input.
#pragma once

#include <QScrollBar>

class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
