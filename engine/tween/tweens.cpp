/*
 * Owns the running tweens as heap records and drives each through capture, apply and finish.
 * `update` advances a record's timeline and reacts to the step it returns: ends are resolved at
 * the start, the eased value is written on movement, and callbacks run last. Handles store an id
 * and look the record up on each call, so they go quiet once it is killed. Killing only marks a
 * record; `sweep` erases the marked ones once `depth_` is back to 0, because callbacks may
 * re-enter this class in the middle of a loop.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

namespace engine {

Tween Tweens::fade(std::function<void(float)> set, float from, float to, float duration, const void* target,
                   std::function<bool()> alive) {
    std::function<void(const float&)> setter = [set = std::move(set)](const float& v) { set(v); };
    // The getter can stay empty because both ends are given.
    return value<float>({}, std::move(setter), {.from = from, .to = to}, duration, target, std::move(alive));
}

Tween Tweens::add(TweenChannel channel, float duration, const void* target, std::function<bool()> alive) {
    auto r = std::make_unique<Record>();
    r->id = next_id_++;
    r->timeline = Timeline({.duration = duration});
    r->timeline.play_forward();
    r->channel = std::move(channel);
    r->target = target;
    r->alive = std::move(alive);
    Tween handle(this, r->id);
    records_.push_back(std::move(r));
    return handle;
}

void Tweens::update(float dt, float unscaled_dt) {
    // Tweens added by callbacks land at or beyond `count`, so they wait for the next update.
    const std::size_t count = records_.size();
    // While `depth_` is above 0 nothing is erased, so indices stay put and `r` stays valid even if
    // its own callback kills it.
    ++depth_;
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];  // records live on the heap: callbacks may add more
        if (r.killed) continue;
        if (r.alive && !r.alive()) {
            r.killed = true;
            continue;
        }
        TimelineStep step = r.timeline.advance(r.ignore_time_scale ? unscaled_dt : dt);
        // Ends must be resolved before a value is written, and the final value is written before
        // the finish callbacks can look at it.
        if (step.started) capture(r);
        if (step.moved) apply(r);
        if (step.finished) finish(r);
    }
    --depth_;
    sweep();
}

void Tweens::capture(Record& r) {
    if (r.captured) return;
    // Rewinding does not clear this flag, so a replay runs between the ends found the first time,
    // even if the value has changed since.
    r.captured = true;
    if (r.channel.capture) r.channel.capture();
}

void Tweens::apply(Record& r) {
    capture(r);
    if (r.channel.apply) r.channel.apply(r.timeline.eased());
}

void Tweens::finish(Record& r) {
    // Dropped before the callbacks run, so they see the tween gone (unless kept).
    if (!r.keep) r.killed = true;
    // Callers hold `depth_` above 0 here, so a record marked as killed survives until its
    // callbacks return.
    r.finished.invoke();
}

void Tweens::complete(Record& r) {
    if (r.killed) return;
    // A forward endless loop has no end, so it stays where it is; its current value is applied and
    // the finish is still reported.
    r.timeline.jump_to_end();
    apply(r);
    // Otherwise a kept tween would report the finish again on the next update.
    r.timeline.pause();
    finish(r);
}

void Tweens::drop(Record& r) {
    r.killed = true;
    sweep();
}

void Tweens::sweep() {
    if (depth_ == 0) std::erase_if(records_, [](const auto& r) { return r->killed; });
}

int Tweens::kill(const void* target, bool complete_first) {
    int n = 0;
    ++depth_;  // completion callbacks may add or kill tweens
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];
        if (r.killed || r.target != target) continue;
        if (complete_first) complete(r);
        // Needed after `complete` too, which leaves tweens with `keep` set alive.
        r.killed = true;
        ++n;
    }
    --depth_;
    sweep();
    return n;
}

void Tweens::kill_all() {
    for (auto& r : records_) r->killed = true;
    sweep();
}

std::size_t Tweens::size() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->killed; }));
}

Tweens::Record* Tweens::find(std::uint64_t id) {
    // Killed records can still be in the list until the sweep; skipping them makes a handle dead
    // as soon as its tween is killed.
    for (auto& r : records_)
        if (r->id == id && !r->killed) return r.get();
    return nullptr;
}

// --- Tween handle ---

template <class F>
Tween& Tween::edit(F change) {
    if (Tweens::Record* r = owner_ ? owner_->find(id_) : nullptr) change(*r);
    return *this;
}

bool Tween::alive() const { return owner_ && owner_->find(id_); }

bool Tween::playing() const {
    auto* r = owner_ ? owner_->find(id_) : nullptr;
    return r && r->timeline.playing();
}

float Tween::progress() const {
    auto* r = owner_ ? owner_->find(id_) : nullptr;
    return r ? r->timeline.progress() : 0.0f;
}

float Tween::eased() const {
    auto* r = owner_ ? owner_->find(id_) : nullptr;
    return r ? r->timeline.eased() : 0.0f;
}

namespace {
template <class F>
void with_settings(Timeline& t, F change) {
    // Going through `set_settings` applies its clamping again. Position is in cycles, so a tween
    // halfway through 1 s stays halfway when its duration becomes 4 s.
    TimelineSettings s = t.settings();
    change(s);
    t.set_settings(s);
}
}  // namespace

Tween& Tween::ease(Ease curve) {
    return edit([&](auto& r) { with_settings(r.timeline, [&](auto& s) { s.curve = curve; }); });
}

Tween& Tween::duration(float seconds) {
    return edit([&](auto& r) { with_settings(r.timeline, [&](auto& s) { s.duration = seconds; }); });
}

Tween& Tween::delay(float seconds) {
    return edit([&](auto& r) { with_settings(r.timeline, [&](auto& s) { s.delay = seconds; }); });
}

Tween& Tween::loop(LoopMode mode, int cycles) {
    return edit([&](auto& r) {
        // Mode and count change in one step, so the position is clamped against the new pair and
        // not a mix of old and new.
        with_settings(r.timeline, [&](auto& s) {
            s.loop = mode;
            s.cycles = cycles;
        });
    });
}

Tween& Tween::ignore_time_scale(bool on) {
    return edit([&](auto& r) { r.ignore_time_scale = on; });
}

Tween& Tween::keep_after_finish(bool on) {
    return edit([&](auto& r) { r.keep = on; });
}

Tween& Tween::on_finished(std::function<void()> callback) {
    return edit([&](auto& r) { r.finished.add(std::move(callback)); });
}

Tween& Tween::play_forward() {
    return edit([](auto& r) { r.timeline.play_forward(); });
}

Tween& Tween::play_backward() {
    return edit([](auto& r) { r.timeline.play_backward(); });
}

Tween& Tween::pause() {
    return edit([](auto& r) { r.timeline.pause(); });
}

Tween& Tween::resume() {
    return edit([](auto& r) { r.timeline.resume(); });
}

Tween& Tween::rewind() {
    // Applying at position 0 writes the start value at once. If the tween has not started yet,
    // this also resolves its ends now instead of after the delay.
    return edit([this](auto& r) {
        r.timeline.rewind();
        owner_->apply(r);
    });
}

Tween& Tween::restart() { return rewind().play_forward(); }

void Tween::complete() {
    edit([this](auto& r) {
        ++owner_->depth_;  // its callbacks may add or kill tweens
        owner_->complete(r);
        --owner_->depth_;
        owner_->sweep();
    });
}

void Tween::kill() {
    edit([this](auto& r) { owner_->drop(r); });
}

}  // namespace engine
