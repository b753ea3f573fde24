// The social network SDK's start: initialization, app activation, automatic app events, and the deferred
// and direct app links, which are only logged. The desktop's SDK is local and answers every link empty.
#pragma once

#include <functional>
#include <string>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"

namespace terrarch::platform {

/// What a link request answered.
struct SocialSdkResult {
    std::string Error;
    bool Cancelled = false;
    std::string RawResult;
};

class ISocialSdk {
  public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    /// The callback gets null when there is no result at all.
    virtual void FetchDeferredAppLinkData(std::function<void(const SocialSdkResult*)> callback) = 0;
    virtual void GetAppLink(std::function<void(const SocialSdkResult*)> callback) = 0;
};

/// No social network on the desktop: initialized at once, both link requests answered with an empty result.
class LocalSocialSdk final : public ISocialSdk {
  public:
    using Contracts = engine::di::Contracts<ISocialSdk>;
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override {}
    void SetAutoLogAppEventsEnabled(bool) override {}
    void FetchDeferredAppLinkData(std::function<void(const SocialSdkResult*)> callback) override;
    void GetAppLink(std::function<void(const SocialSdkResult*)> callback) override;

  private:
    bool initialized_ = false;
};

class ICorvelService {
  public:
    virtual ~ICorvelService() = default;
};

class CorvelService final : public ICorvelService, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<ISocialSdk&>;
    using Contracts = engine::di::Contracts<ICorvelService>;
    explicit CorvelService(ISocialSdk& sdk) : sdk_(sdk) {}
    void Initialize() override;
    /// Logs what a link request answered.
    static void HandleResult(const SocialSdkResult* result);

  private:
    void OnInitComplete();
    ISocialSdk& sdk_;
};

}  // namespace terrarch::platform
