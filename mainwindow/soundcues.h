// The two sound cues: the arrow's click and the solved stage's fanfare.
#pragma once

#include <QString>

enum class Cue { Click, Success };

// Starts a sound file and returns at once; a new cue stops the one still playing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(Cue cue, const QString &file) = 0;
};

// Plays through the desktop's event-sound library; silent when the file or the sound server is missing.
class CanberraSound final : public SoundOutput {
public:
    CanberraSound();
    ~CanberraSound() override;
    CanberraSound(const CanberraSound &) = delete;
    CanberraSound &operator=(const CanberraSound &) = delete;

    void play(Cue cue, const QString &file) override;

private:
    struct Context;
    Context *context_;
};

inline constexpr char ClickSoundFile[] = "giii.wav";
inline constexpr char SuccessSoundFile[] = "Tatatan.wav";

// Each plays only while soundOn (the "Sound" item's check mark, read at every cue).
void PlayClickSound(SoundOutput &sound, bool soundOn, const QString &AppPath);
void PlaySuccessSound(SoundOutput &sound, bool soundOn, const QString &AppPath);
