#include "ParsedLevel.h"

#include "board/LevelFileReader.h"

namespace cc::playtest {

std::shared_ptr<const ParsedLevel> parseLevel(const std::string& text, int level) {
    auto parsed = std::make_shared<ParsedLevel>();
    parsed->level = level;
    parsed->error = readLevelFile(text, "Levels/" + std::to_string(level), parsed->names, parsed->description);
    if (!parsed->error.empty()) {
        // As a failed load leaves nothing behind: no half-read description reaches a board.
        parsed->description = {};
        parsed->names.clear();
    }
    return parsed;
}

}  // namespace cc::playtest
