// The three scene-change chains, step for step, and what happens when one of their steps fails.
#include "game/app/scene_service.hpp"

#include <algorithm>

#include "engine/app/log.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/app/loading_processes.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/shell/loading_window.hpp"

namespace terrarch::app {

using ui::framework::EWindowLayer;
using ui::framework::LoadingWindow;

// Runs each scene change as a chain of steps held by a LoadingProcessor. A load call gets a chain
// from NewChain, appends the steps in the order they must run, and Start sets it going and returns
// it as the progress to watch. The service owns the chains and drops ended ones when the next is
// made. If a step fails, the loading window is closed and the error window asked for; after a
// failed start of the game, closing that window starts a second chain back to the menu.
SceneService::SceneService(engine::di::SignalBus& signalBus, platform::IAppReviewService& appReviewService,
                           engine::scene::SceneManager& scenes)
    : signalBus_(signalBus), appReviewService_(appReviewService), scenes_(scenes) {}

// Defined here because the header only forward-declares LoadingProcessor, and destroying the
// unique_ptrs needs the complete type.
SceneService::~SceneService() = default;

// Null until the first change. Afterwards it is the latest chain, even one that has ended, until
// another is made.
core::IProgressable* SceneService::Current() const { return chains_.empty() ? nullptr : chains_.back().get(); }

// Destroys the ended chains, so a progress pointer from an earlier change must not be used once a
// new one has begun.
LoadingProcessor& SceneService::NewChain(std::function<void()> afterError) {
    // a running chain stays alive until it ends: nothing stops one
    chains_.erase(std::remove_if(chains_.begin(), chains_.end(), [](const auto& c) { return c->IsEnded(); }),
                  chains_.end());
    chains_.push_back(std::make_unique<LoadingProcessor>());
    // Refers to the chain and not to the vector's slot, so it stays valid when chains_ grows or
    // shrinks around it.
    LoadingProcessor& chain = *chains_.back();
    chain.SetFailureAction([this, afterError = std::move(afterError)](const std::exception&) {
        // the loading window must not stay up over a change that will never finish
        ui::framework::BackWindow(signalBus_, EWindowLayer::Project);
        if (!signalBus_.IsSignalDeclared<core::SignalOpenErrorWindow>()) {
            engine::app::Log::Error("[SceneService] No error window to tell the player the scene change failed");
            return;
        }
        core::SignalAction closed;
        if (afterError) {
            // not from inside the window layer that is closing the window
            closed = [this, afterError] {
                // The subscription is kept in the service, so it does not depend on the closing
                // window. The inner lambda copies afterError because the signal's action may be
                // gone by the end of the frame.
                afterError_ = engine::rx::NextFrame(engine::rx::FrameCountType::EndOfFrame)
                                  .Subscribe([afterError](const engine::rx::Unit&) { afterError(); });
            };
        }
        signalBus_.Fire(core::SignalOpenErrorWindow{
            platform::StringUtils::ToLocalizationPattern({"text.error"}),
            platform::StringUtils::ToLocalizationPattern({"message.loading.error"}), std::move(closed)});
    });
    return chain;
}

core::IProgressable* SceneService::Start(LoadingProcessor& chain) {
    chain.DoProcess();
    return &chain;
}

core::IProgressable* SceneService::LoadMenuFromSplash() {
    LoadingProcessor& chain = NewChain();
    auto request = std::make_unique<RequestReviewProcess>(appReviewService_);
    // Taken before the step is moved into the chain: the last step needs the same object. Moving
    // the unique_ptr leaves the object where it is, so the reference holds.
    RequestReviewProcess& requestStep = *request;
    // The menu is loaded and made active before the splash is unloaded, so there is a scene to
    // stand on throughout. The review is launched only after the loading window has closed.
    chain.AddProcess(OpenWindowProcess::Of<LoadingWindow>(signalBus_, EWindowLayer::Project))
        .AddProcess(std::move(request))
        .AddProcess(std::make_unique<LoadingProcess>(scenes_, kMenu, engine::scene::LoadSceneMode::Additive))
        .AddProcess(std::make_unique<SetActiveSceneProcess>(scenes_, kMenu))
        .AddProcess(std::make_unique<UnloadProcess>(scenes_, kSplash))
        .AddProcess(std::make_unique<RunContextProcess>(scenes_, kMenuContext))
        .AddProcess(std::make_unique<BackWindowProcess>(signalBus_, EWindowLayer::Project))
        .AddProcess(std::make_unique<LaunchReviewProcess>(requestStep, appReviewService_));
    return Start(chain);
}

core::IProgressable* SceneService::Swap(const std::string& from, const std::string& to, const std::string& context) {
    // a game that failed to start (a world that would not load) leaves the player at the menu, not in a
    // half-built scene whose buttons do nothing
    std::function<void()> afterError;
    // Only a change towards the game gets a way out. A failed return to the menu has none, so
    // failures cannot send the player round in a loop.
    if (to == kGame) afterError = [this] { LoadMenuFromGame(); };
    LoadingProcessor& chain = NewChain(std::move(afterError));
    // The loading window stays up for kFramesBeforeClosing, 5 frames, after the context has run.
    chain.AddProcess(OpenWindowProcess::Of<LoadingWindow>(signalBus_, EWindowLayer::Project))
        .AddProcess(std::make_unique<LoadingProcess>(scenes_, to, engine::scene::LoadSceneMode::Additive))
        .AddProcess(std::make_unique<SetActiveSceneProcess>(scenes_, to))
        .AddProcess(std::make_unique<UnloadProcess>(scenes_, from))
        .AddProcess(std::make_unique<RunContextProcess>(scenes_, context))
        .AddProcess(std::make_unique<WaitFrame>(kFramesBeforeClosing))
        .AddProcess(std::make_unique<BackWindowProcess>(signalBus_, EWindowLayer::Project));
    return Start(chain);
}

core::IProgressable* SceneService::LoadGameFromMenu() { return Swap(kMenu, kGame, kGameContext); }

core::IProgressable* SceneService::LoadMenuFromGame() { return Swap(kGame, kMenu, kMenuContext); }

}  // namespace terrarch::app
