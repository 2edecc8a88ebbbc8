#pragma once
// The engine context of one game: platform services, clock, randomness, objects, tasks, tweens,
// input, camera, resources, scenes. Nothing here is global, so several games can run side by
// side in one process, on different threads.
//
// Frame order (Engine::frame), the one place it is written down:
//   1. the clock begins the frame (time, delta, frame count)
//   2. new components start; fixed steps due by now: components' fixedUpdate, then tasks
//      waiting for a fixed step
//   3. input: queued pointer and back-key events are taken; buttons are pressed and clicked
//   4. components: start (new ones), then update
//   5. tasks: every task whose wait is over resumes (Seconds, NextFrame, Until, While...)
//   6. tweens: values advance; start and completion callbacks run
//   7. components: lateUpdate
//   8. drawing (when a renderer is attached)
//   9. tasks waiting for the end of the frame
//  10. scene change, if one was asked for; objects destroyed this frame are freed

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TaskScheduler.h"
#include "engine/TweenEngine.h"
#include "engine/World.h"
#include "platform/Platform.h"

namespace cc {

struct EngineOptions {
    std::uint64_t seed = 1;
    // Shared packaged resources; made from the default root when empty.
    std::shared_ptr<ResourceStore> resources;
};

// The folder holding assets/ and data/: $COOKIE_CASCADE_ROOT, else the one the build was made from.
std::filesystem::path defaultResourceRoot();

class Engine {
public:
    Engine(Platform platform, EngineOptions options = {});
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Platform services.
    Log& log() { return *platform_.log; }
    SettingsStore& settings() { return *platform_.settings; }
    FileStore& files() { return *platform_.files; }
    const Calendar& calendar() const { return *platform_.calendar; }
    AudioOutput& audio() { return *platform_.audio; }
    Dialogs& dialogs() { return *platform_.dialogs; }
    Device& device() { return *platform_.device; }
    Platform& platform() { return platform_; }

private:
    Platform platform_;  // first: everything below may use it

public:
    Clock clock;
    Random random;
    World world;
    TaskScheduler tasks;
    TweenEngine tweens;
    Input input;
    Camera camera;
    Resources resources;
    SceneManager scenes;
    ComponentRegistry componentTypes;

    // Runs one frame `dt` seconds after the previous one, in the order documented above.
    void frame(double dt) { frameNs(toNanos(dt)); }
    void frameNs(Nanos dt);
    // Virtual time at full speed: runs the next frame of `dt`, or, when nothing can happen for a
    // while, passes the quiet frames without running them and runs the frame of the next event,
    // so that the outcome is exactly that of stepping every frame (see passQuietFrames and the
    // rules at canSkip). Returns the frames advanced, the one run included.
    std::uint64_t advance(double dt) { return advanceNs(toNanos(dt)); }
    std::uint64_t advanceNs(Nanos dt);
    // True when no frame until the next timed event can change anything: no queued input, no
    // drawing, no scene change, no per-frame task waits or predicates, no component that needs
    // the frame, no move in world space of an object with a parent. Other tweens do not prevent
    // it: their values depend only on time, and they are brought to the last passed frame's values
    // before a frame is run, so logic reads the same positions as when stepping. (A move in world
    // space works from where its target's parents stood at its visit, which may be the frame
    // before: see TweenEngine::hasWorldMovesUnderParents.)
    bool canSkip() const;

    // Called in step 8 of each frame (the window's renderer).
    std::function<void()> drawHook;

    // Makes the object tree of a template under `parent`; with `clone` the root's name gets
    // "(Clone)" as popups and effects expect. Logs and gives nullptr when the template is missing.
    GameObject* instantiate(std::string_view templatePath, GameObject* parent = nullptr, bool clone = false);
    GameObject& instantiate(const std::shared_ptr<const Template>& tmpl, GameObject* parent, bool clone);
    // The same with the root named `rootName` from the start, as a rename after instantiating
    // would leave it (the board's set-up names some three hundred visuals a game).
    GameObject& instantiateNamed(const std::shared_ptr<const Template>& tmpl, GameObject* parent, std::string_view rootName);
    // Destroys the object `seconds` from now (it goes earlier if its tree goes earlier).
    void destroyAfter(GameObject& object, double seconds);

    // The topmost touch target (button, touch-catching picture or collider) under a canvas point.
    GameObject* hitTest(Vec2 canvasPoint);
    // The same answer by a walk of every active object, passing no subtree by: the reference that
    // tests hold hitTest to.
    GameObject* hitTestFullWalk(Vec2 canvasPoint);
    // The button held down by the pointer, if any.
    GameObject* pressedButton() const { return pressedButton_.get(); }

private:
    std::uint64_t passQuietFrames(Nanos dt);
    void processButtons();
    GameObject* hitWalk(Vec2 canvasPoint, bool skipEmpty);
    GameObject& build(const TemplateNode& node, const std::shared_ptr<const Template>& owner,
                      GameObject* parent, int depth, const std::string_view* rootName = nullptr);

    ObjectRef pressedButton_;
};

}  // namespace cc
