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

constexpr int ToolTimeoutMs = 15000;
constexpr int StartTimeoutMs = 20000;

QString FieldOf(const QByteArray &text, const QString &label)
{
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(text));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString Point(int v) { return QString::number(v); }

} // namespace

bool PollUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition())
            return true;
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(30);
    }
}

QByteArray RunTool(const QString &display, const QString &program, const QStringList &arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(ToolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished(ToolTimeoutMs);
        return {};
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

Session::~Session()
{
    Stop(game_);
    Stop(windowManager_);
    Stop(xvfb_);
}

void Session::Stop(std::unique_ptr<QProcess> &process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

bool Session::Fail(const QString &why)
{
    error_ = why;
    return false;
}

QByteArray Session::Tool(const QString &program, const QStringList &arguments) const
{
    return RunTool(display_, program, arguments);
}

bool Session::Start(WindowManager manager)
{
    // Xvfb picks a free display itself and writes its number to standard output once it takes clients.
    xvfb_ = std::make_unique<QProcess>();
    xvfb_->setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1024x768x24")});
    if (!xvfb_->waitForStarted(StartTimeoutMs))
        return Fail(QStringLiteral("Xvfb does not start: ") + xvfb_->errorString());
    QByteArray number;
    const bool announced = PollUntil(
        [&] {
            xvfb_->waitForReadyRead(100);
            number += xvfb_->readAllStandardOutput();
            return number.contains('\n') || xvfb_->state() == QProcess::NotRunning;
        },
        StartTimeoutMs);
    if (!announced || !number.contains('\n'))
        return Fail(QStringLiteral("Xvfb names no display: ") + QString::fromLocal8Bit(xvfb_->readAllStandardError()));
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

    runtimeDir_ = std::make_unique<QTemporaryDir>();
    if (!runtimeDir_->isValid()
        || !QFile::setPermissions(runtimeDir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return Fail(QStringLiteral("no private runtime directory"));

    if (manager == WindowManager::None)
        return true;
    windowManagerDir_ = std::make_unique<QTemporaryDir>();
    if (!windowManagerDir_->isValid() || !WriteWindowManagerConfig(DefaultTheme))
        return Fail(QStringLiteral("cannot write the window manager's configuration"));
    theme_ = DefaultTheme;
    const QDir configured(windowManagerDir_->path());
    const QString wideTheme = configured.filePath(QStringLiteral("data/themes/%1/openbox-3").arg(QLatin1String(WideBorderTheme)));
    QFile themerc(QDir(wideTheme).filePath(QStringLiteral("themerc")));
    if (!QDir().mkpath(wideTheme) || !themerc.open(QIODevice::WriteOnly) || themerc.write("border.width: 4\n") < 0)
        return Fail(QStringLiteral("cannot write the wide-border theme"));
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
        return Fail(QStringLiteral("openbox does not start: ") + windowManager_->errorString());
    const bool managing = PollUntil(
        [&] {
            return Tool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains("window id");
        },
        StartTimeoutMs);
    return managing ? true : Fail(QStringLiteral("openbox never manages the screen"));
}

bool Session::WriteWindowManagerConfig(const char *theme) const
{
    QFile config(QDir(windowManagerDir_->path()).filePath(QStringLiteral("rc.xml")));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = QByteArrayLiteral("<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
                                              "<theme><name>")
                            + theme + QByteArrayLiteral("</name></theme></openbox_config>\n");
    return config.write(text) == text.size();
}

bool Session::SetFrameTheme(const char *theme)
{
    if (theme_ == theme)
        return true;
    if (!windowManagerDir_ || !WriteWindowManagerConfig(theme))
        return false;
    theme_ = theme;
    const QMargins before = FrameExtents(mainWindow_);
    Tool(QStringLiteral("openbox"), {QStringLiteral("--reconfigure")});
    return PollUntil([&] { return FrameExtents(mainWindow_) != before; });
}

QString Session::DataFilePath() const
{
    return QDir(ProgramDirectory()).filePath(QString::fromLatin1(stagefile::DataFileName));
}

bool Session::StartGame(const QByteArray &dataFile)
{
    Stop(game_);
    gameOutput_.clear();
    mainWindow_.clear();
    programDir_ = std::make_unique<QTemporaryDir>();
    if (!programDir_->isValid())
        return Fail(QStringLiteral("no program directory"));
    const QString binary = QStringLiteral(TAZMIR_GAME_BINARY);
    const QDir built = QFileInfo(binary).absoluteDir();
    const QDir program(programDir_->path());
    const QString copy = program.filePath(QFileInfo(binary).fileName());
    if (!QFile::copy(binary, copy))
        return Fail(QStringLiteral("cannot copy the game from ") + binary);
    for (const char *sound : {"giii.wav", "Tatatan.wav"})
        if (!QFile::copy(built.filePath(QLatin1String(sound)), program.filePath(QLatin1String(sound))))
            return Fail(QStringLiteral("cannot copy the sound ") + QLatin1String(sound));
    QFile data(DataFilePath());
    if (!data.open(QIODevice::WriteOnly) || data.write(dataFile) != dataFile.size())
        return Fail(QStringLiteral("cannot write the data file"));
    data.close();

    game_ = std::make_unique<QProcess>();
    game_->setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_->path());
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent"));
    game_->setProcessEnvironment(env);
    game_->setWorkingDirectory(programDir_->path());
    game_->start(copy, {});
    if (!game_->waitForStarted(StartTimeoutMs))
        return Fail(QStringLiteral("the game does not start: ") + game_->errorString());
    mainWindow_ = WaitForWindowTitled(QStringLiteral("Tazmir C"), StartTimeoutMs);
    if (mainWindow_.isEmpty())
        return Fail(QStringLiteral("the game shows no main window: ") + GameOutput());
    return true;
}

QString Session::GameOutput()
{
    if (game_)
        gameOutput_ += game_->readAll();
    return QString::fromLocal8Bit(gameOutput_);
}

QList<WindowId> Session::GameWindows() const
{
    const QByteArray listed = Tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                               QStringLiteral("--class"), QStringLiteral("TazmirC")});
    QList<WindowId> windows;
    for (const QByteArray &line : listed.split('\n'))
        if (!line.trimmed().isEmpty())
            windows.append(QString::fromLatin1(line.trimmed()));
    return windows;
}

WindowId Session::WaitForWindowTitled(const QString &title, int timeoutMs) const
{
    WindowId found;
    PollUntil(
        [&] {
            for (const WindowId &window : GameWindows()) {
                const QByteArray name = Tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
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

QRect Session::ClientGeometry(const WindowId &window) const
{
    const QByteArray info = Tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const QString x = FieldOf(info, QStringLiteral("Absolute upper-left X"));
    const QString y = FieldOf(info, QStringLiteral("Absolute upper-left Y"));
    const QString w = FieldOf(info, QStringLiteral("Width"));
    const QString h = FieldOf(info, QStringLiteral("Height"));
    if (x.isEmpty() || y.isEmpty() || w.isEmpty() || h.isEmpty())
        return {};
    return QRect(x.toInt(), y.toInt(), w.toInt(), h.toInt());
}

QMargins Session::FrameExtents(const WindowId &window) const
{
    const QString text = QString::fromLatin1(
        Tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
    const QRegularExpression values(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const QRegularExpressionMatch match = values.match(text);
    if (!match.hasMatch())
        return {};
    // The property lists left, right, top, bottom.
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

bool Session::OpenGameMenu() const
{
    // The title's place from the top-left corner of the main window's client, which the menu bar starts.
    const QPoint gameMenuTitle(20, 10);
    const qsizetype before = GameWindows().size();
    Click(ClientGeometry(mainWindow_).topLeft() + gameMenuTitle);
    return PollUntil([&] { return GameWindows().size() == before + 1; });
}

int Session::OuterWidth(const WindowId &window) const
{
    const QMargins frame = FrameExtents(window);
    return ClientGeometry(window).width() + frame.left() + frame.right();
}

QImage Session::Screenshot() const
{
    const QByteArray ppm =
        Tool(QStringLiteral("import"), {QStringLiteral("-display"), display_, QStringLiteral("-window"),
                                        QStringLiteral("root"), QStringLiteral("-depth"), QStringLiteral("8"),
                                        QStringLiteral("ppm:-")});
    return QImage::fromData(ppm, "PPM");
}

QColor Session::PixelAt(const QPoint &screen) const
{
    const QImage shot = Screenshot();
    return shot.valid(screen) ? shot.pixelColor(screen) : QColor();
}

void Session::MoveMouse(const QPoint &screen) const
{
    Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), Point(screen.x()), Point(screen.y())});
}

void Session::MouseDown() const { Tool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")}); }

void Session::MouseUp() const { Tool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}); }

void Session::Click(const QPoint &screen) const
{
    MoveMouse(screen);
    MouseDown();
    MouseUp();
}

void Session::Key(const QString &keys) const { Tool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}); }

bool Session::DragByTitle(const WindowId &window, const QPoint &by) const
{
    const QRect before = ClientGeometry(window);
    const QPoint title(before.center().x(), before.top() - FrameExtents(window).top() / 2);
    MoveMouse(title);
    MouseDown();
    MoveMouse(title + by / 2);
    MoveMouse(title + by);
    MouseUp();
    return PollUntil([&] { return ClientGeometry(window).topLeft() == before.topLeft() + by; });
}

void Session::MoveWindow(const WindowId &window, const QPoint &screen) const
{
    Tool(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), window, Point(screen.x()), Point(screen.y())});
}

} // namespace realx
