// MapInstaller: binds the map's own services in a game scene. The scene binds beside it what the map
// reads from elsewhere: the databases, providers and game utilities, the camera, the tile-map view, and
// the brush, plant, building-tile and destroying services of the tools and settlements.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::world::map {

class MapInstaller final : public engine::di::Installer {
  public:
    /// Who may change the grid of objects on the map through IMapGrid; everyone reads it as
    /// IMapGridReadOnly, the same grid.
    enum class EGridWriters {
        Everyone,                  // the map's own tests and tools place objects by hand
        ObjectsOnMapServiceOnly,   // the game: every object is placed through ObjectsOnMapService
    };

    MapInstaller() = default;
    explicit MapInstaller(EGridWriters writers) : _writers(writers) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    EGridWriters _writers = EGridWriters::Everyone;
};

}  // namespace terrarch::world::map
