// Match search over the whole board.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "board/Board.h"

namespace cc {

namespace {
constexpr int kNoRun = INT_MIN;
constexpr std::size_t kTabledCells = 256;  // boards of up to 256 cells are searched on a table

// The colour a cell's piece gives to a run (Node::FindMatches' test, less its duplicate check),
// or kNoRun when it cannot be part of one.
int runKey(const Item* p) { return p && !p->destroying && p->Matchable() && p->node ? p->color : kNoRun; }

// Whether the `length` pieces `step` apart from `first` are all different pieces. A piece linked
// from two cells of one stretch would end FindMoreMatches' walk at its second cell.
bool distinct(Item* const* first, int length, std::size_t step) {
    for (int a = 1; a < length; ++a)
        for (int b = 0; b < a; ++b)
            if (first[static_cast<std::size_t>(a) * step] == first[static_cast<std::size_t>(b) * step]) return false;
    return true;
}

// One list of the run `step` apart in `line` that spans [start, end), seen from its member `at`:
// that piece, then outward to the run's start, nearest first, then outward to its end (the order
// of Node::FindMoreMatches).
void addRun(MatchLists& out, Item* const* line, std::size_t step, int start, int at, int end) {
    out.push(line[static_cast<std::size_t>(at) * step]);
    for (int k = at - 1; k >= start; --k) out.push(line[static_cast<std::size_t>(k) * step]);
    for (int k = at + 1; k < end; ++k) out.push(line[static_cast<std::size_t>(k) * step]);
    out.close();
}
}  // namespace

void Board::GetMatches(FIND_DIRECTION direction, int matches, MatchLists& out) const {
    out.clear();
    const auto cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    if (matches >= 2 && nodes.size() >= cells && cells <= kTabledCells && GetMatchesOnTable(direction, matches, out))
        return;
    out.clear();
    std::vector<Item*>& run = const_cast<Board*>(this)->runScratch_;
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < columns_; ++j)
            if (const Node* n = GetNode(i, j);
                n && n->FindMatches(direction, matches, run) && static_cast<int>(run.size()) >= matches)
                out.add(run);
}

// The cell walk above asks every cell for its run through Node neighbours and pointers, and the
// board is searched every wave and again for the breakers of a wave. Here the run colour and piece
// of each cell are read once into a table; flat passes over it tell which rows and columns hold a
// run at all (most lines of most boards hold none); only those lines' stretches are measured, and
// the lists are given in board order, each cell its row run (tried first, as the walk does) or
// else its column run. A stretch of distinct pieces is exactly what the walk collects; one that
// holds a piece twice (linked from two cells) is left to the walk: false.
bool Board::GetMatchesOnTable(FIND_DIRECTION direction, int matches, MatchLists& out) const {
    const auto cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    const auto cols = static_cast<std::size_t>(columns_);
    if (cells == 0) return true;
    std::array<int, kTabledCells + 1> keys;  // and a last key of no run
    std::array<Item*, kTabledCells> pieces;
    for (std::size_t k = 0; k < cells; ++k) {
        pieces[k] = nodes[k].item;
        keys[k] = runKey(pieces[k]);
    }
    // right[k]: cells k and k + 1 hold members of one colour, 0 at a row's last cell; below[k]:
    // cells k and k + columns, 0 in the last row. Anded with themselves one cell on (or one row
    // down), `matches` - 2 times, they are 1 where `matches` such cells start (a window across a
    // row's end holds that row's 0). Flat passes over fixed arrays, so the compiler does several
    // cells at once: most searches find no run anywhere, and learn it from these passes alone.
    std::array<std::uint8_t, kTabledCells + 1> right, below;
    const bool rows = direction != FIND_DIRECTION::COLUMN, columns = direction != FIND_DIRECTION::ROW;
    const std::size_t inner = cells - cols;  // the cells above the last row
    bool anyRow = false, anyColumn = false;
    if (rows) {
        keys[cells] = kNoRun;
        for (std::size_t k = 0; k < cells; ++k)
            right[k] = static_cast<std::uint8_t>((keys[k] == keys[k + 1]) & (keys[k] != kNoRun));
        for (std::size_t k = cols - 1; k < cells; k += cols) right[k] = 0;
        right[cells] = 0;
        for (int n = 2; n < matches; ++n)
            for (std::size_t k = 0; k < cells; ++k) right[k] &= right[k + 1];
        std::uint8_t any = 0;
        for (std::size_t k = 0; k < cells; ++k) any |= right[k];
        anyRow = any != 0;
    }
    std::array<std::uint8_t, kTabledCells> columnRuns;
    if (columns) {
        for (std::size_t k = 0; k < inner; ++k)
            below[k] = static_cast<std::uint8_t>((keys[k] == keys[k + cols]) & (keys[k] != kNoRun));
        std::fill_n(below.begin() + static_cast<std::ptrdiff_t>(inner), cols, std::uint8_t{0});
        for (int n = 2; n < matches; ++n)
            for (std::size_t k = 0; k < inner; ++k) below[k] &= below[k + cols];
        std::fill_n(columnRuns.begin(), cols, std::uint8_t{0});
        for (std::size_t first = 0; first < inner; first += cols)
            for (std::size_t c = 0; c < cols; ++c) columnRuns[c] |= below[first + c];
        for (std::size_t c = 0; c < cols; ++c) anyColumn = anyColumn || columnRuns[c] != 0;
    }
    if (!anyRow && !anyColumn) return true;
    // The long enough stretches of a line as [start, end) at each of its cells; -1: none.
    std::array<std::int16_t, kTabledCells> rowStart, rowEnd, columnStart, columnEnd;
    auto measure = [&](std::size_t first, int length, std::size_t step, std::int16_t* starts, std::int16_t* ends) {
        for (int start = 0, end; start < length; start = end) {
            const int key = keys[first + static_cast<std::size_t>(start) * step];
            for (end = start + 1; key != kNoRun && end < length && keys[first + static_cast<std::size_t>(end) * step] == key;)
                ++end;
            const bool run = key != kNoRun && end - start >= matches;
            if (run && !distinct(pieces.data() + first + static_cast<std::size_t>(start) * step, end - start, step))
                return false;
            for (int k = start; k < end; ++k) {
                const std::size_t at = first + static_cast<std::size_t>(k) * step;
                starts[at] = static_cast<std::int16_t>(run ? start : -1);
                ends[at] = static_cast<std::int16_t>(end);
            }
        }
        return true;
    };
    if (anyColumn)
        for (int c = 0; c < columns_; ++c)
            if (columnRuns[static_cast<std::size_t>(c)] &&
                !measure(static_cast<std::size_t>(c), rows_, cols, columnStart.data(), columnEnd.data()))
                return false;
    for (int r = 0; r < rows_; ++r) {
        const std::size_t first = static_cast<std::size_t>(r) * cols;
        bool rowRun = false;
        if (anyRow)
            for (std::size_t j = 0; j < cols && !rowRun; ++j) rowRun = right[first + j] != 0;
        if (!rowRun && !anyColumn) continue;
        if (rowRun && !measure(first, columns_, 1, rowStart.data(), rowEnd.data())) return false;
        for (int j = 0; j < columns_; ++j) {
            const std::size_t k = first + static_cast<std::size_t>(j);
            if (rowRun && rowStart[k] >= 0)
                addRun(out, pieces.data() + first, 1, rowStart[k], j, rowEnd[k]);
            else if (anyColumn && columnRuns[static_cast<std::size_t>(j)] && columnStart[k] >= 0)
                addRun(out, pieces.data() + static_cast<std::size_t>(j), cols, columnStart[k], r, columnEnd[k]);
        }
    }
    return true;
}

MatchLists Board::GetMatches(FIND_DIRECTION direction, int matches) const {
    MatchLists lists;
    GetMatches(direction, matches, lists);
    return lists;
}

void Board::FindMatches() { startTask("DestroyMatches", DestroyMatches()); }

}  // namespace cc
