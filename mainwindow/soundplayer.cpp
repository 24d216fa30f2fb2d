#include "mainwindow/soundplayer.h"

#include <canberra.h>

namespace pelkor {

CanberraPlayer::CanberraPlayer() = default;

CanberraPlayer::~CanberraPlayer() {
    if (context_ != nullptr)
        ca_context_destroy(context_);
}

void CanberraPlayer::play(const QString& path) {
    if (failed_)
        return;
    if (!opened_) {
        // Opened on the first sound, so a game that never plays one never touches the device.
        opened_ = true;
        if (ca_context_create(&context_) != CA_SUCCESS ||
            ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Pelkor", nullptr) !=
                CA_SUCCESS ||
            ca_context_open(context_) != CA_SUCCESS) {
            failed_ = true;
            return;
        }
    }
    // Each call starts its own playback; canberra keeps it alive until it ends.
    ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, path.toLocal8Bit().constData(),
                    CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr);
}

}  // namespace pelkor
