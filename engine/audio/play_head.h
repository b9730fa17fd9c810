#pragma once
// The clock of one playback, driven by engine frame time. Whether a sound is
// still playing is decided here, never by the audio device, so a game runs the
// same with a sound card, with the dummy driver or with no device at all.
namespace engine {

class PlayHead {
public:
    // Starts from `time` seconds. A clip of length 0 ends at the next advance.
    // `pitch` (> 0) is the playback rate: 2 plays twice as fast.
    void start(float length, bool loop, float pitch = 1, float time = 0);
    void stop() {
        state_ = State::Stopped;
        time_ = 0;
    }
    void pause() {
        if (state_ == State::Playing) state_ = State::Paused;
    }
    void resume() {
        if (state_ == State::Paused) state_ = State::Playing;
    }
    void set_pitch(float pitch) { pitch_ = pitch > 0 ? pitch : 0; }
    void set_loop(bool loop) { loop_ = loop; }
    // Moves to `seconds` (clamped to the clip).
    void seek(float seconds);

    // Advances by `dt` seconds; true when the playback ended during this step.
    bool advance(float dt);

    bool playing() const { return state_ == State::Playing; }
    bool paused() const { return state_ == State::Paused; }
    // Seconds into the clip (wrapping when looping); 0 when stopped.
    float time() const { return time_; }
    float length() const { return length_; }

private:
    enum class State { Stopped, Playing, Paused };
    State state_ = State::Stopped;
    float length_ = 0;
    float time_ = 0;
    float pitch_ = 1;
    bool loop_ = false;
};

}  // namespace engine
