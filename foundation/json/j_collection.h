#pragma once
// The base of the two containers. Its children are enumerable in order:
// `for (const JRef<JToken>& child : *collection)`.
#include <vector>

#include "foundation/json/j_token.h"

namespace KorviPlugin::Data::Json {

class JCollection : public JToken {
public:
    using Children = std::vector<JRef<JToken>, detail::PoolAllocator<JRef<JToken>>>;
    using const_iterator = Children::const_iterator;

    const_iterator begin() const noexcept { return children_.begin(); }
    const_iterator end() const noexcept { return children_.end(); }
    std::int32_t Count() const override { return static_cast<std::int32_t>(children_.size()); }

    JRef<JCollection> AsCollection() const override;
    JRef<JCollection> GetCollection() const override;
    using JToken::OptCollection;
    JRef<JCollection> OptCollection(JRef<JCollection> def) const override;

    // Dotted-path lookup. The path splits at every '.' (empty parts included); each part
    // is looked up with the name indexer of the current node (arrays take it as a
    // position). Where the current node is no collection, the result is a JNone named
    // after that part.
    JRef<JToken> Get(std::string_view path) const override;

protected:
    explicit JCollection(JType type) noexcept : JToken(type) {}
    ~JCollection() override = default;

    // Writes the container and everything inside it, without recursion.
    void write_tree(JsonWriter& writer) const;
    // Compact text through the writer's unchecked output (write_tree's fast path).
    void write_compact(JsonWriter& writer) const;
    // A deep copy of the container, without recursion.
    JRef<JToken> copy_tree() const;
    // Folds `source` into `target` (both objects or both arrays), without recursion.
    static void merge_tree(JCollection& target, const JCollection& source);

    Children children_;

private:
    friend class JToken;
    friend class TreeBuilder;
};

// Something that can present itself as a JSON object.
class IToJson {
public:
    virtual JRef<JObject> ToJson() const = 0;

protected:
    ~IToJson() = default;
};

}  // namespace KorviPlugin::Data::Json
