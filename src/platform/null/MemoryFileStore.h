/*
 * Keeps each file as a byte string in an ordered map keyed by name, so contents last as long as
 * the store object. Writing, appending and renaming first look at a public switch that makes them
 * fail and leave the map as it was. Successful writes and appends are counted together, so a test
 * can tell how often data was stored.
 */
#pragma once
// Private files kept in memory. Writes can be made to fail, to test what the game does when the
// disk is full or the folder cannot be written.

#include <map>
#include <string>

#include "platform/FileStore.h"

namespace cc {

class MemoryFileStore : public FileStore {
public:
    bool exists(std::string_view name) const override { return files_.find(name) != files_.end(); }
    std::optional<std::string> read(std::string_view name) const override {
        auto it = files_.find(name);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    bool write(std::string_view name, std::string_view bytes) override {
        if (failWrites) return false;
        // Replaces the whole content when the name exists; nothing of the old bytes remains.
        files_.insert_or_assign(std::string(name), std::string(bytes));
        ++writes_;
        return true;
    }
    bool append(std::string_view name, std::string_view bytes) override {
        if (failWrites) return false;
        // A missing name starts as an empty file, so appending also creates.
        files_[std::string(name)].append(bytes);
        ++writes_;
        return true;
    }
    // Ignores failWrites: removing works while writes fail, and returns false only for an unknown
    // name.
    bool remove(std::string_view name) override {
        auto it = files_.find(name);
        if (it == files_.end()) return false;
        files_.erase(it);
        return true;
    }
    bool rename(std::string_view from, std::string_view to) override {
        auto it = files_.find(from);
        if (it == files_.end() || failWrites) return false;
        // The bytes are taken out before the erase, which ends the iterator. An existing target is
        // overwritten, and the writes count stays the same.
        std::string bytes = std::move(it->second);
        files_.erase(it);
        files_.insert_or_assign(std::string(to), std::move(bytes));
        return true;
    }
    // Names come in the map's sorted order, not in the order of writing.
    std::vector<std::string> list() const override {
        std::vector<std::string> names;
        for (const auto& [k, v] : files_) names.push_back(k);
        return names;
    }

    bool failWrites = false;
    int writes() const { return writes_; }

private:
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files_;
    int writes_ = 0;
};

}  // namespace cc
