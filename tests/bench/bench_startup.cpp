// Start-up to the end of the first complete paint, in a fresh process: the game, or the bare baseline window.
// Usage: bench_startup game PROGRAM_DIR | bench_startup bare. Prints startup_ms and vmhwm_kb, then quits.
#include "barewindow.h"
#include "firstpaint.h"
#include "measures.h"

#include "mainwindow/form1.h"
#include "mainwindow/gamestate.h"
#include "mainwindow/soundcues.h"

#include <cstdio>
#include <cstring>

namespace {

int untilFirstPaint(FirstPaintApplication &app, QWidget &window, BenchClock::time_point start)
{
    double startupMs = -1.0;
    app.watchFirstPaint(&window, [&] {
        startupMs = millisecondsSince(start);
        QCoreApplication::exit(0);
    });
    window.show();
    const int status = app.exec();
    if (startupMs < 0.0) {
        std::fprintf(stderr, "bench_startup: the window was never painted\n");
        return 1;
    }
    std::printf("startup_ms %.3f\nvmhwm_kb %ld\n", startupMs, peakResidentKb());
    return status;
}

// As main() does it, with the program directory given.
int runGame(FirstPaintApplication &app, const QString &programDir, BenchClock::time_point start)
{
    GameState state;
    CanberraSound sound;
    Form1 form1(state, sound, programDir);
    if (!form1.Form_Load())
        return 1;
    return untilFirstPaint(app, form1, start);
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchClock::time_point start = BenchClock::now();
    const bool game = argc == 3 && std::strcmp(argv[1], "game") == 0;
    if (!game && !(argc == 2 && std::strcmp(argv[1], "bare") == 0)) {
        std::fprintf(stderr, "usage: bench_startup game PROGRAM_DIR | bench_startup bare\n");
        return 2;
    }
    FirstPaintApplication app(argc, argv);
    if (game)
        return runGame(app, QString::fromLocal8Bit(argv[2]), start);
    BareWindow bare;
    return untilFirstPaint(app, bare, start);
}
