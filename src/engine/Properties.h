#pragma once
// Designer values attached to a component in a template: named numbers, flags, texts and lists,
// read with defaults so a template may leave any of them out.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cc {

using PropertyValue =
    std::variant<bool, double, std::string, std::vector<double>, std::vector<std::string>>;

class Properties {
public:
    void set(std::string key, PropertyValue value);
    bool has(std::string_view key) const { return lookup(key) != nullptr; }

    double number(std::string_view key, double fallback = 0) const;
    int integer(std::string_view key, int fallback = 0) const;
    bool flag(std::string_view key, bool fallback = false) const;
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    std::vector<double> numbers(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;

    const std::vector<std::pair<std::string, PropertyValue>>& entries() const { return entries_; }

private:
    const PropertyValue* lookup(std::string_view key) const;
    std::vector<std::pair<std::string, PropertyValue>> entries_;
};

}  // namespace cc
