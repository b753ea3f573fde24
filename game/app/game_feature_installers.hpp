// The game scene's feature installers beside GameInstaller: its user interface (GameUiInstaller), the map
// views (MapInstaller) and its audio (GameAudioInstaller). Each binds its table in order; a row whose
// class is not written yet is a comment. The map's own services are world::map::MapInstaller's, installed
// by GameInstaller.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::engine::scene {
class Scene;
}
namespace terrarch::world::map {
class BlinkPixelBlocksView;
class BurntPixelBlocksView;
class FirePixelBlocksView;
class PixelBlockMaterials;
namespace Impls {
class TileMapView;
}
}  // namespace terrarch::world::map

namespace terrarch::app {

/// Makes the game canvas in `scene` (with its raycaster and the camera that looks at it in pixels) and
/// binds it, then the views of the game's windows under it, each made inactive with its controller.
class GameUiInstaller final : public engine::di::Installer {
  public:
    explicit GameUiInstaller(engine::scene::Scene& scene) : _scene(scene) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    engine::scene::Scene& _scene;
};

/// Binds the scene's map views: the tile map, then the three overlays over it with their materials. The
/// views must outlive the container.
class MapInstaller final : public engine::di::Installer {
  public:
    struct Views {
        world::map::Impls::TileMapView& tileMapView;
        world::map::BlinkPixelBlocksView& blinkBlocksView;
        world::map::FirePixelBlocksView& fireBlocksView;
        world::map::BurntPixelBlocksView& burntBlocksView;
        world::map::PixelBlockMaterials& materials;
    };
    explicit MapInstaller(const Views& views) : _views(views) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    Views _views;
};

/// Binds the click sounds of the scene's views, the world-audio gate, the world audio engine (made when
/// the container starts: from then on AudioEngine's world engine is the scene's) and the pool of its sound
/// views, made in `scene`.
class GameAudioInstaller final : public engine::di::Installer {
  public:
    explicit GameAudioInstaller(engine::scene::Scene& scene) : _scene(scene) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    engine::scene::Scene& _scene;
};

}  // namespace terrarch::app
