#pragma once
// Multicast events: `Event<void(int, const std::string&)>`. Listeners are kept in
// the order they were added and removed by the token `add` returned (callables
// cannot be compared). A dispatch visits the listeners present when it began:
// ones added meanwhile wait for the next dispatch, ones removed meanwhile are
// skipped. A listener that throws is logged and the others still run.
// Main thread only; an event must outlive its own dispatch.
//
// `subscribe` returns a Subscription instead: an owner that removes its listener
// when dropped, and does nothing when the event is gone already, so an object
// that listens to a longer- or shorter-lived event never leaves a dangling call.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace engine {

// Names one listener of one event; unique across all events.
class ListenerToken {
public:
    ListenerToken() = default;
    bool valid() const { return id_ != 0; }
    explicit operator bool() const { return valid(); }
    friend bool operator==(ListenerToken, ListenerToken) = default;

private:
    template <class>
    friend class Event;
    explicit ListenerToken(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace detail {
std::uint64_t next_listener_id();
void log_listener_failure(const char* what);
}  // namespace detail

// Removes one listener from its event when destroyed or reset; move-only. An
// event that was destroyed first leaves nothing to remove.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<std::function<bool(ListenerToken)>> remover, ListenerToken token)
        : remover_(std::move(remover)), token_(token) {}
    Subscription(Subscription&& other) noexcept
        : remover_(std::move(other.remover_)), token_(std::exchange(other.token_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            remover_ = std::move(other.remover_);
            token_ = std::exchange(other.token_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // True while the listener is attached to a living event.
    bool active() const { return token_.valid() && !remover_.expired(); }
    // Removes the listener now (when the event still exists).
    void reset() {
        if (auto remover = remover_.lock(); remover && token_) (*remover)(token_);
        remover_.reset();
        token_ = {};
    }

private:
    std::weak_ptr<std::function<bool(ListenerToken)>> remover_;
    ListenerToken token_;
};

template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to one event; copying would duplicate subscriptions.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener at the end; an empty callable is ignored (invalid token).
    ListenerToken add(Listener listener) {
        if (!listener) return {};
        ListenerToken token(detail::next_listener_id());
        entries_.push_back(std::make_unique<Entry>(Entry{token, std::move(listener)}));
        return token;
    }

    // Adds a listener owned by the returned subscription (an empty callable
    // gives an inactive one).
    [[nodiscard]] Subscription subscribe(Listener listener) {
        const ListenerToken token = add(std::move(listener));
        if (!token) return {};
        if (!remover_)
            remover_ = std::make_shared<std::function<bool(ListenerToken)>>(
                [this](ListenerToken t) { return remove(t); });
        return Subscription(remover_, token);
    }

    // Removes the listener; false when the token is not (or no longer) here.
    bool remove(ListenerToken token) {
        if (!token) return false;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = *entries_[i];
            if (e.token != token || e.removed) continue;
            if (depth_ > 0) {
                // A dispatch may be running this very listener: only mark it.
                e.removed = true;
                pending_removals_ = true;
            } else {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }

    // Removes every listener.
    void clear() {
        for (auto& e : entries_) {
            if (depth_ > 0) {
                e->removed = true;
                pending_removals_ = true;
            }
        }
        if (depth_ == 0) entries_.clear();
    }

    bool contains(ListenerToken token) const {
        for (const auto& e : entries_)
            if (e->token == token && !e->removed) return true;
        return false;
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e->removed ? 0 : 1;
        return n;
    }
    bool empty() const { return size() == 0; }

    // Calls the listeners present now, in add order. Arguments are passed on as
    // lvalues so every listener sees the same values.
    void invoke(Args... args) {
        const std::size_t count = entries_.size();
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            // Entries live on the heap, so a listener adding others (which may
            // reallocate the vector) does not move the one that is running.
            Entry* e = entries_[i].get();
            if (e->removed) continue;
            try {
                e->listener(args...);
            } catch (const std::exception& ex) {
                detail::log_listener_failure(ex.what());
            } catch (...) {
                detail::log_listener_failure("unknown exception");
            }
        }
        if (--depth_ == 0 && pending_removals_) {
            std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
            pending_removals_ = false;
        }
    }
    void operator()(Args... args) { invoke(args...); }

private:
    struct Entry {
        ListenerToken token;
        Listener listener;
        bool removed = false;
    };

    std::vector<std::unique_ptr<Entry>> entries_;
    // Shared with the subscriptions, which hold it weakly: it dies with the event.
    std::shared_ptr<std::function<bool(ListenerToken)>> remover_;
    int depth_ = 0;
    bool pending_removals_ = false;
};

}  // namespace engine
