// Plays the sound cues on command, one line of stdin each ("click on DIR", "success off DIR"), answering "ok".
#include "mainwindow/soundcues.h"

#include <QString>

#include <iostream>
#include <string>

int main()
{
    CanberraSound sound;
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        const QString command = QString::fromStdString(line);
        const QString cue = command.section(' ', 0, 0);
        const QString onOff = command.section(' ', 1, 1);
        const QString appPath = command.section(' ', 2);
        if ((cue != "click" && cue != "success") || (onOff != "on" && onOff != "off") || appPath.isEmpty()) {
            std::cout << "unknown command: " << line << std::endl;
            return 2;
        }
        (cue == "click" ? PlayClickSound : PlaySuccessSound)(sound, onOff == "on", appPath);
        std::cout << "ok" << std::endl;
    }
    return 0;
}
