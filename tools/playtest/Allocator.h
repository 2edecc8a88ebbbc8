#pragma once
// Which library this process's malloc comes from: the bot links a faster one when the machine has
// it, and says so, since its figures depend on it.

#include <string>

namespace cc::playtest {

// The file name of the shared object that defines the malloc this process calls (for example
// "libtcmalloc_minimal.so.4" or "libc.so.6"); the program's own name when it is linked in
// statically, "unknown" when the loader cannot tell.
std::string mallocLibrary();

}  // namespace cc::playtest
