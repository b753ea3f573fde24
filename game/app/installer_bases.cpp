// Installers that bind by build type and store, and the store rules.
#include "game/app/installer_bases.hpp"

#include <array>
#include <utility>

namespace terrarch::app {

namespace {
using core::EStoreType;
// Decides what gets bound from the build's type and store. The InstallBindings overrides act as
// gates: they read BuildSetting and pass the container on to virtual hooks, while the free
// functions answer store questions by flags or by exact match. Naming and the consent check share
// this table, so a store added here becomes both printable and accepted.
constexpr std::array<std::pair<EStoreType, const char*>, 6> kStores{{{EStoreType::Editor, "Editor"},
                                                                     {EStoreType::GooglePlay, "GooglePlay"},
                                                                     {EStoreType::AppStore, "AppStore"},
                                                                     {EStoreType::Amazon, "Amazon"},
                                                                     {EStoreType::Huawei, "Huawei"},
                                                                     {EStoreType::Samsung, "Samsung"}}};
}  // namespace

std::string StoreName(EStoreType store) {
    for (const auto& [value, name] : kStores)
        if (value == store) return name;
    return std::to_string(static_cast<std::int32_t>(store));
}

bool StoreIncludes(EStoreType served, EStoreType buildStore) {
    // Argument order matters: an installer serving GooglePlay and Amazon covers an Amazon build,
    // but one serving Amazon alone does not cover a build flagged with both.
    return core::HasFlags(served, buildStore);
}

void ABuildTargetInstaller::InstallBindings(engine::di::Container& container) {
    // Common bindings go in first, so the release or debug hook runs with them already in the
    // container.
    BindCommon(container);
    if (BuildSetting.BuildType() == core::EBuildType::Release)
        BindRelease(container);
    else
        BindDebug(container);
}

void AStoreBasedInstaller::InstallBindings(engine::di::Container& container) {
    if (!StoreIncludes(storeType_, BuildSetting.StoreType())) return;
    // The qualified call picks the base version; an unqualified one would dispatch back to this
    // override and recurse without end.
    ABuildTargetInstaller::InstallBindings(container);
}

void ADebugMonoInstaller::InstallBindings(engine::di::Container& container) {
    if (BuildSetting.BuildType() != core::EBuildType::Release) InstallDebugBindings(container);
}

EAppReviewWrapper ChooseAppReviewWrapper(bool isEditor, EStoreType store, std::int32_t androidLevel) {
    if (isEditor) return EAppReviewWrapper::Empty;
    switch (store) {
        case EStoreType::GooglePlay:
            // Level 20 gives GoogleSdkLess21, level 21 already GoogleSdkGEqual21; the other stores
            // ignore the level.
            return androidLevel < 21 ? EAppReviewWrapper::GoogleSdkLess21 : EAppReviewWrapper::GoogleSdkGEqual21;
        case EStoreType::Amazon:
            return EAppReviewWrapper::Amazon;
        case EStoreType::Huawei:
            return EAppReviewWrapper::Huawei;
        case EStoreType::Samsung:
            return EAppReviewWrapper::Samsung;
        // AppStore lands here as well.
        default:
            return EAppReviewWrapper::Empty;
    }
}

// The result refers into the caller's entries and is valid only as long as they are; of two
// entries for one store the earlier wins.
const StoreMetrics& FindStoreMetrics(std::span<const StoreMetrics> entries, EStoreType store) {
    for (const StoreMetrics& entry : entries)
        if (entry.storeType == store) return entry;
    throw std::runtime_error(fmt::format("[{}] No analytic for store {}", "AnalyticsSdkInstaller", StoreName(store)));
}

void CheckConsentStore(EStoreType store) {
    for (const auto& [value, name] : kStores)
        if (value == store) return;
    throw std::out_of_range(
        fmt::format("[ConsentDialogInstaller] store {} is not one store", static_cast<std::int32_t>(store)));
}

}  // namespace terrarch::app
