// The world-audio gate: while the slot machine's window has the focus of the local layer, new world sounds
// are refused.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/platform/audio_service.hpp"

namespace terrarch::engine::di {
class SignalBus;
}

namespace terrarch::ui::platform_services {

class AudioEngineService final : public platform::IAudioEngineService,
                                 public engine::di::IInitializable,
                                 public engine::di::IDisposable {
  public:
    /// The window whose focus stops new world sounds.
    static constexpr const char* kSlotMachineWindow = "SlotMachine";
    using Inject = engine::di::Inject<engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<platform::IAudioEngineService>;
    explicit AudioEngineService(engine::di::SignalBus& signalBus) : signalBus_(signalBus) {}

    /// Listens to the focus of the local layer's windows.
    void Initialize() override;
    void Dispose() override { focus_.Dispose(); }
    bool IsWorldAudioDisable() const override { return isWorldAudioDisable_; }

  private:
    engine::di::SignalBus& signalBus_;
    engine::rx::Disposable focus_;
    bool isWorldAudioDisable_ = false;
};

}  // namespace terrarch::ui::platform_services
