#include "foundation/json/j_collection.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/json_writer.h"

namespace KorviPlugin::Data::Json {

JRef<JCollection> JCollection::AsCollection() const { return JRef<JCollection>(const_cast<JCollection*>(this)); }
JRef<JCollection> JCollection::GetCollection() const { return AsCollection(); }
JRef<JCollection> JCollection::OptCollection(JRef<JCollection>) const { return AsCollection(); }

JRef<JToken> JCollection::Get(std::string_view path) const {
    JRef<JToken> current(const_cast<JCollection*>(this));
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        const std::string_view part = path.substr(start,
                                                  dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!current->IsCollection()) return JNew<JNone>(std::string(part));
        current = (*current)[part];
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

namespace {

void write_start(JsonWriter& writer, const JToken& node) {
    if (node.IsObject()) {
        writer.WriteObjectStart();
    } else {
        writer.WriteArrayStart();
    }
}

void write_end(JsonWriter& writer, const JToken& node) {
    if (node.IsObject()) {
        writer.WriteObjectEnd();
    } else {
        writer.WriteArrayEnd();
    }
}

// Hands an inline array element's value to `put` as its node holds it: an int32_t, a
// float, a bool, or nullptr for null.
template <class Put>
void put_inline(std::uintptr_t bits, Put&& put) {
    const std::uint32_t payload = detail::inline_payload(bits);
    switch (detail::inline_kind(bits)) {
        case detail::InlineKind::Int: return put(static_cast<std::int32_t>(payload));
        case detail::InlineKind::Float: return put(std::bit_cast<float>(payload));
        case detail::InlineKind::Bool: return put(payload != 0);
        case detail::InlineKind::Null: return put(nullptr);
    }
}

JRef<JCollection> empty_like(const JToken& node) {
    if (node.IsObject()) return JNew<JObject>();
    return JNew<JArray>();
}

}  // namespace

void JCollection::write_tree(JsonWriter& writer) const {
    if (!writer.PrettyPrint()) return write_compact(writer);
    // Indented text: every item through the checked calls, which lay out the levels.
    struct Frame {
        const JCollection* node;
        std::size_t next;
    };
    std::vector<Frame> stack;
    stack.reserve(16);
    write_start(writer, *this);
    stack.push_back({this, 0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const auto& children = frame.node->children_;
        if (frame.next == children.size()) {
            write_end(writer, *frame.node);
            stack.pop_back();
            continue;
        }
        const std::uintptr_t bits = detail::RefAccess::bits(children[frame.next++]);
        if (detail::is_inline(bits)) {
            // Only array elements are inline: there is no name to write.
            assert(!frame.node->IsObject());
            put_inline(bits, [&writer](auto value) {
                if constexpr (std::is_same_v<decltype(value), std::nullptr_t>)
                    writer.WriteNull();
                else
                    writer.Write(value);
            });
            continue;
        }
        const JToken& child = *reinterpret_cast<const JToken*>(bits);
        if (frame.node->IsObject()) writer.WritePropertyName(child.Name());
        if (child.IsCollection()) {
            write_start(writer, child);
            stack.push_back({static_cast<const JCollection*>(&child), 0});
        } else {
            child.Write(writer);
        }
    }
}

namespace {

// The levels of a compact walk above the current one: inline room for the usual depths,
// the heap beyond.
template <class Level>
class LevelStack {
public:
    bool empty() const noexcept { return size_ == 0; }
    void push(const Level& level) {
        if (size_ == capacity_) grow();
        levels_[size_++] = level;
    }
    Level pop() noexcept { return levels_[--size_]; }

private:
    void grow() {
        std::vector<Level> larger(capacity_ * 2);
        std::copy(levels_, levels_ + size_, larger.begin());
        heap_.swap(larger);
        levels_ = heap_.data();
        capacity_ *= 2;
    }

    Level local_[48];
    std::vector<Level> heap_;
    Level* levels_ = local_;
    std::size_t size_ = 0;
    std::size_t capacity_ = std::size(local_);
};

// Starts reading the node a later step of the walk reads (no effect for inline values).
void prefetch(const JRef<JToken>& ref) noexcept {
    const std::uintptr_t bits = detail::RefAccess::bits(ref);
    if (!detail::is_inline(bits)) __builtin_prefetch(reinterpret_cast<const void*>(bits));
}

}  // namespace

void JCollection::write_compact(JsonWriter& writer) const {
    // The checked calls open and close the root (they refuse a tree where no value may
    // go); everything inside it is written unchecked, with the same text. The current
    // level lives in locals, the ones above it on the stack.
    struct Level {
        const JRef<JToken>* first;
        const JRef<JToken>* at;
        const JRef<JToken>* end;
        bool object;
    };
    write_start(writer, *this);
    LevelStack<Level> above;
    Level level{std::to_address(begin()), std::to_address(begin()), std::to_address(end()), IsObject()};
    for (;;) {
        if (level.at == level.end) {
            if (above.empty()) break;
            writer.raw_char(level.object ? '}' : ']');
            writer.raw_flush_if_long();
            level = above.pop();
            continue;
        }
        if (level.at != level.first) writer.raw_char(',');
        // Sibling nodes sit apart from each other in memory: start on the next one now.
        if (level.end - level.at > 1) prefetch(level.at[1]);
        const std::uintptr_t bits = detail::RefAccess::bits(*level.at++);
        if (detail::is_inline(bits)) {
            // Only array elements are inline: there is no name to write.
            assert(!level.object);
            put_inline(bits, [&writer](auto value) {
                if constexpr (std::is_same_v<decltype(value), std::nullptr_t>)
                    writer.raw_null();
                else
                    writer.raw_value(value);
            });
            continue;
        }
        const JToken& child = *reinterpret_cast<const JToken*>(bits);
        if (level.object) writer.raw_name(child.Name());
        if (child.IsCollection()) {
            const auto& inner = static_cast<const JCollection&>(child);
            writer.raw_char(inner.IsObject() ? '{' : '[');
            above.push(level);
            level = {std::to_address(inner.begin()), std::to_address(inner.begin()), std::to_address(inner.end()),
                     inner.IsObject()};
            continue;
        }
        child.write_raw(writer);
    }
    writer.raw_close_root(Children::size_type(level.end - level.first));
    write_end(writer, *this);
}

JRef<JToken> JCollection::copy_tree() const {
    struct Frame {
        const JCollection* source;
        JCollection* target;
        std::size_t next;
    };
    JRef<JCollection> root = empty_like(*this);
    std::vector<Frame> stack;
    stack.reserve(16);
    stack.push_back({this, root.get(), 0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const auto& children = frame.source->children_;
        if (frame.next == children.size()) {
            stack.pop_back();
            continue;
        }
        const std::uintptr_t bits = detail::RefAccess::bits(children[frame.next++]);
        JCollection* target = frame.target;
        if (detail::is_inline(bits)) {
            // An inline element of an array: the copy holds the same value, inline too.
            assert(!target->IsObject());
            target->children_.push_back(detail::RefAccess::from_bits(bits));
            continue;
        }
        const JToken& child = *reinterpret_cast<const JToken*>(bits);
        JRef<JToken> copy = child.IsCollection() ? JRef<JToken>(empty_like(child)) : child.Copy();
        JToken* raw = copy.get();
        if (target->IsObject()) {
            static_cast<JObject*>(target)->put(child.Name(), std::move(copy));
        } else {
            target->children_.push_back(std::move(copy));
        }
        if (child.IsCollection())
            stack.push_back({static_cast<const JCollection*>(&child), static_cast<JCollection*>(raw), 0});
    }
    return root;
}

// The frames hold references, so replacing members on the way never frees a node that is
// still being walked.
void JCollection::merge_tree(JCollection& target_root, const JCollection& source_root) {
    struct Frame {
        JRef<JCollection> target;
        JRef<JCollection> source;
        std::size_t next;
    };
    auto mergeable = [](const JToken* into, const JToken& from) {
        // Merging a container into itself changes nothing; skipping it also keeps the
        // walk from feeding on its own output.
        return into && into != &from && into->IsCollection() && into->Type() == from.Type();
    };
    std::vector<Frame> stack;
    stack.push_back({JRef<JCollection>(&target_root), JRef<JCollection>(const_cast<JCollection*>(&source_root)), 0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next >= frame.source->children_.size()) {
            stack.pop_back();
            continue;
        }
        const std::size_t i = frame.next++;
        const JRef<JToken> from = frame.source->children_[i];
        JCollection& target = *frame.target;
        if (target.IsObject()) {
            auto& object = static_cast<JObject&>(target);
            JToken* into = object.Find(from->Name());
            if (mergeable(into, *from)) {
                stack.push_back({JRef<JCollection>(static_cast<JCollection*>(into)),
                                 JRef<JCollection>(static_cast<JCollection*>(from.get())), 0});
            } else if (into != from.get() || !from->IsCollection()) {
                object.put(from->Name(), from->Copy());
            }
        } else {
            auto& children = target.children_;
            if (i >= children.size()) {
                children.push_back(from->Copy());
                continue;
            }
            JToken* into = children[i].get();
            if (mergeable(into, *from)) {
                stack.push_back({JRef<JCollection>(static_cast<JCollection*>(into)),
                                 JRef<JCollection>(static_cast<JCollection*>(from.get())), 0});
            } else if (into != from.get() || !from->IsCollection()) {
                children[i] = from->Copy();
            }
        }
    }
}

}  // namespace KorviPlugin::Data::Json
