// The ad service: checks the connection, covers the game with the waiting window while the video wrapper
// loads and shows, grants the reward, and turns a failure or a wait past the limit into the error window.
#pragma once

#include <cstdint>
#include <string>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/platform/ad_service.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::core {
class INetworkService;
}
namespace terrarch::platform {
class IAdWrapper;
}

namespace terrarch::ui::platform_services {

class AdService final : public platform::IAdService, public engine::di::IInitializable {
  public:
    /// Seconds of unscaled loop time a video may take before the wait ends: the game's own running time,
    /// so a video already showing in another program is not cut short by a stalled game.
    static constexpr double kWaitLimitSeconds = 7.0;
    using Inject = engine::di::Inject<platform::IAdWrapper&, core::INetworkService&, engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<platform::IAdService>;
    AdService(platform::IAdWrapper& adWrapper, core::INetworkService& networkService,
              engine::di::SignalBus& signalBus);

    /// Initializes the ad wrapper; the network's errors are logged.
    void Initialize() override;
    void ShowVideo(const core::AdPlace& place, std::function<void()> onComplete) override;

  private:
    void CloseWaiting();
    void OpenError();

    platform::IAdWrapper& adWrapper_;
    core::INetworkService& networkService_;
    engine::di::SignalBus& signalBus_;
    engine::rx::Disposable timer_;
    engine::rx::Disposable advertisement_;
    std::uint64_t request_ = 0;  // the pending request's number, 0 when none is pending
    std::uint64_t requests_ = 0;
};

}  // namespace terrarch::ui::platform_services
