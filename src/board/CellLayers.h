#pragma once
// The layers a cell may carry besides its floor and piece: waffle layers under the piece and a
// cage over it. A layer whose type is NONE is absent.

#include "board/BoardEnums.h"
#include "engine/ObjectId.h"

namespace cc {

class Node;

struct Waffle {
    WAFFLE_TYPE type = WAFFLE_TYPE::NONE;
    Node* node = nullptr;
    ObjectId view;  // "Waffle"
};

struct Cage {
    CAGE_TYPE type = CAGE_TYPE::NONE;
    Node* node = nullptr;
    ObjectId view;  // "Cage"
};

}  // namespace cc
