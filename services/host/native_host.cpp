/*
 * Turns the values exchanged with a host into log text, and reads a text or a boolean out of them
 * with a neutral default instead of an exception when another type is held.
 */
#include "services/host/native_host.h"

#include "engine/base/number_text.h"

namespace GameClient {

namespace {

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string DescribeHostValue(const HostValue& value) {
    // std::visit needs a matching overload for each alternative of HostValue, so a type added
    // there needs one here.
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t n) const { return engine::format_decimal(n); }
        std::string operator()(std::int64_t n) const { return engine::format_decimal(n); }
        std::string operator()(const std::string& s) const { return Quote(s); }
        std::string operator()(const HostMap& map) const {
            std::string text = "{";
            for (const auto& [key, item] : map) {
                // Text longer than the opening brace means an entry is already written, which
                // gives {"a": "x", "b": "y"} with no leading comma.
                if (text.size() > 1) text += ", ";
                text += Quote(key) + ": ";
                if (const auto* s = std::get_if<std::string>(&item)) text += Quote(*s);
                else text += engine::format_round_trip(std::get<double>(item));
            }
            return text + "}";
        }
        std::string operator()(const std::shared_ptr<HostCallbacks>&) const { return "<callback object>"; }
    };
    return std::visit(Visitor{}, value);
}

std::string HostText(const HostValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

bool HostBool(const HostValue& value) {
    // The held type must match exactly: an integer 1 gives false.
    const auto* b = std::get_if<bool>(&value);
    return b && *b;
}

}  // namespace GameClient
