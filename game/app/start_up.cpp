// The program's scene flow.
#include "game/app/start_up.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/app/game_scene.hpp"
#include "game/app/menu_scenes.hpp"
#include "game/app/scene_service.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/debug/debug_overlay.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "game/ui/shell/main_menu.hpp"

namespace terrarch::app {

// Ties the scene names to their builders, draws the frames and can press a play button on its own.
// The builders run when the scene manager loads a scene by name, so the project container they
// refer to must outlive the registrations. DrawFrame paints the loaded scenes one after another
// and then the canvases over all of them. StartUpWatch looks once per LateUpdate whether the menu
// is ready, taps a single time, and notes any error window asked for meanwhile.
void RegisterScenes(engine::scene::SceneManager& scenes, engine::di::Container& project) {
    scenes.Register(SceneService::kSplash, [&project](engine::scene::Scene& s) { BuildSplashScene(s, project); });
    scenes.Register(SceneService::kMenu, [&project](engine::scene::Scene& s) { BuildMenuScene(s, project); });
    scenes.Register(SceneService::kGame, [&project](engine::scene::Scene& s) { BuildGameScene(s, project); });
}

namespace {

/// Calls `f(T&)` for each of `woken` that is the first T on an active root object of `scene`, in root
/// order: what a walk over the scene's roots would find, without the walk (a world's roots are thousands
/// of plant and unit views).
template <typename T, typename F>
void ForEachOnActiveRoot(const engine::scene::Scene& scene, const std::vector<T*>& woken, F&& f) {
    // There is one buffer per component type, shared by all calls for that type. So `f` must not
    // start another walk over the same T, and two threads must not draw at once. Clearing keeps
    // the capacity.
    static std::vector<std::pair<std::size_t, T*>> found;  // kept between frames: drawing allocates nothing
    found.clear();
    for (T* component : woken) {
        const engine::scene::GameObject& object = component->GetGameObject();
        // `woken` covers every scene, so components of other scenes are passed over here, as are
        // those on child objects.
        if (&object.GetScene() != &scene || object.GetTransform().Parent() != nullptr) continue;
        // GetComponent gives the object's first T. A second T on the same object fails this
        // comparison, so an object is visited once at most.
        if (!object.ActiveInHierarchy() || object.GetComponent<T>() != component) continue;
        found.emplace_back(0, component);
    }
    // The sibling index is looked up only when there is something to order. Two cameras woken in
    // the order of indices 7 and 2 are visited as 2, then 7.
    if (found.size() > 1) {
        for (auto& [index, component] : found) index = component->GetTransform().SiblingIndex();
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (const auto& entry : found) f(*entry.second);
}

}  // namespace

void DrawFrame(engine::render::SoftwareRenderer& renderer, const engine::scene::SceneManager& scenes) {
    // Parts of the picture that no camera or canvas covers stay black.
    renderer.Clear(engine::render::colors::Black);
    // The scenes put their cameras and their contexts on root objects.
    for (std::size_t s = 0; s < scenes.LoadedSceneCount(); ++s) {
        const engine::scene::Scene& scene = scenes.LoadedScene(s);
        // Scenes are drawn in load order, so where two overlap, the later scene's cameras paint
        // over the earlier one's.
        ForEachOnActiveRoot(scene, core::Impls::SceneCamera::Woken(), [&](core::Impls::SceneCamera& camera) {
            if (camera.Camera()) camera.Camera()->Render(renderer);
        });
        // a Debug build's gizmo and GUI overlays over the scene's world, under every canvas
        ForEachOnActiveRoot(scene, engine::di::SceneContext::Woken(), [&](engine::di::SceneContext& context) {
            if (engine::di::Container* container = context.GetContainer())
                debug::DrawDebugOverlays(*container, renderer);
        });
    }
    // Called once after the loop and not per scene, so that no scene's world can cover another
    // scene's canvas.
    engine::ui::DrawCanvases(renderer);
}

StartUpWatch::StartUpWatch(engine::app::FrameLoop& loop, engine::scene::SceneManager& scenes,
                           engine::di::Container& project, engine::input::Input& input, std::optional<PlayMode> mode)
    : scenes_(scenes), project_(project), input_(input), mode_(mode) {
    // Both callbacks capture this object, so it must stay at its address while the subscriptions
    // held in error_ and frame_ last.
    error_ = project.Resolve<engine::di::SignalBus>().Subscribe<core::SignalOpenErrorWindow>(
        [this](const core::SignalOpenErrorWindow&) { failed_ = true; });
    frame_ = loop.On(engine::app::Phase::LateUpdate, [this] { Check(); });
}

void StartUpWatch::Check() {
    // Without a mode nothing is ever tapped, though errors are still noted. After the tap, later
    // frames stop here.
    if (!mode_ || pressed_) return;
    engine::scene::Scene* menu = scenes_.GetSceneByName(SceneService::kMenu);
    if (!menu) return;
    engine::scene::GameObject* object = menu->Find("MainMenuView");
    if (!object) return;  // not open yet
    auto* view = object->GetComponent<ui::framework::MainMenuView>();
    auto& loading = project_.Resolve<ui::framework::FullScreenView>();
    // While the loading window is active it lies over the menu and the tap would land on it, so
    // the check waits for a later frame.
    if (!view || loading.GetGameObject().ActiveInHierarchy()) return;
    engine::ui::Button* button = *mode_ == PlayMode::Classic ? view->classicPlayButton : view->sandboxPlayButton;
    if (!button) return;
    // Set before the tap, so there is no second one even if the first leads nowhere.
    pressed_ = true;
    // The tap goes through the input at the button's centre, as a player's would. A button
    // spanning (100, 200) to (300, 260) is tapped at (200, 230).
    const auto at = engine::ui::RectTransform::Of(button->GetGameObject()).WorldRect().Center();
    engine::input::SyntheticInput(&input_).Tap(at);
}

}  // namespace terrarch::app
