// The harness's stage.
#include "game/scenarios/harness/stage.hpp"

#include <stdexcept>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"

namespace terrarch::scenarios::harness {

namespace {
// Keeps a pointer to the stage in use and answers questions about scenes and clocks from it.
// Scenes builds its list afresh on each call, and Find and Roots walk that list. A stage must be
// set before Current is called and needs a loop before its clocks are read, while the scene
// queries do without either scene source. The pointer does not own the stage.
Stage* gStage = nullptr;
}

Stage& Stage::Current() {
    if (!gStage) throw std::logic_error("[Stage] no scenario stage is set");
    return *gStage;
}
void Stage::Set(Stage* stage) {
    gStage = stage;
}
bool Stage::IsSet() {
    return gStage != nullptr;
}

engine::app::FrameLoop& Stage::Loop() const {
    if (!loop) throw std::logic_error("[Stage] the stage has no frame loop");
    return *loop;
}

std::vector<engine::scene::Scene*> Stage::Scenes() const {
    std::vector<engine::scene::Scene*> out;
    // Both the function and the manager it returns may be null; the list then starts empty.
    if (auto* manager = scenes ? scenes() : nullptr) out = manager->LoadedScenes();
    if (extra)
        for (auto* s : extra())
            out.push_back(s);
    return out;
}

std::string_view Stage::ActiveSceneName() const {
    auto* manager = scenes ? scenes() : nullptr;
    auto* active = manager ? manager->GetActiveScene() : nullptr;
    return active ? std::string_view(active->Name()) : std::string_view();
}

engine::scene::GameObject* Stage::Find(std::string_view name) const {
    // The first match wins, so loaded scenes go before the extra ones.
    for (auto* scene : Scenes())
        if (auto* o = scene->Find(name)) return o;
    return nullptr;
}

std::vector<engine::scene::GameObject*> Stage::Roots() const {
    std::vector<engine::scene::GameObject*> out;
    for (auto* scene : Scenes())
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            out.push_back(&scene->GetRoot(i).GetGameObject());
    return out;
}

float Stage::RealTime() const {
    return Loop().GetClock().UnscaledTime();
}
float Stage::RealDeltaTime() const {
    return Loop().GetClock().UnscaledDeltaTime();
}

}  // namespace terrarch::scenarios::harness
