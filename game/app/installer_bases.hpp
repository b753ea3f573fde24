// Installers that bind by build type and store, and the store rules the platform installers follow.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/di/inject.hpp"
#include "engine/di/installer.hpp"
#include "game/core/platform_shims.hpp"

namespace terrarch::app {

/// "Editor", "GooglePlay", ... for one store; the flag number for a combination or zero.
std::string StoreName(core::EStoreType store);

/// Whether the installer flags `served` contain every flag of the build's store.
bool StoreIncludes(core::EStoreType served, core::EStoreType buildStore);

/// BindCommon, then BindRelease in a Release build and BindDebug in any other.
class ABuildTargetInstaller : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&>;
    explicit ABuildTargetInstaller(const core::IBuildSetting& buildSetting) : BuildSetting(buildSetting) {}
    void InstallBindings(engine::di::Container& container) override;

  protected:
    virtual void BindCommon(engine::di::Container& container) = 0;
    virtual void BindRelease(engine::di::Container& container) = 0;
    virtual void BindDebug(engine::di::Container& container) = 0;
    const core::IBuildSetting& BuildSetting;
};

/// Binds only for the stores it serves; for any other store nothing at all, the common part included.
class AStoreBasedInstaller : public ABuildTargetInstaller {
  public:
    AStoreBasedInstaller(const core::IBuildSetting& buildSetting, core::EStoreType storeType)
        : ABuildTargetInstaller(buildSetting), storeType_(storeType) {}
    void InstallBindings(engine::di::Container& container) override;
    core::EStoreType StoreType() const { return storeType_; }

  protected:
    void BindRelease(engine::di::Container&) override {}
    void BindDebug(engine::di::Container&) override {}

  private:
    core::EStoreType storeType_;
};

/// Binds its debug services in every build but a Release one.
class ADebugMonoInstaller : public engine::di::Installer {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&>;
    explicit ADebugMonoInstaller(const core::IBuildSetting& buildSetting) : BuildSetting(buildSetting) {}
    void InstallBindings(engine::di::Container& container) override;

  protected:
    virtual void InstallDebugBindings(engine::di::Container& container) = 0;
    const core::IBuildSetting& BuildSetting;
};
/// The asset form of the debug installer: the same rule.
using ADebugScriptableInstaller = ADebugMonoInstaller;

/// The store review wrappers, one per store family.
enum class EAppReviewWrapper : std::int32_t {
    Empty,
    GoogleSdkLess21,
    GoogleSdkGEqual21,
    Amazon,
    Huawei,
    Samsung,
};

/// The review wrapper of a build: the first case that applies, the store compared for equality (a
/// combination of stores gets the empty wrapper).
EAppReviewWrapper ChooseAppReviewWrapper(bool isEditor, core::EStoreType store, std::int32_t androidLevel);

/// One store's analytics entry, as the analytics installer holds them.
struct StoreMetrics {
    core::EStoreType storeType;
    std::string sdkTemplate;  // the name of the SDK's template object
};

/// The first entry whose store equals `store`; throws std::runtime_error "[AnalyticsSdkInstaller] No
/// analytic for store X" when there is none.
const StoreMetrics& FindStoreMetrics(std::span<const StoreMetrics> entries, core::EStoreType store);

/// The consent installer's range check: throws std::out_of_range unless `store` is exactly one store.
void CheckConsentStore(core::EStoreType store);

}  // namespace terrarch::app
