// Running scene contexts and finding them across the loaded scenes.
#include "engine/di/scene_context.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace terrarch::engine::di {

namespace {
std::vector<SceneContext*>& WokenSceneContexts() {
    // never destroyed: a scene that outlives the statics still unregisters its objects
    static auto* contexts = new std::vector<SceneContext*>();
    return *contexts;
}
}  // namespace

const std::vector<SceneContext*>& SceneContext::Woken() { return WokenSceneContexts(); }

void SceneContext::Awake() { WokenSceneContexts().push_back(this); }

// Erases by value, so the remaining contexts keep the order in which they woke, and a context that
// never woke is simply not found.
void SceneContext::OnDestroy() { std::erase(WokenSceneContexts(), this); }

SceneContext::~SceneContext() {
    if (container_) container_->Dispose();
}

const std::string& SceneContext::Name() const { return GetGameObject().Name(); }

void SceneContext::Release() {
    // Set before the early return, so a context released before it ever ran is barred too: a later
    // Start with autoRun_ set reaches Run and does nothing.
    released_ = true;
    if (!container_) return;
    container_->Dispose();
    container_.reset();
}

void SceneContext::Run() {
    if (container_ || released_) return;
    // Kept in a local until Start() returns. If an installer or the start throws, unwinding
    // destroys it while container_ is still null, so Run may be tried again. Until then HasRun()
    // is false and GetContainer() gives nullptr, even to the installers.
    std::unique_ptr<Container> container = parent_.CreateSubContainer();
    for (auto& install : installers_) install(*container);
    container->Start();
    container_ = std::move(container);
}

void SceneContext::Start() {
    if (autoRun_) Run();
}

std::vector<SceneContext*> FindSceneContexts(const scene::SceneManager& scenes) {
    std::vector<SceneContext*> found;
    for (scene::Scene* s : scenes.LoadedScenes()) {
        for (std::size_t i = 0; i < s->RootCount(); ++i) {
            for (SceneContext* c : s->GetRoot(i).GetGameObject().GetComponentsInChildren<SceneContext>(true))
                found.push_back(c);
        }
    }
    return found;
}

}  // namespace terrarch::engine::di
