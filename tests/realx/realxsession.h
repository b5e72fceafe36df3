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
bool PollUntil(const std::function<bool()> &condition, int timeoutMs = 10000);

// Runs an X client program against the display; its standard output, or an empty array when it fails.
QByteArray RunTool(const QString &display, const QString &program, const QStringList &arguments);

class Session {
public:
    enum class WindowManager { Openbox, None };

    Session() = default;
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Starts Xvfb and, unless told otherwise, openbox; false (with Error() set) when either cannot start.
    bool Start(WindowManager manager = WindowManager::Openbox);
    // Copies the game, the sounds and the given data file into a fresh program directory and starts the
    // game there, in place of any game started before; false when it shows no main window in time.
    bool StartGame(const QByteArray &dataFile);

    QString Error() const { return error_; }
    QString Display() const { return display_; }
    QString ProgramDirectory() const { return programDir_ ? programDir_->path() : QString(); }
    QString DataFilePath() const;
    // What the game wrote to its standard error, for a failure message.
    QString GameOutput();

    // The game's visible windows; the first of several is the one xdotool lists first.
    QList<WindowId> GameWindows() const;
    // Waits until a visible game window with exactly this title shows; empty when none does in time.
    WindowId WaitForWindowTitled(const QString &title, int timeoutMs = 10000) const;
    WindowId MainWindow() const { return mainWindow_; }

    // The client area on the screen, frame excluded.
    QRect ClientGeometry(const WindowId &window) const;
    // _NET_FRAME_EXTENTS (left, top, right, bottom), or null margins when the window has none.
    QMargins FrameExtents(const WindowId &window) const;
    // Clicks the GAME menu's title in the main window's menu bar; true once its menu has opened.
    bool OpenGameMenu() const;
    // Client width plus the frame's left and right.
    int OuterWidth(const WindowId &window) const;

    QImage Screenshot() const;
    // The colour of one screen pixel, from a fresh screenshot.
    QColor PixelAt(const QPoint &screen) const;

    void MoveMouse(const QPoint &screen) const;
    // A press and a release at a screen point, the pointer moved there first.
    void Click(const QPoint &screen) const;
    void MouseDown() const;
    void MouseUp() const;
    // xdotool key names: Tab, Return, Escape, Left ...
    void Key(const QString &keys) const;
    // Asks the window manager to move the window's client area to a screen point.
    void MoveWindow(const WindowId &window, const QPoint &screen) const;
    // Drags the window by its title bar, as a player does, until its client area has moved by `by`.
    bool DragByTitle(const WindowId &window, const QPoint &by) const;

    // Openbox draws every frame in this theme, whose borders are 4 px wider than the default's.
    static constexpr const char *WideBorderTheme = "TazmirWideBorder";
    static constexpr const char *DefaultTheme = "Clearlooks";
    // Switches openbox to a theme on the fly; true once the main window's frame has changed, or at once when
    // the theme is the one in use.
    bool SetFrameTheme(const char *theme);

private:
    QByteArray Tool(const QString &program, const QStringList &arguments) const;
    bool Fail(const QString &why);
    void Stop(std::unique_ptr<QProcess> &process);
    bool WriteWindowManagerConfig(const char *theme) const;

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
