#include "foundation/mapper/type_description.h"

#include <cxxabi.h>
#include <deque>
#include <mutex>

namespace KorviPlugin::Data::Json {
namespace {

struct Registry {
    std::mutex mutex;
    std::deque<TypeInfo> types;  // a deque keeps every description at its address
    std::unordered_map<std::type_index, const TypeInfo*> by_id;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

const TypeInfo* FindType(std::type_index id) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.by_id.find(id);
    return it == r.by_id.end() ? nullptr : it->second;
}

namespace detail {

const TypeInfo& Register(TypeInfo&& info) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const TypeInfo& stored = r.types.emplace_back(std::move(info));
    r.by_id.emplace(stored.id, &stored);
    return stored;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    // Keep messages readable: the standard string's full template name says nothing.
    static const std::string kLong = "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (std::size_t at = text.find(kLong); at != std::string::npos; at = text.find(kLong, at)) {
        text.replace(at, kLong.size(), "std::string");
    }
    return text;
}

}  // namespace detail
}  // namespace KorviPlugin::Data::Json
