// Scene loads and unloads spread over frames, as a player's loading bar expects them.
#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::engine::scene {

// Before completion the callback is held until Finish invokes it. Afterwards it runs inside this
// call, and the connection returned is empty because nothing is left to disconnect.
app::Connection AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
        return {};
    }
    return completed_.Add(std::move(callback));
}

SceneManager::SceneManager(app::FrameLoop& loop, int operationFrames)
    : loop_(loop), frames_(std::max(operationFrames, kDefaultOperationFrames)) {
    hook_ = loop_.On(app::Phase::Update, [this] { Advance(); });
}

SceneManager::~SceneManager() {
    // The hook's callback captures this, so it goes before the members that Advance uses are torn
    // down.
    hook_.Dispose();
    // Cleared first, so that code run while the scenes are destroyed gets nullptr from
    // GetActiveScene and not a scene already gone.
    active_ = nullptr;
    // later scenes may refer to earlier ones' objects: undo in reverse load order
    while (!scenes_.empty()) scenes_.pop_back();
}

// Finish looks the builder up when a load completes, so replacing it while the load is in flight
// changes what that load builds.
void SceneManager::Register(std::string name, Builder builder) {
    for (auto& entry : builders_) {
        if (entry.first == name) {
            entry.second = std::move(builder);
            return;
        }
    }
    builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return std::any_of(builders_.begin(), builders_.end(), [&](const auto& e) { return e.first == name; });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name))
        throw std::invalid_argument(fmt::format("[SceneManager] Scene '{}' is not registered", name));
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({operation, name, true, mode});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name))
        throw std::invalid_argument(fmt::format("[SceneManager] Scene '{}' is not loaded", name));
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({operation, name, false, LoadSceneMode::Additive});
    return operation;
}

bool SceneManager::SetActiveScene(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) return false;
    active_ = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    out.reserve(scenes_.size());
    for (const auto& s : scenes_) out.push_back(s.get());
    return out;
}

// With frames_ at 4, an operation shows progress 0.25, 0.5 and 0.75, then finishes in its fourth
// frame.
void SceneManager::Advance() {
    if (pending_.empty()) return;
    // operations started by a completion callback first advance in the next frame
    std::vector<Pending> running;
    running.swap(pending_);
    std::vector<Pending> finished;
    for (auto& p : running) {
        ++p.operation->framesRun_;
        p.operation->progress_ = static_cast<float>(p.operation->framesRun_) / static_cast<float>(frames_);
        if (p.operation->framesRun_ >= frames_) {
            p.operation->progress_ = 1.0f;
            finished.push_back(std::move(p));
        } else {
            // Unfinished operations are back in pending_ before any Finish call, so they stay
            // ahead of those that callbacks add.
            pending_.push_back(std::move(p));
        }
    }
    for (auto& p : finished) Finish(p);
}

void SceneManager::Finish(Pending& pending) {
    if (pending.load) {
        auto it = std::find_if(builders_.begin(), builders_.end(),
                               [&](const auto& e) { return e.first == pending.name; });
        auto scene = std::make_unique<Scene>(pending.name, &loop_);
        Scene* loaded = scene.get();
        // Added before the others are unloaded, so scenes_ is not empty during a single load and
        // Unload has a scene to fall back on as the active one.
        scenes_.push_back(std::move(scene));
        if (pending.mode == LoadSceneMode::Single) {
            // Compared by pointer, so an older scene of the same name goes too. The list is needed
            // because Unload erases from scenes_, which would invalidate a loop over it.
            std::vector<Scene*> others;
            for (const auto& s : scenes_)
                if (s.get() != loaded) others.push_back(s.get());
            for (Scene* s : others) Unload(s);
            active_ = loaded;
        } else if (!active_) {
            active_ = loaded;
        }
        // the builder is copied: it may register scenes and so move the table
        Builder build = it != builders_.end() ? it->second : Builder{};
        pending.operation->done_ = true;
        if (build) build(*loaded);
    } else {
        // Looked up again by name, since an earlier unload may have taken the scene after this
        // request was accepted; the operation completes either way.
        Unload(GetSceneByName(pending.name));
        pending.operation->done_ = true;
    }
    pending.operation->completed_.Invoke();
}

void SceneManager::Unload(Scene* scene) {
    if (!scene) return;  // unloaded twice: the first unload already took it
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    // Held in a local so that the scene is destroyed on return, after scenes_ and active_ have
    // stopped referring to it.
    std::unique_ptr<Scene> gone = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

}  // namespace terrarch::engine::scene
