#pragma once
// ItemViews: the visual objects of a board's pieces, made from the piece templates of the
// catalogue and kept in a pool, so pieces created and destroyed all through a level cost no new
// objects once the pool is warm. A view whose look changes is re-dressed in place (its sprite,
// collider and draw order taken from the new template), so animations running on it go on.
// Without a template (no art) a view is an empty object with a piece-sized touch area, so play
// never depends on art being present.
// Colour-blind help: while on, the view of every coloured piece (cookies and their breakers,
// coloured gingerbread and rock candy) carries a small symbol of its colour, the child
// "ColourSymbol", so colours are told apart by shape as well.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/ItemType.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace cc {

class Engine;

class ItemViews {
public:
    // The engine and the parent of every view (the board's root).
    // Reads the stored colour-blind setting.
    void bind(Engine& engine, ObjectId parent);
    // A view showing the look of `look`, active, at `localPosition` under the parent.
    ObjectId acquire(ITEM_TYPE look, Vec3 localPosition);
    // Changes the look of a live view in place.
    void reskin(ObjectId view, ITEM_TYPE from, ITEM_TYPE to);
    // The draw order of a look's pieces at rest.
    int baseOrder(ITEM_TYPE look);
    // Stops the view's animations, hides it and keeps it for reuse.
    void release(ObjectId view, ITEM_TYPE look);

    // A view in play and the look it shows.
    struct InPlay {
        ObjectId view;
        ITEM_TYPE look;
    };
    // The views in play with the look each shows (unordered).
    const std::vector<InPlay>& inPlay() const { return inPlay_; }
    // The touch targets in the subtrees of the pooled views (inactive, so never hit).
    std::uint32_t pooledTouchTargets() const;

    // Turns the colour-blind symbols on or off, for the views in play and those made later.
    void setColourSymbols(bool on);
    bool colourSymbols() const { return symbols_; }

private:
    const std::shared_ptr<const Template>& templateFor(ITEM_TYPE look);
    void dress(GameObject& view, ITEM_TYPE look, bool hadChildren);
    void syncSymbol(ObjectId view, ITEM_TYPE look);
    void setInPlay(ObjectId view, ITEM_TYPE look);
    // The first look from `from` on with pooled views; the number of looks when none has.
    std::size_t firstPooled(std::size_t from) const;
    void leavePlay(ObjectId view);

    Engine* engine_ = nullptr;
    ObjectId parent_;
    std::array<std::shared_ptr<const Template>, kItemTypeCount> templates_{};
    std::array<bool, kItemTypeCount> looked_{};
    std::array<std::vector<ObjectId>, kItemTypeCount> free_{};
    // Which looks have pooled views, a bit each: a new piece of another look takes the first
    // one's view, found without looking at every list.
    static constexpr std::size_t kPooledWords = (kItemTypeCount + 63) / 64;
    std::array<std::uint64_t, kPooledWords> pooled_{};
    void markPooled(std::size_t look, bool any) {
        const std::uint64_t bit = std::uint64_t{1} << (look % 64);
        pooled_[look / 64] = any ? pooled_[look / 64] | bit : pooled_[look / 64] & ~bit;
    }
    // The views in play in one array, which the press walks through whole, with each one's place
    // in it kept by the view's object slot (+1; 0: none), so a piece made or released costs no
    // hashing and no node of a map.
    std::vector<InPlay> inPlay_;
    std::vector<std::uint32_t> placeBySlot_;
    bool symbols_ = false;
    bool symbolsUsed_ = false;  // some view may carry a symbol: views are looked at
};

}  // namespace cc
