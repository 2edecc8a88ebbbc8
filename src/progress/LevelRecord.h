#pragma once
// LevelRecord: the stored result of one level, integer values by key ("level_number",
// "level_score", "level_star", and "level_parseStatus" once a reset rewrote it). Keys keep the
// order in which they were first set, because the progress file lists them in that order.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cc {

class LevelRecord {
public:
    using Entry = std::pair<std::string, int>;

    LevelRecord() = default;
    explicit LevelRecord(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    std::optional<int> find(std::string_view key) const {
        for (const auto& [k, v] : entries_)
            if (k == key) return v;
        return std::nullopt;
    }
    // The value of `key`; 0 when the record lacks it.
    int get(std::string_view key) const { return find(key).value_or(0); }
    // A key already present keeps its place; a new one goes last.
    void set(std::string_view key, int value) {
        for (auto& [k, v] : entries_)
            if (k == key) {
                v = value;
                return;
            }
        entries_.emplace_back(key, value);
    }
    const std::vector<Entry>& entries() const { return entries_; }

    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace cc
