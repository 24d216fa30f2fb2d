#pragma once

#include <QString>

struct ca_context;

namespace pelkor {

// Plays a sound file without waiting; sounds overlap and are never cut short. A missing file,
// a file that is not audio or no audio device at all: silence.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

// Plays through libcanberra, the desktop's event-sound library.
class CanberraPlayer final : public SoundPlayer {
  public:
    CanberraPlayer();
    ~CanberraPlayer() override;
    CanberraPlayer(const CanberraPlayer&) = delete;
    CanberraPlayer& operator=(const CanberraPlayer&) = delete;

    void play(const QString& path) override;

  private:
    ::ca_context* context_ = nullptr;
    bool opened_ = false;
    bool failed_ = false;
};

}  // namespace pelkor
