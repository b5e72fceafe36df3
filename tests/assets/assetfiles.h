// Reads a delivered file from the assets folder of the source tree.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray assetFile(const QString &name)
{
    QFile file(QStringLiteral(ASSETS_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
