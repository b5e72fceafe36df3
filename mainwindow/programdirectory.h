// The program's own directory, found from the raw bytes of the program's path and made the working directory,
// so that its files are opened by names relative to it, whatever bytes or length its path has.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The name by which every file of the program's directory is opened once the directory has been entered.
inline constexpr char EnteredDirectory[] = ".";

// Enters the directory that holds the running program: the file that selfLink ("/proc/self/exe") names.
// The directory comes from the link's target, or, when the system cannot give that (a path over its limit),
// from argv0. A directory counts only when it holds the running program itself. On failure the working
// directory is unchanged and the result is a Japanese message that says why the game cannot start.
std::optional<QString> enterProgramDirectory(const char *selfLink, const QByteArray &argv0);
