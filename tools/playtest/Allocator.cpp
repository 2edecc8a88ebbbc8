#include "Allocator.h"

#include <dlfcn.h>

#include <filesystem>

namespace cc::playtest {

std::string mallocLibrary() {
    // Asks the loader where the symbol "malloc" resolves, the way every call to it does; an
    // allocator that is linked but loses the lookup order to libc shows up as libc here.
    void* symbol = dlsym(RTLD_DEFAULT, "malloc");
    Dl_info info{};
    if (!symbol || !dladdr(symbol, &info) || !info.dli_fname || !*info.dli_fname) return "unknown";
    return std::filesystem::path(info.dli_fname).filename().string();
}

}  // namespace cc::playtest
