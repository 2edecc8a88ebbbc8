#pragma once
// A handler component for engine tests: takes every button action that reaches it and keeps the
// last one, so a test can tell which handler a press was routed to.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace cc::test {

struct ActionCatcher : Component {
    std::string got;
    bool onAction(std::string_view action, GameObject&) override {
        got = std::string(action);
        return true;
    }
};

}  // namespace cc::test
