// Platform shims: build setting, Android SDK level, network reachability, a consenting consent dialog
// and a few bit tricks.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/di/inject.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"

namespace terrarch::core {

enum class EBuildType : std::int32_t { Debug = 0, Release = 1 };

/// The store of a build, as flags: one store per build, several in the settings of store-based installers.
enum class EStoreType : std::int32_t {
    Editor = 1,
    GooglePlay = 2,
    AppStore = 4,
    Amazon = 8,
    Huawei = 16,
    Samsung = 32
};

constexpr EStoreType operator|(EStoreType a, EStoreType b) {
    return static_cast<EStoreType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// True when `set` contains every flag of `flags`.
constexpr bool HasFlags(EStoreType set, EStoreType flags) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flags)) ==
           static_cast<std::int32_t>(flags);
}

/// The build type and the store of this build; bound like a database.
class IBuildSetting {
  public:
    virtual ~IBuildSetting() = default;
    virtual EBuildType BuildType() const = 0;
    virtual EStoreType StoreType() const = 0;
};

namespace Impls {
class BuildSetting final : public IBuildSetting {
  public:
    BuildSetting(EBuildType buildType, EStoreType storeType) : buildType(buildType), storeType(storeType) {}
    EBuildType BuildType() const override { return buildType; }
    EStoreType StoreType() const override { return storeType; }

  private:
    EBuildType buildType;
    EStoreType storeType;
};
}  // namespace Impls

/// The Android SDK level, read once through the platform's bridge and cached for the process.
class AndroidUtils {
  public:
    /// Reads the static field SDK_INT of "android.os.Build$VERSION".
    using Bridge = std::function<std::int32_t()>;
    /// The cached level; the first call reads it through the bridge, whose error reaches the caller.
    static std::int32_t GetSDKInt();
    /// Installs the platform's bridge and forgets the cached level. Without one, reading fails: this
    /// platform has no Android runtime.
    static void SetBridge(Bridge bridge);
};

/// How the platform reports the network.
enum class ENetworkReachability : std::int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

/// The platform's report: a local network when any interface other than loopback is up with an address.
ENetworkReachability QueryNetworkReachability();

class INetworkService {
  public:
    virtual ~INetworkService() = default;
    virtual bool IsInternetReachable() const = 0;
};

namespace Impls {
class NetworkService final : public INetworkService {
  public:
    using Contracts = engine::di::Contracts<INetworkService>;
    NetworkService() : query_(&QueryNetworkReachability) {}
    /// With another source of the platform's report.
    explicit NetworkService(std::function<ENetworkReachability()> query) : query_(std::move(query)) {}
    /// True when reachable by carrier data or by a local network.
    bool IsInternetReachable() const override { return query_() != ENetworkReachability::NotReachable; }

  private:
    std::function<ENetworkReachability()> query_;
};
}  // namespace Impls

/// The advertising wrapper's consent dialog.
class IConsentDialogService {
  public:
    virtual ~IConsentDialogService() = default;
    /// Fires once the dialog is loaded.
    virtual engine::rx::Observable<engine::rx::Unit> LoadDialog() = 0;
    /// Fires the user's answer (true = consent).
    virtual engine::rx::Observable<bool> ShowDialog() = 0;
    virtual engine::rx::Observable<std::string> OnConsentLoadFailed() const = 0;
};

/// A consent dialog that loads and consents on the next frame's update. Its streams are hot: subscribe
/// in the frame of the call. Each call schedules one more firing; pending firings end with the service.
class DummyConsentDialogService final : public IConsentDialogService {
  public:
    using Contracts = engine::di::Contracts<IConsentDialogService>;
    engine::rx::Observable<engine::rx::Unit> LoadDialog() override;
    engine::rx::Observable<bool> ShowDialog() override;
    /// A new stream that never fires.
    engine::rx::Observable<std::string> OnConsentLoadFailed() const override;

  private:
    engine::rx::ReactiveCommand<> _loadedCommand;
    engine::rx::ReactiveCommand<bool> _confirmedCommand;
    engine::rx::CompositeDisposable _pending;
};

struct BitUtils {
    /// The de Bruijn bit-position table for the multiplier 0x077CB531.
    static constexpr std::array<std::int32_t, 32> MultiplyDeBruijnBitPosition2 = {
        0,  1,  28, 2,  29, 14, 24, 3, 30, 22, 20, 15, 25, 17, 4,  8,
        31, 27, 13, 23, 21, 19, 16, 7, 26, 12, 18, 6,  11, 5,  10, 9};

    /// The index of the set bit of a power of two; for other values an entry without meaning.
    static constexpr std::int32_t FindMaskPowerTwoBitIndex(std::int32_t v) {
        return MultiplyDeBruijnBitPosition2[(static_cast<std::uint32_t>(v) * 0x077CB531u) >> 27];
    }
    /// The 64-bit complement.
    static constexpr std::int64_t InvertBits(std::int64_t v) { return ~v; }
    /// The number of set bits.
    static constexpr std::int32_t CountSetBits(std::int32_t v) {
        return std::popcount(static_cast<std::uint32_t>(v));
    }
};

}  // namespace terrarch::core
