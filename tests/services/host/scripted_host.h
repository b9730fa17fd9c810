#pragma once
// A host for bridge tests: records every call, answers from a table of results
// by method name, and lets the test call the game back as a host thread would.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/host/native_host.h"

namespace test {

class ScriptedHost : public GameClient::NativeHost {
public:
    struct CallRecord {
        std::string method;
        std::vector<GameClient::HostValue> args;
    };

    std::string GetFunc(std::int32_t number) override {
        if (missing.contains(number)) return {};
        return "m" + std::to_string(number);
    }
    GameClient::HostValue Invoke(const std::string& method, const std::vector<GameClient::HostValue>& args) override {
        calls.push_back({method, args});
        if (method == "m1") callbacks = std::get<std::shared_ptr<GameClient::HostCallbacks>>(args.at(0));
        const auto it = results.find(method);
        return it == results.end() ? GameClient::HostValue{} : it->second;
    }

    // The methods called, in order ("m10" for function 10).
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& call : calls) out.push_back(call.method);
        return out;
    }
    const CallRecord* Last(const std::string& method) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->method == method) return &*it;
        return nullptr;
    }

    std::vector<CallRecord> calls;
    std::map<std::string, GameClient::HostValue> results;
    // Function numbers the host has no method for.
    std::set<std::int32_t> missing;
    std::shared_ptr<GameClient::HostCallbacks> callbacks;
};

}  // namespace test
