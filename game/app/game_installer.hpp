// GameInstaller: the main installer of the game scene's container. In this order it declares the scene's
// signals and binds the game's windows, its services, the scene camera, the panel handlers, the object
// factories, every strategy family but the tool strategies, the status effects and the view-holder
// factories. Each step is its table in binding order: lists of a contract reach their consumers in that
// order, and services of one initialization order initialize in it. A row whose class is not written yet
// is a comment; rows bound by a feature installer of the world (map, settlements, units, skills) name it,
// and that installer is installed at the place of its first row.
//
// Only ObjectsOnMapService may change the grid of objects on the map: the grid is bound as IMapGrid for it
// alone, and as IMapGridReadOnly for everyone.
#pragma once

#include "engine/di/installer.hpp"

namespace terrarch::core::Impls {
class SceneCamera;
}

namespace terrarch::app {

class GameInstaller final : public engine::di::Installer {
  public:
    /// `sceneCamera` is the game scene's camera; it must outlive the container.
    explicit GameInstaller(core::Impls::SceneCamera& sceneCamera) : _sceneCamera(sceneCamera) {}
    void InstallBindings(engine::di::Container& container) override;

  private:
    static void BindSignals(engine::di::Container& container);
    static void BindWindows(engine::di::Container& container);
    static void BindServices(engine::di::Container& container);
    void BindCamera(engine::di::Container& container);
    static void BindPanelHandlers(engine::di::Container& container);
    static void BindFactories(engine::di::Container& container);
    static void BindStrategies(engine::di::Container& container);
    static void BindStatusEffects(engine::di::Container& container);
    static void BindViewHolderFactories(engine::di::Container& container);

    core::Impls::SceneCamera& _sceneCamera;
};

}  // namespace terrarch::app
