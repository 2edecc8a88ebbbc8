#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/Animator.h"
#include "engine/DrawOrder.h"

#ifndef CC_RESOURCE_ROOT
#define CC_RESOURCE_ROOT "."
#endif

namespace cc {

std::filesystem::path defaultResourceRoot() {
    if (const char* env = std::getenv("COOKIE_CASCADE_ROOT"); env && *env) return env;
    return CC_RESOURCE_ROOT;
}

namespace {
std::shared_ptr<ResourceStore> storeOrDefault(std::shared_ptr<ResourceStore> store) {
    return store ? std::move(store) : std::make_shared<ResourceStore>(defaultResourceRoot());
}

Log& checkedLog(const Platform& p) {
    assert(p.log && p.settings && p.files && p.calendar && p.audio && p.dialogs && p.device &&
           "every platform service must be set (see platform/null for headless ones)");
    return *p.log;
}

Task destroyLater(World& world, ObjectId id, double seconds) {
    co_await Seconds(seconds);
    world.destroy(id);
}
}  // namespace

Engine::Engine(Platform platform, EngineOptions options)
    : platform_(std::move(platform)),
      random(options.seed),
      world(*this),
      tasks(clock, world),
      tweens(clock, world),
      resources(storeOrDefault(std::move(options.resources)), checkedLog(platform_)) {
    // Effects in templates remove themselves: "components": [{"type": "DestroyAfter", "seconds": 1.5}].
    componentTypes.add("DestroyAfter", [this](GameObject& o, const Properties& p) {
        destroyAfter(o, p.number("seconds", 1.0));
    });
}

Engine::~Engine() {
    tasks.clear();
}

void Engine::frameNs(Nanos dt) {
    clock.beginFrame(dt);
    world.startPending();  // new components start before their first fixed or frame step
    while (clock.fixedStepDue()) {
        clock.advanceFixed();
        world.fixedUpdate();
        tasks.runFixedStep();
    }
    input.beginFrame();
    processButtons();
    world.startPending();
    world.update();
    tasks.runFrame();
    tweens.update();
    world.lateUpdate();
    if (drawHook) drawHook();
    tasks.runEndOfFrame();
    scenes.applyPending(*this);
    world.sweep();
}

bool Engine::canSkip() const {
    return !drawHook && !input.hasQueuedEvents() && !input.held() && !scenes.changing() &&
           !tasks.hasPerFrameWaiters() && !world.hasPerFrameComponents() && !tweens.hasWorldMovesUnderParents();
}

std::uint64_t Engine::advanceNs(Nanos dt) {
    // A task due in the next frame leaves nothing to pass: asked first, since the scheduler keeps
    // its earliest wake while canSkip asks the components.
    const bool taskDueNext = tasks.nextTimedWake() <= clock.nowNs() + dt;
    const std::uint64_t passed = dt > 0 && !taskDueNext && canSkip() ? passQuietFrames(dt) : 0;
    frameNs(dt);
    return passed + 1;
}

// Called when canSkip() holds: passes every frame before the next one that has to run, and gives
// their number. A frame goes unrun when nothing is due in it (no tween begins or ends, no task
// wakes, no component step works), or when all that is due is looks of plain-state polls that keep
// waiting: the scheduler moves those on as the frame would have (a cascade polls its counters every
// 0.1 s while its animations run, and most looks find it still busy). Such frames change nothing
// else: no input, no per-frame component or task, no fixed-step work (the clock lets their fixed
// steps go by). Their tween phases only set values that depend on time alone, so the last one is
// applied at the end for the frame to be run to read, as it would after stepping. As nothing
// begins or ends in it, that phase only sets values: nearly all its visits are the short ones of
// moves, scales and turns between their start and end.
std::uint64_t Engine::passQuietFrames(Nanos dt) {
    // (A task due in the next frame was ruled out by advanceNs.)
    std::uint64_t passed = 0;
    // Settling polls changes only their wake times: the tweens' and components' next events stay.
    const Nanos notTasks = std::min(tweens.nextEvent(), world.nextStepEvent());
    for (;;) {
        const Nanos now = clock.nowNs();
        const Nanos next = std::min(tasks.nextTimedWake(), notTasks);
        // Never, or due in the next frame: that frame is run (as stepping would, for never).
        if (next == INT64_MAX || next <= now + dt) break;
        // The event falls in frame k from now: the first with now + k * dt >= next (k >= 2).
        const auto k = static_cast<std::uint64_t>((next - now + dt - 1) / dt);
        clock.skipFrames(k - 1, dt);
        passed += k - 1;
        const Nanos at = clock.nowNs() + dt;
        if (notTasks <= at || !tasks.settlePlainPolls(at, clock.frameCount() + 1)) break;
        clock.skipFrames(1, dt);  // frame k held only polls that keep waiting
        ++passed;
    }
    if (passed > 0) tweens.update();  // the tween phase of the last frame passed
    return passed;
}

GameObject* Engine::instantiate(std::string_view templatePath, GameObject* parent, bool clone) {
    auto t = resources.getTemplate(templatePath);
    if (!t) return nullptr;
    return &instantiate(t, parent, clone);
}

GameObject& Engine::instantiate(const std::shared_ptr<const Template>& tmpl, GameObject* parent, bool clone) {
    GameObject& root = build(tmpl->root, tmpl, parent, 0);
    if (clone) root.setName(root.name() + "(Clone)");
    return root;
}

GameObject& Engine::instantiateNamed(const std::shared_ptr<const Template>& tmpl, GameObject* parent,
                                     std::string_view rootName) {
    return build(tmpl->root, tmpl, parent, 0, &rootName);
}

// `rootName`, for a root only, is the name the object is made with instead of the node's.
GameObject& Engine::build(const TemplateNode& node, const std::shared_ptr<const Template>& owner,
                          GameObject* parent, int depth, const std::string_view* rootName) {
    GameObject* made = nullptr;
    if (!node.include.empty()) {
        auto inc = depth < 32 ? resources.getTemplate(node.include) : nullptr;
        if (depth >= 32) log().write("Template include nested too deeply at " + node.include);
        if (inc) made = &build(inc->root, inc, parent, depth + 1, rootName);
    }
    if (!made) {
        made = &world.create(rootName ? *rootName : std::string_view(node.name), parent);
        made->localPosition = node.position;
        made->localRotation = node.rotation;
        made->localScale = node.scale;
    } else {
        // An include: this node renames and places the included tree.
        if ((node.set & TemplateNode::kName) && !rootName) made->setName(node.name);
        if (node.set & TemplateNode::kPosition) made->localPosition = node.position;
        if (node.set & TemplateNode::kRotation) made->localRotation = node.rotation;
        if (node.set & TemplateNode::kScale) made->localScale = node.scale;
    }
    GameObject& o = *made;
    if (node.canvas) o.setSpace(Space::Canvas);
    if (node.layer) o.sortingLayer = node.layer;
    if (node.order) o.sortingOrder = node.order;
    if (node.sprite) o.sprite = std::make_unique<Sprite>(*node.sprite);
    if (node.text) o.text = std::make_unique<Text>(*node.text);
    if (node.button) o.button = std::make_unique<Button>(*node.button);
    if (node.collider) o.collider = std::make_unique<Collider>(*node.collider);
    if (node.mask) o.mask = std::make_unique<Mask>(*node.mask);
    if (node.particles) o.particles = std::make_unique<ParticleEmitter>(*node.particles);
    for (const TemplateNode& c : node.children) build(c, owner, &o, depth + 1);
    if (!node.animations.empty()) o.add<Animator>(owner, node.animations, node.defaultAnimation);
    // Components last, so they find their children when they are made.
    for (const ComponentSpec& spec : node.components) {
        if (const ComponentFactory* f = componentTypes.find(spec.type)) (*f)(o, spec.properties);
        else log().write("Unknown component type " + spec.type + " in template " + owner->path);
    }
    if ((node.include.empty() || (node.set & TemplateNode::kActive)) && !node.active) o.setActive(false);
    return o;
}

void Engine::destroyAfter(GameObject& object, double seconds) {
    tasks.start(object.id(), "destroyAfter", destroyLater(world, object.id(), seconds));
}

namespace {
// The touch rectangle of an object in its own units: centre and half size; false if none.
bool touchRect(const GameObject& o, Vec2& centre, Vec2& half) {
    Vec2 size{0, 0}, pivot{0.5f, 0.5f};
    bool target = false;
    if (o.sprite) {
        pivot = o.sprite->pivot;
        size = o.sprite->size;
        target = o.sprite->raycastTarget;
    }
    if (o.button && o.button->interactable) {
        if (o.button->size.x > 0 || o.button->size.y > 0) size = o.button->size;
        target = true;
    }
    if (o.collider) {
        size = o.collider->size;
        pivot = {0.5f, 0.5f};
        target = true;
    }
    if (!target || size.x <= 0 || size.y <= 0) return false;
    half = size * 0.5f;
    centre = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    return true;
}
}  // namespace

namespace {
// One walk of the trees in drawing order, keeping the topmost touch target under the point. It
// takes no allocation and sorts nothing: touches happen often on a busy board. Most objects of a
// play scene are no touch target and hold none (the cells' floors, borders and masks), so the
// walk works out an object's placement only when a target at or below it needs it (Place), and
// looks at a leaf from its parent's loop instead of a call of its own. Only the order of the
// targets' walk indices matters (drawsBefore), so only targets take one; that is also why a
// subtree without targets (World::settleTouchTargets keeps the count) can be passed by whole
// without changing the answer: the cells' floors and borders are most of a play scene.
struct HitWalk {
    // An object on the walk's current path and, once asked for, its local-to-world transform.
    struct Place {
        const GameObject& object;
        const Place* parent;
        mutable Affine transform{};
        mutable bool known = false;
        const Affine& get() const {
            if (!known) {
                transform = object.localAffine().then(parent ? parent->get() : Affine{});
                known = true;
            }
            return transform;
        }
    };

    const World& world;
    Vec2 canvasPoint;
    Vec3 worldPoint;
    GameObject* best = nullptr;
    OrderedObject bestKey{};
    std::uint32_t counter = 0;
    bool skipEmpty = true;  // false: the full walk, kept as the reference for tests

    void consider(GameObject& o, const Place& at, int layer, int order, std::uint8_t space, Vec2 centre, Vec2 half) {
        const OrderedObject key{&o, space, layer, order, counter++, {}};
        if (best && !drawsBefore(bestKey, key)) return;
        const Affine& placed = at.get();
        // Flattened (scaled to 0 on an axis): it covers no area. Its inverse would send every
        // point to its centre, so it would catch presses anywhere.
        if (placed.a * placed.d - placed.b * placed.c == 0) return;
        const Vec3 p = space == 1 ? Vec3{canvasPoint.x, canvasPoint.y, 0} : worldPoint;
        const Vec3 local = placed.inverse().apply(p);
        if (std::fabs(local.x - centre.x) <= half.x && std::fabs(local.y - centre.y) <= half.y) {
            best = &o;
            bestKey = key;
        }
    }

    // `o` is active; `layer` and `order` are its own after inheriting.
    void visit(GameObject& o, const Place* parent, int layer, int order, std::uint8_t space) {
        const Place here{o, parent};
        Vec2 centre, half;
        if (touchRect(o, centre, half)) consider(o, here, layer, order, space, centre, half);
        for (ObjectId id : o.childIds()) {
            GameObject* c = world.get(id);
            if (!c || !c->activeSelf() || (skipEmpty && c->touchTargetsBelow() == 0)) continue;
            const int childLayer = c->sortingLayer != 0 ? c->sortingLayer : layer;
            const int childOrder = c->sortingOrder != 0 ? c->sortingOrder : order;
            if (!c->childIds().empty()) {
                visit(*c, &here, childLayer, childOrder, space);
            } else if (touchRect(*c, centre, half)) {
                const Place leaf{*c, &here};
                consider(*c, leaf, childLayer, childOrder, space, centre, half);
            }
        }
    }
};
}  // namespace

GameObject* Engine::hitTest(Vec2 canvasPoint) {
    world.settleTouchTargets();
    return hitWalk(canvasPoint, true);
}

GameObject* Engine::hitTestFullWalk(Vec2 canvasPoint) { return hitWalk(canvasPoint, false); }

GameObject* Engine::hitWalk(Vec2 canvasPoint, bool skipEmpty) {
    HitWalk walk{world, canvasPoint, camera.canvasToWorld(canvasPoint)};
    walk.skipEmpty = skipEmpty;
    for (ObjectId r : world.roots())
        if (GameObject* o = world.get(r); o && o->activeSelf() && (!skipEmpty || o->touchTargetsBelow() > 0))
            walk.visit(*o, nullptr, o->sortingLayer, o->sortingOrder, o->space() == Space::Canvas ? 1 : 0);
    return walk.best;
}

void Engine::processButtons() {
    if (input.pressed()) {
        // With no button in any tree the topmost target cannot be one: no walk needed (a bare
        // play scene, as the bot and the benches run, has none).
        world.settleTouchTargets();
        GameObject* hit = world.hasButtons() ? hitTest(input.position()) : nullptr;
        pressedButton_ = (hit && hit->button && hit->button->interactable) ? ObjectRef(hit) : ObjectRef();
    }
    if (input.released()) {
        GameObject* b = pressedButton_.get();
        pressedButton_ = {};
        if (b && b->button && b->button->interactable && hitTest(input.position()) == b) {
            const std::string action = b->button->action;  // the handler may destroy the button
            b->sendAction(action);
        }
    }
}

}  // namespace cc
