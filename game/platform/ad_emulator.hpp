// The advertisement emulator: managers that play advertisements out by timers of unscaled loop time, as
// the table's settings say. The desktop has no ad network; this is what its ad wrapper runs on.
#pragma once

#include <memory>

#include "engine/rx/reactive_command.hpp"
#include "engine/rx/subject.hpp"
#include "game/data/platform_settings.hpp"
#include "game/platform/ad_wrappers.hpp"

namespace terrarch::platform {

using data::EmulatorAdSettings;

/// Initialized (at once), no errors.
class EmulatorAdManager final : public IAdManager {
  public:
    EmulatorAdManager(IAdVideoManager& video, IAdInterstitialManager& interstitial, IAdBannerManager& banner)
        : Banner(banner), Interstitial(interstitial), Video(video) {}
    engine::rx::Observable<Unit> OnInitialized() override { return initialized_.AsObservable(); }
    engine::rx::Observable<std::string> OnError() override { return engine::rx::Never<std::string>(); }
    void Initialize() override { initialized_.Execute(); }

    IAdBannerManager& Banner;
    IAdInterstitialManager& Interstitial;
    IAdVideoManager& Video;

  private:
    engine::rx::ReactiveCommand<Unit> initialized_;
};

/// The shared play-out of the two emulated kinds: `TState` is the kind's state enumeration, whose last
/// value is the reward (the video's Complete, the interstitial's Rewarded).
template <typename TBase, typename TState>
class AEmulatorAdManager : public TBase {
  public:
    explicit AEmulatorAdManager(EmulatorAdSettings settings) : settings_(settings) {}
    engine::rx::Observable<Unit> OnInitialized() override { return initialized_.AsObservable(); }
    engine::rx::Observable<TState> OnStateChanged() override { return states_.AsObservable(); }
    /// Reports initialized on the next frame; loads nothing by itself.
    void Initialize() override;
    /// After `preloadTime`: Loaded when `isLoaded`, else Fail.
    void Preload() override;
    /// After `openTime`: Open when `isOpen`, else OpenFail; opened and `isComplete`, then the end.
    void Show() override;
    bool IsLoaded() const { return isLoaded_; }

  protected:
    /// What an advertisement that ran to its end reports after Open.
    virtual void EmitEnd() = 0;
    void Emit(TState state) { states_.OnNext(state); }

  private:
    EmulatorAdSettings settings_;
    bool isLoaded_ = false;
    engine::rx::ReactiveCommand<Unit> initialized_;
    engine::rx::Subject<TState> states_;
    engine::rx::Disposable initializing_, preloading_, showing_;
};

class EmulatorAdVideoManager final : public AEmulatorAdManager<IAdVideoManager, EAdVideoState> {
  public:
    using AEmulatorAdManager::AEmulatorAdManager;

  protected:
    /// The reward, then the close.
    void EmitEnd() override;
};

class EmulatorAdInterstitialManager final
    : public AEmulatorAdManager<IAdInterstitialManager, EAdInterstitialState> {
  public:
    using AEmulatorAdManager::AEmulatorAdManager;

  protected:
    /// The close only.
    void EmitEnd() override;
};

class EmulatorAdBannerManager final : public IAdBannerManager {};

class EmulatorManagersFactory final : public IAdManagerFactory {
  public:
    EmulatorManagersFactory(EmulatorAdSettings video, EmulatorAdSettings interstitial)
        : video_(video), interstitial_(interstitial) {}
    std::unique_ptr<IAdVideoManager> CreateVideoManager() override;
    std::unique_ptr<IAdInterstitialManager> CreateInterstitialManager() override;
    std::unique_ptr<IAdBannerManager> CreateBannerManager() override;
    std::unique_ptr<IAdManager> CreateAdManager(IAdVideoManager& videoManager,
                                                IAdInterstitialManager& interstitialManager,
                                                IAdBannerManager& bannerManager) override;

  private:
    EmulatorAdSettings video_;
    EmulatorAdSettings interstitial_;
};

}  // namespace terrarch::platform
