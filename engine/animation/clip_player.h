#pragma once
// A simple clip player for objects that play one clip at a time by name (doors,
// pick-ups, destructible objects): play, stop, and show a clip's first frame.
// It fires the clip's events like an animator and writes its transform tracks.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/pose_binding.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class ClipPlayer : public Component {
public:
    // Template fields: clips (clip resources, playable by their own names),
    // default_clip, play_automatically.
    static void describe(TypeBuilder<ClipPlayer>& t);

    // Makes `clip` playable under `name` (default: the clip's own name).
    void add_clip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    // Replaces all clips.
    void set_clips(std::vector<std::shared_ptr<const AnimationClip>> clips);
    const AnimationClip* clip(std::string_view name) const;
    std::size_t clip_count() const { return clips_.size(); }

    // The clip played when enabled, when `play_automatically` is set (the default).
    void set_default_clip(std::string name) { default_clip_ = std::move(name); }
    const std::string& default_clip() const { return default_clip_; }
    void set_play_automatically(bool play) { play_automatically_ = play; }

    // Plays `name` (the default clip when empty) from its start; logs a warning
    // and returns false for a clip it does not have.
    bool play(std::string_view name = {});
    // Stops playing; the pose stays where it is.
    void stop();
    // Shows the first frame of `name` without playing it.
    bool sample_first_frame(std::string_view name);

    bool is_playing() const { return playing_ != nullptr; }
    bool is_playing(std::string_view name) const { return playing_ && playing_name_ == name; }
    std::string_view current_clip() const { return playing_ ? std::string_view(playing_name_) : std::string_view(); }
    float time() const { return time_; }  // seconds into the playing clip
    // Playback rate, >= 0 (0 freezes time and events).
    void set_speed(float speed) { speed_ = speed > 0 ? speed : 0; }
    float speed() const { return speed_; }

    // One step of the Animation phase, in scaled seconds.
    void step(float dt);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    std::shared_ptr<const AnimationClip> find(std::string_view name) const;
    void pose_at(const AnimationClip& clip, float seconds);

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::string default_clip_;
    bool play_automatically_ = true;
    std::shared_ptr<const AnimationClip> playing_;
    std::string playing_name_;
    float time_ = 0;
    float speed_ = 1;
    PoseBinding binding_;
    std::unordered_set<std::string> unreceived_;
};

}  // namespace engine
