// The map's bindings.
#include "game/world/map/generation/map_installer.hpp"

#include <memory>

#include "engine/di/container.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/generation/map_generator_provider.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/map/automata/tile_effect_services_impl.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/storage/tile_sprites.hpp"
#include "game/world/map/storage/vision_service.hpp"

namespace terrarch::world::map {

// Registers the map's implementations as singletons under their interfaces, so that the rest of
// the game can ask for contracts instead of concrete classes. Two bindings vary: the terrain
// generator can give way to a registered substitute, and the object grid is bound according to
// _writers, either open to every class or writable by ObjectsOnMapService alone.
void MapInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::Map>().AsSingle();
    // Bound under this one interface; MapInitializeSystem clears the holder in its own Reset.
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
        // Both interfaces go into one binding, so writers and readers share one grid.
        c.Bind<IMapGrid, IMapGridReadOnly>().To<MapGrid>().AsSingle();
    } else {
        // The grid is made by hand because two separate bindings need the same object; with a grid
        // each, readers would miss what ObjectsOnMapService places.
        auto grid = std::make_shared<MapGrid>();
        // The condition names the concrete class, so another implementation of that service would
        // need its own entry here. Any other class that asks for IMapGrid matches no binding made
        // in this branch.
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
