/*
 * Keeps named values in a plain list and searches it from the front on each access. The typed
 * getters share lookup() and give the fallback, or an empty list, when the key is absent or its
 * value has a type they cannot use.
 */
#include "engine/Properties.h"

#include <cmath>

namespace cc {

void Properties::set(std::string key, PropertyValue value) {
    // A known key is overwritten in place, so keys stay unique and keep the order in which they
    // were first set.
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    entries_.emplace_back(std::move(key), std::move(value));
}

const PropertyValue* Properties::lookup(std::string_view key) const {
    // The pointer leads into entries_, so it must not be kept across a set() that may grow the
    // list.
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

double Properties::number(std::string_view key, double fallback) const {
    const PropertyValue* v = lookup(key);
    if (!v) return fallback;
    if (const double* d = std::get_if<double>(v)) return *d;
    // A flag reads as 1 or 0; a text or a list gives the fallback.
    if (const bool* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    return fallback;
}

int Properties::integer(std::string_view key, int fallback) const {
    const double d = number(key, fallback);
    // Rounds to nearest with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(d));
}

bool Properties::flag(std::string_view key, bool fallback) const {
    const PropertyValue* v = lookup(key);
    if (!v) return fallback;
    if (const bool* b = std::get_if<bool>(v)) return *b;
    if (const double* d = std::get_if<double>(v)) return *d != 0;
    return fallback;
}

std::string Properties::text(std::string_view key, std::string_view fallback) const {
    const PropertyValue* v = lookup(key);
    if (v)
        if (const std::string* s = std::get_if<std::string>(v)) return *s;
    return std::string(fallback);
}

std::vector<double> Properties::numbers(std::string_view key) const {
    const PropertyValue* v = lookup(key);
    if (v)
        if (const auto* l = std::get_if<std::vector<double>>(v)) return *l;
    return {};
}

std::vector<std::string> Properties::texts(std::string_view key) const {
    const PropertyValue* v = lookup(key);
    if (v)
        if (const auto* l = std::get_if<std::vector<std::string>>(v)) return *l;
    return {};
}

}  // namespace cc
