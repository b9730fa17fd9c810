#pragma once
// A callable that can be compared: a member function bound to its receiver, or
// a free function. Two actions are equal when they call the same function on
// the same receiver, so a registration can be undone by building the same
// action again:
//
//   bus.RegisterListener(EventEnum::Game_Win, {this, &Story::OnEvent});
//   bus.RemoveListener(EventEnum::Game_Win, {this, &Story::OnEvent});
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>

namespace GameClient {

template <class Signature>
class BoundAction;

template <class... Args>
class BoundAction<void(Args...)> {
public:
    template <class R>
    BoundAction(R* receiver, void (R::*method)(Args...))
        : call_([receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); }),
          receiver_(receiver),
          method_type_(typeid(method)),
          method_(bytes_of(method)) {}

    BoundAction(void (*function)(Args...))
        : call_(function), method_type_(typeid(function)), method_(bytes_of(function)) {}

    void operator()(Args... args) const { call_(std::forward<Args>(args)...); }

    friend bool operator==(const BoundAction& a, const BoundAction& b) {
        return a.receiver_ == b.receiver_ && a.method_type_ == b.method_type_ && a.method_ == b.method_;
    }

private:
    template <class P>
    static std::string bytes_of(const P& pointer) {
        std::string bytes(sizeof(P), '\0');
        std::memcpy(bytes.data(), &pointer, sizeof(P));
        return bytes;
    }

    std::function<void(Args...)> call_;
    const void* receiver_ = nullptr;
    std::type_index method_type_;
    std::string method_;
};

// Removes the last occurrence of `action` from `chain`; false when it holds none.
template <class Chain, class Action>
bool RemoveLast(Chain& chain, const Action& action) {
    for (auto it = chain.end(); it != chain.begin();) {
        --it;
        if (*it == action) {
            chain.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace GameClient
