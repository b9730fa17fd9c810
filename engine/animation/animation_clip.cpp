/*
 * Builds clips, either from JSON or piece by piece, and reads interpolated values out of their
 * tracks. from_json checks the document and passes each event and track through add_event and
 * add_track, which put them in time order. sample and the event walk in the header depend on that
 * order. The length is fixed at construction, before the first event arrives, because events are
 * clamped to it.
 */
#include "engine/animation/animation_clip.h"

#include <nlohmann/json.hpp>

#include "engine/animation/json_util.h"

namespace engine {

TrackValue TransformTrack::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two tests above leave a time strictly between the first and last key, so the search ends
    // neither at the first key nor past the last, and both `next` and the key before it exist.
    // Where inner keys share a time, the last of them becomes `a`, which gives a jump in value at
    // that time.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const TrackKey& k) { return t < k.time; });
    const TrackKey& b = *next;
    const TrackKey& a = *(next - 1);
    float span = b.time - a.time;
    // With keys at 0 and 0.4 and a time of 0.1, f is 0.25, so an angle going from 0 to 90 reads
    // 22.5. Each component is blended as a plain number: an angle keyed 350 then 10 passes down
    // through 180.
    float f = span > 0 ? (time - a.time) / span : 1.0f;
    TrackValue out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop) {}

void AnimationClip::add_event(AnimationEvent event) {
    // An event at 1.0 in a clip of length 0.8 moves to 0.8, so it still fires at the end. The
    // constructor keeps the length at zero or above, which std::clamp needs for a valid range.
    event.time = std::clamp(event.time, 0.0f, length_);
    // upper_bound places the event after those with an equal time, so simultaneous events fire in
    // the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::add_track(TransformTrack track) {
    // The sort is stable so that keys with equal times keep their given order, which decides the
    // values on either side of a jump.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TrackKey& a, const TrackKey& b) { return a.time < b.time; });
    tracks_.push_back(std::move(track));
}

namespace {

std::optional<TrackProperty> parse_property(std::string_view s) {
    if (s == "position") return TrackProperty::Position;
    if (s == "rotation") return TrackProperty::Rotation;
    if (s == "scale") return TrackProperty::Scale;
    return std::nullopt;
}

}  // namespace

std::optional<AnimationClip> AnimationClip::from_json(std::string_view text, std::string_view name,
                                                      std::string* error) {
    using nlohmann::json;
    // With exceptions turned off, bad JSON yields a discarded value, which the is_object test
    // below rejects along with arrays and plain values.
    json doc = json::parse(text, nullptr, false);
    auto fail = [&](std::string_view why) {
        json_util::report(error, "clip '" + std::string(name) + "': " + std::string(why));
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("not a JSON object");
    auto length = json_util::number(doc, "length");
    if (!length || *length < 0) return fail("needs a non-negative \"length\"");
    AnimationClip clip(std::string(name), static_cast<float>(*length), doc.value("loop", false));

    if (auto it = doc.find("events"); it != doc.end()) {
        if (!it->is_array()) return fail("\"events\" must be an array");
        for (const json& e : *it) {
            auto time = json_util::number(e, "time");
            if (!time || !e.contains("function") || !e["function"].is_string())
                return fail("every event needs \"time\" and \"function\"");
            AnimationEvent event;
            event.time = static_cast<float>(*time);
            event.function = e["function"].get<std::string>();
            event.int_value = static_cast<int>(json_util::number(e, "int").value_or(0));
            event.float_value = static_cast<float>(json_util::number(e, "float").value_or(0));
            if (auto s = e.find("string"); s != e.end() && s->is_string()) event.string_value = s->get<std::string>();
            clip.add_event(std::move(event));
        }
    }
    if (auto it = doc.find("tracks"); it != doc.end()) {
        if (!it->is_array()) return fail("\"tracks\" must be an array");
        for (const json& t : *it) {
            TransformTrack track;
            // A missing property becomes an empty string, which parse_property does not recognise,
            // so the field is in effect required.
            auto property = parse_property(t.value("property", std::string()));
            if (!property) return fail("track \"property\" must be position, rotation or scale");
            track.property = *property;
            track.path = t.value("path", std::string());
            auto keys = t.find("keys");
            if (keys == t.end() || !keys->is_array() || keys->empty()) return fail("a track needs \"keys\"");
            for (const json& k : *keys) {
                if (!k.is_array() || k.size() != 4) return fail("a track key is [time, x, y, z]");
                TrackKey key;
                for (std::size_t i = 0; i < 4; ++i) {
                    if (!k[i].is_number()) return fail("a track key is [time, x, y, z]");
                    float v = k[i].get<float>();
                    // The first number is the time and the rest shift down by one: [0.4, 0, 90, 0]
                    // becomes time 0.4 with value {0, 90, 0}.
                    if (i == 0) key.time = v;
                    else key.value[i - 1] = v;
                }
                track.keys.push_back(key);
            }
            clip.add_track(std::move(track));
        }
    }
    return clip;
}

}  // namespace engine
