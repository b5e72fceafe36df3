// In-process costs of play: an arrow click against the bare window's label changes, the progress picture with
// the dialog, one solve's flag store, "CLEAR"'s 300 flag writes and the generator's whole file. Prints one "name
// milliseconds" line each.
#include "barewindow.h"
#include "firstpaint.h"
#include "measures.h"

#include "mainwindow/form1.h"
#include "mainwindow/gamestate.h"
#include "mainwindow/soundcues.h"
#include "puzzle/evaluation.h"
#include "puzzle/level.h"
#include "puzzle/turns.h"
#include "selectdialog/form2.h"
#include "stagefile/stagefile.h"
#include "tests/support/form1testaccess.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int Rounds = 21;
constexpr int ClicksPerRound = 100;

// Sound is not part of what a click is measured for.
class NoSound final : public SoundOutput {
public:
    void play(Cue, const QString &) override {}
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "bench_play: %s\n", what);
    std::exit(1);
}

FirstPaintApplication &app() { return *static_cast<FirstPaintApplication *>(QCoreApplication::instance()); }

// Runs work once per round after one warm-up and returns the median time of a round, in ms.
double medianRound(const std::function<void()> &work, int rounds = Rounds)
{
    work();
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        const BenchClock::time_point start = BenchClock::now();
        work();
        samples.push_back(millisecondsSince(start));
    }
    return median(samples);
}

// Delivers the posted update requests, so the repaint that follows a change happens now.
void repaintNow(long paintsBefore)
{
    QCoreApplication::sendPostedEvents();
    if (app().paints() == paintsBefore)
        fail("a change caused no repaint, so the repaint would not be measured");
}

bool allRowsHold(const puzzle::Board &board)
{
    for (int row = 1; row <= puzzle::RowCount; ++row)
        if (puzzle::CheckLine(board, row, board(puzzle::RelationColumn, row)) != -1)
            return false;
    return true;
}

// The arrows of the columns in use, in turn, skipping one whose turn would solve the stage (the box would
// stop the measure).
class ArrowClicker {
public:
    ArrowClicker(Form1 &form, GameState &state) : window_(form), state_(state) {}

    void click()
    {
        for (;;) {
            next_ = (next_ + 1) % int(window_.Image1.size());
            const puzzle::Turn turn = arrowTurn(next_);
            if (!puzzle::columnInUse(turn.column, state_.selection.GL))
                continue;
            puzzle::Board after = state_.Prob;
            puzzle::turnColumn(after, turn);
            if (!allRowsHold(after))
                break;
        }
        ImageControl *arrow = window_.Image1[next_];
        const long paints = app().paints();
        QTest::mousePress(arrow, Qt::LeftButton, {}, arrow->rect().center());
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, arrow->rect().center());
        repaintNow(paints);
    }

private:
    const Form1TestAccess window_;
    GameState &state_;
    int next_ = -1;
};

void report(const char *name, double ms) { std::printf("%s %.4f\n", name, ms); }

void clicks(Form1 &form, GameState &state)
{
    BareWindow bare;
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        fail("the bare window was never shown");
    ArrowClicker clicker(form, state);
    int step = 0;
    const auto gameRound = [&] {
        for (int i = 0; i < ClicksPerRound; ++i)
            clicker.click();
    };
    const auto bareRound = [&] {
        for (int i = 0; i < ClicksPerRound; ++i) {
            const long paints = app().paints();
            bare.changeLabels(step++);
            repaintNow(paints);
        }
    };
    // Rounds of the two alternate, so a slow spell of the machine falls on both.
    std::vector<double> game, baseline;
    gameRound();
    bareRound();
    for (int i = 0; i < Rounds; ++i) {
        BenchClock::time_point start = BenchClock::now();
        gameRound();
        game.push_back(millisecondsSince(start) / ClicksPerRound);
        start = BenchClock::now();
        bareRound();
        baseline.push_back(millisecondsSince(start) / ClicksPerRound);
    }
    report("click_game_ms", median(game));
    report("click_bare_ms", median(baseline));
}

// From the "Stage" command to the end of the dialog's first paint; the dialog is then hidden again.
void stageDialog(Form1 &form)
{
    const Form1TestAccess window(form);
    Form2 *dialog = window.dialog();
    std::vector<double> samples;
    for (int i = 0; i <= Rounds; ++i) {
        const BenchClock::time_point start = BenchClock::now();
        double shownMs = -1.0;
        app().watchFirstPaint(dialog, [&] {
            shownMs = millisecondsSince(start);
            QMetaObject::invokeMethod(dialog, &QWidget::hide, Qt::QueuedConnection);
        });
        window.mnuStage->trigger();
        if (shownMs < 0.0)
            fail("the dialog was never painted");
        if (i > 0) // the first showing also makes the dialog's window
            samples.push_back(shownMs);
    }
    report("stage_dialog_ms", median(samples));
    report("picture_masking_ms", medianRound([&] { window.PictureMasking(); }));
}

// One solve's store: the flag read, written and synced to the disk before the file is closed.
void store(Form1 &form)
{
    report("store_solve_ms", medianRound([&] {
               if (!Form1TestAccess(form).WriteDataTrue(0, 0, 1))
                   fail("a solved flag could not be stored");
           }));
}

void clear(Form1 &form)
{
    report("clear_ms", medianRound([&] {
               for (std::int16_t t = 0; t < puzzle::TypeCount; ++t)
                   for (std::int16_t l = 0; l < puzzle::LevelCount; ++l)
                       for (std::int16_t s = 1; s <= puzzle::StagesPerLevel; ++s)
                           if (!form.WriteDataFalse(t, l, s))
                               fail("a flag could not be cleared");
           }));
}

void makeAll(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("generated.dat"));
    stagefile::StageRecord record;
    puzzle::Board board;
    report("make_all_problems_ms", medianRound([&] {
               QFile::remove(path);
               puzzle::Random random(1);
               if (!stagefile::MakeAllProblems(path, record, board, random).ok())
                   fail("the generator could not write its file");
           }));
}

} // namespace

int main(int argc, char *argv[])
{
    FirstPaintApplication app(argc, argv);
    QTemporaryDir dir;
    {
        stagefile::StageRecord record;
        puzzle::Board board;
        puzzle::Random random(1);
        if (!dir.isValid()
            || !stagefile::MakeAllProblems(
                    stagefile::fileInProgramDirectory(dir.path(), QString::fromLatin1(stagefile::DataFileName)), record,
                    board, random)
                    .ok())
            fail("no program directory with a data file");
    }
    GameState state;
    NoSound sound;
    Form1 form(state, sound, dir.path());
    if (!form.Form_Load())
        fail("the game did not start");
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        fail("the game window was never shown");

    clicks(form, state);
    stageDialog(form);
    store(form);
    clear(form);
    makeAll(dir);
    return 0;
}
