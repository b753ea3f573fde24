// Rewarded advertisements over one ad network: the kind managers' interfaces, the preloaded wrappers that
// keep an advertisement loaded (retrying failed loads after 1, 2, 4... s) and serve one caller at a time,
// and the wrapper over all kinds. The ad service is their one caller.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"

namespace terrarch::platform {

using engine::rx::Unit;

enum class EAdVideoState : std::int32_t {
    None = 0,
    Fail = 1,
    Loaded = 2,
    OpenFail = 3,
    Open = 4,
    Close = 5,
    Complete = 6
};
enum class EAdInterstitialState : std::int32_t {
    None = 0,
    Fail = 1,
    Loaded = 2,
    OpenFail = 3,
    Open = 4,
    Close = 5,
    Rewarded = 6
};

class IAdManagerBase {
  public:
    virtual ~IAdManagerBase() = default;
    virtual engine::rx::Observable<Unit> OnInitialized() = 0;
    virtual void Initialize() = 0;
    virtual void Preload() = 0;
    virtual void Show() = 0;
};
class IAdVideoManager : public IAdManagerBase {
  public:
    virtual engine::rx::Observable<EAdVideoState> OnStateChanged() = 0;
};
class IAdInterstitialManager : public IAdManagerBase {
  public:
    virtual engine::rx::Observable<EAdInterstitialState> OnStateChanged() = 0;
};
class IAdBannerManager {
  public:
    virtual ~IAdBannerManager() = default;
};

/// The network as a whole.
class IAdManager {
  public:
    virtual ~IAdManager() = default;
    virtual engine::rx::Observable<Unit> OnInitialized() = 0;
    virtual engine::rx::Observable<std::string> OnError() = 0;
    virtual void Initialize() = 0;
};

class IAdManagerFactory {
  public:
    virtual ~IAdManagerFactory() = default;
    virtual std::unique_ptr<IAdVideoManager> CreateVideoManager() = 0;
    virtual std::unique_ptr<IAdInterstitialManager> CreateInterstitialManager() = 0;
    virtual std::unique_ptr<IAdBannerManager> CreateBannerManager() = 0;
    /// The managers outlive the one made over them.
    virtual std::unique_ptr<IAdManager> CreateAdManager(IAdVideoManager& videoManager,
                                                        IAdInterstitialManager& interstitialManager,
                                                        IAdBannerManager& bannerManager) = 0;
};

/// One action run at most once for each `Wait`.
class DelayedAction {
  public:
    explicit DelayedAction(std::function<void()> action) : action_(std::move(action)) {}
    void Wait() { waiting_ = true; }
    void InvokeIfWait();

  private:
    std::function<void()> action_;
    bool waiting_ = false;
};

/// Keeps one advertisement of its kind loaded and serves one caller at a time. Main thread only.
class APreloadedAdWrapper {
  public:
    virtual ~APreloadedAdWrapper() = default;
    APreloadedAdWrapper(const APreloadedAdWrapper&) = delete;
    APreloadedAdWrapper& operator=(const APreloadedAdWrapper&) = delete;

    bool IsLoaded() const { return isLoaded_; }
    /// Hears the manager's states (one subscription however often it is called) and initializes it.
    virtual void Initialize();
    /// Forgets the pending caller without telling it and stops hearing the states.
    virtual void Dispose();
    /// One showing: a Unit when the advertisement rewards, completion when it closes, an error when it
    /// fails to load or open. With a caller already pending, completes at once.
    virtual engine::rx::Observable<Unit> PreloadAndShow();
    /// Asks the manager for a load, unless one of ours is under way; before the manager is initialized,
    /// once it is.
    virtual void Preload();
    /// Shows the loaded advertisement; completes at once when none is loaded or a caller is pending.
    virtual engine::rx::Observable<Unit> Show();

  protected:
    APreloadedAdWrapper(std::string className, IAdManagerBase* manager);
    virtual engine::rx::Disposable SubscribeOnStateChange(std::function<void(int)> onStateChanged) = 0;
    /// The manager's state as a number; outside 0..6 throws std::out_of_range.
    void OnState(int state);

  private:
    engine::rx::Observable<Unit> CallbackEvent(std::function<void()> action);
    void InternalShow();
    void FailCaller(const char* what);
    void ScheduleRetry();

    std::string className_;
    IAdManagerBase* adManager_;
    DelayedAction adPreloadDelayed_;
    engine::rx::ObserverPtr<Unit> callbackEvent_;
    bool isWaitPreload_ = false;
    bool isInitialized_ = false;
    int retryAttempt_ = 0;
    bool isLoaded_ = false;
    engine::rx::Disposable stateChangeDisposable_;
    engine::rx::Disposable initializedDisposable_;
    engine::rx::Disposable waitPreloadAfterFailDisposable_;
};

class IAdVideoWrapper {
  public:
    virtual ~IAdVideoWrapper() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual engine::rx::Observable<Unit> PreloadAndShowVideo() = 0;
};
class IAdInterstitialWrapper {
  public:
    virtual ~IAdInterstitialWrapper() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class AdVideoWrapper final : public APreloadedAdWrapper, public IAdVideoWrapper {
  public:
    explicit AdVideoWrapper(IAdVideoManager* manager);
    void Initialize() override { APreloadedAdWrapper::Initialize(); }
    void Dispose() override { APreloadedAdWrapper::Dispose(); }
    engine::rx::Observable<Unit> PreloadAndShowVideo() override { return PreloadAndShow(); }

  protected:
    engine::rx::Disposable SubscribeOnStateChange(std::function<void(int)> onStateChanged) override;

  private:
    IAdVideoManager* manager_;
};

/// Loaded like the video, but no caller shows it.
class AdInterstitialWrapper final : public APreloadedAdWrapper, public IAdInterstitialWrapper {
  public:
    explicit AdInterstitialWrapper(IAdInterstitialManager* manager);
    void Initialize() override { APreloadedAdWrapper::Initialize(); }
    void Dispose() override { APreloadedAdWrapper::Dispose(); }

  protected:
    engine::rx::Disposable SubscribeOnStateChange(std::function<void(int)> onStateChanged) override;

  private:
    IAdInterstitialManager* manager_;
};

/// Holds the banner manager; no banner is shown.
class AdBannerWrapper final {
  public:
    explicit AdBannerWrapper(IAdBannerManager* manager) : manager_(manager) {}

  private:
    [[maybe_unused]] IAdBannerManager* manager_;
};

class IAdWrapper {
  public:
    virtual ~IAdWrapper() = default;
    virtual IAdVideoWrapper& Video() = 0;
    /// Hears the network's errors (logged, then passed on) and, once it is initialized, initializes the
    /// interstitial and then the video wrapper.
    virtual void Initialize(std::function<void(const std::string&)> onError) = 0;
};

/// Owns the managers of one network and the wrappers over them.
class AdWrapper final : public IAdWrapper {
  public:
    AdWrapper(std::unique_ptr<IAdVideoManager> video, std::unique_ptr<IAdInterstitialManager> interstitial,
              std::unique_ptr<IAdBannerManager> banner, std::unique_ptr<IAdManager> adManager);
    ~AdWrapper() override;
    IAdVideoWrapper& Video() override { return videoWrapper_; }
    void Initialize(std::function<void(const std::string&)> onError) override;
    /// The interstitial wrapper, then the video wrapper.
    void Dispose();

  private:
    std::unique_ptr<IAdVideoManager> videoManager_;
    std::unique_ptr<IAdInterstitialManager> interstitialManager_;
    std::unique_ptr<IAdBannerManager> bannerManager_;
    std::unique_ptr<IAdManager> adManager_;
    AdVideoWrapper videoWrapper_;
    AdInterstitialWrapper interstitialWrapper_;
    AdBannerWrapper bannerWrapper_;
    engine::rx::Disposable errorDisposable_;
    engine::rx::Disposable initializedDisposable_;
};

class AdWrapperFactory {
  public:
    /// Makes the video, interstitial and banner managers, the network's manager over them, and the wrapper.
    static std::unique_ptr<IAdWrapper> Create(IAdManagerFactory& factory);
};

}  // namespace terrarch::platform
