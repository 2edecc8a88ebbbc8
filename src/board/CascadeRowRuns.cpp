#include "board/CascadeRowRuns.h"

#include "board/Item.h"

namespace cc {

namespace {
constexpr int kRun = 3;  // the shortest run the crossing rule looks at
}  // namespace

void CascadeRowRuns::keepFrom(const MatchLists& rowLists, std::uint64_t stamp) {
    runs_.clear();
    // A run of n cells gives n lists in a row, the first from its left-most cell.
    for (std::size_t k = 0; k < rowLists.size(); k += rowLists[k].size()) {
        for (Item* p : rowLists[k]) runs_.push(p);
        runs_.close();
    }
    keep(stamp);
}

void CascadeRowRuns::lists(MatchLists& out) const {
    out.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        Item* const* run = runs_[r].data();
        const int length = static_cast<int>(runs_[r].size());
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
