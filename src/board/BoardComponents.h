#pragma once
// The play scene's template components that belong to the board's rules: the top bar ("UITop",
// with its gauge fills "progress1" ... "progress3" and the count-up "duration"), the target panel
// ("UITarget", with the slot "spacing") and a slot's picture ("TargetImage").

namespace cc {

class Game;

void registerBoardComponents(Game& game);

}  // namespace cc
