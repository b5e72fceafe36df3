// The baseline: a bare main window with a menu bar and 45 labels in the tiles' 37-px font.
#include "barewindow.h"

#include "widgets/fonts.h"
#include "widgets/palette.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {
// Nine columns split the 45 labels into five rows. The pitch is one pixel less than the tile size,
// so neighbouring frames overlap by one pixel.
constexpr int Columns = 9;
constexpr int Pitch = 38;
constexpr int TileSize = 39;
} // namespace

BareWindow::BareWindow()
{
    QMenu *menu = menuBar()->addMenu(QStringLiteral("GAME"));
    menu->addAction(QStringLiteral("Stage"));
    menu->addAction(QStringLiteral("Sound"))->setCheckable(true);

    auto *client = new QWidget(this);
    // The window takes ownership of the client, which in turn owns the labels; labels_ only points
    // at them.
    setCentralWidget(client);
    const QFont font = japaneseFont(JapaneseFace::PGothic, 37);
    for (int i = 0; i < int(labels_.size()); ++i) {
        auto *label = new QLabel(QString::number(i % 10), client);
        label->setFont(font);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        // Without this the label would not paint its Window colour.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QBColor(Yellow));
        label->setPalette(palette);
        // Label 13 is column 4, row 1, so it sits at (152, 58).
        label->setGeometry(Pitch * (i % Columns), 20 + Pitch * (i / Columns), TileSize, TileSize);
        labels_[i] = label;
    }
    setFixedSize(Pitch * Columns + 20, 263 + menuBar()->sizeHint().height());
}

void BareWindow::changeLabels(int step)
{
    // The step must not be negative, or the indexes would be too. Step 7 rewrites column 7 as 7,
    // 8, 9, 0, 1.
    const int column = step % Columns;
    for (int row = 0; row < 5; ++row)
        labels_[Columns * row + column]->setText(QString::number((step + row) % 10));
    // A row comes round every five steps, an odd number, so consecutive steps give it the other
    // colour each time.
    const int row = step % 5;
    for (int c = 0; c < Columns; ++c) {
        QLabel *label = labels_[Columns * row + c];
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QBColor(step % 2 ? Yellow : Black));
        label->setPalette(palette);
    }
}
