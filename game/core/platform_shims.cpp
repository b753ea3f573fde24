// Platform shims: the SDK level cache, the network report and the consenting dialog.
#include "game/core/platform_shims.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <stdexcept>
#include <utility>

#include "engine/rx/frame_streams.hpp"

namespace terrarch::core {

namespace {

// Backs the platform services with what a desktop process can offer. The SDK level sits in one
// function-local static shared by GetSDKInt and SetBridge, with a default bridge that throws.
// Reachability comes from scanning the network interfaces, and the consent dialog answers through
// commands fired on the next frame.
struct SdkLevel {
    AndroidUtils::Bridge bridge = []() -> std::int32_t {
        throw std::runtime_error("[AndroidUtils] There is no Android runtime on this platform");
    };
    std::optional<std::int32_t> cached;
};

SdkLevel& Sdk() {
    static SdkLevel level;
    return level;
}

}  // namespace

std::int32_t AndroidUtils::GetSDKInt() {
    SdkLevel& s = Sdk();
    // When the bridge throws, nothing is cached, so the next call tries it again.
    if (!s.cached) s.cached = s.bridge();
    return *s.cached;
}

void AndroidUtils::SetBridge(Bridge bridge) {
    Sdk().bridge = std::move(bridge);
    // Without the reset, a level read through the previous bridge would still be returned.
    Sdk().cached.reset();
}

ENetworkReachability QueryNetworkReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return ENetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // getifaddrs reports interfaces without an address as a null pointer, which must be
        // skipped before the family is read.
        if (!i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        const bool addressed = family == AF_INET || family == AF_INET6;
        up = addressed && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    // a desktop cannot tell carrier data from a local network; any usable link counts as local
    return up ? ENetworkReachability::ReachableViaLocalAreaNetwork : ENetworkReachability::NotReachable;
}

engine::rx::Observable<engine::rx::Unit> DummyConsentDialogService::LoadDialog() {
    // The callback captures `this`, so its subscription is kept in _pending, which is declared
    // after the commands and hence destroyed before them.
    _pending.Add(engine::rx::NextFrame().Subscribe([this] { _loadedCommand.Execute(); }));
    return _loadedCommand.AsObservable();
}

engine::rx::Observable<bool> DummyConsentDialogService::ShowDialog() {
    _pending.Add(engine::rx::NextFrame().Subscribe([this] { _confirmedCommand.Execute(true); }));
    return _confirmedCommand.AsObservable();
}

engine::rx::Observable<std::string> DummyConsentDialogService::OnConsentLoadFailed() const {
    return engine::rx::Never<std::string>();
}

}  // namespace terrarch::core
