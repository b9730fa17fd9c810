#pragma once
// A map from member names to nodes, in insertion order. Names are unique and
// case-sensitive. Storing a node under a name sets the node's Name to it; replacing an
// existing name keeps its place, a new name goes last. A missing name reads as a new
// JNone carrying it (the object stays unchanged). Null values are stored as JNull.
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/j_collection.h"

namespace KorviPlugin::Data::Json {

class JObject final : public JCollection, public IToJson {
public:
    JObject() noexcept : JCollection(JType::Object) {}

    using JToken::operator[];
    JRef<JToken> operator[](std::string_view name) const override;
    // The member named by the decimal text of `index`.
    JRef<JToken> operator[](std::int32_t index) const override;
    void Set(std::string_view name, JRef<JToken> value) override;
    void Set(std::int32_t index, JRef<JToken> value) override;
    // As Set: an existing name is replaced, not refused.
    void Add(std::string_view name, JRef<JToken> value) { Set(name, std::move(value)); }

    // The member, or null (no JNone is made).
    JToken* Find(std::string_view name) const noexcept;
    using KeyList = JKeyList;
    // The member names in order.
    const KeyList& Keys() const noexcept { return keys_; }
    // Removes the member when present (it keeps its Name); true when one was removed.
    bool Remove(std::string_view name);
    void Clear() noexcept;

    JRef<JObject> AsObject() const override;
    JRef<JObject> GetObject() const override;
    using JToken::OptObject;
    JRef<JObject> OptObject(JRef<JObject> def) const override;
    JRef<JObject> ToJson() const override;

    // A deep copy: each member's copy stored under the member node's Name.
    JRef<JToken> Copy() const override;
    // Folds `other` into this object: a member that is an object (array) on both sides
    // is merged recursively, any other member of `other` is copied in, replacing this
    // object's member of that name. `other` is never changed. Returns this object.
    JRef<JObject> Merge(const JObject& other);
    void Write(JsonWriter& writer) const override;

    // The root of `json` when it is an object, else null. Errors propagate.
    static JRef<JObject> Parse(std::string_view json);
    // The root object, or `def` on any error or another root.
    static JRef<JObject> OptParse(std::string_view json, JRef<JObject> def);
    // The root object, or a new empty object.
    static JRef<JObject> OptParse(std::string_view json);

private:
    friend class JToken;
    friend class JCollection;
    friend class TreeBuilder;

    // Position of the member, or -1.
    std::ptrdiff_t index_of(std::string_view name) const noexcept;
    // Stores `value` (not null) under `name`, replacing an existing member in place.
    void put(std::string_view name, JRef<JToken>&& value);
    // Whether two of the named nodes values[first...] have the same name; `scratch` is
    // reused room.
    static bool repeats_a_name(const std::vector<JRef<JToken>>& values, std::size_t first,
                               std::vector<std::uint32_t>& scratch);
    // Takes the named nodes values[first...] as the members of a new object, in order;
    // `repeated` (some name comes twice) makes a repeated name replace the earlier member
    // in its place.
    void adopt_members(std::vector<JRef<JToken>>& values, std::size_t first, bool repeated);
    void index_insert(std::size_t position) const noexcept;
    void build_index() const;

    KeyList keys_;
    // Hash index over keys_, built on the first lookup in a larger object: each slot
    // holds a position + 1, or 0 when empty.
    mutable std::unique_ptr<std::uint32_t[]> slots_;
    mutable std::size_t slot_mask_ = 0;
};

}  // namespace KorviPlugin::Data::Json
