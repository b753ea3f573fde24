// MapInstaller: binds the map's own services in a game scene. The scene binds beside it what the map
// reads from elsewhere: the databases, providers and game utilities, the camera, the tile-map view, and
// the brush, plant, building-tile and destroying services of the tools and settlements.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::map {

class MapInstaller final : public engine::di::Installer {
  public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace terrarch::world::map
