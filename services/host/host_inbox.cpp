/*
 * Passes host messages between threads through one vector, with every access under the same mutex.
 */
#include "services/host/host_inbox.h"

#include <utility>

namespace GameClient {

void HostInbox::PostCallback(std::int32_t id, std::string content) {
    std::lock_guard lock(mutex_);
    if (!closed_) messages_.push_back({HostMessage::Kind::Callback, id, {}, std::move(content)});
}

void HostInbox::PostEvent(std::string evt, std::string content) {
    std::lock_guard lock(mutex_);
    if (!closed_) messages_.push_back({HostMessage::Kind::Event, 0, std::move(evt), std::move(content)});
}

std::vector<HostMessage> HostInbox::TakeAll() {
    std::lock_guard lock(mutex_);
    // Swaps the whole vector out under the lock, so the caller handles the messages without
    // holding up the posting threads.
    return std::exchange(messages_, {});
}

void HostInbox::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    messages_.clear();
}

}  // namespace GameClient
