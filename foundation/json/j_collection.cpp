#include "foundation/json/j_collection.h"

#include <bit>
#include <cassert>
#include <cstddef>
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
    struct Frame {
        const JCollection* node;
        std::size_t next;
    };
    std::vector<Frame> stack;
    stack.reserve(16);
    write_start(writer, *this);
    stack.push_back({this, 0});
    if (writer.PrettyPrint()) {
        // Indented text: every item through the checked calls, which lay out the levels.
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
        return;
    }
    // Compact text: the checked calls open and close the root (they refuse a tree where
    // no value may go); everything inside it is written unchecked, with the same text.
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const auto& children = frame.node->children_;
        const bool object = frame.node->IsObject();
        if (frame.next == children.size()) {
            if (stack.size() == 1) {
                writer.raw_close_root(children.size());
                write_end(writer, *frame.node);
            } else {
                writer.raw_char(object ? '}' : ']');
                writer.raw_flush_if_long();
            }
            stack.pop_back();
            continue;
        }
        if (frame.next != 0) writer.raw_char(',');
        const std::uintptr_t bits = detail::RefAccess::bits(children[frame.next++]);
        if (detail::is_inline(bits)) {
            assert(!object);
            put_inline(bits, [&writer](auto value) {
                if constexpr (std::is_same_v<decltype(value), std::nullptr_t>)
                    writer.raw_null();
                else
                    writer.raw_value(value);
            });
            continue;
        }
        const JToken& child = *reinterpret_cast<const JToken*>(bits);
        if (object) writer.raw_name(child.Name());
        if (child.IsCollection()) {
            writer.raw_char(child.IsObject() ? '{' : '[');
            stack.push_back({static_cast<const JCollection*>(&child), 0});
        } else {
            child.write_raw(writer);
        }
    }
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
