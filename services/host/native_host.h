#pragma once
// The transport to a host application: the numbered host functions reach it as
// method calls with plain arguments, and it answers through the callback object
// it was given ("setCallback").
//
// A host resolves function numbers to its own method names (`GetFunc`) and runs
// a method with arguments (`Invoke`). It may call the callback object from any
// thread, during a call or later; the bridge carries those calls to the frame
// loop. `Pump` is called once per frame on the main thread, so that a host that
// answers after a number of frames (the desktop host) can do so there.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace GameClient {

// The host's callback interface: results by callback id and named events, the
// content as the host's text (JSON where a structure is passed).
class HostCallbacks {
public:
    virtual ~HostCallbacks() = default;
    virtual void onCallback(std::int32_t id, const std::string& content) = 0;
    virtual void onEvent(const std::string& evt, const std::string& content) = 0;
};

// A map argument (the parameters of an analytics event): text keys, each value
// a text or a double-precision number, in the caller's order.
using HostMapValue = std::variant<std::string, double>;
using HostMap = std::vector<std::pair<std::string, HostMapValue>>;

// An argument or result of a host method. Arguments are never empty; an empty
// result means the method returns nothing.
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, HostMap,
                               std::shared_ptr<HostCallbacks>>;

// The value as a log shows it: texts quoted, maps as {key: value, ...}.
std::string DescribeHostValue(const HostValue& value);
// The text of a text result; empty for any other result.
std::string HostText(const HostValue& value);
// The boolean of a boolean result; false for any other result.
bool HostBool(const HostValue& value);

class NativeHost {
public:
    virtual ~NativeHost() = default;
    // The method name of a function number; empty when the host has none.
    virtual std::string GetFunc(std::int32_t number) = 0;
    // Runs a method with the arguments in order.
    virtual HostValue Invoke(const std::string& method, const std::vector<HostValue>& args) = 0;
    // Once per frame, on the main thread.
    virtual void Pump() {}
};

}  // namespace GameClient
