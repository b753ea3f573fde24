// The game driver.
#include "game/scenarios/harness/driver.hpp"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "game/app/game_host.hpp"
#include "game/app/scene_service.hpp"
#include "game/data/game_settings.hpp"
#include "game/ecs/core/bootstrap.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/records/world_capture.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "game/scenarios/harness/private_folder.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "game/world/map/storage/map_entity.hpp"

namespace terrarch::scenarios::harness::TestUtils {

using engine::scenario::NextFrame;
using engine::scenario::WaitForSeconds;

namespace {
// Not owned, and null until SetHost gives one. Host() throws on null, while FindContainer and
// DeliverEach test the pointer themselves because they have an answer without a host.
app::GameHost* gHost = nullptr;
}

app::GameHost& Host() {
    if (!gHost) throw std::logic_error("[TestUtils] no game host: the scenario base sets one at set-up");
    return *gHost;
}
void SetHost(app::GameHost* host) {
    gHost = host;
}

Routine RunGame() {
    co_yield RunMenu();
    // The press has its own waits for the button to appear and become accessible, so none is
    // needed between the menu's start and this line.
    co_yield Press("Classic_Button");
    co_yield AssertUiViewActive<ui::screens::ToolPanelView>(30);
    co_yield AssertUiViewInactive<ui::framework::FullScreenView>(40);
}

Routine RunMenu() {
    app::GameHost& host = Host();
    // Without a project there is no menu to take down, so a first start goes straight to the
    // splash scene.
    if (host.HasProject()) {
        auto* active = host.Scenes().GetActiveScene();
        if (active && active->Name() == app::SceneService::kMenu) {
            // The roots are gathered before any is destroyed, because the loop reads RootCount and
            // indexes anew each turn. Were a root to leave the list at once, destroying index 0 of
            // three would move the second to 0 while the loop went on to 1.
            std::vector<engine::scene::GameObject*> roots;
            for (std::size_t i = 0; i < active->RootCount(); ++i)
                roots.push_back(&active->GetRoot(i).GetGameObject());
            for (auto* root : roots)
                active->Destroy(*root);
        }
    }
    // One frame passes between destroying the roots and loading the splash scene, and it passes
    // even when nothing was destroyed.
    co_yield NextFrame{};
    host.LoadSplash();
    // made before the yield: a lambda temporary kept in a coroutine's frame trips g++ 12's linkage check
    Routine splash = AssertThat(
        "Scene Splash loaded",
        [] { return Stage::Current().ActiveSceneName() == app::SceneService::kSplash; }, 30);
    co_yield std::move(splash);
    co_yield WaitForSeconds{MEDIUM_INTERRUPTION};
}

// The name is taken by value: the coroutine's frame keeps its own copy, so a caller's temporary
// string may end while the load is still awaited.
Routine LoadScene(std::string scene) {
    Host().Scenes().LoadSceneAsync(scene, engine::scene::LoadSceneMode::Single);
    co_yield WaitFor(std::make_shared<SceneLoaded>(scene), 2);
}

void ClearContexts() {
    // Get throws when no scene container runs, so this must be called while the world is still up.
    // ClearPersistence has no such condition.
    auto& bootstrap = Get<ecs::core::IBootstrap>();
    bootstrap.Pause(true);
    bootstrap.Dispose();
}

void ClearPersistence() {
    // an autosave still in flight would be finished when the world ends, writing the old world back into
    // the emptied folder, and the next start would load it; the game's own new world stops it the same way
    if (engine::di::Container* container = FindContainer())
        if (auto* progress = container->TryResolve<persistence::IProgressService>()) progress->StopSave();
    ScenarioPrivateFolder::Clear();
}

// Starts no save itself: the first wait holds until one is seen in progress, and only then does
// the second wait for its end. The service is held by reference across the yields, so the scene
// that owns it must keep running.
Routine SaveWorld() {
    auto& progress = Get<persistence::IProgressService>();
    Routine begun = AssertThat(
        "Wait save progress", [&progress] { return progress.IsSaveInProgress(); }, 20);
    co_yield std::move(begun);
    Routine ended = AssertThat(
        "Wait save compete", [&progress] { return !progress.IsSaveInProgress(); }, 20);
    co_yield std::move(ended);
}

Routine SaveWorldImmediate() {
    auto& progress = Get<persistence::IProgressService>();
    // The save is requested before the first wait, and its beginning is not awaited: if it has
    // already ended when the condition is first asked, the wait is simply met.
    progress.SaveProgress();
    Routine ended = AssertThat(
        "Wait save compete", [&progress] { return !progress.IsSaveInProgress(); }, 20);
    co_yield std::move(ended);
}

// The private folder is not cleared on this path, so the new start finds the files that the
// earlier save left there.
Routine LoadWorld() {
    co_yield WaitForSeconds{SMALL_INTERRUPTION};
    co_yield RunGame();
}

engine::di::Container* FindContainer() {
    // Tests gHost directly, since Host() would throw; a caller may therefore ask before set-up or
    // before a project exists and get nullptr.
    if (!gHost || !gHost->HasProject()) return nullptr;
    // the running world's context is a top-level object: found there without a walk over every object,
    // which the runner would otherwise pay each frame
    for (auto* scene : Host().Scenes().LoadedScenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            auto& root = scene->GetRoot(i).GetGameObject();
            // The object's name is compared first, so the component lookup is made only on a root
            // that carries the game context's name.
            auto* context = root.Name() == app::SceneService::kGameContext
                                ? root.GetComponent<engine::di::SceneContext>()
                                : nullptr;
            if (context && context->Name() == app::SceneService::kGameContext && context->GetContainer() &&
                root.ActiveInHierarchy())
                return context->GetContainer();
        }
    // Reached when no root gave an active game context, for example while the menu runs or when
    // the context sits deeper in the hierarchy. The names form the outer loop, so a menu context
    // listed first still loses to a game context listed after it.
    const auto contexts = engine::di::FindSceneContexts(Host().Scenes());
    // the running world's container wins over the menu's
    for (const char* name : {app::SceneService::kGameContext, app::SceneService::kMenuContext})
        for (auto* context : contexts)
            if (context->Name() == name && context->GetContainer() &&
                context->GetGameObject().ActiveInHierarchy())
                return context->GetContainer();
    // Last resort for a scene whose context has neither name: the first active one with a
    // container is taken.
    for (auto* context : contexts)
        if (context->GetContainer() && context->GetGameObject().ActiveInHierarchy())
            return context->GetContainer();
    return nullptr;
}

engine::di::Container& Container() {
    if (auto* container = FindContainer()) return *container;
    throw std::logic_error("[TestUtils] Expected: a running scene container, but was: null");
}

ecs::core::Bootstrap* GetMainBootstrap() {
    // The two failures differ: no running container throws out of Get, while a bootstrap of
    // another class gives nullptr from the cast.
    return dynamic_cast<ecs::core::Bootstrap*>(&Get<ecs::core::IBootstrap>());
}

persistence::GameState& GetGameState() {
    auto& access = Get<persistence::IAccess<persistence::GameState>>();
    auto& pool = Get<persistence::IGameStatePool>();
    // Each call spawns again and nothing here returns the record to the pool, so the caller may
    // keep the reference while it plays on and asks for a second state to compare.
    persistence::GameState* state = pool.Spawn();
    access.WriteState(*state);
    return *state;
}

engine::scene::Vector2 CenterScreen() {
    return {app::GameHost::kScreenWidth / 2.0f, app::GameHost::kScreenHeight / 2.0f};
}

// With x at 0, a width of 63 gives 31.5 and so 32, while 65 gives 32.5 and also 32. The offset is
// added before rounding, so it takes part in which neighbour is even.
core::Vector2Short CenterTile(const core::RectPoints& rect) {
    // the default rounding mode sends a half to the even neighbour
    return {static_cast<std::int32_t>(std::nearbyint(rect.x + rect.width * 0.5)),
            static_cast<std::int32_t>(std::nearbyint(rect.y + rect.height * 0.5))};
}

core::Vector2Short HalfSize(std::int32_t width, std::int32_t height) {
    // Integer division, so 63 gives 31 where CenterTile gives 32 for the same width at 0.
    // WorldCenter and MapCenter can thus differ by a tile on odd sizes.
    return {width / 2, height / 2};
}

core::Vector2Short WorldCenter() {
    return CenterTile(Get<world::map::IMapEntityHolder>().MapRect());
}

core::Vector2Short MapCenter() {
    const data::MapSetting& setting = Get<data::IMapSettings>().MapSetting();
    return HalfSize(setting.width, setting.height);
}

void SetTimeScale(float scale) {
    Stage::Current().Loop().GetClock().SetTimeScale(scale);
}

Routine SkipFrames(int count) {
    for (int i = 0; i < count; ++i)
        co_yield NextFrame{};
}

namespace {

using engine::input::EventKind;

/// Each event is new and bound to the host's event system when a game runs; a bare stage has none.
void DeliverEach(engine::scene::GameObject& object, const std::vector<EventKind>& kinds) {
    engine::input::SyntheticInput input;
    // Without a host the default-built input stays in use, which lets a bare stage receive the
    // same events.
    if (gHost) input = engine::input::SyntheticInput(&gHost->Input(), &gHost->Events());
    for (auto kind : kinds) {
        auto event = engine::input::SyntheticInput::MakeEvent();
        input.Deliver(object, kind, event);
    }
}

/// Waits (2 s) for the object's button, logs `what`, delivers `kinds` in this frame and lets one pass.
Routine PressFound(engine::scene::GameObject& object, std::string name, const char* what,
                   std::vector<EventKind> kinds) {
    // The object is held by reference through the wait and the frame after it, so it must outlive
    // the routine. `what` is kept as a bare pointer, which is why callers pass string literals.
    co_yield WaitFor(std::make_shared<ButtonAccessible>(&object, name), 2);
    engine::app::Log::Info("{}{} (GameObject)", what, object.Name());
    DeliverEach(object, kinds);
    co_yield NextFrame{};
}

/// Waits (2 s) for the active object named `name`, then PressFound on it.
Routine PressNamed(std::string name, const char* what, std::vector<EventKind> kinds) {
    auto appeared = std::make_shared<ObjectAppeared>(name);
    co_yield WaitFor(appeared, 2);
    // Obj is read only after the wait has ended. The local shared pointer keeps the condition, and
    // with it the found object's address, reachable until then.
    co_yield PressFound(*appeared->Obj, std::move(name), what, kinds);
}

}  // namespace

Routine Press(std::string name) {
    return PressNamed(std::move(name), "Button pressed: ",
                      {EventKind::PointerDown, EventKind::PointerUp, EventKind::PointerClick});
}

Routine Press(engine::scene::GameObject& object) {
    // No wait and no log here: the click goes out whether or not the button is accessible, and
    // handlers of pointer down or up are not reached.
    DeliverEach(object, {EventKind::PointerClick});
    co_yield NextFrame{};
}

Routine Press(engine::scene::GameObject& object, std::string name) {
    return PressFound(object, std::move(name), "Button pressed: ",
                      {EventKind::PointerDown, EventKind::PointerUp, EventKind::PointerClick});
}

Routine PointerDown(std::string name) {
    return PressNamed(std::move(name), "Button pointer down: ", {EventKind::PointerDown});
}

Routine PointerUp(std::string name) {
    // Pairs with PointerDown to hold a button over as many frames as the scenario lets pass
    // between them. Neither sends a click, so a handler that listens for clicks needs Press.
    return PressNamed(std::move(name), "Button pointer up: ", {EventKind::PointerUp});
}

}  // namespace terrarch::scenarios::harness::TestUtils
