#pragma once
// A component that writes every hook it receives into a shared journal.
#include "engine/scene/world.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void()> on_update_do;
    bool record_updates = true;
    bool record_fixed = false;  // fixed steps depend on the frame rate; off unless a test wants them

protected:
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_update() override {
        if (record_updates) note("update");
        if (on_update_do) on_update_do();
    }
    void on_late_update() override {
        if (record_updates) note("late");
    }
    void on_fixed_update() override {
        if (record_fixed) note("fixed");
    }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_application_pause(bool paused) override { note(paused ? "pause" : "resume"); }
    void on_application_quit() override { note("quit"); }

private:
    void note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    Journal& journal_;
    std::string label_;
};

inline std::string join(const Journal& j) {
    std::string out;
    for (const auto& s : j) out += (out.empty() ? "" : " ") + s;
    return out;
}

// Takes the journal's contents, leaving it empty.
inline std::string take(Journal& j) {
    std::string out = join(j);
    j.clear();
    return out;
}

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace engine::testing
