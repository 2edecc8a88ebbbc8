/*
 * Hands out visual objects for board pieces and takes them back, reusing released ones before
 * making new ones. A request tries the pool of its own look, then a pooled view of another look,
 * then a new object from the template or a bare one. Whichever is found is positioned, activated,
 * recorded as in play and given or denied its colour symbol. Releasing reverses this and files the
 * view under the look it last showed. Binding must come first, since the other operations reach
 * the object world through the engine it stores.
 */
#include "board/ItemViews.h"

#include <algorithm>
#include <bit>

#include "engine/Engine.h"
#include "progress/StoredSettingKeys.h"

namespace cc {

namespace {
constexpr int kPieceOrder = 10;  // pieces draw over floors, waffles and borders, under cages
constexpr Vec2 kPieceTouch{0.96f, 0.96f};
// The colour-blind symbol: a small disc at the piece's lower right, clear of its middle where
// breakers show their stripes.
constexpr std::string_view kSymbolName = "ColourSymbol";
constexpr Vec3 kSymbolAt{0.27f, -0.27f, 0};
constexpr Vec2 kSymbolSize{0.34f, 0.34f};

// The colour a symbol shows: cookies, breakers, coloured gingerbread and rock candy; 0 for the
// rest (collectibles carry a number, not a colour).
int symbolColor(ITEM_TYPE t) { return IsCollectibleType(t) ? 0 : ColorOfType(t); }

// Array index of a look. Values outside 0 to 73 share entry 0 with NONE, so the per-look arrays
// are never indexed out of bounds.
std::size_t slot(ITEM_TYPE t) {
    const int v = toInt(t);
    return v >= 0 && v < kItemTypeCount ? static_cast<std::size_t>(v) : 0;
}
}  // namespace

void ItemViews::bind(Engine& engine, ObjectId parent) {
    engine_ = &engine;
    parent_ = parent;
    // Runs after both fields are set because syncing symbols goes through the engine. Only a
    // stored value of 1 turns them on.
    setColourSymbols(engine.settings().getInt(keys::colorblind_on, 0) == 1);
}

void ItemViews::setColourSymbols(bool on) {
    symbols_ = on;
    // Stays true once set: after switching off, views still have to be visited so that their
    // existing symbols get hidden.
    symbolsUsed_ = symbolsUsed_ || on;
    for (const InPlay& e : inPlay_) syncSymbol(e.view, e.look);
}

void ItemViews::syncSymbol(ObjectId id, ITEM_TYPE look) {
    if (!symbolsUsed_) return;  // the setting was never on: no view has a symbol to look at
    GameObject* view = engine_->world.get(id);
    if (!view) return;
    GameObject* symbol = view->find(kSymbolName);
    // Zero means no symbol, either because the setting is off or the look has no colour.
    // GINGERBREAD_3 is 31, so 31 - 28 gives 3 and the image symbol_3.
    const int color = symbols_ ? symbolColor(look) : 0;
    if (!color) {
        // Hidden rather than destroyed, so the same child serves again when the view next shows a
        // coloured look.
        if (symbol) symbol->setActive(false);
        return;
    }
    if (!symbol) {
        symbol = &engine_->world.create(kSymbolName, view);
        symbol->localPosition = kSymbolAt;
        symbol->sprite = std::make_unique<Sprite>();
        symbol->sprite->size = kSymbolSize;
    }
    symbol->sprite->image = "Sprites/Pieces/Symbols/symbol_" + std::to_string(color);
    symbol->setActive(true);
}

const std::shared_ptr<const Template>& ItemViews::templateFor(ITEM_TYPE look) {
    const std::size_t s = slot(look);
    if (!looked_[s]) {
        // Set before the lookup, so a look with no path or no template is not looked up again on
        // every request.
        looked_[s] = true;
        const std::string path = itemLookPath(look);
        if (!path.empty()) templates_[s] = engine_->resources.getTemplate(path);  // logs once when missing
    }
    return templates_[s];
}

ObjectId ItemViews::acquire(ITEM_TYPE look, Vec3 localPosition) {
    GameObject* parent = engine_->world.get(parent_);
    GameObject* view = nullptr;
    auto& same = free_[slot(look)];
    // Pooled ids may belong to objects destroyed meanwhile; those resolve to null and are dropped
    // until a live view turns up or the list is empty.
    while (!view && !same.empty()) {
        view = engine_->world.get(same.back());
        same.pop_back();
    }
    if (same.empty()) markPooled(slot(look), false);
    if (view) {
        dress(*view, look, false);  // same look: only the transform and draw order are reset
    } else {
        // Any pooled view will do, the first look's first: re-dress it.
        for (std::size_t s = firstPooled(0); !view && s < free_.size(); s = firstPooled(s + 1)) {
            // The requested look's own list is empty by now, so this takes views of other looks.
            // Dead ids can exhaust one list, and the search then goes on to the next.
            while (!view && !free_[s].empty()) {
                view = engine_->world.get(free_[s].back());
                free_[s].pop_back();
                // The child count includes a colour symbol, so such a view also goes through the
                // rebuild of parts, which spares the symbol.
                if (view) dress(*view, look, view->childCount() > 0);
            }
            if (free_[s].empty()) markPooled(s, false);
        }
    }
    if (!view) {
        if (const auto& t = templateFor(look)) {
            view = &engine_->instantiate(t, parent, false);
        } else {
            view = &engine_->world.create("Item", parent);
            view->addCollider().size = kPieceTouch;
            view->sortingOrder = kPieceOrder;
        }
        view->setName("Item");
    }
    view->localPosition = localPosition;
    view->setActive(true);
    setInPlay(view->id(), look);
    syncSymbol(view->id(), look);
    return view->id();
}

void ItemViews::reskin(ObjectId id, ITEM_TYPE from, ITEM_TYPE to) {
    if (from == to) return;
    GameObject* view = engine_->world.get(id);
    if (!view) return;
    const Vec3 position = view->localPosition;
    // Dressing resets scale and rotation to the template's values. Without these copies a piece
    // shrunk to 0.6 by a running animation would jump in size when its look changes.
    const Vec3 scale = view->localScale;
    const float rotation = view->localRotation;
    const int order = view->sortingOrder;
    const auto& was = templateFor(from);
    const int wasOrder = was ? was->root.order : kPieceOrder;
    dress(*view, to, view->childCount() > 0);
    // Keep what the running animations and the swap's raised depth control.
    view->localPosition = position;
    view->localScale = scale;
    view->localRotation = rotation;
    if (order != wasOrder) view->sortingOrder = order;
    setInPlay(id, to);
    syncSymbol(id, to);
}

void ItemViews::dress(GameObject& view, ITEM_TYPE look, bool hadChildren) {
    const auto& t = templateFor(look);
    if (!t) {
        view.sprite.reset();
        if (!view.collider) view.addCollider();
        view.collider->size = kPieceTouch;
        view.sortingLayer = 0;
        view.sortingOrder = kPieceOrder;
        view.localScale = {1, 1, 1};
        view.localRotation = 0;
    } else {
        const TemplateNode& n = t->root;
        if (n.sprite) {
            if (view.sprite) *view.sprite = *n.sprite;  // reuses the image text's memory
            else view.sprite = std::make_unique<Sprite>(*n.sprite);
        } else {
            view.sprite.reset();
        }
        if (n.collider) {
            if (!view.collider) view.addCollider();
            *view.collider = *n.collider;
        } else if (!view.collider) {
            view.addCollider().size = kPieceTouch;
        }
        view.sortingLayer = n.layer;
        // An order of 0 in the template counts as unset and becomes 10.
        view.sortingOrder = n.order ? n.order : kPieceOrder;
        view.localScale = n.scale;
        view.localRotation = n.rotation;
        if (hadChildren || !n.children.empty()) {
            // Rare: a look with parts of its own. Rebuild the parts from the template.
            std::vector<ObjectId> old(view.childIds());
            for (ObjectId c : old)
                if (GameObject* o = engine_->world.get(c); o && o->name() != kSymbolName) engine_->world.destroy(c);
            if (!n.children.empty()) {
                // Instantiating yields a whole second piece, root included. Its parts are moved
                // under the existing view and the emptied root is destroyed, leaving the view's id
                // unchanged.
                GameObject& tmp = engine_->instantiate(t, &view, false);
                std::vector<ObjectId> parts(tmp.childIds());
                for (ObjectId c : parts)
                    if (GameObject* o = engine_->world.get(c)) o->setParent(&view);
                engine_->world.destroy(tmp);
            }
        }
    }
}

int ItemViews::baseOrder(ITEM_TYPE look) {
    const auto& t = templateFor(look);
    return t && t->root.order ? t->root.order : kPieceOrder;
}

// Scans the bit words instead of the lists. From 70, the search starts in word 1 with bits 0 to 5
// masked off; if look 72 has views, bit 8 is found and 64 + 8 gives 72. Starting at 74 is valid
// and returns 74, which ends the callers' loops.
std::size_t ItemViews::firstPooled(std::size_t from) const {
    for (std::size_t w = from / 64; w < kPooledWords; ++w) {
        std::uint64_t bits = pooled_[w];
        if (w == from / 64) bits &= ~std::uint64_t{0} << (from % 64);
        if (bits) return std::min(free_.size(), w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    return free_.size();
}

std::uint32_t ItemViews::pooledTouchTargets() const {
    std::uint32_t n = 0;
    for (std::size_t s = firstPooled(0); s < free_.size(); s = firstPooled(s + 1))
        for (ObjectId id : free_[s])
            if (const GameObject* view = engine_->world.get(id)) n += view->touchTargetsBelow();
    return n;
}

void ItemViews::setInPlay(ObjectId id, ITEM_TYPE look) {
    if (id.index >= placeBySlot_.size()) placeBySlot_.resize(id.index + 1, 0);
    std::uint32_t& place = placeBySlot_[id.index];
    // Comparing the whole id, not just its slot, tells this view from an earlier one that used the
    // same slot.
    if (place != 0 && inPlay_[place - 1].view == id) {
        inPlay_[place - 1].look = look;
        return;
    }
    // A slot whose last view left play unreleased (destroyed with the scene) keeps that entry,
    // as a map would; the slot now points at its new view.
    inPlay_.push_back({id, look});
    place = static_cast<std::uint32_t>(inPlay_.size());
}

void ItemViews::leavePlay(ObjectId id) {
    std::size_t at = inPlay_.size();
    // Direct route through the slot table. The scan below finds an entry whose slot has since
    // passed to a newer view.
    if (id.index < placeBySlot_.size() && placeBySlot_[id.index] != 0 && inPlay_[placeBySlot_[id.index] - 1].view == id)
        at = placeBySlot_[id.index] - 1;
    else
        for (std::size_t k = 0; k < inPlay_.size(); ++k)
            if (inPlay_[k].view == id) at = k;
    if (at == inPlay_.size()) return;
    // Cleared only if the slot still points at this entry; otherwise a newer view's place would be
    // lost.
    if (id.index < placeBySlot_.size() && placeBySlot_[id.index] == at + 1) placeBySlot_[id.index] = 0;
    // The last entry fills the gap.
    if (at + 1 != inPlay_.size()) {
        inPlay_[at] = inPlay_.back();
        const ObjectId moved = inPlay_[at].view;
        // The size still counts the last entry here, so it equals the moved view's old place.
        // Removing index 1 of 5 entries changes that view's place from 5 to 2.
        if (placeBySlot_[moved.index] == inPlay_.size()) placeBySlot_[moved.index] = static_cast<std::uint32_t>(at + 1);
    }
    inPlay_.pop_back();
}

void ItemViews::release(ObjectId id, ITEM_TYPE look) {
    // Done before the null check, so a view already destroyed still leaves the list.
    leavePlay(id);
    GameObject* view = engine_->world.get(id);
    if (!view) return;
    // A tween left running would go on changing the view after another piece has taken it.
    engine_->tweens.kill(id);
    view->setActive(false);
    // The look passed must be the one shown: a later request for it dresses the view as having no
    // old parts to remove.
    free_[slot(look)].push_back(id);
    markPooled(slot(look), true);
}

}  // namespace cc
