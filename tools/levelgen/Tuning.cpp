/*
 * Converts the tuning table to text and back, one line per level. Reading adds to the caller's
 * table as it goes and stops at the first bad line, so entries read before that line stay in it.
 */
#include "Tuning.h"

#include <sstream>

namespace cc::levels {

bool readTuning(const std::string& text, TuningTable& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int level = 0;
        LevelTuning t;
        // Equal star scores pass, so 100, 100, 200 is accepted while 100, 90, 200 is refused.
        if (!(fields >> level >> t.moves >> t.stars[0] >> t.stars[1] >> t.stars[2]) || level < 1 || t.moves < 1 ||
            t.stars[0] < 0 || t.stars[1] < t.stars[0] || t.stars[2] < t.stars[1]) {
            error = "tuning line " + std::to_string(lineNo) + ": expected level, moves and three rising star scores";
            return false;
        }
        if (int percent = 0; fields >> percent) {
            if (percent < 10 || percent > 100) {
                error = "tuning line " + std::to_string(lineNo) + ": the amount share must be 10 to 100 percent";
                return false;
            }
            t.amountPercent = percent;
        }
        // A level listed twice keeps the values of its later line.
        out[level] = t;
    }
    return true;
}

std::string tuningText(const TuningTable& table) {
    std::string s = "# level\tmoves\tstar1\tstar2\tstar3\t[amount%] (written by playtest --calibrate)\n";
    for (const auto& [level, t] : table) {
        s += std::to_string(level) + "\t" + std::to_string(t.moves) + "\t" + std::to_string(t.stars[0]) + "\t" +
             std::to_string(t.stars[1]) + "\t" + std::to_string(t.stars[2]);
        // The full share is left out because reading a line without it gives 100 again.
        if (t.amountPercent != 100) s += "\t" + std::to_string(t.amountPercent);
        s += "\n";
    }
    return s;
}

}  // namespace cc::levels
