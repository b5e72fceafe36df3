// A real X server with a window manager, and the game running on it from a program directory of its own.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace realx {

using WindowId = QString;

// Waits by polling: true once condition holds, false when timeoutMs pass first.
bool pollUntil(const std::function<bool()> &condition, int timeoutMs = 10000);

// Runs an X client program against the display; its standard output, or an empty array when it fails.
QByteArray runTool(const QString &display, const QString &program, const QStringList &arguments);

class Session {
public:
    enum class WindowManager { Openbox, None };

    Session() = default;
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Starts Xvfb and, unless told otherwise, openbox; false (with error() set) when either cannot start.
    bool start(WindowManager manager = WindowManager::Openbox);
    // Copies the game, the sounds and the given data file into a fresh program directory and starts the
    // game there, in place of any game started before; false when it shows no main window in time.
    bool StartGame(const QByteArray &dataFile);

    QString error() const { return error_; }
    QString display() const { return display_; }
    QString programDirectory() const { return programDir_ ? programDir_->path() : QString(); }
    QString dataFilePath() const;
    // What the game wrote to its standard error, for a failure message.
    QString gameOutput();

    // The game's visible windows; the first of several is the one xdotool lists first.
    QList<WindowId> gameWindows() const;
    // Waits until a visible game window with exactly this title shows; empty when none does in time.
    WindowId waitForWindowTitled(const QString &title, int timeoutMs = 10000) const;
    WindowId mainWindow() const { return mainWindow_; }

    // The client area on the screen, frame excluded.
    QRect clientGeometry(const WindowId &window) const;
    // _NET_FRAME_EXTENTS (left, top, right, bottom), or null margins when the window has none.
    QMargins frameExtents(const WindowId &window) const;
    // Clicks the GAME menu's title in the main window's menu bar; true once its menu has opened.
    bool openGameMenu() const;
    // Client width plus the frame's left and right.
    int outerWidth(const WindowId &window) const;

    QImage screenshot() const;
    // The colour of one screen pixel, from a fresh screenshot.
    QColor pixelAt(const QPoint &screen) const;

    void moveMouse(const QPoint &screen) const;
    // A press and a release at a screen point, the pointer moved there first.
    void click(const QPoint &screen) const;
    void mouseDown() const;
    void mouseUp() const;
    // xdotool key names: Tab, Return, Escape, Left ...
    void key(const QString &keys) const;
    // Asks the window manager to move the window's client area to a screen point.
    void moveWindow(const WindowId &window, const QPoint &screen) const;
    // Drags the window by its title bar, as a player does, until its client area has moved by `by`.
    bool dragByTitle(const WindowId &window, const QPoint &by) const;

    // Openbox draws every frame in this theme, whose borders are 4 px wider than the default's.
    static constexpr const char *WideBorderTheme = "TazmirWideBorder";
    static constexpr const char *DefaultTheme = "Clearlooks";
    // Switches openbox to a theme on the fly; true once the main window's frame has changed, or at once when
    // the theme is the one in use.
    bool setFrameTheme(const char *theme);

private:
    QByteArray tool(const QString &program, const QStringList &arguments) const;
    bool fail(const QString &why);
    void stop(std::unique_ptr<QProcess> &process);
    bool writeWindowManagerConfig(const char *theme) const;

    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QProcess> game_;
    std::unique_ptr<QTemporaryDir> runtimeDir_;
    std::unique_ptr<QTemporaryDir> windowManagerDir_;
    std::unique_ptr<QTemporaryDir> programDir_;
    QString display_;
    QByteArray theme_;
    WindowId mainWindow_;
    QString error_;
    QByteArray gameOutput_;
};

} // namespace realx
