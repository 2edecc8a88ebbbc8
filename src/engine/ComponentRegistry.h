#pragma once
// The component types that templates may name ("components": [{"type": "Popup", ...}]). Each
// layer of the game registers its types with a factory that attaches the component to the new
// object and reads its designer values.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Properties.h"

namespace cc {

class GameObject;

using ComponentFactory = std::function<void(GameObject& object, const Properties& properties)>;

class ComponentRegistry {
public:
    void add(std::string type, ComponentFactory factory) { factories_[std::move(type)] = std::move(factory); }
    const ComponentFactory* find(std::string_view type) const {
        auto it = factories_.find(std::string(type));
        return it == factories_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, ComponentFactory> factories_;
};

}  // namespace cc
