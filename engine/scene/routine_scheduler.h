#pragma once
// Runs the routines of one World. Components start and stop their routines
// through Component; the World resumes them in its Routines and EndOfFrame
// phases.
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace engine {

class World;

namespace detail {

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;  // null for routines the World owns
    Routine root;
    std::coroutine_handle<> leaf;  // innermost suspended coroutine
    RoutineWait wait;
    std::shared_ptr<RoutineStatus> status;
    bool running = false;
    bool finished = false;  // the root returned or a routine in the chain threw
    bool stop_requested = false;
    bool dead = false;  // frame destroyed; removed at the next compaction
};

}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. `owner` may be null.
    RoutineHandle start(Component* owner, Routine routine);
    void stop(const RoutineHandle& handle);
    void stop_all(Component* owner);
    void stop_everything();
    // Resumes every routine whose wait is over: in the frame's routine phase
    // (after the updates), and at the end of the frame (end-of-frame waits).
    void resume_after_update() { resume_ready(false); }
    void resume_at_end_of_frame() { resume_ready(true); }
    std::size_t running_count() const;

    World& world() const { return world_; }

private:
    friend struct RoutineWaitAwaiter;
    friend struct Routine::FinalAwaiter;
    void suspend(detail::RoutineTask& task, std::coroutine_handle<> leaf, detail::RoutineWait wait);
    void run(detail::RoutineTask& task);
    void stop_task(detail::RoutineTask& task);
    void finish(detail::RoutineTask& task);
    void resume_ready(bool end_of_frame);
    bool ready(const detail::RoutineTask& task, bool end_of_frame) const;

    World& world_;
    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    int resume_depth_ = 0;
    bool in_end_of_frame_ = false;
};

}  // namespace engine
