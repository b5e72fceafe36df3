// The baseline: a bare main window with a menu bar and 45 labels in the tiles' 37-px font.
#pragma once

#include <QMainWindow>

#include <array>

class QLabel;

class BareWindow : public QMainWindow {
public:
    BareWindow();

    // What an arrow click costs at least: five label texts and nine label palettes changed.
    void changeLabels(int step);

private:
    std::array<QLabel *, 45> labels_{};
};
