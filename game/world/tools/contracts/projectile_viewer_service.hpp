// IProjectileViewerService: flies the view of a ranged attack's projectile and tells when it arrives.
#pragma once

#include "game/core/callbacks.hpp"
#include "game/core/spatial_types.hpp"

namespace terrarch::data {
enum class EProjectileType : std::int32_t;
}

namespace terrarch::world::tools {

class IProjectileViewerService {
  public:
    virtual ~IProjectileViewerService() = default;
    /// Flies a projectile of that type from `from` to `to` (world points) at `speed` world units a second;
    /// the completable fires once, when it arrives.
    virtual core::ICompletable& Play(data::EProjectileType projectileType, core::Vector2 from, core::Vector2 to,
                                     float speed) = 0;
};

}  // namespace terrarch::world::tools
