// The world-audio gate.
#include "game/ui/platform_services/audio_engine_service.hpp"

#include "engine/di/signal_bus.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::platform_services {

// Recomputes the flag on each focus signal of the local layer, so focus moving to a window of
// another name, or to none, lifts the block without a close event.
void AudioEngineService::Initialize() {
    focus_ = signalBus_.SubscribeId<framework::SignalFocusWindow>(
        framework::EWindowLayer::Local, [this](const framework::SignalFocusWindow& signal) {
            isWorldAudioDisable_ = signal.Window != nullptr && signal.Window->Name() == kSlotMachineWindow;
        });
}

}  // namespace terrarch::ui::platform_services
