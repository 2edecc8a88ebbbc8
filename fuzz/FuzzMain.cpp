// The libFuzzer entry of one fuzz program; the build chooses the target (CC_FUZZ_ENTRY).

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return CC_FUZZ_ENTRY(data, size); }
