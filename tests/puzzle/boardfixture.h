// Test fixtures: boards written as short ASCII rows such as "1+2*3=7".
#pragma once

#include "puzzle/board.h"
#include "puzzle/glyphs.h"

#include <QStringList>
#include <QtGlobal>

#include <cctype>
#include <initializer_list>

namespace fixture {

// One cell per character: digits stay, + - * / = > < become the board's glyphs, '_' is an empty cell.
inline QString Cell(char ch)
{
    switch (ch) {
    case '+': return QString(QChar(puzzle::GlyphAdd));
    case '-': return QString(QChar(puzzle::GlyphSubtract));
    case '*': return QString(QChar(puzzle::GlyphMultiply));
    case '/': return QString(QChar(puzzle::GlyphDivide));
    case '=': return QString(QChar(puzzle::GlyphEqual));
    case '>': return QString(QChar(puzzle::GlyphGreater));
    case '<': return QString(QChar(puzzle::GlyphLess));
    case '_': return QString();
    default:
        if (ch < '0' || ch > '9')
            qFatal("fixture: no cell is written '%c'", ch);
        return QString(QChar(ch));
    }
}

inline QStringList cells(const char *text)
{
    QStringList cells;
    for (const char *p = text; *p; ++p)
        cells << Cell(*p);
    return cells;
}

// Writes columns 1..7 of a row, the columns after the given cells empty.
inline void setLeft(puzzle::Board &board, int row, const QStringList &cells)
{
    if (cells.size() > puzzle::RelationColumn - 1)
        qFatal("fixture: a left-hand side has at most seven cells");
    for (int c = 1; c < puzzle::RelationColumn; ++c)
        board(c, row) = c <= cells.size() ? cells[c - 1] : QString();
}

// A well-formed row: digits and operators alternating, then the relation and the result digit.
inline void setRow(puzzle::Board &board, int row, const char *text)
{
    const QByteArray t(text);
    const qsizetype leftLength = t.size() - 2;
    bool wellFormed = leftLength >= 1 && leftLength <= 7 && leftLength % 2 == 1
                      && QByteArrayView("=><").contains(t[leftLength]) && std::isdigit(uchar(t.back()));
    for (qsizetype i = 0; wellFormed && i < leftLength; ++i)
        wellFormed = i % 2 == 0 ? std::isdigit(uchar(t[i])) : QByteArrayView("+-*/").contains(t[i]);
    if (!wellFormed)
        qFatal("fixture: \"%s\" is not a well-formed row", text);
    setLeft(board, row, cells(t.left(leftLength).constData()));
    board(puzzle::RelationColumn, row) = Cell(t[leftLength]);
    board(puzzle::ResultColumn, row) = Cell(t.back());
}

inline puzzle::Board boardFromRows(std::initializer_list<const char *> rows)
{
    if (rows.size() != puzzle::RowCount)
        qFatal("fixture: a board has five rows");
    puzzle::Board board;
    int row = 1;
    for (const char *text : rows)
        setRow(board, row++, text);
    return board;
}

} // namespace fixture
