// A cell's text without its leading and trailing blanks, as both the board and the tiles take it.
#pragma once

#include <QString>

namespace puzzle {

// Only blanks (U+0020) go: any other character a damaged field holds stays, so it shows on its tile and keeps
// its row from holding.
inline QString withoutBlanks(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first);
}

} // namespace puzzle
