// The program's own message boxes: titled "Tazmir C", plain text, one OK, blocking the whole program.
#include "mainwindow/programmessage.h"

void showProgramMessage(QMessageBox::Icon icon, const QString &text, QWidget *parent)
{
    QMessageBox box(icon, QStringLiteral("Tazmir C"), text, QMessageBox::Ok, parent);
    // A path in the text is shown as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
