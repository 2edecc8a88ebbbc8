// Match search over the whole board.

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>

#include "board/Board.h"

namespace cc {

namespace {
constexpr int kNoRun = INT_MIN;
constexpr std::size_t kTabledCells = 256;  // boards of up to 256 cells are searched on a table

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
    if (!GetMatchesOnTable(direction, matches, out)) GetMatchesByWalk(direction, matches, out);
}

void Board::GetMatchesByWalk(FIND_DIRECTION direction, int matches, MatchLists& out) const {
    out.clear();
    std::vector<Item*>& run = const_cast<Board*>(this)->runScratch_;
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < columns_; ++j)
            if (const Node* n = GetNode(i, j);
                n && n->FindMatches(direction, matches, run) && static_cast<int>(run.size()) >= matches)
                out.add(run);
}

namespace {
// Item::Matchable by type, looked up: the search asks it for every cell of every search. (The
// table search test holds this search to the cell walk, which asks Item::Matchable itself.)
constexpr auto kMatchableType = [] {
    std::array<bool, kItemTypeCount> matchable{};
    for (int t = 0; t < kItemTypeCount; ++t) {
        const ITEM_TYPE type = itemType(t);
        matchable[static_cast<std::size_t>(t)] = !(type == ITEM_TYPE::COOKIE_RAINBOW || type == ITEM_TYPE::MARSHMALLOW ||
                                                   IsChocolateType(type) || IsRockCandyType(type) ||
                                                   IsCollectibleType(type));
    }
    return matchable;
}();

// The colour a cell's piece gives to a run (Node::FindMatches' test, less its duplicate check),
// or kNoRun when it cannot be part of one.
int tabledRunKey(const Item* p) {
    if (!p || p->destroying || !p->node) return kNoRun;
    const auto t = static_cast<std::uint32_t>(toInt(p->type));
    return t >= kMatchableType.size() || kMatchableType[t] ? p->color : kNoRun;
}

// The passes over a table of run keys (`none`: no run). right[k]: cells k and k + 1 hold members
// of one colour, 0 at a row's last cell; below[k]: cells k and k + columns, 0 in the last row.
// Anded with themselves one cell on (or one row down), `matches` - 2 times, they are 1 where
// `matches` such cells start (a window across a row's end holds that row's 0). Flat passes over
// fixed arrays, so the compiler does several cells at once: most searches find no run anywhere,
// and learn it from these passes alone. The keys are bytes when every run colour fits one, so
// that a pass takes four times the cells of int keys at a time. Only the lines that hold a run
// have their stretches measured; the lists come in board order, each cell its row run (tried
// first, as the walk does) or else its column run. A stretch that holds a piece twice is left to
// the cell walk: false. `rowRuns`, when given, takes each row run once, left to right.
template <typename Key>
bool runsOnTable(Key* keys, Key none, Item* const* pieces, int rows_, int columns_, FIND_DIRECTION direction,
                 int matches, MatchLists& out, MatchLists* rowRuns) {
    const auto cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    const auto cols = static_cast<std::size_t>(columns_);
    std::array<std::uint8_t, kTabledCells + 1> right, below;
    const bool rows = direction != FIND_DIRECTION::COLUMN, columns = direction != FIND_DIRECTION::ROW;
    const std::size_t inner = cells - cols;  // the cells above the last row
    bool anyRow = false, anyColumn = false;
    if (rows) {
        keys[cells] = none;
        for (std::size_t k = 0; k < cells; ++k)
            right[k] = static_cast<std::uint8_t>((keys[k] == keys[k + 1]) & (keys[k] != none));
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
            below[k] = static_cast<std::uint8_t>((keys[k] == keys[k + cols]) & (keys[k] != none));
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
            const Key key = keys[first + static_cast<std::size_t>(start) * step];
            for (end = start + 1; key != none && end < length && keys[first + static_cast<std::size_t>(end) * step] == key;)
                ++end;
            const bool run = key != none && end - start >= matches;
            if (run && !distinct(pieces + first + static_cast<std::size_t>(start) * step, end - start, step))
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
        // Whether the row holds a run start: its flags read eight at a time (a cell-by-cell look
        // was a tenth of a search that found runs).
        bool rowRun = false;
        if (anyRow) {
            std::uint64_t flags = 0;
            std::size_t j = 0;
            for (; j + 8 <= cols; j += 8) {
                std::uint64_t eight;
                std::memcpy(&eight, right.data() + first + j, sizeof eight);
                flags |= eight;
            }
            for (; j < cols; ++j) flags |= right[first + j];
            rowRun = flags != 0;
        }
        if (!rowRun && !anyColumn) continue;
        if (rowRun && !measure(first, columns_, 1, rowStart.data(), rowEnd.data())) return false;
        for (int j = 0; j < columns_; ++j) {
            const std::size_t k = first + static_cast<std::size_t>(j);
            if (rowRun && rowStart[k] >= 0) {
                addRun(out, pieces + first, 1, rowStart[k], j, rowEnd[k]);
                if (rowRuns && rowStart[k] == j) addRun(*rowRuns, pieces + first, 1, j, j, rowEnd[k]);
            }
            else if (anyColumn && columnRuns[static_cast<std::size_t>(j)] && columnStart[k] >= 0)
                addRun(out, pieces + static_cast<std::size_t>(j), cols, columnStart[k], r, columnEnd[k]);
        }
    }
    return true;
}
}  // namespace

// The cell walk above asks every cell for its run through Node neighbours and pointers, and the
// board is searched every wave and again for the breakers of a wave. Here the run colour and piece
// of each cell are read once into a table, and the passes above find the runs on it. The colours
// of the game's pieces are small numbers: the table is of bytes unless some run colour is not.
bool Board::GetMatchesOnTable(FIND_DIRECTION direction, int matches, MatchLists& out, MatchLists* rowRuns) const {
    out.clear();
    if (rowRuns) rowRuns->clear();
    const auto cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    if (matches < 2 || nodes.size() < cells || cells > kTabledCells) return false;
    if (cells == 0) return true;
    constexpr std::int8_t kNoByte = -1;
    std::array<std::int8_t, kTabledCells + 1> small;  // and a last key of no run
    std::array<Item*, kTabledCells> pieces;
    bool wide = false;  // a run colour outside 0-126
    const Node* node = nodes.data();
    for (std::size_t k = 0; k < cells; ++k, ++node) {
        Item* p = node->item;
        pieces[k] = p;
        std::int8_t key = kNoByte;
        if (const int colour = tabledRunKey(p); colour != kNoRun) {
            if (static_cast<unsigned>(colour) < 127) key = static_cast<std::int8_t>(colour);
            else wide = true;
        }
        small[k] = key;
    }
    if (!wide) return runsOnTable(small.data(), kNoByte, pieces.data(), rows_, columns_, direction, matches, out, rowRuns);
    std::array<int, kTabledCells + 1> keys;
    for (std::size_t k = 0; k < cells; ++k) keys[k] = tabledRunKey(pieces[k]);
    return runsOnTable(keys.data(), kNoRun, pieces.data(), rows_, columns_, direction, matches, out, rowRuns);
}

MatchLists Board::GetMatches(FIND_DIRECTION direction, int matches) const {
    MatchLists lists;
    GetMatches(direction, matches, lists);
    return lists;
}

void Board::FindMatches() { startTask("DestroyMatches", DestroyMatches()); }

}  // namespace cc
