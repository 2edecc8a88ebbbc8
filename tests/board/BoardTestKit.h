#pragma once
// Helpers of the board tests: levels written as small grids of level-file names, turned into the
// level-file format with the tile numbering every fixture shares; a headless game with a bare
// play scene; swaps through the pointer path; and readable views of the board.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "support/TestGame.h"

namespace cc::test {

// One level as grids of rows (top row first), each row of blank-separated tokens.
struct LevelSpec {
    // Floors: "L" light, "D" dark, "P" pass-through, "#" hole. Empty: every cell light.
    std::vector<std::string> tiles{};
    // Pieces: level-file names ("blue", "red_row_breaker", "chocolate_2"), "?" random, "-" none.
    std::vector<std::string> items{};
    // Waffles "-" or "waffle_1"...; cages "-" or "cage_1". Empty: none.
    std::vector<std::string> waffles{}, cages{};
    std::string cookies = "1,1,1,1,1,1";
    std::string weights = "10,10,10,10,10,10";
    int moves = 20;
    std::string target1 = "2,10,1", target2{}, target3{}, target4{};
    int score1 = 100, score2 = 200, score3 = 300;
    // More level properties, as JSON members ("\"collectible_max_on_board\": 2, ...").
    std::string extra{};
};

// The pieces whose destruction began while it watched, by the cell they were in then.
class DestroyWatch {
public:
    explicit DestroyWatch(Board& board) : board_(board) {}
    // Looks at the board once (call every frame).
    void look();
    // Watches frame by frame until `done` holds (or `limit` seconds pass); false on time-out.
    bool until(TestGame& tg, const std::function<bool()>& done, double limit = 30);
    // The cells seen, as rows of "x" (destroyed) and "." (not), top row first.
    std::vector<std::string> mask() const;
    // The level-file names of the pieces seen, in the order their destruction began.
    const std::vector<std::string>& order() const { return order_; }
    const std::vector<double>& times() const { return times_; }

private:
    Board& board_;
    std::vector<ItemRef> seen_;
    std::vector<std::pair<int, int>> cells_;
    std::vector<std::string> order_;
    std::vector<double> times_;
};

// The shared tile numbering: the index of a tile name (its layer value is index + 1).
const std::vector<std::string>& tileNames();
// The level file text of a spec.
std::string levelJson(const LevelSpec& spec);
// A fixture file of tests/fixtures/levels.
std::string fixtureText(const std::string& name);
std::string fixturePath(const std::string& name);
// The text of a shipped level file: "999" is data/levels/999.json.
std::string shippedLevelText(const std::string& name);

// The source tree's resources plus bare popup templates for the board's popups, so popups are
// real objects that can be found and closed by name.
std::shared_ptr<ResourceStore> boardResources();

// Plays up to `moves` random standing swaps (drawn from `seed`) of a level's text through the
// pointer, calling `look(board, move, frame)` at rest before each move (frame -1) and after every
// frame until the board takes input again. Stops early at the level's end or with no swap left.
void playRandomSwaps(const std::string& level, std::uint64_t seed, int moves,
                     const std::function<void(Board&, int move, int frame)>& look);

// The piece's view is at `at` (to within float rounding of the animations' last step).
void expectAt(const Item& piece, Vec3 at);

// A headless game for board tests. Hints are off unless a test turns them on, so a tiny board
// without a possible move is not recoloured under the test's feet.
class BoardKit {
public:
    explicit BoardKit(std::uint64_t seed = 1, bool hints = false);

    TestGame tg;
    Game& game() { return tg.game(); }
    LevelLoader& loader() { return game().levelLoader(); }

    // Loads a level under `level` (1000 shows no tutorial); ASSERT on the result in the test.
    LevelLoadResult load(const LevelSpec& spec, int level = 1000);
    LevelLoadResult loadText(const std::string& json, int level = 1000);
    // Builds the bare play scene with the board and runs the frame in which it starts.
    Board& start();
    Board& board() { return *game().board(); }

    // Builds and starts the board and runs through its opening sequence until it takes input.
    Board& play();
    // The canvas point of a board position (board space), as a finger would touch it.
    Vec2 canvasOf(Vec3 boardPosition);
    Vec2 canvasOfCell(int r, int c);
    // Presses on cell (r, c), drags by `offset` canvas pixels, releases: one frame each.
    void drag(int r, int c, Vec2 offset);
    // A swap as the player makes it: waits for input, then drags toward the neighbour.
    [[nodiscard]] bool swap(int r, int c, SWAP_DIRECTION direction);
    // The board is at rest and takes input again, or the level has ended.
    bool idle();
    [[nodiscard]] bool runUntilIdle(double limitSeconds = 60);
    // Empties a cell as a completed destruction would.
    void clearCell(int r, int c);
    // Runs frame by frame until a piece of `type` is on the board; its cell then, or (-1, -1).
    std::pair<int, int> runUntilAppears(ITEM_TYPE type, double limitSeconds = 10);

    // The level-file names of row r's pieces ("-" for an empty cell), blank-separated.
    std::string row(int r);
    std::vector<std::string> rows();
};

}  // namespace cc::test
