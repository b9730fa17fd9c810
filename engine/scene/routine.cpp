/*
 * Runs coroutines as tasks that the scheduler resumes when their wait is over. A task owns its
 * root routine and remembers the leaf, the innermost coroutine to resume; awaiting a child moves
 * control down the chain and the child's end moves it back up. Each wait is stored in the task by
 * suspend and tested by ready during resume_ready, which has a normal and an end-of-frame pass.
 * Finished or stopped tasks are marked dead by finish, and their entries are swept later, when no
 * pass is walking the list.
 */
#include "engine/scene/routine.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

// --- Routine ---

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, and the other side is emptied so that a single
        // Routine owns the handle.
        reset();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

void Routine::reset() {
    if (handle_) {
        handle_.destroy();
        handle_ = {};
    }
}

// Returning the parent's handle resumes it directly, without nesting another resume call. At the
// end of the root, or after an exception, the no-op handle returns control to run(), which then
// finishes the task.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    detail::RoutineTask* task = p.task;
    if (p.parent && task && !task->finished) {
        task->leaf = p.parent;
        return p.parent;
    }
    if (task) task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        log::exception(std::string("[Engine] routine ended by an exception: ") + e.what());
    } catch (...) {
        log::exception("[Engine] routine ended by an unknown exception");
    }
    // Ends the whole chain: the awaiting routines do not continue.
    if (task) task->finished = true;
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& p = child.promise();
    // The child shares its parent's task. The leaf is left as it is: the child's first wait
    // records it through suspend, and a child that never waits hands back to the parent in
    // FinalAwaiter.
    p.task = parent.promise().task;
    p.parent = parent;
    return child;
}

// --- waits ---

bool RoutineWaitAwaiter::await_ready() const noexcept {
    using Kind = detail::RoutineWait::Kind;
    // A cleared status->task means the awaited routine has already ended, so the awaiter continues
    // without suspending.
    if (wait.kind == Kind::Routine) return !wait.routine || !wait.routine->task;
    if (wait.kind == Kind::Async) return !wait.operation || wait.operation->is_done();
    return false;
}

void RoutineWaitAwaiter::await_suspend(Routine::Handle h) {
    detail::RoutineTask* task = h.promise().task;
    if (task) task->scheduler->suspend(*task, h, std::move(wait));
}

namespace {
RoutineWaitAwaiter make_wait(detail::RoutineWait::Kind kind, float seconds = 0.0f) {
    RoutineWaitAwaiter a;
    a.wait.kind = kind;
    a.wait.seconds = seconds;
    return a;
}
}  // namespace

RoutineWaitAwaiter next_frame() { return make_wait(detail::RoutineWait::Kind::NextFrame); }
RoutineWaitAwaiter wait_seconds(float seconds) { return make_wait(detail::RoutineWait::Kind::ScaledTime, seconds); }
RoutineWaitAwaiter wait_real_seconds(float seconds) { return make_wait(detail::RoutineWait::Kind::RealTime, seconds); }
RoutineWaitAwaiter wait_until(std::function<bool()> condition) {
    RoutineWaitAwaiter a = make_wait(detail::RoutineWait::Kind::Condition);
    a.wait.condition = std::move(condition);
    return a;
}
RoutineWaitAwaiter wait_while(std::function<bool()> condition) {
    return wait_until([c = std::move(condition)] { return !c(); });
}
RoutineWaitAwaiter end_of_frame() { return make_wait(detail::RoutineWait::Kind::EndOfFrame); }
RoutineWaitAwaiter wait_for(const RoutineHandle& routine) {
    RoutineWaitAwaiter a = make_wait(detail::RoutineWait::Kind::Routine);
    a.wait.routine = routine.status_;
    return a;
}
RoutineWaitAwaiter wait_for(std::shared_ptr<const AsyncOperation> operation) {
    RoutineWaitAwaiter a = make_wait(detail::RoutineWait::Kind::Async);
    a.wait.operation = std::move(operation);
    return a;
}

// --- scheduler ---

RoutineScheduler::~RoutineScheduler() { stop_everything(); }

// Runs the routine at once, up to its first wait, before returning. If it ends in that stretch,
// the returned handle already refers to a finished routine.
RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<detail::RoutineTask>();
    detail::RoutineTask& t = *task;
    t.scheduler = this;
    t.owner = owner;
    t.root = std::move(routine);
    t.root.handle_.promise().task = &t;
    t.leaf = t.root.handle_;
    t.status = std::make_shared<detail::RoutineStatus>();
    t.status->task = &t;
    // finish takes this back; stop_all relies on the count to skip owners without routines.
    if (owner) ++owner->routine_count_;
    RoutineHandle handle(t.status);
    tasks_.push_back(std::move(task));
    // Tasks are held by unique_ptr, so t stays valid if the routine starts others and tasks_
    // reallocates.
    run(t);
    return handle;
}

// Deadlines are fixed here, when the routine awaits, and not when the wait object was made.
// Awaiting 1.5 scaled seconds at time 10.0 gives until = 11.5.
void RoutineScheduler::suspend(detail::RoutineTask& task, std::coroutine_handle<> leaf, detail::RoutineWait wait) {
    const Time& time = world_.time();
    wait.frame = time.frame_count();
    wait.issued_at_end_of_frame = in_end_of_frame_;
    if (wait.kind == detail::RoutineWait::Kind::ScaledTime) wait.until = time.time_ + wait.seconds;
    if (wait.kind == detail::RoutineWait::Kind::RealTime) wait.until = time.unscaled_time_ + wait.seconds;
    task.wait = std::move(wait);
    task.leaf = leaf;
}

void RoutineScheduler::run(detail::RoutineTask& task) {
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // A stop asked for while the coroutine ran takes effect here, once control has come back and
    // the frame can be destroyed.
    if (task.finished || task.stop_requested) finish(task);
}

// The status is cleared first, so handles and waiting routines see the end. Destroying the frame
// comes last, because destructors of its locals may call back into the scheduler and must find the
// task already dead.
void RoutineScheduler::finish(detail::RoutineTask& task) {
    if (task.dead) return;
    task.dead = true;
    task.status->task = nullptr;
    if (task.owner) --task.owner->routine_count_;
    task.owner = nullptr;
    task.wait = {};
    task.root.reset();
}

void RoutineScheduler::stop_task(detail::RoutineTask& task) {
    if (task.dead) return;
    if (task.running) task.stop_requested = true;  // finished once it suspends
    else finish(task);
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
    if (handle.status_ && handle.status_->task) stop_task(*handle.status_->task);
}

void RoutineScheduler::stop_all(Component* owner) {
    if (!owner || owner->routine_count_ == 0) return;
    // By index, since destroying a frame can run code that starts routines and grows tasks_. Dead
    // tasks have a null owner and do not match.
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->owner == owner) stop_task(*tasks_[i]);
}

void RoutineScheduler::stop_everything() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) stop_task(*tasks_[i]);
    // During a pass, resume_ready still refers to entries of tasks_, so they are left for its own
    // sweep.
    if (resume_depth_ == 0) tasks_.clear();
}

std::size_t RoutineScheduler::running_count() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->dead; }));
}

bool RoutineScheduler::ready(const detail::RoutineTask& task, bool end_of_frame) const {
    using Kind = detail::RoutineWait::Kind;
    const detail::RoutineWait& w = task.wait;
    const Time& time = world_.time();
    // Waits for time, conditions and the next frame need a later frame even when already
    // satisfied: wait_seconds(0) awaited in frame 7 resumes in frame 8 at the earliest. Waits for
    // routines and operations may resume within the same frame.
    const bool later_frame = time.frame_count() > w.frame;
    // Awaited in the normal pass of frame 7, this resumes at the end of frame 7. Awaited during
    // that end-of-frame pass, it holds until frame 8, or a loop on end_of_frame could run again in
    // the same frame.
    if (w.kind == Kind::EndOfFrame) return end_of_frame && (later_frame || !w.issued_at_end_of_frame);
    if (end_of_frame) return false;
    switch (w.kind) {
        case Kind::None:
        case Kind::NextFrame: return later_frame;
        case Kind::ScaledTime: return later_frame && time.time_ >= w.until;
        case Kind::RealTime: return later_frame && time.unscaled_time_ >= w.until;
        case Kind::Condition: return later_frame && (!w.condition || w.condition());
        case Kind::Routine: return !w.routine || !w.routine->task;
        case Kind::Async: return !w.operation || w.operation->is_done();
        case Kind::EndOfFrame: break;
    }
    return false;
}

void RoutineScheduler::resume_ready(bool end_of_frame) {
    ++resume_depth_;
    // Saved and restored so that a nested pass does not change what the outer one records in
    // suspend.
    const bool outer_end_of_frame = in_end_of_frame_;
    in_end_of_frame_ = end_of_frame;
    // Index loop: routines started meanwhile are appended and wait their turn.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        detail::RoutineTask& t = *tasks_[i];
        if (t.dead || t.running || t.stop_requested) continue;
        bool go = false;
        try {
            go = ready(t, end_of_frame);
        } catch (const std::exception& e) {
            log::exception(std::string("[Engine] routine wait condition failed: ") + e.what());
            // A throwing condition ends its own task; the loop goes on with the others.
            finish(t);
            continue;
        }
        if (go) run(t);
    }
    in_end_of_frame_ = outer_end_of_frame;
    // Just the outermost pass erases, since removing entries would shift the indexes of an
    // enclosing loop.
    if (--resume_depth_ == 0)
        std::erase_if(tasks_, [](const std::unique_ptr<detail::RoutineTask>& t) { return t->dead; });
}

}  // namespace engine
