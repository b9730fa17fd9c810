/*
 * Moves a clip position by dt times pitch and wraps or stops it at the length.
 */
#include "engine/audio/play_head.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PlayHead::start(float length, bool loop, float pitch, float time) {
    length_ = std::max(0.0f, length);
    loop_ = loop;
    set_pitch(pitch);
    state_ = State::Playing;
    time_ = 0;
    seek(time);
}

void PlayHead::seek(float seconds) { time_ = std::clamp(seconds, 0.0f, length_); }

bool PlayHead::advance(float dt) {
    if (state_ != State::Playing || dt <= 0) return false;
    time_ += dt * pitch_;
    if (time_ < length_) return false;
    if (loop_ && length_ > 0) {
        // Keeps the overshoot: a 2 s loop at 1.9 s advanced by 0.3 s continues at 0.2 s.
        time_ = std::fmod(time_, length_);
        return false;
    }
    stop();
    return true;
}

}  // namespace engine
