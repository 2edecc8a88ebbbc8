#include "board/CascadeRowRuns.h"

#include "board/Item.h"

namespace cc {

namespace {
constexpr int kRun = 3;  // the shortest run the crossing rule looks at
}  // namespace

void CascadeRowRuns::keep(const MatchLists& rowLists, std::uint64_t stamp) {
    pieces_.clear();
    ends_.clear();
    // A run of n cells gives n lists in a row, the first from its left-most cell.
    for (std::size_t k = 0; k < rowLists.size(); k += rowLists[k].size()) {
        const std::span<Item* const> run = rowLists[k];
        pieces_.insert(pieces_.end(), run.begin(), run.end());
        ends_.push_back(static_cast<std::uint32_t>(pieces_.size()));
    }
    stamp_ = stamp;
    kept_ = true;
}

void CascadeRowRuns::lists(MatchLists& out) const {
    out.clear();
    std::size_t begin = 0;
    for (const std::uint32_t end : ends_) {
        Item* const* run = pieces_.data() + begin;
        const int length = static_cast<int>(end - begin);
        begin = end;
        // The parts of the run between pieces being destroyed.
        for (int start = 0, stop; start < length; start = stop) {
            if (run[start]->destroying) {
                stop = start + 1;
                continue;
            }
            for (stop = start + 1; stop < length && !run[stop]->destroying;) ++stop;
            if (stop - start < kRun) continue;
            for (int at = start; at < stop; ++at) {
                out.push(run[at]);
                for (int k = at - 1; k >= start; --k) out.push(run[k]);
                for (int k = at + 1; k < stop; ++k) out.push(run[k]);
                out.close();
            }
        }
    }
}

}  // namespace cc
