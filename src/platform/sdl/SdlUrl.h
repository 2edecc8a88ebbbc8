#pragma once
// Hands an address to the system (browser, mail program). SDL reports success even when nothing
// could open it, so the caller learns nothing from this either way.

#include <string>

#include "platform/Log.h"

namespace cc {

void openUrlWithSdl(const std::string& url, Log& log);

}  // namespace cc
