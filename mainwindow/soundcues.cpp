// The sound cues through libcanberra, whose calls run on a thread of their own.
#include "soundcues.h"

#include "filedescriptor.h"

#include "stagefile/stagefile.h"

#include <canberra.h>

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace {

constexpr Cue AllCues[] = {Cue::Click, Cue::Success};

constexpr std::uint32_t idOf(Cue cue) { return cue == Cue::Click ? 1 : 2; }

struct Request {
    Cue cue;
    QByteArray path;
};

// Handed from the caller to the worker. It is shared because a worker stuck in the library
// (a sound server that stopped answering) is left behind at shutdown and still reads it.
struct Mailbox {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Request> pending; // only the newest: an older cue would be stopped at once anyway
    bool busy = false;              // inside a library call
    bool stopping = false;
};

// A sound file opened for the library, and held until the next cue: only a regular file, since the library's
// own open of a FIFO or a device can block its thread for good. The library opens the file through this
// opening, so a file put in its place after the check never reaches it.
class RegularFile {
public:
    // False, and nothing held, unless path names a regular file that opens for reading.
    bool open(const QByteArray &path)
    {
        fd_ = FileDescriptor();
        struct stat status;
        // Checked before the open as well: opening a device may act on it.
        if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
            return false;
        FileDescriptor opened(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!opened.valid() || ::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode))
            return false;
        fd_ = std::move(opened);
        return true;
    }

    QByteArray pathForLibrary() const { return "/proc/self/fd/" + QByteArray::number(fd_.get()); }

private:
    FileDescriptor fd_;
};

// Owned by the worker thread alone; a library call may wait for the sound server.
class Player {
public:
    explicit Player(ca_context *context) : context_(context) {}
    ~Player() { drop(); }
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    // Errors are dropped on purpose: a cue that cannot sound leaves the game as it was.
    // The first cue connects the context: the sound server's libraries and codecs, loaded at start-up,
    // would delay the first paint and hold memory in a game that may never sound.
    void play(const Request &request)
    {
        if (!file_.open(request.path)) {
            // Silent, as a missing file is; the one still playing stops all the same.
            stopAll();
            return;
        }
        if (startOnce(request) != CA_ERROR_STATE)
            return;
        // The server has gone since the context connected; a new one finds the server again.
        drop();
        context_ = newContext();
        startOnce(request);
    }

    static ca_context *newContext()
    {
        ca_context *context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS)
            return nullptr;
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Tazmir C", nullptr);
        return context;
    }

private:
    int startOnce(const Request &request)
    {
        if (context_ == nullptr)
            context_ = newContext();
        if (context_ == nullptr)
            return CA_ERROR_OOM;
        stopAll();
        return ca_context_play(context_, idOf(request.cue), CA_PROP_MEDIA_FILENAME, file_.pathForLibrary().constData(),
                               nullptr);
    }

    void stopAll()
    {
        if (context_ == nullptr)
            return;
        for (Cue cue : AllCues)
            ca_context_cancel(context_, idOf(cue));
    }

    void drop()
    {
        if (context_ != nullptr)
            ca_context_destroy(context_);
        context_ = nullptr;
    }

    ca_context *context_;
    RegularFile file_;
};

void serve(std::shared_ptr<Mailbox> mailbox, ca_context *context)
{
    Player player(context);
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mailbox->mutex);
            mailbox->busy = false;
            mailbox->wake.wait(lock, [&] { return mailbox->stopping || mailbox->pending; });
            if (mailbox->stopping)
                return;
            request = std::move(*mailbox->pending);
            mailbox->pending.reset();
            mailbox->busy = true;
        }
        player.play(request);
    }
}

} // namespace

struct CanberraSound::Context {
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::thread worker;
};

CanberraSound::CanberraSound() : context_(new Context)
{
    context_->worker = std::thread(serve, context_->mailbox, Player::newContext());
}

CanberraSound::~CanberraSound()
{
    bool stuck;
    {
        std::lock_guard lock(context_->mailbox->mutex);
        context_->mailbox->stopping = true;
        stuck = context_->mailbox->busy;
    }
    context_->mailbox->wake.notify_one();
    // Waiting for a stuck call would hang the exit; the worker ends by itself once the call returns.
    if (stuck)
        context_->worker.detach();
    else
        context_->worker.join();
    delete context_;
}

void CanberraSound::play(Cue cue, const QString &file)
{
    {
        std::lock_guard lock(context_->mailbox->mutex);
        context_->mailbox->pending = Request{cue, QFile::encodeName(file)};
    }
    context_->mailbox->wake.notify_one();
}

void PlayClickSound(SoundOutput &sound, bool soundOn, const QString &AppPath)
{
    if (soundOn)
        sound.play(Cue::Click, stagefile::fileInProgramDirectory(AppPath, QLatin1String(ClickSoundFile)));
}

void PlaySuccessSound(SoundOutput &sound, bool soundOn, const QString &AppPath)
{
    if (soundOn)
        sound.play(Cue::Success, stagefile::fileInProgramDirectory(AppPath, QLatin1String(SuccessSoundFile)));
}
