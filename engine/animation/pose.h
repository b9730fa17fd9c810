#pragma once
// Local transform values of named children, sampled from clip tracks. Layers
// are collected one at a time: within a layer contributions are averaged by
// weight; a finished layer then replaces what lower layers set, blended by the
// layer's weight.
#include <map>
#include <string>
#include <utility>

#include "engine/animation/animation_clip.h"

namespace engine {

class Pose {
public:
    using Key = std::pair<std::string, TrackProperty>;  // child path, property

    void add(const std::string& path, TrackProperty property, const TrackValue& value, float weight);
    void end_layer(float layer_weight);
    void clear();

    // Final values, valid after end_layer().
    const std::map<Key, TrackValue>& values() const { return values_; }
    const TrackValue* find(const std::string& path, TrackProperty property) const;

private:
    struct Sum {
        TrackValue value{};
        float weight = 0;
    };
    std::map<Key, TrackValue> values_;
    std::map<Key, Sum> layer_;
};

}  // namespace engine
