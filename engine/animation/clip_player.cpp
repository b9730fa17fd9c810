/*
 * Plays one clip at a time on an object: play() picks it and shows its first frame at once, then
 * step() moves the time on, writes the pose and fires the events passed. Poses go through
 * pose_at(), which fills a one-layer Pose and hands it to the binding. The player belongs to the
 * world's AnimationSystem while enabled. A non-null playing_ marks a clip as running.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/animation/animation_event_target.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/pose.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace engine {

void ClipPlayer::describe(TypeBuilder<ClipPlayer>& t) {
    t.property<std::vector<std::shared_ptr<const AnimationClip>>>("clips", &ClipPlayer::set_clips)
        .property<std::string>("default_clip", &ClipPlayer::set_default_clip)
        .property("play_automatically", &ClipPlayer::set_play_automatically);
}

void ClipPlayer::set_clips(std::vector<std::shared_ptr<const AnimationClip>> clips) {
    clips_.clear();
    for (auto& clip : clips) add_clip(std::move(clip));
}

void ClipPlayer::add_clip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    // A name already in use is overwritten, so of two clips with the same name the later one
    // stays.
    clips_[std::move(name)] = std::move(clip);
}

std::shared_ptr<const AnimationClip> ClipPlayer::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

const AnimationClip* ClipPlayer::clip(std::string_view name) const { return find(name).get(); }

bool ClipPlayer::play(std::string_view name) {
    if (name.empty()) name = default_clip_;
    auto c = find(name);
    if (!c) {
        log::warning("[Animation] '" + object().name() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    // The copy is made before the assignment, so `name` may be a view of playing_name_ itself, as
    // current_clip() returns.
    playing_name_ = std::string(name);
    time_ = 0;
    pose_at(*c, 0);
    playing_ = std::move(c);
    return true;
}

void ClipPlayer::stop() {
    playing_ = nullptr;
    playing_name_.clear();
    time_ = 0;
}

bool ClipPlayer::sample_first_frame(std::string_view name) {
    auto c = find(name);
    if (!c) {
        log::warning("[Animation] '" + object().name() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    pose_at(*c, 0);
    return true;
}

void ClipPlayer::pose_at(const AnimationClip& c, float seconds) {
    // A clip without tracks moves nothing, but its time and events still run in step().
    if (c.tracks().empty()) return;
    Pose pose;
    for (const TransformTrack& track : c.tracks()) pose.add(track.path, track.property, track.sample(seconds), 1);
    pose.end_layer(1);
    binding_.apply(transform(), pose);
}

void ClipPlayer::on_enable() {
    AnimationSystem::of(world()).add(*this);
    // Looking the clip up first keeps play() from logging a warning when the default clip is not
    // in the list.
    if (play_automatically_ && !default_clip_.empty() && find(default_clip_)) play(default_clip_);
}

void ClipPlayer::on_disable() {
    if (auto* system = world().find_service<AnimationSystem>()) system->remove(*this);
}

void ClipPlayer::step(float dt) {
    if (!playing_ || dt * speed_ <= 0) return;
    auto keep = playing_;  // receivers of the events may play another clip
    const AnimationClip& c = *keep;
    float length = c.length();
    // Event positions are in clip lengths and are taken before time_ wraps. With length 2, time_
    // 1.9 and a step of 0.2 they run from 0.95 to 1.05, while a looping clip's time_ becomes 0.1.
    // A clip of length 0 runs from 0 to 1, so without looping it finishes in one step.
    double from = length > 0 ? time_ / length : 0;
    time_ += dt * speed_;
    double to = length > 0 ? time_ / length : 1;
    bool finished = !c.loop() && to >= 1;
    if (c.loop() && length > 0) time_ = std::fmod(time_, length);
    pose_at(c, finished ? length : time_);
    // time_ may have run past the end, hence the pose at `length` above. Stopping after the events
    // would cancel a clip started by a receiver.
    if (finished) stop();
    // The events come last, so that a receiver may play another clip.
    c.for_each_event(from, to, [&](const AnimationEvent& e) { send_animation_event(object(), e, unreceived_); });
}

}  // namespace engine
