#include "engine/render/driver_pin.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ENGINE_LEAK_CHECKED 1
#endif
#endif

#if defined(ENGINE_LEAK_CHECKED)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace engine {

void pin_driver_libraries_for_leak_check() {
#if defined(ENGINE_LEAK_CHECKED)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // The executable itself comes with an empty name.
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new; it only raises the flags of a library that is in,
    // and RTLD_NODELETE then outlasts every later dlclose. The handle is kept on
    // purpose: the library is meant to stay.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace engine
