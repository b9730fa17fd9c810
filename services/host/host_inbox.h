#pragma once
// The inbox between the host and the frame loop: the host's threads put results
// and events in, the main thread takes them out once per frame. Thread-safe.
// A closed inbox drops what arrives (a bridge that was torn down).
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace GameClient {

struct HostMessage {
    enum class Kind { Callback, Event };
    Kind kind = Kind::Callback;
    std::int32_t id = 0;  // callbacks
    std::string evt;      // events
    std::string content;
};

class HostInbox {
public:
    void PostCallback(std::int32_t id, std::string content);
    void PostEvent(std::string evt, std::string content);
    // Everything that arrived, in arrival order; the inbox is empty afterwards.
    std::vector<HostMessage> TakeAll();
    void Close();

private:
    std::mutex mutex_;
    std::vector<HostMessage> messages_;
    bool closed_ = false;
};

}  // namespace GameClient
