// Fuzz target: any bytes as the data file of a program directory, then the main window's start-up and a little play.
#include "fuzzcheck.h"

#include "tests/e2e/datafilebytes.h"
#include "tests/mainwindow/windowfixture.h"

#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Gives each input to the main window as its data file and checks that only a file of complete
// size starts the game, that a refusal shows one box, and that the file changes by no more than
// the flag of a solved stage 1. The application and the folder are made once and shared by the
// runs, while game state, sound, modal answerer and window are new in each.
std::unique_ptr<QApplication> application;
std::unique_ptr<QTemporaryDir> programDir;

QString dataFile() { return fixture::dataFilePath(*programDir); }

// The one change a run may make: the solved flag of the stage it solved.
bool onlyFlagOfStage1Stored(const QByteArray &before, const QByteArray &after)
{
    // withFlag writes at bytes 120 and 121, so before must be long enough; the caller asks only
    // after a solve.
    return after == e2e::withFlag(before, 1, char(0xFF), char(0xFF));
}

void play(Form1 &form, const GameState &state)
{
    const Form1TestAccess window(form);
    // GS is tested again for each arrow: once a turn solves stage 1 the remaining arrows are
    // skipped, so no second stage can store a flag.
    for (int i = 0; i < int(window.Image1.size()); ++i)
        if (puzzle::columnInUse(arrowTurn(i).column, state.selection.GL) && state.selection.GS == 1) {
            window.Image1_MouseDown(i);
            window.Image1_MouseUp(i);
        }
    window.Picture1->grab();
    window.PictureMasking();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QApplication>(*argc, *argv);
    programDir = std::make_unique<QTemporaryDir>();
    require(programDir->isValid(), "a temporary program directory");
    std::atexit([] {
        programDir.reset();
        application.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    require(e2e::writeAll(dataFile(), bytes), "the data file is written");

    GameState state;
    RecordingSound sound;
    ModalAnswerer modals;
    bool solved = false;
    {
        // The block ends the window's life before the file is read back, and before the state and
        // sound it was given.
        Form1 form(state, sound, programDir->path());
        const bool started = form.Form_Load();
        require(started == (qint64(size) >= stagefile::CompleteFileSize), "exactly a complete file starts the game");
        if (started)
            play(form, state);
        else
            require(modals.boxes.size() == 1, "a refused file is reported once");
        for (const ModalAnswerer::Box &box : modals.boxes)
            solved = solved || box.text == QStringLiteral("完成です");
    }
    const QByteArray after = e2e::readAll(dataFile());
    require(after == bytes || (solved && onlyFlagOfStage1Stored(bytes, after)),
            "the file changes only by the solved flag of a solved stage");
    return 0;
}
