#pragma once
// Member names. A name is one immutable text with a count, shared by the node stored
// under it and the key list of the object that holds the node, so that each member
// name is stored once; the parser gives all members of one name in a document one text.
// Like the nodes' counts, the count is not atomic: a document belongs to one thread at a
// time, and copies of a document or separate parses of one text never share names.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/node_pool.h"

namespace KorviPlugin::Data::Json {

class JObject;

namespace detail {

struct NameText {
    explicit NameText(std::string_view value) : text(value) {}
    std::string text;
    std::uint32_t refs = 1;
    // Used by the parser while the text is in its table of names: the mark of the last
    // object checked for a repeated name, and the name that last followed this one.
    std::uint32_t mark = 0;
    NameText* next = nullptr;

    static void* operator new(std::size_t size) { return allocate_node(size); }
    static void operator delete(void* block, std::size_t size) noexcept { free_node(block, size); }
};

const std::string& empty_name() noexcept;

// A counted reference to a name; null stands for the empty name.
class NameRef {
public:
    NameRef() noexcept = default;
    // A new name holding a copy of `text` (null for an empty text).
    static NameRef Make(std::string_view text) {
        NameRef ref;
        if (!text.empty()) ref.text_ = new NameText(text);
        return ref;
    }
    // Shares a name text: the reference takes one count.
    static NameRef Share(NameText* text) noexcept {
        NameRef ref;
        ref.text_ = text;
        if (text) ++text->refs;
        return ref;
    }
    NameRef(const NameRef& other) noexcept : text_(other.text_) {
        if (text_) ++text_->refs;
    }
    NameRef(NameRef&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    NameRef& operator=(NameRef other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~NameRef() {
        if (text_ && --text_->refs == 0) delete text_;
    }

    const std::string& str() const noexcept { return text_ ? text_->text : empty_name(); }
    // The shared text; null for the empty name.
    NameText* text() const noexcept { return text_; }

private:
    NameText* text_ = nullptr;
};

}  // namespace detail

// The member names of an object, in order; reads as a sequence of std::string.
class JKeyList {
    using Names = std::vector<detail::NameRef, detail::PoolAllocator<detail::NameRef>>;

public:
    using value_type = std::string;
    using size_type = std::size_t;
    using reference = const std::string&;
    using const_reference = const std::string&;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        const_iterator() noexcept = default;
        reference operator*() const noexcept { return at_->str(); }
        pointer operator->() const noexcept { return &at_->str(); }
        reference operator[](difference_type n) const noexcept { return at_[n].str(); }
        const_iterator& operator++() noexcept {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) noexcept { return const_iterator(at_++); }
        const_iterator& operator--() noexcept {
            --at_;
            return *this;
        }
        const_iterator operator--(int) noexcept { return const_iterator(at_--); }
        const_iterator& operator+=(difference_type n) noexcept {
            at_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) noexcept {
            at_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) noexcept { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) noexcept { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) noexcept { return it -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) noexcept { return a.at_ - b.at_; }
        friend bool operator==(const_iterator a, const_iterator b) noexcept { return a.at_ == b.at_; }
        friend auto operator<=>(const_iterator a, const_iterator b) noexcept { return a.at_ <=> b.at_; }

    private:
        friend class JKeyList;
        explicit const_iterator(const detail::NameRef* at) noexcept : at_(at) {}
        const detail::NameRef* at_ = nullptr;
    };
    using iterator = const_iterator;

    const_iterator begin() const noexcept { return const_iterator(names_.data()); }
    const_iterator end() const noexcept { return const_iterator(names_.data() + names_.size()); }
    std::size_t size() const noexcept { return names_.size(); }
    bool empty() const noexcept { return names_.empty(); }
    const std::string& operator[](std::size_t index) const noexcept { return names_[index].str(); }
    const std::string& front() const noexcept { return names_.front().str(); }
    const std::string& back() const noexcept { return names_.back().str(); }

private:
    friend class JObject;
    Names names_;
};

}  // namespace KorviPlugin::Data::Json
