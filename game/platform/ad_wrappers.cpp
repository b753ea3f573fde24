// The preloaded advertisement wrappers and the wrapper over a network.
#include "game/platform/ad_wrappers.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/rx/frame_streams.hpp"

namespace terrarch::platform {

namespace rx = engine::rx;
using engine::app::Log;

// The flag is cleared before the action runs, so a request made during the action is kept and a
// second call without a new request does nothing.
void DelayedAction::InvokeIfWait() {
    if (!std::exchange(waiting_, false)) return;
    action_();
}

// The delayed action captures this, so the wrapper must stay at one address.
APreloadedAdWrapper::APreloadedAdWrapper(std::string className, IAdManagerBase* manager)
    : className_(std::move(className)), adManager_(manager), adPreloadDelayed_([this] { Preload(); }) {}

// Without a manager nothing is subscribed and isInitialized_ stays false, so a later Preload is
// only parked. Both subscriptions come before the manager's Initialize, which may report at once.
void APreloadedAdWrapper::Initialize() {
    if (!adManager_) return;
    stateChangeDisposable_ = SubscribeOnStateChange([this](int state) { OnState(state); });
    initializedDisposable_ = adManager_->OnInitialized().Subscribe([this] {
        // Set before the parked request runs, since Preload tests it and would park itself again.
        isInitialized_ = true;
        adPreloadDelayed_.InvokeIfWait();
    });
    adManager_->Initialize();
    Log::Info("[AdVideoWrapper] Initialize");
}

// A waiting caller is dropped with neither an error nor a completion.
void APreloadedAdWrapper::Dispose() {
    callbackEvent_.reset();
    stateChangeDisposable_.Dispose();
}

// With nothing loaded, subscribing starts the load, and the Loaded state then shows the
// advertisement because a caller is waiting. If a load is already running, Preload returns early
// and that load serves this caller.
rx::Observable<Unit> APreloadedAdWrapper::PreloadAndShow() {
    if (callbackEvent_) return rx::Empty<Unit>();
    if (isLoaded_) return Show();
    Log::Info("[{}] Preload and show", className_);
    return CallbackEvent([this] { Preload(); });
}

void APreloadedAdWrapper::Preload() {
    if (!isInitialized_) {
        adPreloadDelayed_.Wait();
        return;
    }
    if (isWaitPreload_) return;
    Log::Info("[{}] Preload", className_);
    // A retry still counting down is dropped, as this load replaces it.
    waitPreloadAfterFailDisposable_.Dispose();
    // Set before the call: a manager that reports Loaded or Fail synchronously clears the flag,
    // and setting it afterwards would block all later loads.
    isWaitPreload_ = true;
    adManager_->Preload();
}

// Starts no load: when nothing is loaded or another caller waits, the result completes without a
// value.
rx::Observable<Unit> APreloadedAdWrapper::Show() {
    if (!isLoaded_ || callbackEvent_) return rx::Empty<Unit>();
    Log::Info("[{}] Showed", className_);
    return CallbackEvent([this] { InternalShow(); });
}

rx::Observable<Unit> APreloadedAdWrapper::CallbackEvent(std::function<void()> action) {
    if (callbackEvent_)
        throw std::logic_error(fmt::format("[{}] Previous callback event not disposed", className_));
    // Nothing runs until someone subscribes. The observer is stored before the action because the
    // action may lead straight to a state that has to reach it.
    return rx::Create<Unit>([this, action = std::move(action)](const rx::ObserverPtr<Unit>& observer) {
        callbackEvent_ = observer;
        action();
        // Used only to compare identity, so it neither keeps the observer alive nor is
        // dereferenced.
        const rx::IObserver<Unit>* caller = observer.get();
        return rx::Disposable([this, caller] {
            // only this caller's slot: a later caller may hold it by now
            if (callbackEvent_.get() == caller) callbackEvent_.reset();
        });
    });
}

void APreloadedAdWrapper::InternalShow() {
    adManager_->Show();
    Log::Info("[{}] InternalShow", className_);
}

// The slot is emptied before OnError, so a caller may ask again from its error handler. With no
// caller waiting it does nothing.
void APreloadedAdWrapper::FailCaller(const char* what) {
    if (auto caller = std::exchange(callbackEvent_, nullptr))
        caller->OnError(
            std::make_exception_ptr(std::runtime_error(fmt::format("[{}] {}", className_, what))));
}

void APreloadedAdWrapper::ScheduleRetry() {
    // Two to the power of the attempt: 1, 2, 4, then 8 seconds for attempts 0 to 3. A Loaded state
    // starts the count over.
    const double delay = std::ldexp(1.0, retryAttempt_);
    ++retryAttempt_;
    // unscaled: a paused game still retries
    waitPreloadAfterFailDisposable_ = rx::Timer(delay, rx::TimeKind::Unscaled).Subscribe([this] {
        // Preload disposes this handle, so it is let go first to keep the running callback from
        // disposing its own timer.
        waitPreloadAfterFailDisposable_.Release();
        Preload();
    });
}

// Both kinds arrive as plain numbers read as EAdVideoState, so the interstitial enumeration must
// keep the same numbering. A value such as -1 or 7 throws.
void APreloadedAdWrapper::OnState(int state) {
    Log::Info("[{}] State {}", className_, state);
    if (state < 0 || state > 6)
        throw std::out_of_range(fmt::format("[{}] state {} is no state", className_, state));
    switch (static_cast<EAdVideoState>(state)) {
        case EAdVideoState::None:
        case EAdVideoState::Open:
            break;
        case EAdVideoState::Fail:
            // Both flags drop before the caller hears of the failure, so a new request from its
            // handler can start a load at once.
            isLoaded_ = false;
            isWaitPreload_ = false;
            FailCaller("Fail load");
            ScheduleRetry();
            Log::Info("[{}] Fail load", className_);
            break;
        case EAdVideoState::Loaded:
            isLoaded_ = true;
            isWaitPreload_ = false;
            retryAttempt_ = 0;
            // A caller here came through PreloadAndShow and is served now; otherwise the
            // advertisement is kept for a later Show.
            if (callbackEvent_) {
                InternalShow();
                Log::Info("[{}] Loaded with show", className_);
            } else {
                Log::Info("[{}] Loaded without show", className_);
            }
            break;
        case EAdVideoState::OpenFail:
            FailCaller("Open fail");
            isLoaded_ = false;
            // Loads again immediately; the growing delay applies only to failed loads.
            Preload();
            break;
        case EAdVideoState::Close:
            // Cleared before OnCompleted, so a handler that asks again loads a new advertisement
            // instead of showing the spent one. A close without an earlier Complete ends the
            // caller with no value.
            isLoaded_ = false;
            if (auto caller = std::exchange(callbackEvent_, nullptr)) caller->OnCompleted();
            Preload();
            break;
        case EAdVideoState::Complete:
            // The local copy keeps the observer alive if its handler unsubscribes, which empties
            // the slot. Otherwise the slot stays filled for Close to complete.
            if (auto caller = callbackEvent_) caller->OnNext(Unit{});
            break;
    }
}

AdVideoWrapper::AdVideoWrapper(IAdVideoManager* manager)
    : APreloadedAdWrapper("AdVideoWrapper", manager), manager_(manager) {}

// Called from the base's Initialize, not its constructor, where this override could not be reached
// yet.
rx::Disposable AdVideoWrapper::SubscribeOnStateChange(std::function<void(int)> onStateChanged) {
    return manager_->OnStateChanged().Subscribe(
        [f = std::move(onStateChanged)](EAdVideoState state) { f(static_cast<int>(state)); });
}

AdInterstitialWrapper::AdInterstitialWrapper(IAdInterstitialManager* manager)
    : APreloadedAdWrapper("AdInterstitialWrapper", manager), manager_(manager) {}

rx::Disposable AdInterstitialWrapper::SubscribeOnStateChange(std::function<void(int)> onStateChanged) {
    return manager_->OnStateChanged().Subscribe(
        [f = std::move(onStateChanged)](EAdInterstitialState state) { f(static_cast<int>(state)); });
}

// The wrappers take their pointers from the members, not the moved-from parameters, so the
// managers must be declared before the wrappers in the class.
AdWrapper::AdWrapper(std::unique_ptr<IAdVideoManager> video,
                     std::unique_ptr<IAdInterstitialManager> interstitial,
                     std::unique_ptr<IAdBannerManager> banner, std::unique_ptr<IAdManager> adManager)
    : videoManager_(std::move(video)),
      interstitialManager_(std::move(interstitial)),
      bannerManager_(std::move(banner)),
      adManager_(std::move(adManager)),
      videoWrapper_(videoManager_.get()),
      interstitialWrapper_(interstitialManager_.get()),
      bannerWrapper_(bannerManager_.get()) {}

AdWrapper::~AdWrapper() {
    Dispose();
}

void AdWrapper::Initialize(std::function<void(const std::string&)> onError) {
    errorDisposable_ =
        adManager_->OnError().Subscribe([onError = std::move(onError)](const std::string& error) {
            Log::Error("[AdWrapper] {}", error);
            if (onError) onError(error);
        });
    // The wrappers start only once the network reports ready. Subscribing comes before Initialize
    // because the emulated manager reports inside that call.
    initializedDisposable_ = adManager_->OnInitialized().Subscribe([this] {
        interstitialWrapper_.Initialize();
        videoWrapper_.Initialize();
    });
    adManager_->Initialize();
}

void AdWrapper::Dispose() {
    interstitialWrapper_.Dispose();
    videoWrapper_.Dispose();
}

std::unique_ptr<IAdWrapper> AdWrapperFactory::Create(IAdManagerFactory& factory) {
    auto video = factory.CreateVideoManager();
    auto interstitial = factory.CreateInterstitialManager();
    auto banner = factory.CreateBannerManager();
    // The first three managers must not be null here. The references stay valid after the moves
    // below, which pass on ownership without relocating the objects.
    auto adManager = factory.CreateAdManager(*video, *interstitial, *banner);
    return std::make_unique<AdWrapper>(std::move(video), std::move(interstitial), std::move(banner),
                                       std::move(adManager));
}

}  // namespace terrarch::platform
