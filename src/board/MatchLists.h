#pragma once
// MatchLists: the board's match lists, one list of pieces per matched cell in board order (so a
// run of n pieces appears n times, each seen from one member). Stored flat so a search reuses its
// memory from wave to wave.

#include <cstdint>
#include <span>
#include <vector>

namespace cc {

class Item;

class MatchLists {
public:
    void clear() {
        items_.clear();
        ends_.clear();
    }
    void add(const std::vector<Item*>& list) {
        items_.insert(items_.end(), list.begin(), list.end());
        close();
    }
    // A list piece by piece: its pieces in order, then close() ends it.
    void push(Item* piece) { items_.push_back(piece); }
    void close() { ends_.push_back(static_cast<std::uint32_t>(items_.size())); }
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::span<Item* const> operator[](std::size_t k) const {
        const std::uint32_t begin = k == 0 ? 0 : ends_[k - 1];
        return {items_.data() + begin, ends_[k] - begin};
    }

private:
    std::vector<Item*> items_;
    std::vector<std::uint32_t> ends_;
};

}  // namespace cc
