// The social SDK's start and the local SDK.
#include "game/platform/social_sdk.hpp"

#include "engine/app/log.hpp"

namespace terrarch::platform {

using engine::app::Log;

// Starts the social SDK and logs what its link requests answer. CorvelService::Initialize brings
// the SDK up, or goes straight on when it is already up; OnInitComplete then activates the app,
// turns on automatic events and asks for both links, whose answers end in HandleResult.
// LocalSocialSdk runs each callback before the call returns, so with it the whole chain finishes
// inside Initialize.
void LocalSocialSdk::Init(std::function<void()> onInitComplete) {
    // Set before the callback runs, because OnInitComplete checks IsInitialized and gives up on
    // false.
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::FetchDeferredAppLinkData(std::function<void(const SocialSdkResult*)> callback) {
    // Lives only for this call, so the callback must not keep the pointer.
    const SocialSdkResult empty;
    callback(&empty);
}

void LocalSocialSdk::GetAppLink(std::function<void(const SocialSdkResult*)> callback) {
    const SocialSdkResult empty;
    callback(&empty);
}

void CorvelService::Initialize() {
    Log::Info("[CorvelService] Initialize");
    if (sdk_.IsInitialized())
        OnInitComplete();
    else
        sdk_.Init([this] { OnInitComplete(); });
}

void CorvelService::OnInitComplete() {
    if (!sdk_.IsInitialized()) {
        Log::Info("[CorvelService] Failed to initialize the social SDK");
        return;
    }
    Log::Info("[CorvelService] OnInitComplete");
    sdk_.ActivateApp();
    sdk_.SetAutoLogAppEventsEnabled(true);
    sdk_.FetchDeferredAppLinkData([](const SocialSdkResult* result) {
        Log::Info("[CorvelService] FetchLink");
        HandleResult(result);
    });
    sdk_.GetAppLink([](const SocialSdkResult* result) {
        Log::Info("[CorvelService] AppLink");
        HandleResult(result);
    });
}

void CorvelService::HandleResult(const SocialSdkResult* result) {
    Log::Info("[CorvelService] HandleResult");
    constexpr const char* kPrefix = "[CorvelService] HandleResult lastResponce = ";
    if (!result) {
        Log::Info("{}Null Response\n, result = null", kPrefix);
        return;
    }
    std::string response;
    std::string status;
    // The first match wins: an error hides a cancellation, and a cancellation hides an empty raw
    // result.
    if (!result->Error.empty()) {
        response = "Error Response:\n" + result->Error;
        status = "Error - Check log for details";
    } else if (result->Cancelled) {
        response = "Cancelled Response:\n" + result->RawResult;
        status = "Cancelled - Check log for details";
    } else if (result->RawResult.empty()) {
        response = "Empty Response\n";
    } else {
        response = "Success Response:\n" + result->RawResult;
        status = "Success - Check log for details";
    }
    Log::Info("{}{}, status = {}", kPrefix, response, status);
}

}  // namespace terrarch::platform
