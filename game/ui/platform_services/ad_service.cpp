// The ad service.
#include "game/ui/platform_services/ad_service.hpp"

#include "engine/app/log.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/platform/ad_wrappers.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/shell/main_menu.hpp"

namespace terrarch::ui::platform_services {

namespace rx = engine::rx;
using engine::app::Log;
using framework::EWindowLayer;

namespace {
// Carries a video request from the connection check through the waiting window to one of three
// ends: completion, failure or the time limit. Each end clears the pending request and closes the
// waiting window, and failure and the limit open the error window as well. The caller's reward
// runs when the stream delivers its value, before the completion that closes the wait. Only one
// request can be pending; the texts are built once, on first use.
const std::string& ErrorTitle() {
    static const std::string title = platform::StringUtils::ToLocalizationPattern({"text.error"});
    return title;
}
const std::string& ErrorMessage() {
    static const std::string message = platform::StringUtils::ToLocalizationPattern({"error.message.no_ads"});
    return message;
}
}  // namespace

AdService::AdService(platform::IAdWrapper& adWrapper, core::INetworkService& networkService,
                     engine::di::SignalBus& signalBus)
    : adWrapper_(adWrapper), networkService_(networkService), signalBus_(signalBus) {}

void AdService::Initialize() {
    // the wrapper outlives this scene: its callback must not reach this service
    adWrapper_.Initialize([](const std::string& error) { Log::Error("[AdService] {}", error); });
}

void AdService::CloseWaiting() {
    framework::BackWindow(signalBus_, EWindowLayer::Local);
}

void AdService::OpenError() {
    signalBus_.Fire(core::SignalOpenErrorWindow{ErrorTitle(), ErrorMessage(), nullptr});
}

void AdService::ShowVideo(const core::AdPlace& place, std::function<void()> onComplete) {
    if (!networkService_.IsInternetReachable()) {
        framework::OpenWindow<framework::RequiredInternetWindow>(signalBus_, EWindowLayer::Local);
        return;
    }
    // The refused request's onComplete is dropped without being called.
    if (request_ != 0) {
        Log::Info("[AdService] A video is still on its way: the request for {} is ignored", place.Value);
        return;
    }
    // Counting starts at 1, which keeps 0 free for "none pending". The local copy shows at the end
    // whether this request is still the current one: a stream that ended inside Subscribe has
    // already set request_ back to 0.
    const std::uint64_t request = request_ = ++requests_;
    signalBus_.Fire(
        core::SignalOpenWaitingWindow{platform::StringUtils::ToLocalizationPattern({"text.wait"})});
    // Started before the video, so that a stream ending at once finds a timer to dispose of.
    timer_ = rx::Timer(kWaitLimitSeconds, rx::TimeKind::Unscaled).Subscribe([this] {
        // The timer is running its own callback here, so its handle is released instead of
        // disposed.
        timer_.Release();
        request_ = 0;
        // releases the wrapper's caller: a reward that comes later is not granted
        advertisement_.Dispose();
        CloseWaiting();
        OpenError();
    });
    // Copied because the callback can run after ShowVideo has returned and place is gone.
    const std::string placement(place.Value);
    rx::Disposable subscription = adWrapper_.Video().PreloadAndShowVideo().Subscribe(
        [onComplete = std::move(onComplete), placement] {
            if (onComplete) onComplete();
            platform::Analytics::Event("ad.impression.vast", placement);
        },
        [this](std::exception_ptr) {
            timer_.Dispose();
            advertisement_.Release();
            request_ = 0;
            CloseWaiting();
            OpenError();
        },
        [this] {
            timer_.Dispose();
            advertisement_.Release();
            request_ = 0;
            CloseWaiting();
        });
    // a video that ended within the call leaves nothing pending
    if (request_ == request)
        advertisement_ = std::move(subscription);
    else
        subscription.Release();
}

}  // namespace terrarch::ui::platform_services
