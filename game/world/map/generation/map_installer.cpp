// The map's bindings.
#include "game/world/map/map_installer.hpp"

#include <memory>

#include "engine/di/container.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/world/map/map.hpp"
#include "game/world/map/map_entity.hpp"
#include "game/world/map/map_generator_provider.hpp"
#include "game/world/map/map_math.hpp"
#include "game/world/map/map_service.hpp"
#include "game/world/map/objects_on_map_service.hpp"
#include "game/world/map/placed_on_tile_service.hpp"
#include "game/world/map/placement_service.hpp"
#include "game/world/map/quad_grid.hpp"
#include "game/world/map/remove_from_map_service.hpp"
#include "game/world/map/tile_database_provider.hpp"
#include "game/world/map/tile_effect_services_impl.hpp"
#include "game/world/units/effect_service.hpp"
#include "game/world/map/tile_layers_service.hpp"
#include "game/world/map/tile_sprites.hpp"
#include "game/world/map/vision_service.hpp"

namespace terrarch::world::map {

void MapInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::Map>().AsSingle();
    c.Bind<IMapEntityHolder>().To<Impls::MapEntityHolder>().AsSingle();
    c.BindInterfacesTo<Impls::MapMath>().AsSingle();
    c.BindInterfacesTo<Impls::TileLayersService>().AsSingle();
    c.BindInterfacesTo<Impls::PaintedTileSprites>().AsSingle();
    c.BindInterfacesTo<Impls::TileDatabaseProvider>().AsSingle();
    c.BindInterfacesTo<Impls::MapService>().AsSingle();
    // scenarios may register a generator of their own (one that fills the map with one tile type)
    core::ResourceSubstitute::BindSubstituteInterfacesTo<IMapGeneratorProvider, Impls::MapGeneratorProvider>(c)
        .AsSingle();
    if (_writers == EGridWriters::Everyone) {
        c.Bind<IMapGrid, IMapGridReadOnly>().To<MapGrid>().AsSingle();
    } else {
        auto grid = std::make_shared<MapGrid>();
        c.Bind<IMapGrid>().FromInstance(grid).AsSingle().WhenInjectedInto<Impls::ObjectsOnMapService>();
        c.Bind<IMapGridReadOnly>().FromInstance(grid).AsSingle();
    }
    c.BindInterfacesTo<Impls::ObjectsOnMapService>().AsSingle();
    c.BindInterfacesTo<Impls::VisionService>().AsSingle();
    c.BindInterfacesTo<Impls::ObjectRectService>().AsSingle();
    c.BindInterfacesTo<Impls::PlacementService>().AsSingle();
    c.BindInterfacesTo<Impls::PlacedOnTileService>().AsSingle();
    c.BindInterfacesTo<Impls::RemoveFromMapService>().AsSingle();
    c.BindInterfacesTo<Impls::ExplosionService>().AsSingle();  // a reset drops the waiting requests
    c.BindInterfacesTo<Impls::FireService>().AsSingle();
    c.BindInterfacesTo<Impls::GrassService>().AsSingle();
    c.BindInterfacesTo<Impls::SnowService>().AsSingle();
    c.BindInterfacesTo<Impls::WaterService>().AsSingle();
    c.BindInterfacesTo<Impls::LavaBurningService>().AsSingle();
}

}  // namespace terrarch::world::map
