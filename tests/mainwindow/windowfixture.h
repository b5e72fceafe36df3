// A main window under test: its own program directory and data file, a recording sound, and modal boxes answered.
#pragma once

#include "mainwindow/form1.h"
#include "mainwindow/gamestate.h"
#include "mainwindow/soundcues.h"
#include "mainwindow/tilestyle.h"
#include "puzzle/evaluation.h"
#include "puzzle/level.h"
#include "puzzle/selection.h"
#include "puzzle/turns.h"
#include "stagefile/record.h"
#include "stagefile/stagefile.h"
#include "tests/puzzle/boardfixture.h"
#include "tests/support/form1testaccess.h"
#include "tests/support/form2testaccess.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

struct PlayedCue {
    Cue cue;
    QString file;
    friend bool operator==(const PlayedCue &, const PlayedCue &) = default;
};

class RecordingSound final : public SoundOutput {
public:
    QList<PlayedCue> played;
    void play(Cue cue, const QString &file) override { played.append({cue, file}); }
};

// Answers every modal window the code under test opens: message boxes are recorded and answered by reply;
// any other modal window is handed to onOther, which must close it. onOther runs outside the timer's own
// call, so the boxes that it opens in turn are answered as well.
class ModalAnswerer {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        Qt::WindowModality modality;
    };
    QList<Box> boxes;
    std::function<void(QWidget *)> onOther;
    std::function<void()> whileBoxIsUp;
    std::function<void(QMessageBox *)> reply = [](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); };

    ModalAnswerer()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->windowModality()});
            if (whileBoxIsUp)
                whileBoxIsUp();
            reply(box);
        } else if (onOther && !handingOver_) {
            handingOver_ = true;
            QTimer::singleShot(0, modal, [this, modal] {
                onOther(modal);
                handingOver_ = false;
            });
        }
    }

    QTimer timer_;
    bool handingOver_ = false;
};

namespace fixture {

inline QString dataFilePath(const QTemporaryDir &dir)
{
    return stagefile::fileInProgramDirectory(dir.path(), QString::fromLatin1(stagefile::DataFileName));
}

// A complete data file from the generator, every flag 0.
inline void writeGeneratedFile(const QString &path)
{
    stagefile::StageRecord record;
    puzzle::Board board;
    puzzle::Random random(1);
    QVERIFY(stagefile::MakeAllProblems(path, record, board, random).ok());
}

// Writes one record of an existing data file: the board's cells and the given flag.
inline void writeRecord(const QString &path, int n, const puzzle::Board &board, std::int16_t Cleared)
{
    stagefile::StageRecord record;
    stagefile::copyBoardIntoRecord(board, record);
    record.Cleared = Cleared;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(stagefile::recordOffset(n)));
    QCOMPARE(file.write(stagefile::encodeRecord(record)), qint64(stagefile::RecordDataLength));
}

inline void writeFlag(const QString &path, int n, std::int16_t Cleared)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(stagefile::recordOffset(n) + stagefile::ClearedOffset));
    const char bytes[2] = {char(Cleared & 0xFF), char((Cleared >> 8) & 0xFF)};
    QCOMPARE(file.write(bytes, 2), qint64(2));
}

// Bytes 120..121 of record n as stored; empty when the file holds no such bytes.
inline QByteArray storedFlagBytes(const QString &path, int n)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(stagefile::recordOffset(n) + stagefile::ClearedOffset))
        return {};
    return file.read(2);
}

// A Junior board whose five rows hold.
inline puzzle::Board juniorBoard() { return boardFromRows({"1+2=3", "4-1=3", "2*3=6", "8/2=4", "5+4=9"}); }

// Five identical rows that hold: every arrangement of the columns holds.
inline puzzle::Board alwaysHoldingBoard() { return boardFromRows({"1+2=3", "1+2=3", "1+2=3", "1+2=3", "1+2=3"}); }

inline QPoint centre(const QWidget *widget) { return widget->rect().center(); }

} // namespace fixture

// The window over a generated data file; the test may rewrite records before start().
struct WindowFixture {
    QTemporaryDir dir;
    GameState state;
    RecordingSound sound;
    ModalAnswerer modals;
    std::unique_ptr<Form1> form;

    WindowFixture() { fixture::writeGeneratedFile(dataFile()); }

    QString dataFile() const { return fixture::dataFilePath(dir); }

    // The window's controls and inner steps, once start() has made it.
    Form1TestAccess access() const { return Form1TestAccess(*form); }

    // Makes the window, runs its start-up and shows it; false when start-up refused.
    bool start()
    {
        form = std::make_unique<Form1>(state, sound, dir.path());
        if (!form->Form_Load())
            return false;
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }

    QString caption(int column, int row) const { return access().Label1[tileIndex(column, row)]->text(); }

    // The board as its tiles show it.
    QStringList column(int column) const
    {
        QStringList cells;
        for (int row = 1; row <= puzzle::RowCount; ++row)
            cells << caption(column, row);
        return cells;
    }

    bool rowShownHolding(int row) const { return showsHolding(*access().Label1[tileIndex(1, row)]); }
    // Whether the row's equation holds on the board, by the evaluation alone.
    bool rowHolds(int row) const
    {
        return puzzle::CheckLine(state.Prob, row, state.Prob(puzzle::RelationColumn, row)) == -1;
    }

    void click(int arrowIndex, Qt::MouseButton button = Qt::LeftButton)
    {
        ImageControl *arrow = access().Image1[arrowIndex];
        QTest::mousePress(arrow, button, {}, fixture::centre(arrow));
        QTest::mouseRelease(arrow, button, {}, fixture::centre(arrow));
    }

    // Clicks the up arrows until the board reads as target, column by column; stops as soon as a click
    // solves the stage (the status line changes). Returns the clicks made.
    int solveTowards(const puzzle::Board &target)
    {
        const QString stageShown = access().Label3->text();
        int clicks = 0;
        for (int c = 1; c <= puzzle::ColumnCount; ++c) {
            if (!puzzle::columnInUse(c, state.selection.GL))
                continue;
            for (int turn = 0; turn < puzzle::RowCount && !columnReads(c, target); ++turn) {
                click(c - 1);
                ++clicks;
                if (access().Label3->text() != stageShown)
                    return clicks;
            }
        }
        return clicks;
    }

    bool columnReads(int column, const puzzle::Board &target) const
    {
        for (int row = 1; row <= puzzle::RowCount; ++row)
            if (state.Prob(column, row) != target(column, row))
                return false;
        return true;
    }
};
