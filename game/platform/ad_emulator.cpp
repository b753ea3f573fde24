// The emulated advertisements.
#include "game/platform/ad_emulator.hpp"

#include "engine/rx/frame_streams.hpp"

namespace terrarch::platform {

namespace rx = engine::rx;

namespace {

// Upper bound, inclusive, of the times that After treats as no wait.
constexpr float kNextFrameTime = 0.0001f;

/// Runs `action` after `seconds` of unscaled loop time, or on the next frame for a time of about 0.
template <typename F>
rx::Disposable After(float seconds, F action) {
    // A time of 0, a negative one and 0.0001 itself all land here, while 0.5 goes to the timer.
    // Either way the action runs after the calling method has returned.
    if (seconds <= kNextFrameTime) return rx::NextFrame().Subscribe([action] { action(); });
    return rx::Timer(seconds, rx::TimeKind::Unscaled).Subscribe([action] { action(); });
}

}  // namespace

template <typename TBase, typename TState>
void AEmulatorAdManager<TBase, TState>::Initialize() {
    initializing_ = rx::NextFrame().Subscribe([this] { initialized_.Execute(); });
}

template <typename TBase, typename TState>
void AEmulatorAdManager<TBase, TState>::Preload() {
    preloading_ = After(settings_.preloadTime, [this] {
        // The flag is set before Emit because subscribers run inside it and may ask IsLoaded. A
        // Fail leaves the flag as it was.
        if (settings_.isLoaded) {
            isLoaded_ = true;
            Emit(TState::Loaded);
        } else {
            Emit(TState::Fail);
        }
    });
}

template <typename TBase, typename TState>
void AEmulatorAdManager<TBase, TState>::Show() {
    showing_ = After(settings_.openTime, [this] {
        // Cleared for both outcomes, so the next advertisement needs its own Preload. A video with
        // isOpen and isComplete set reports Open, Complete and Close within this one callback.
        isLoaded_ = false;
        Emit(settings_.isOpen ? TState::Open : TState::OpenFail);
        // opened but not run to its end: it stays open, and the ad service's limit ends the wait
        if (settings_.isOpen && settings_.isComplete) EmitEnd();
    });
}

// The template bodies live in this source file, so a further kind needs its own instantiation here
// to link.
template class AEmulatorAdManager<IAdVideoManager, EAdVideoState>;
template class AEmulatorAdManager<IAdInterstitialManager, EAdInterstitialState>;

// Complete must come first: on Close the wrapper lets its caller go, and a later reward would
// reach nobody.
void EmulatorAdVideoManager::EmitEnd() {
    Emit(EAdVideoState::Complete);
    Emit(EAdVideoState::Close);
}

void EmulatorAdInterstitialManager::EmitEnd() {
    Emit(EAdInterstitialState::Close);
}

std::unique_ptr<IAdVideoManager> EmulatorManagersFactory::CreateVideoManager() {
    return std::make_unique<EmulatorAdVideoManager>(video_);
}

std::unique_ptr<IAdInterstitialManager> EmulatorManagersFactory::CreateInterstitialManager() {
    return std::make_unique<EmulatorAdInterstitialManager>(interstitial_);
}

std::unique_ptr<IAdBannerManager> EmulatorManagersFactory::CreateBannerManager() {
    return std::make_unique<EmulatorAdBannerManager>();
}

// The result holds only references, so the three managers must outlive it.
std::unique_ptr<IAdManager> EmulatorManagersFactory::CreateAdManager(
    IAdVideoManager& videoManager, IAdInterstitialManager& interstitialManager,
    IAdBannerManager& bannerManager) {
    return std::make_unique<EmulatorAdManager>(videoManager, interstitialManager, bannerManager);
}

}  // namespace terrarch::platform
