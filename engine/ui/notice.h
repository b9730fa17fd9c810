/*
 * Keeps the entries in a state that the notice shares and its tokens refer to weakly, so a token
 * may outlive its notice. An id ties the two together: the token erases its entry by id, and
 * fire() looks each id up again before the call.
 */
#pragma once
// A list of listeners called in the order they subscribed; a subscription ends
// when its token is destroyed. Listeners may subscribe or leave while it fires.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class Notice {
    struct Entry {
        std::uint64_t id;
        std::function<void(Args...)> fn;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t next_id = 1;
    };

public:
    class Token {
    public:
        Token() = default;
        Token(std::weak_ptr<State> state, std::uint64_t id) : state_(std::move(state)), id_(id) {}
        // Ids start at 1, so the 0 left in a moved-from token matches no entry.
        Token(Token&& o) noexcept : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
        Token& operator=(Token&& o) noexcept {
            if (this != &o) {
                // The subscription held so far must end first, or its entry would stay with no
                // token to remove it.
                reset();
                state_ = std::move(o.state_);
                id_ = std::exchange(o.id_, 0);
            }
            return *this;
        }
        ~Token() { reset(); }
        void reset() {
            if (auto s = state_.lock())
                std::erase_if(s->entries, [&](const Entry& e) { return e.id == id_; });
            state_.reset();
            id_ = 0;
        }
        explicit operator bool() const { return id_ != 0 && !state_.expired(); }

    private:
        std::weak_ptr<State> state_;
        std::uint64_t id_ = 0;
    };

    [[nodiscard]] Token subscribe(std::function<void(Args...)> fn) {
        const std::uint64_t id = state_->next_id++;
        state_->entries.push_back({id, std::move(fn)});
        return Token(state_, id);
    }

    void fire(Args... args) const {
        // Copy the ids so that listeners may change the list while it fires.
        std::vector<std::uint64_t> ids;
        ids.reserve(state_->entries.size());
        for (const Entry& e : state_->entries) ids.push_back(e.id);
        // Keeps the state alive through the loop even if a listener destroys the notice.
        const auto keep = state_;
        for (std::uint64_t id : ids) {
            auto it = std::find_if(keep->entries.begin(), keep->entries.end(), [&](const Entry& e) { return e.id == id; });
            // A listener that left during this round is skipped; one that joined is not among the
            // ids and waits for the next fire().
            if (it == keep->entries.end()) continue;
            // Copied because the call may erase this entry or grow the vector, which would destroy
            // or move the function while it runs.
            auto fn = it->fn;
            fn(args...);
        }
    }

    std::size_t size() const { return state_->entries.size(); }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine::ui
