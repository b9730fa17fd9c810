#pragma once
// Local transform values of named children, sampled from clip tracks. Layers
// are collected one at a time: within a layer contributions are averaged by
// weight; a finished layer then replaces what lower layers set, blended by the
// layer's weight.
//
// Kept as flat lists searched in order: a character's clips animate a handful
// of children, and every animator samples a pose every frame, so tree nodes
// allocated and freed per frame cost more than the search.
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class Pose {
public:
    using Key = std::pair<std::string, TrackProperty>;  // child path, property
    using Value = std::pair<Key, TrackValue>;

    void add(const std::string& path, TrackProperty property, const TrackValue& value, float weight);
    void end_layer(float layer_weight);
    void clear();

    // Final values in the order their keys were first set, valid after end_layer().
    const std::vector<Value>& values() const { return values_; }
    const TrackValue* find(const std::string& path, TrackProperty property) const;

private:
    struct Sum {
        Key key;
        TrackValue value{};
        float weight = 0;
    };
    std::vector<Value> values_;
    std::vector<Sum> layer_;
};

}  // namespace engine
