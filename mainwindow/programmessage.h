// The program's own message boxes: titled "Tazmir C", plain text, one OK, blocking the whole program.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

void showProgramMessage(QMessageBox::Icon icon, const QString &text, QWidget *parent = nullptr);
