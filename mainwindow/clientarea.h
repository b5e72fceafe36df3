// The main window's client area: the background picture at its natural size from the top-left corner.
#pragma once

#include <QPixmap>
#include <QWidget>

class ClientArea : public QWidget {
    Q_OBJECT
public:
    ClientArea(QPixmap background, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap background_;
};
