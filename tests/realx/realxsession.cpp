// A real X server with a window manager, and the game running on it from a program directory of its own.
#include "realxsession.h"

#include "stagefile/stagefile.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace realx {

namespace {

// Starts an Xvfb display, openbox and the game as child processes, then drives and observes the
// game through command-line X tools. start() has to come first, because it sets the display and
// runtime directory that StartGame() passes on; StartGame() in turn sets the main window and
// program directory that later calls use. Queries go through tool() to runTool(), where a failure
// yields an empty array, which the readers turn into an empty list, a null rectangle, null margins
// or a null image. Effects on the screen arrive some time after a tool returns, so waits go
// through pollUntil().
constexpr int ToolTimeoutMs = 15000;
constexpr int StartTimeoutMs = 20000;

// Finds the first "label: number" in a tool's output, so "Width: 390" gives "390". A minus sign is
// kept, as a window may lie partly off the screen. The result stays a string so that a missing
// field differs from 0.
QString fieldOf(const QByteArray &text, const QString &label)
{
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(text));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString point(int v) { return QString::number(v); }

} // namespace

bool pollUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Tested before the clock, so the condition runs at least once even with a timeout of 0. A
        // slow condition can overrun the timeout, because the time is checked between calls.
        if (condition())
            return true;
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(30);
    }
}

QByteArray runTool(const QString &display, const QString &program, const QStringList &arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    // Also false when the program could not be started. The kill and second wait end a tool that
    // hangs before its QProcess is destroyed.
    if (!tool.waitForFinished(ToolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished(ToolTimeoutMs);
        return {};
    }
    // Output of a tool that fails is dropped, so callers cannot tell a failure from a tool that
    // printed nothing.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

Session::~Session()
{
    // Clients go before the server: with Xvfb stopped first, the game and openbox would lose their
    // connection while still running.
    stop(game_);
    stop(windowManager_);
    stop(xvfb_);
}

void Session::stop(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    // Asks the process to end, and kills it if it is still there after five seconds. The reset
    // below leaves the pointer null, so a second stop returns at once.
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

bool Session::fail(const QString &why)
{
    // Returns false so that a caller can record the reason and leave in one statement.
    error_ = why;
    return false;
}

QByteArray Session::tool(const QString &program, const QStringList &arguments) const
{
    return runTool(display_, program, arguments);
}

bool Session::start(WindowManager manager)
{
    // Xvfb picks a free display itself and writes its number to standard output once it takes clients.
    xvfb_ = std::make_unique<QProcess>();
    // Keeps Xvfb's messages out of the display number and leaves them readable for the failure
    // text.
    xvfb_->setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_->start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24")});
    if (!xvfb_->waitForStarted(StartTimeoutMs))
        return fail(QStringLiteral("Xvfb does not start: ") + xvfb_->errorString());
    QByteArray number;
    const bool announced = pollUntil(
        [&] {
            xvfb_->waitForReadyRead(100);
            // The number may come in pieces, so they are joined until the newline shows it is
            // whole. An Xvfb that exits ends the wait early, which is why the newline is checked
            // again afterwards.
            number += xvfb_->readAllStandardOutput();
            return number.contains('\n') || xvfb_->state() == QProcess::NotRunning;
        },
        StartTimeoutMs);
    if (!announced || !number.contains('\n'))
        return fail(QStringLiteral("Xvfb names no display: ") + QString::fromLocal8Bit(xvfb_->readAllStandardError()));
    // Output "99" and a newline become the display name ":99".
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    runtimeDir_ = std::make_unique<QTemporaryDir>();
    // A runtime directory is expected to be accessible to its owner alone, hence the exact
    // permissions.
    if (!runtimeDir_->isValid()
        || !QFile::setPermissions(runtimeDir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return fail(QStringLiteral("no private runtime directory"));

    // The display and runtime directory are ready by now, which is what StartGame() needs. With no
    // configuration directory made, setFrameTheme() returns false for any theme.
    if (manager == WindowManager::None)
        return true;
    windowManagerDir_ = std::make_unique<QTemporaryDir>();
    if (!windowManagerDir_->isValid() || !writeWindowManagerConfig(DefaultTheme))
        return fail(QStringLiteral("cannot write the window manager's configuration"));
    theme_ = DefaultTheme;
    const QDir configured(windowManagerDir_->path());
    // Openbox looks for themes below XDG_DATA_HOME, which is set to this data directory further
    // down. The theme is written before openbox starts, so a later reconfigure can find it.
    const QString wideTheme =
        configured.filePath(QStringLiteral("data/themes/%1/openbox-3").arg(QLatin1String(WideBorderTheme)));
    QFile themerc(QDir(wideTheme).filePath(QStringLiteral("themerc")));
    if (!QDir().mkpath(wideTheme) || !themerc.open(QIODevice::WriteOnly) || themerc.write("border.width: 4\n") < 0)
        return fail(QStringLiteral("cannot write the wide-border theme"));
    themerc.close();

    windowManager_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_->path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), configured.filePath(QStringLiteral("data")));
    windowManager_->setProcessEnvironment(env);
    windowManager_->start(QStringLiteral("openbox"),
                          {QStringLiteral("--config-file"), configured.filePath(QStringLiteral("rc.xml"))});
    if (!windowManager_->waitForStarted(StartTimeoutMs))
        return fail(QStringLiteral("openbox does not start: ") + windowManager_->errorString());
    // A started process need not be managing windows yet. The root window's property names a
    // window once the manager has taken over.
    const bool managing = pollUntil(
        [&] {
            return tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains("window id");
        },
        StartTimeoutMs);
    return managing ? true : fail(QStringLiteral("openbox never manages the screen"));
}

bool Session::writeWindowManagerConfig(const char *theme) const
{
    QFile config(QDir(windowManagerDir_->path()).filePath(QStringLiteral("rc.xml")));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text =
        QByteArrayLiteral("<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                          "<theme><name>")
        + theme + QByteArrayLiteral("</name></theme></openbox_config>\n");
    return config.write(text) == text.size();
}

bool Session::setFrameTheme(const char *theme)
{
    // Asking for the theme in use changes no frame, so the wait below would run to its timeout.
    if (theme_ == theme)
        return true;
    if (!windowManagerDir_ || !writeWindowManagerConfig(theme))
        return false;
    theme_ = theme;
    // Read before openbox is told to reconfigure; read later, it might already be the new frame
    // and no change would be seen. The main window must be showing for this to work.
    const QMargins before = frameExtents(mainWindow_);
    tool(QStringLiteral("openbox"), {QStringLiteral("--reconfigure")});
    return pollUntil([&] { return frameExtents(mainWindow_) != before; });
}

QString Session::dataFilePath() const
{
    return QDir(programDirectory()).filePath(QString::fromLatin1(stagefile::DataFileName));
}

bool Session::StartGame(const QByteArray &dataFile)
{
    // The old game ends before its directory goes: assigning a new QTemporaryDir below deletes the
    // previous one with its contents.
    stop(game_);
    gameOutput_.clear();
    // Cleared early, so a start that fails leaves no window id from the previous game.
    mainWindow_.clear();
    programDir_ = std::make_unique<QTemporaryDir>();
    if (!programDir_->isValid())
        return fail(QStringLiteral("no program directory"));
    const QString binary = QStringLiteral(TAZMIR_GAME_BINARY);
    // The sounds are taken from the directory of the built game and placed beside its copy.
    const QDir built = QFileInfo(binary).absoluteDir();
    const QDir program(programDir_->path());
    const QString copy = program.filePath(QFileInfo(binary).fileName());
    if (!QFile::copy(binary, copy))
        return fail(QStringLiteral("cannot copy the game from ") + binary);
    for (const char *sound : {"giii.wav", "Tatatan.wav"})
        if (!QFile::copy(built.filePath(QLatin1String(sound)), program.filePath(QLatin1String(sound))))
            return fail(QStringLiteral("cannot copy the sound ") + QLatin1String(sound));
    QFile data(dataFilePath());
    if (!data.open(QIODevice::WriteOnly) || data.write(dataFile) != dataFile.size())
        return fail(QStringLiteral("cannot write the data file"));
    // Closing flushes the data to disk before the game can read it.
    data.close();

    game_ = std::make_unique<QProcess>();
    game_->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These entries replace inherited values, so the game opens on this session's display whatever
    // platform the tests themselves run on.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_->path());
    // Points PulseAudio at a socket path that is not meant to exist, which keeps the game away
    // from a running sound server.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    game_->setProcessEnvironment(env);
    game_->setWorkingDirectory(programDir_->path());
    game_->start(copy, {});
    if (!game_->waitForStarted(StartTimeoutMs))
        return fail(QStringLiteral("the game does not start: ") + game_->errorString());
    mainWindow_ = waitForWindowTitled(QStringLiteral("Tazmir C"), StartTimeoutMs);
    if (mainWindow_.isEmpty())
        return fail(QStringLiteral("the game shows no main window: ") + gameOutput());
    return true;
}

QString Session::gameOutput()
{
    // readAll() empties the process's buffer, so the text is gathered in a member and repeated
    // calls return all of it since the game's start.
    if (game_)
        gameOutput_ += game_->readAll();
    return QString::fromLocal8Bit(gameOutput_);
}

QList<WindowId> Session::gameWindows() const
{
    const QByteArray listed =
        tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--class"), QStringLiteral("TazmirC")});
    QList<WindowId> windows;
    // Splitting leaves an empty piece after the last newline, and one for empty output; neither is
    // a window id.
    for (const QByteArray &line : listed.split('\n'))
        if (!line.trimmed().isEmpty())
            windows.append(QString::fromLatin1(line.trimmed()));
    return windows;
}

WindowId Session::waitForWindowTitled(const QString &title, int timeoutMs) const
{
    WindowId found;
    pollUntil(
        [&] {
            // The windows are listed afresh in each round, since the one awaited may open in
            // between. Trimming removes the newline after the name; the rest must match exactly.
            for (const WindowId &window : gameWindows()) {
                const QByteArray name = tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
                if (QString::fromUtf8(name).trimmed() == title) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

QRect Session::clientGeometry(const WindowId &window) const
{
    const QByteArray info = tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const QString x = fieldOf(info, QStringLiteral("Absolute upper-left X"));
    const QString y = fieldOf(info, QStringLiteral("Absolute upper-left Y"));
    const QString w = fieldOf(info, QStringLiteral("Width"));
    const QString h = fieldOf(info, QStringLiteral("Height"));
    // One missing field voids the whole answer, so a window that has gone is not taken for one at
    // the origin.
    if (x.isEmpty() || y.isEmpty() || w.isEmpty() || h.isEmpty())
        return {};
    return QRect(x.toInt(), y.toInt(), w.toInt(), h.toInt());
}

QMargins Session::frameExtents(const WindowId &window) const
{
    const QString text = QString::fromLatin1(
        tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    // "= 1, 1, 20, 5" gives left 1, top 20, right 1 and bottom 5: the second and third numbers
    // change places for QMargins.
    const QRegularExpression values(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch match = values.match(text);
    if (!match.hasMatch())
        return {};
    // The property lists left, right, top, bottom.
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

bool Session::openGameMenu() const
{
    // The title's place from the top-left corner of the main window's client, which the menu bar starts.
    const QPoint gameMenuTitle(20, 10);
    // Counted before the click, because the open menu shows up as one more visible window of the
    // game.
    const qsizetype before = gameWindows().size();
    click(clientGeometry(mainWindow_).topLeft() + gameMenuTitle);
    return pollUntil([&] { return gameWindows().size() == before + 1; });
}

int Session::outerWidth(const WindowId &window) const
{
    // A client 390 wide with borders of 5 on either side gives 400.
    const QMargins frame = frameExtents(window);
    return clientGeometry(window).width() + frame.left() + frame.right();
}

QImage Session::screenshot() const
{
    const QByteArray ppm =
        tool(QStringLiteral("import"),
             {QStringLiteral("-display"), display_, QStringLiteral("-window"), QStringLiteral("root"),
              QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("ppm:-")});
    return QImage::fromData(ppm, "PPM");
}

QColor Session::pixelAt(const QPoint &screen) const
{
    const QImage shot = screenshot();
    // A point outside the picture, or a failed screenshot, gives an invalid colour.
    return shot.valid(screen) ? shot.pixelColor(screen) : QColor();
}

void Session::moveMouse(const QPoint &screen) const
{
    tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), point(screen.x()), point(screen.y())});
}

void Session::mouseDown() const { tool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")}); }

void Session::mouseUp() const { tool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}); }

void Session::click(const QPoint &screen) const
{
    // The press lands wherever the pointer is, so the move has to come first.
    moveMouse(screen);
    mouseDown();
    mouseUp();
}

void Session::key(const QString &keys) const { tool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}); }

bool Session::dragByTitle(const WindowId &window, const QPoint &by) const
{
    const QRect before = clientGeometry(window);
    // Half the top frame's height above the client: with the client's top at 100 and a frame of
    // 20, the press is at 90.
    const QPoint title(before.center().x(), before.top() - frameExtents(window).top() / 2);
    moveMouse(title);
    mouseDown();
    // Stops halfway so that there is motion with the button held before the final place; a drag by
    // (30, 20) passes (15, 10).
    moveMouse(title + by / 2);
    moveMouse(title + by);
    mouseUp();
    // The client must have moved by exactly the distance asked for; a window held back at a screen
    // edge makes this false.
    return pollUntil([&] { return clientGeometry(window).topLeft() == before.topLeft() + by; });
}

void Session::moveWindow(const WindowId &window, const QPoint &screen) const
{
    // Does not wait for the move, so a caller that needs the new place has to poll
    // clientGeometry().
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), window, point(screen.x()), point(screen.y())});
}

} // namespace realx
