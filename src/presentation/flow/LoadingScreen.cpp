/*
 * Walks a scene's resources through a queue: the scene's templates go in first, each loaded
 * template adds what its nodes use, and a set of seen items drops repeats. sceneResources does the
 * walk in one go and returns the paths, while LoadingScreen::Load spreads it over frames as a task
 * and then changes scene. Begin readies the overlay's root and starts that task. Both keep the
 * loading state in SceneFlow, which tells the rest of the game that a change is under way.
 */
#include "presentation/flow/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <utility>

#include "engine/Template.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/scenes/Scenes.h"

namespace cc {

namespace {

constexpr std::string_view kRoot = "LoadingScreen";

// Queues what a node and its children use without loading it. Repeats may be queued, since loadOne
// drops them.
void collect(const TemplateNode& node, std::deque<std::pair<ResourceKind, std::string>>& work) {
    if (!node.include.empty()) work.emplace_back(ResourceKind::Template, node.include);
    if (node.sprite && !node.sprite->image.empty()) work.emplace_back(ResourceKind::Image, node.sprite->image);
    if (node.particles && !node.particles->image.empty())
        work.emplace_back(ResourceKind::Image, node.particles->image);
    if (node.text && !node.text->font.empty()) work.emplace_back(ResourceKind::Font, node.text->font);
    for (const ComponentSpec& c : node.components)
        for (const auto& [key, value] : c.properties.entries()) {
            // Properties are recognised by key alone, whatever the component's type, so a clip or
            // picture stored under another key is not queued here.
            if (key == "clip" || key == "music") work.emplace_back(ResourceKind::Audio, c.properties.text(key));
            if (key == "enabledSprite" || key == "disabledSprite")
                work.emplace_back(ResourceKind::Image, c.properties.text(key));
        }
    for (const TemplateNode& child : node.children) collect(child, work);
}

// Adds the popups a scene opens to its own templates, so that they are loaded before they are
// needed. Scenes other than Map and Play add none.
std::vector<std::string> templatesToLoad(const std::string& scene) {
    std::vector<std::string> list = sceneTemplates(scene);
    const std::vector<std::string>* popups = scene == "Map"    ? &mapPopupTemplates()
                                             : scene == "Play" ? &boardPopupTemplates()
                                                               : nullptr;
    if (popups)
        for (const std::string& p : *popups) list.push_back("Prefabs/Popups/" + p);
    return list;
}

// Loads one resource and queues what it uses; true when it was new.
bool loadOne(Game& game, const std::pair<ResourceKind, std::string>& item, std::set<std::string>& seen,
             std::deque<std::pair<ResourceKind, std::string>>& work, SceneResources* out) {
    const auto& [kind, path] = item;
    // The kind is part of the key, so one path used as two kinds counts twice. Marking the item
    // before it loads makes templates that include each other end the walk instead of looping.
    if (!seen.insert(std::to_string(static_cast<int>(kind)) + ":" + path).second) return false;
    switch (kind) {
        case ResourceKind::Template:
            // A template that can not be had queues nothing, yet it still counts as handled and is
            // still listed.
            if (auto t = game.resources.getTemplate(path)) collect(t->root, work);
            if (out) out->templates.push_back(path);
            break;
        case ResourceKind::Image:
            game.resources.image(path);
            if (out) out->images.push_back(path);
            break;
        case ResourceKind::Font:
            game.resources.font(path);
            if (out) out->fonts.push_back(path);
            break;
        case ResourceKind::Audio:
            game.resources.audio(path);
            if (out) out->clips.push_back(path);
            break;
        case ResourceKind::Text:
            break;
    }
    return true;
}

}  // namespace

// Built on the first call and kept for the run, so the returned reference stays valid. The names
// become resource paths and must match the template files letter for letter.
const std::vector<std::string>& mapPopupTemplates() {
    static const std::vector<std::string> kMap{
        "LevelPopup",         "ShopPopupMap",       "LifePopup",          "DailyRewardsPopup", "LuckySpinPopup",
        "PackagePopup",       "RatePopup",          "InvitePopup",        "QuitPopup",         "RewardedPopup",
        "SettingsPopupMap",   "BeginBooster1Popup", "BeginBooster2Popup", "BeginBooster3Popup"};
    return kMap;
}

const std::vector<std::string>& boardPopupTemplates() {
    static const std::vector<std::string> kBoard{
        "TargetPopup",        "SucessPopup",        "CompletedPopup",    "levelFaildAnimPopup",
        "GreatPopup",         "AmazingPopup",       "ExcellentPopup",    "WinPopup",
        "LosePopup",          "SettingsPopup",      "ShopPopupPlay",     "SingleBoosterPopup",
        "RowBoosterPopup",    "ColumnBoosterPopup", "RainbowBoosterPopup", "OvenBoosterPopup",
        "NoMatchesdPopup",    "Plus5MovesPopup"};
    return kBoard;
}

// Really loads the resources as it goes, since what a template uses is known only once it is
// loaded, and returns when the queue is empty.
SceneResources sceneResources(Game& game, const std::string& scene) {
    SceneResources out;
    std::set<std::string> seen;
    std::deque<std::pair<ResourceKind, std::string>> work;
    for (const std::string& t : templatesToLoad(scene)) work.emplace_back(ResourceKind::Template, t);
    while (!work.empty()) {
        auto item = std::move(work.front());
        work.pop_front();
        loadOne(game, item, seen, work, &out);
    }
    return out;
}

void LoadingScreen::Begin(Game& game, const std::string& scene) {
    GameObject* root = nullptr;
    // Reuses the root of an earlier change; making a new one each time would pile up persistent
    // overlays.
    for (ObjectId id : game.world.roots())
        if (GameObject* o = game.world.get(id); o && o->name() == kRoot) root = o;
    if (!root) {
        root = game.instantiate("Prefabs/Scenes/LoadingScreen");
        if (!root) {  // without its art it still loads, unseen
            root = &game.world.create(std::string(kRoot));
            root->setSpace(Space::Canvas);
        }
        // The root has to outlive the change it hosts, because Load still runs after it to hide
        // the screen.
        game.world.setPersistent(*root);
    }
    auto* screen = root->get<LoadingScreen>();
    if (!screen) screen = &root->add<LoadingScreen>();
    // A non-empty name makes PerformTransition refuse further requests, so it is set before the
    // task starts. Progress is reset directly because setProgress never lowers it.
    game.sceneFlow().loadingScene_ = scene;
    game.sceneFlow().progress_ = 0;
    game.tasks.start(root->id(), "LoadingScreen.Load", screen->Load(scene));
}

void LoadingScreen::show(bool on) { gameObject().setActive(on); }

void LoadingScreen::setProgress(float progress) {
    SceneFlow& flow = game().sceneFlow();
    // Newly found work can shrink the ratio, and the bar must not run backwards: after 0.5, a call
    // with 0.4 leaves 0.5.
    flow.progress_ = std::clamp(std::max(flow.progress_, progress), 0.0f, 1.0f);
    if (GameObject* fill = gameObject().find("Bar/Fill"); fill && fill->sprite) fill->sprite->fillAmount = flow.progress_;
    // Rounding down keeps 100% for the real end: 0.999 shows 99%.
    if (GameObject* text = gameObject().find("Percent"); text && text->text)
        text->text->text = std::to_string(static_cast<int>(std::floor(flow.progress_ * 100))) + "%";
}

// Takes the name by value, because the task goes on after Begin has returned and the caller's
// string may be gone.
Task LoadingScreen::Load(std::string scene) {
    Game& g = game();
    show(true);
    setProgress(0);
    if (g.sceneFlow().loadingStartUp) co_await g.sceneFlow().loadingStartUp(g);

    std::set<std::string> seen;
    std::deque<std::pair<ResourceKind, std::string>> work;
    for (const std::string& t : templatesToLoad(scene)) work.emplace_back(ResourceKind::Template, t);
    CountedLoadingPace counted(kPerFrame);
    std::size_t done = 0;
    int thisSlice = 0;
    // The pace is looked up again after each wait: it belongs to the game, not to this task.
    auto pace = [&]() -> LoadingPace& { return g.sceneFlow().loadingPace ? *g.sceneFlow().loadingPace : counted; };
    pace().beginSlice();
    while (!work.empty()) {
        auto item = std::move(work.front());
        work.pop_front();
        // A repeat neither moves the bar nor uses up the frame's share.
        if (!loadOne(g, item, seen, work, nullptr)) continue;
        ++done;
        // The total is only what is known so far. With three templates queued, if the first adds
        // four items, this gives 1 / (1 + 6), about 14%.
        setProgress(static_cast<float>(done) / static_cast<float>(done + work.size()));
        // At the counted pace of 6, thirteen new resources load as 6, 6 and 1 over three frames.
        if (pace().sliceFull(++thisSlice)) {
            thisSlice = 0;
            co_await NextFrame();
            pace().beginSlice();
        }
    }
    // Repeats left in the queue after the last new item would otherwise leave the bar short of
    // full.
    setProgress(1);
    g.scenes.load(scene);
    co_await NextFrame();  // the new scene is built at the end of the frame that asked for it
    // Cleared only after the wait, so a request made while the new scene is being built is still
    // refused.
    g.sceneFlow().loadingScene_.clear();
    show(false);
}

}  // namespace cc
