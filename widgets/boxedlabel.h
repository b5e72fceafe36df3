// A label with the fixed single border: a 1-px black line round it, whatever colour its caption takes.
#pragma once

#include <QLabel>

class BoxedLabel : public QLabel {
    Q_OBJECT
public:
    explicit BoxedLabel(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
