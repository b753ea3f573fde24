// The scene service: builds and starts the three scene-change chains and keeps the one started last.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/scene_service.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::scene {
class SceneManager;
}
namespace terrarch::platform {
class IAppReviewService;
}

namespace terrarch::app {

class LoadingProcessor;

class SceneService final : public core::ISceneService {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, platform::IAppReviewService&, engine::scene::SceneManager&>;
    using Contracts = engine::di::Contracts<core::ISceneService>;
    static constexpr const char* kSplash = "Splash";
    static constexpr const char* kMenu = "Menu";
    static constexpr const char* kGame = "Game";
    static constexpr const char* kMenuContext = "MenuContext";
    static constexpr const char* kGameContext = "GameContext";
    static constexpr int kFramesBeforeClosing = 5;

    SceneService(engine::di::SignalBus& signalBus, platform::IAppReviewService& appReviewService,
                 engine::scene::SceneManager& scenes);
    ~SceneService() override;

    core::IProgressable* LoadMenuFromSplash() override;
    core::IProgressable* LoadGameFromMenu() override;
    core::IProgressable* LoadMenuFromGame() override;
    core::IProgressable* Current() const override;

  private:
    /// A new chain whose failure closes the loading window and opens the error window; `afterError`, if
    /// any, runs at the end of the frame in which that window closed.
    LoadingProcessor& NewChain(std::function<void()> afterError = {});
    core::IProgressable* Start(LoadingProcessor& chain);
    /// Load `to` beside `from`, activate it, unload `from`, run `context`, wait, close the loading window.
    core::IProgressable* Swap(const std::string& from, const std::string& to, const std::string& context);

    engine::di::SignalBus& signalBus_;
    platform::IAppReviewService& appReviewService_;
    engine::scene::SceneManager& scenes_;
    std::vector<std::unique_ptr<LoadingProcessor>> chains_;  // the current one last; ended ones are dropped
    engine::rx::Disposable afterError_;                      // the way out of a failed change, once asked
};

}  // namespace terrarch::app
