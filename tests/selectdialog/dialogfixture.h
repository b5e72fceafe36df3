// A dialog under test, beside a stand-in main window that records what the dialog asks of it.
#pragma once

#include "puzzle/selection.h"
#include "selectdialog/form1services.h"
#include "tests/support/form2testaccess.h"

#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <map>

// GT and GL count from 0, as they index the dialog's option arrays, while GS counts from 1 like
// the scroll bar. The defaults name the first stage.
struct StageId {
    int GT = 0;
    int GL = 0;
    int GS = 1;
    friend bool operator==(const StageId &, const StageId &) = default;
};
Q_DECLARE_METATYPE(StageId)

inline char *toString(const StageId &stage)
{
    // Qt Test finds this overload by argument type and uses it to print both stages when a
    // QCOMPARE fails. It takes over the returned string and frees it.
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(stage.GT).arg(stage.GL).arg(stage.GS));
}

inline StageId stageOf(const puzzle::Selection &selection) { return {selection.GT, selection.GL, selection.GS}; }

inline int recordOf(const StageId &stage) { return puzzle::recordNumber(stage.GT, stage.GL, stage.GS); }

class FakeForm1 final : public Form1Services {
public:
    std::map<int, std::int16_t> flags; // stored solved flags by record number; 0 where none is given
    int failingClear = 0;              // the record whose clearing fails; 0 for none
    QList<StageId> checks;
    QList<StageId> clears;
    int startGames = 0;
    std::function<void()> onStartGame;
    std::function<void()> onCheck; // runs inside each DataFileCheck, as the main window's warning box does

    void StartGame() override
    {
        ++startGames;
        if (onStartGame)
            onStartGame();
    }

    std::int16_t DataFileCheck(std::int16_t GT, std::int16_t GL, std::int16_t GS) override
    {
        checks.append({GT, GL, GS});
        if (onCheck)
            onCheck();
        const auto flag = flags.find(puzzle::recordNumber(GT, GL, GS));
        return flag == flags.end() ? 0 : flag->second;
    }

    bool WriteDataFalse(std::int16_t GT, std::int16_t GL, std::int16_t GS) override
    {
        clears.append({GT, GL, GS});
        const int record = puzzle::recordNumber(GT, GL, GS);
        if (record == failingClear)
            return false;
        flags.erase(record);
        return true;
    }
};

struct DialogFixture {
    QWidget mainWindow;
    puzzle::Selection selection;
    FakeForm1 form1;
    // The dialog refers to the members above it, so it must stay the last one. It is then
    // destroyed first, before its parent window could delete it as a child.
    Form2 dialog{selection, form1, &mainWindow};

    Form2TestAccess access() { return Form2TestAccess(dialog); }

    template <typename Control>
    Control *find(const QString &name)
    {
        return dialog.findChild<Control *>(name);
    }

    // The dialog's controls written as the main window writes them at a stage start.
    void startAt(const StageId &stage)
    {
        selection = {std::int16_t(stage.GT), std::int16_t(stage.GL), std::int16_t(stage.GS)};
        dialog.mirrorSelection();
        form1.checks.clear();
    }

    QColor label2BackColor()
    {
        const QLabel *label = access().Label2;
        return label->palette().color(label->backgroundRole());
    }
};
