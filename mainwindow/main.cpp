// Tazmir C: the program's start.
#include "mainwindow/form1.h"
#include "mainwindow/gamestate.h"
#include "mainwindow/soundcues.h"

#include <QApplication>

// Starts the game: state and sound are declared before the window, which keeps references to both,
// so they outlive it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    GameState state;
    CanberraSound sound;
    Form1 form1(state, sound, QCoreApplication::applicationDirPath());
    if (!form1.Form_Load())
        return 1;
    form1.show();
    return app.exec();
}
