// The settlements' bindings.
#include "game/world/settlements/life/settlements_installer.hpp"

#include "engine/di/container.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_races.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/plants.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/units/life/unit_factory.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/building_views.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/world/settlements/buildings/building_factory.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/settlements/buildings/building_find_place_strategies.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/buildings/building_resources.hpp"
#include "game/world/settlements/rules/cooldown_service_impl.hpp"
#include "game/world/settlements/objects/destroying_visualize_service_impl.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/buildings/building_sprite_source.hpp"
#include "game/world/settlements/buildings/building_tile_service_impl.hpp"
#include "game/world/settlements/objects/configure_game_entity.hpp"
#include "game/world/settlements/economy/consume_food_service_impl.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/tile_eating.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/objects/object_systems.hpp"
#include "game/world/settlements/objects/plant_factory.hpp"
#include "game/world/settlements/objects/plant_service_impl.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/world/settlements/rules/rule_matcher.hpp"
#include "game/world/settlements/rules/rules.hpp"
#include "game/world/settlements/buildings/fish_places.hpp"
#include "game/world/settlements/buildings/shipyard_service.hpp"
#include "game/world/settlements/buildings/settlement_building_group_cache.hpp"
#include "game/world/settlements/buildings/settlement_building_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_diplomacy.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_material_service.hpp"
#include "game/world/settlements/core/settlement_name_factory.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/core/settlement_spawn_service.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/settlements/core/settlement_unit_profession_cache.hpp"
#include "game/world/settlements/grid/settlement_walkway_service_impl.hpp"
#include "game/world/units/contracts/action_initialize_service.hpp"
#include "game/world/units/combat/combat_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/name_generator_service.hpp"

namespace terrarch::world::settlements {

// Registers the settlements' services with the container; nothing is built or called in the lines
// themselves. Every binding ends in AsSingle, so consumers of a service share one object, which
// the caches and the diplomacy need because different systems write to them and read from them.
// Most classes are bound through their interfaces, and a few are bound under their own class name.
// Three groups put several classes under one base type: spreading, entity configuration and
// eating. In the first two groups the order of the lines is part of the behaviour, so sorting or
// regrouping them changes the game.
void SettlementsInstaller::InstallBindings(engine::di::Container& c) {
    c.BindInterfacesTo<Impls::CooldownService>().AsSingle();
    c.BindInterfacesTo<Impls::DestroyingVisualizeService>().AsSingle();
    c.BindInterfacesTo<Impls::SettlementGridService>().AsSingle();
    // scenarios may replace the bed geometry
    core::ResourceSubstitute::BindSubstituteInterfacesTo<IGardenBedSettingsProvider,
                                                         Impls::GardenBedSettingsProvider>(c)
        .AsSingle();
    // Plain bindings again from here on. Only the bed settings provider goes through
    // ResourceSubstitute, so a scenario's replacement made that way reaches none of the other
    // services bound in this method.
    c.BindInterfacesTo<Impls::GardenBedSettlementService>().AsSingle();
    c.BindInterfacesTo<Impls::SettlementWalkwayService>().AsSingle();
    c.BindInterfacesTo<Impls::SettlementMaterialService>().AsSingle();
    c.BindInterfacesTo<Impls::SettlementNameFactory>().AsSingle();
    // ConfigureSettlementSystem and PopulationCounterSystem both take ISettlementService& in their
    // constructors. As a single, the service that sets up a settlement's counters is the same
    // object that later hears of people joining and leaving.
    c.BindInterfacesTo<Impls::SettlementService>().AsSingle();
    c.BindInterfacesTo<Impls::ItemService>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingResourceService>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingProduceResourceService>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingSpriteSource>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingTileService>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingSpriteService>().AsSingle();
    // the rules engine; the building service holds the matcher
    c.BindInterfacesTo<RuleMatcher>().AsSingle();
    c.BindInterfacesTo<RuleFactory>().AsSingle();
    c.BindInterfacesTo<NoneRuleFactory>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingService>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingInitializeService>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingFactory>().AsSingle();
    // Bound to itself and not through interfaces, so a constructor has to ask for
    // PlacementBuilder::Factory by that exact type. Changing this line to BindInterfacesTo would
    // take that key away.
    c.Bind<PlacementBuilder::Factory>().To<PlacementBuilder::Factory>().AsSingle();
    c.BindInterfacesTo<Impls::BuildingPlacementService>().AsSingle();
    // This strategy and the next are keyed by their own classes, which keeps them apart: a
    // consumer names the one it wants in its constructor. Binding both under a common base would
    // lose that choice.
    c.Bind<DefaultBuildingFindPlaceStrategy>().To<DefaultBuildingFindPlaceStrategy>().AsSingle();
    c.Bind<EmptySettlementBuildingFindPlaceStrategy>().To<EmptySettlementBuildingFindPlaceStrategy>().AsSingle();
    // Unlike the two strategies above, this one is bound through its interfaces, so it is
    // requested by interface and not by its class name.
    c.BindInterfacesTo<ShipyardFindPlaceStrategy>().AsSingle();
    // AddBuildingToSettlementSystem and RemoveBuildingFromSettlementSystem both receive this
    // service: one gives a building its zone, the other takes the building out again. They have to
    // work on the same object for the removal to find what the adding did.
    c.BindInterfacesTo<Impls::SettlementBuildingService>().AsSingle();
    // A cache is only useful as one shared object. AddBuildingToSettlementSystem files buildings
    // in the instance it is given, and a reader holding a second instance would find none of them.
    c.BindInterfacesTo<Impls::SettlementBuildingGroupCache>().AsSingle();
    c.BindInterfacesTo<SettlementSpawnService>().AsSingle();  // the bot's new units, born at a building
    // also a dispose system: the runner receives it with the table's systems
    c.BindInterfacesTo<Impls::SettlementUnitProfessionCache>().AsSingle();
    c.BindInterfacesTo<Impls::PierService>().AsSingle();
    c.BindInterfacesTo<Impls::ShipyardService>().AsSingle();
    c.BindInterfacesTo<Impls::FishPlaceService>().AsSingle();
    c.BindInterfacesTo<Impls::PlantGroupsService>().AsSingle();
    c.BindInterfacesTo<Impls::PlantService>().AsSingle();
    c.BindInterfacesTo<Impls::PlantFactory>().AsSingle();
    // the spread system tries the kinds in this order
    c.Bind<Impls::ASpreadStrategy>().To<Impls::BushSpreadStrategy>().AsSingle();
    // A line's place is the strategy's turn: Bush, then Sand, Snow and Tree. All four share the
    // key ASpreadStrategy, so a new kind needs its own line here, and where that line stands
    // decides when it is tried.
    c.Bind<Impls::ASpreadStrategy>().To<Impls::SandSpreadStrategy>().AsSingle();
    c.Bind<Impls::ASpreadStrategy>().To<Impls::SnowSpreadStrategy>().AsSingle();
    c.Bind<Impls::ASpreadStrategy>().To<Impls::TreeSpreadStrategy>().AsSingle();
    // configuration asks the strategies in this order
    c.Bind<IConfigureObjectParametersStrategy>().To<Impls::ConfigureUnitEntityStrategy>().AsSingle();
    // Plants are asked after units and before buildings. If an entity could suit two strategies,
    // this order decides which of them sees it first, so place a new strategy with that in mind.
    c.Bind<IConfigureObjectParametersStrategy>().To<Impls::ConfigurePlantEntityStrategy>().AsSingle();
    c.Bind<IConfigureObjectParametersStrategy>().To<Impls::ConfigureBuildingEntityStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::ConfigureGameEntity>().AsSingle();
    c.BindInterfacesTo<Impls::ObjectFactory>().AsSingle();
    // eating: one strategy per kind of food that has one
    c.Bind<IConsumeFoodStrategy>().To<Impls::BerryConsumeFoodStrategy>().AsSingle();
    // The four eating strategies share the key IConsumeFoodStrategy. A new kind of food that needs
    // its own way of being eaten gets one more line with this key, beside the existing ones and
    // not in place of one.
    c.Bind<IConsumeFoodStrategy>().To<Impls::FishConsumeFoodStrategy>().AsSingle();
    c.Bind<IConsumeFoodStrategy>().To<Impls::GrassConsumeFoodStrategy>().AsSingle();
    c.Bind<IConsumeFoodStrategy>().To<Impls::MeatConsumeFoodStrategy>().AsSingle();
    c.BindInterfacesTo<Impls::ConsumeFoodService>().AsSingle();
    c.BindInterfacesTo<Impls::SettlementDiplomaticBias>().AsSingle();
    c.BindInterfacesTo<Impls::SettlementEventReaction>().AsSingle();
    c.BindInterfacesTo<Impls::SettlementDiplomaticManager>().AsSingle();
    // ConfigureSettlementSystem and RemoveSettlementSystem share this instance, so the relations
    // set up for a new settlement are held by the same object that is asked to drop them when the
    // settlement is destroyed.
    c.BindInterfacesTo<Impls::SettlementDiplomaticService>().AsSingle();
}

}  // namespace terrarch::world::settlements
