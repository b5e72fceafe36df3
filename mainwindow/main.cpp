// Tazmir C: the program's start.
#include "mainwindow/form1.h"
#include "mainwindow/gamestate.h"
#include "mainwindow/programdirectory.h"
#include "mainwindow/programmessage.h"
#include "mainwindow/soundcues.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt cannot name a directory whose path is not UTF-8 or is over the system's limit; its files are found
    // from inside it instead, never from a name that would lie elsewhere.
    const QByteArray argv0(argc > 0 ? argv[0] : "");
    if (const std::optional<QString> refusal = enterProgramDirectory("/proc/self/exe", argv0)) {
        showProgramMessage(QMessageBox::Critical, *refusal);
        return 1;
    }
    GameState state;
    CanberraSound sound;
    Form1 form1(state, sound, QString::fromLatin1(EnteredDirectory));
    if (!form1.Form_Load())
        return 1;
    form1.show();
    return app.exec();
}
