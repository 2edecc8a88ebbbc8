#pragma once
// The level designers' check of a level file: that the loader accepts it, that a board can be
// built from it (the start pass that clears ready-made runs ends), and that its targets can be
// met at all.

#include <string>
#include <string_view>
#include <vector>

#include "board/LevelDescription.h"
#include "board/runner/GameFactory.h"

namespace cc {

// The problems of one level file; none when it is sound. Each line names `source`.
std::vector<std::string> validateLevelText(std::string_view text, std::string_view source, const GameFactory& makeGame);

// Targets that play can never meet: a slot with an amount but a type that nothing counts
// (empty or score), a cookie slot whose colour is no cookie colour, or no countable slot at all.
std::vector<std::string> unreachableTargets(const LevelDescription& level);

}  // namespace cc
