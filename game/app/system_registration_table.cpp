// The registration table: every game system in its group, in binding order, which is the order in which
// the systems run in every phase. A row in a comment names a system that is not written yet; the change
// that writes it replaces the comment with its binding, in place. "(debug)" rows are bound with BindDebug.
#include "game/app/system_registration_table.hpp"

#include "game/ecs/core/contexts.hpp"
#include "game/ecs/generated/entity_events.hpp"

#include "game/core/pixel_sprites.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/moving_layers.hpp"
#include "game/data/plants.hpp"
#include "game/data/unit_settings.hpp"
#include "game/debug/debug_systems.hpp"
#include "game/ecs/core/destroyed_cleanup.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/platform/local_notification_service.hpp"
#include "game/progression/tutorial/tutorial_systems.hpp"
// what the tutorial systems are built with
#include "engine/di/signal_bus.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/tutorial/tutorial_service.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/world/progress_systems.hpp"
#include "game/world/map/generation/map_generation_systems.hpp"
#include "game/world/map/views/pixel_block_processors.hpp"
#include "game/world/settlements/grid/add_settlement_grid_system.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/buildings/building_production_systems.hpp"
#include "game/world/settlements/buildings/building_resources.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/buildings/building_systems.hpp"
#include "game/world/settlements/objects/cloud_system.hpp"
#include "game/world/settlements/buildings/fish_places.hpp"
#include "game/world/settlements/grid/garden_bed_systems.hpp"
#include "game/world/settlements/buildings/shipyard_service.hpp"
#include "game/data/flight_settings.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "game/world/settlements/objects/object_cleanup_systems.hpp"
#include "game/world/settlements/economy/item_factory.hpp"
#include "game/world/settlements/economy/item_systems.hpp"
#include "game/world/settlements/objects/object_systems.hpp"
#include "game/world/settlements/objects/plant_growth_systems.hpp"
#include "game/world/settlements/objects/plant_systems.hpp"
#include "game/world/settlements/life/settlement_life_cycle_systems.hpp"
// what the life-cycle systems are built with
#include "game/world/settlements/economy/items_manager.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/grid/settlement_material_setter_system.hpp"
#include "game/world/settlements/objects/volcano_systems.hpp"
#include "game/world/settlements/grid/walkway_systems.hpp"
#include "game/world/settlements/life/world_statistics_systems.hpp"
#include "game/world/tools/particles/drop_particle_strategies.hpp"
#include "game/world/tools/flow/use_tool_systems.hpp"
#include "game/world/units/ai/brain_system.hpp"
#include "game/world/map/automata/fire_systems.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/automata/spill_systems.hpp"
#include "game/world/map/automata/tile_change_systems.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"
#include "game/world/units/effects/effect_systems.hpp"
#include "game/world/units/movement/move_end_point_systems.hpp"
#include "game/world/units/movement/move_path_systems.hpp"
#include "game/world/units/movement/path_finder.hpp"
// the unit AI and unit systems and what they are built with
#include "game/data/game_settings.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/vision_service.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/units/life/animation_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/ai/unit_ai_systems.hpp"
#include "game/world/units/life/unit_strategies.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/world/units/ai/skill_service.hpp"
#include "game/world/units/skills/skill_systems.hpp"
#include "game/world/units/life/unit_life_systems.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/life/unit_spawn_systems.hpp"
#include "game/world/units/contracts/unit_state_service.hpp"
// the contracts of the classes bound here, whose types the container names
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/progression/services/slot_machine_service.hpp"

namespace terrarch::ecs::core {

// Fills the container with the entity world of the game scene: eight contexts, then every system
// row by row, then one event feature for each context, and finally the cleaners of destroyed
// entities. GameEcsInstaller::InstallSystems drives that sequence and calls Install in the middle
// of it. Install makes one SystemBinder from the container and the debug flag and passes it by
// reference through the five group methods, so their calls and the rows inside them form a single
// continuous list. The position of a row is therefore part of its meaning: moving it, or swapping
// two group calls, changes which systems have already run when it does.
void EcsGameSystems::Install(engine::di::Container& container, bool isDebug) {
    SystemBinder binder(container, isDebug);
    Urgent(binder);
    High(binder);
    Normal(binder);
    Low(binder);
    None(binder);
}

// The first group, so whatever these rows set up at start-up is in place for each row of the four
// later groups. A system added here runs before the tutorial, the profile and the world are
// initialized and must not rely on them.
void EcsGameSystems::Urgent(SystemBinder& binder) {
    binder.Bind<persistence::InitializeProgressSystem>();  // the autosave is applied before the map initializes
    binder.Bind<world::map::MapInitializeSystem>();
    binder.BindDebug<debug::DebugSlotMachineEnabledWindowSystem>();
}

// Start-up work that needs the restored progress and the map but comes ahead of everything in
// Normal. With the debug flag off only the first and the last row remain, so neither of them may
// depend on a debug row between them.
void EcsGameSystems::High(SystemBinder& binder) {
    binder.Bind<progression::InitializeTutorialSystem>();
    binder.BindDebug<debug::DebugDailyEnergySystem>();
    binder.BindDebug<debug::DebugSlotCombinationSystem>();
    binder.BindDebug<debug::DebugStartCoinsSystem>();
    binder.BindDebug<debug::DebugStartEnergySystem>();
    binder.BindDebug<debug::DebugStartManaSystem>();
    binder.BindDebug<debug::LogConsoleDebugButton>();
    binder.BindDebug<debug::DebugInitializeSettingsSystem>();
    // Closes the group on purpose of order: the debug rows that touch coins, energy, mana and
    // settings are bound above it, so a new one belongs above this row as well if the profile is
    // to see its effect.
    binder.Bind<progression::InitializeProfileSystem>();
}

// The main group, holding both one-time initialization and the work of each frame. Rows that
// belong to one chain are often separated by unrelated ones, so look for the other members of a
// chain before moving a row; a neighbour alone does not show what the position depends on.
void EcsGameSystems::Normal(SystemBinder& binder) {
    binder.Bind<world::settlements::InitializeWorldSystem>();
    binder.Bind<progression::TutorialExecuteSystem>();
    binder.BindDebug<debug::DebugProjectileSystem>();
    binder.BindDebug<debug::DebugDailyBonusSystem>();
    // The first of three terrain generators. Sand and then forest and plain follow further down
    // with other rows between them, and tile initialization comes directly after this one. Keep
    // that relative order when inserting rows, because each generator finds the map as the earlier
    // ones left it.
    binder.Bind<world::map::GenerateGroundInitializeSystem>();
    binder.Bind<world::map::TileInitializeSystem>();
    binder.Bind<world::settlements::GardenBedInitializeSystem>();
    binder.BindDebug<debug::DebugUiHider>();
    binder.BindDebug<debug::DebugTimeScaleSystem>();
    binder.BindDebug<debug::DebugSettlementSystem>();
    binder.Bind<world::settlements::PlantSpreadSystem>();
    binder.BindDebug<debug::DebugCameraZoomSystem>();
    binder.Bind<world::map::GenerateSandInitializeSystem>();
    binder.Bind<world::settlements::GrowSystem>();
    binder.Bind<world::units::FedRegenerationSystem>();
    binder.Bind<world::map::GenerateForestAndPlainInitializeSystem>();
    // The spill systems for acid, water and lava stand above the sleep rows for water and acid. A
    // tile can then still spread in a frame before a later row takes it out of the active set; the
    // grass pair below follows the same pattern.
    binder.Bind<world::map::AcidSpillsSystem>();
    binder.Bind<world::map::WaterSpillsSystem>();
    binder.Bind<world::map::LavaSpillsSystem>();
    binder.Bind<world::map::WaterTileSleepSystem>();
    binder.Bind<world::map::AcidSleepSystem>();
    binder.Bind<world::map::GrassDistributionSystem>();
    binder.Bind<world::map::GrassTileSleepSystem>();
    // Tool use comes before the rows that handle building commands, unit spawns and plant
    // commands. A request that a tool leaves behind can so be served later in the same pass; with
    // the tool rows below them it would wait for the next one.
    binder.Bind<world::tools::UseToolSystem>();
    binder.Bind<world::tools::StopUseToolSystem>();
    binder.Bind<world::settlements::CreateBuildingCommandsSystem>();
    // The start of the spawn chain. ConfigureSystem, InstantiateSystem and OnUnitSpawnSystem
    // follow in that order below, so a unit requested here can be configured, get its view and
    // have its spawn handled within one pass.
    binder.Bind<world::units::UnitSpawnSystem>();
    binder.Bind<world::settlements::PlacePlantCommandsSystem>();
    binder.Bind<world::settlements::ConfigureSystem>();
    binder.Bind<world::map::ExplosionRequestsSystem>();
    binder.Bind<world::settlements::CloudSystem>();
    // Creation, execution and cooldown of skills keep this order, with the settlement
    // configuration between the first two. A skill created in a pass can be executed in the same
    // pass, and its cooldown row comes after the execution.
    binder.Bind<world::units::SkillCreateSystem>();
    binder.Bind<world::settlements::ConfigureSettlementSystem>();
    binder.Bind<world::units::SkillExecuteSystem>();
    binder.Bind<world::units::SkillCooldownSystem>();
    binder.Bind<world::settlements::InstantiateSystem>();
    binder.Bind<world::settlements::ItemsSpawnSystem>();
    binder.Bind<world::units::OnUnitSpawnSystem>();
    binder.Bind<world::settlements::VolcanoCreatedSystem>();
    binder.BindDebug<debug::DebugAllEnemiesSpawnHungerSystem>();
    binder.Bind<world::settlements::PlantUpgradeSystem>();
    // Has no namespace prefix because it is declared in ecs::core, like RemoveLinkSystem,
    // GameDestroyAfterSystem and GameEntityCleanupSystem; the other rows name the layer they come
    // from.
    binder.Bind<SchedulerActionSystem>();
    binder.Bind<world::settlements::BuildingProduceResourcesSystem>();
    binder.Bind<world::settlements::RecalculateMapPositionSystem>();
    // The head of the movement chain: old flags are cleared first, then three rows work out an end
    // point from another end point, an entity or a tile, then the path is calculated, and last the
    // unit is moved. A step placed out of turn would work with what the previous pass left behind.
    binder.Bind<world::units::MovingFlagsCleanSystem>();
    binder.Bind<world::units::CalculateEndPointToEndPointSystem>();
    binder.Bind<world::units::CalculateEndPointToGameEntitySystem>();
    binder.Bind<world::units::CalculateEndPointToTileSystem>();
    binder.Bind<world::units::CalculatePathSystem>();
    binder.Bind<world::units::MoveUnitSystem>();
    // Vision follows movement. Buildings and units each have their own row, and UpdateVisionSystem
    // comes after both, so it can take in the results of the two together; a further source of
    // vision belongs above that row.
    binder.Bind<world::settlements::BuildingVisionSystem>();
    binder.Bind<world::units::UnitVisionSystem>();
    binder.Bind<world::units::UpdateVisionSystem>();
    binder.Bind<world::units::UnitUpdateMapPositionSystem>();
    // The settlement's grid comes before buildings are added to the settlement, and loaded garden
    // beds are configured after both. A row that needs a building's settlement should stand below
    // these.
    binder.Bind<world::settlements::AddSettlementGridSystem>();
    binder.Bind<world::settlements::AddBuildingToSettlementSystem>();
    binder.Bind<world::settlements::ConfigureGardenBedAfterLoadSystem>();
    // Decisions are made below the movement rows, the settlement's bot ahead of the single units'
    // brains. A target chosen here is therefore turned into a path on the following pass, while a
    // brain can already react to what the bot has just decided.
    binder.Bind<world::units::SettlementBotSystem>();
    binder.Bind<world::units::BrainSystem>();
    binder.Bind<world::settlements::LifeTimeSystem>();
    // Fire spreads before burnt tiles are restored, and the general tile change row comes a little
    // further down. Tile changes asked for by these two can so be taken up in the same pass.
    binder.Bind<world::map::FireDistributionSystem>();
    binder.Bind<world::map::RestoreAfterBurntSystem>();
    binder.Bind<world::units::AddHungerEffectUnitSystem>();
    binder.Bind<world::settlements::PlantNoFoodSystem>();
    binder.Bind<world::map::TileChangeSystem>();
    binder.Bind<world::settlements::ShipyardInitializeSystem>();
    binder.Bind<world::units::UnitBurningSystem>();
    binder.Bind<world::settlements::PlantNoWoodSystem>();
    binder.Bind<world::map::UnitSwimmingChangeTileSystem>();
    binder.Bind<world::units::UnitChangeTaskSystem>();
    binder.Bind<world::map::TimeoutClearSystem>();
    binder.Bind<world::settlements::PierInitializeSystem>();
    // not a row of its own: the fish places must exist right after a new world starts
    binder.Bind<world::settlements::FishPlaceGenerationSystem>();
    binder.Bind<world::settlements::BuildingLoadSystem>();
    binder.Bind<world::units::AcidSlimeSpawnSystem>();
    binder.BindDebug<debug::DebugBrainSystem>();
    binder.Bind<world::units::DeathChiefSystem>();
    binder.Bind<world::units::AnimalSpawnSystem>();
    binder.Bind<world::units::AcidDamageSystem>();
    binder.Bind<world::settlements::SettlementMaterialSetterSystem>();
    binder.Bind<world::settlements::UpdateGardenBedSystem>();
    binder.Bind<world::settlements::WalkwayCreationSystem>();
    binder.Bind<world::settlements::UpdateWalkwaySystem>();
    binder.Bind<world::settlements::GardenBedCorruptionSystem>();
    binder.Bind<world::settlements::InteractedAnimationSystem>();
    binder.Bind<world::settlements::RemoveItemSystem>();
    binder.Bind<world::settlements::LowBuildingOrPlantHealthSystem>();
    binder.Bind<world::settlements::ZombieBuildingSpawnSystem>();
    // Effects go through three steps: applied, filtered for uniqueness, executed. With the filter
    // below the execution, a duplicate could act once before being dropped.
    binder.Bind<world::units::ApplyEffectSystem>();
    binder.Bind<world::units::UniqueEffectFilterSystem>();
    binder.Bind<world::units::ExecuteEffectSystem>();
    // Deaths are counted for the settlement before the next rows strip hunger and AI from the
    // dead, and well before UnitDeadSystem at the top of Low. The count must stay above any row
    // that takes a dead unit apart.
    binder.Bind<world::settlements::DeathCountedInSettlementSystem>();
    binder.Bind<world::units::RemoveHungerEffectFromDeadSystem>();
    binder.Bind<world::units::DisableAiFromDeadSystem>();
    // The shared particle movement comes first and the drop strategies after it, so each strategy
    // sees the particle where this pass has moved it. The row for a new kind of drop belongs below
    // this one.
    binder.Bind<world::tools::SimpleMoveParticleSystem>();
    binder.Bind<world::tools::BlackHoleDropParticleStrategySystem>();
    binder.Bind<world::tools::SnowDropParticleStrategySystem>();
    binder.Bind<world::tools::RainDropParticleStrategySystem>();
    binder.Bind<world::tools::PlantSeedDropParticleStrategySystem>();
    binder.Bind<world::tools::NapalmDropParticleStrategySystem>();
    binder.Bind<world::tools::GrenadeDropParticleStrategySystem>();
    binder.Bind<world::tools::FlyLavaDropParticleStrategySystem>();
    binder.Bind<world::tools::FlyFireDropParticleStrategySystem>();
    binder.Bind<world::tools::FlyAcidParticleStrategySystem>();
    binder.Bind<world::tools::BombDropParticleStrategySystem>();
    binder.Bind<world::units::UpdateMovingAnimationSystem>();
    binder.Bind<world::settlements::RemoveDamagedSystem>();  // a cleanup system
    // The removed case is handled before the added one. If both happen to one entity between two
    // passes, the added row has the last word on its sprite pack; swapped, the entity would end up
    // with the look of the removed state.
    binder.Bind<world::settlements::SwitchSpritePackDeliveringRemovedSystem>();
    binder.Bind<world::settlements::SwitchSpritePackDeliveringAddedSystem>();
    binder.Bind<RemoveLinkSystem>();
    binder.Bind<world::settlements::AddBuildingCounterSystem>();
}

// Deals with the consequences of Normal: deaths, releases, world counters, drawing data, saving
// and cleanup. Most of the order rules here concern entities already marked as destroyed, which
// later rows still need to read.
void EcsGameSystems::Low(SystemBinder& binder) {
    binder.Bind<world::units::UnitDeadSystem>();
    binder.Bind<world::map::DestroyObjectsOnTileSystem>();
    binder.Bind<world::settlements::BuildingCompletedSystem>();
    binder.Bind<world::map::LavaCoolingSystem>();
    binder.Bind<world::settlements::VolcanoEruptionSystem>();
    binder.Bind<world::settlements::TargetCleaner>();
    binder.Bind<world::settlements::ReleaseTilesSystem>();
    binder.Bind<world::settlements::ItemCleanSystem>();
    binder.Bind<world::map::FireDistributeOnPlacedObjectSystem>();
    binder.Bind<world::settlements::AddAnimalInWorldSystem>();
    binder.Bind<debug::DebugPathSystem>();  // every build
    binder.BindDebug<debug::DebugMemorySystem>();
    binder.BindDebug<debug::DebugFpsSystem>();
    binder.Bind<world::settlements::RemoveItemViewSystem>();
    binder.Bind<world::map::CleanMapGeneratorSystem>();
    binder.Bind<GameDestroyAfterSystem>();
    // The start of the world counters, which are spread over the group. For animals, buildings,
    // the infected and population alike, the adding row stands above the removing one, so
    // something that appears and disappears within one pass is counted in before it is counted
    // out.
    binder.Bind<world::settlements::AddWorldAgeSystem>();
    binder.Bind<world::settlements::AddBuildingInWorldSystem>();
    binder.Bind<world::settlements::AddDeathsInWorldSystem>();
    binder.Bind<world::settlements::AddInfectedInWorldSystem>();
    binder.Bind<world::map::TileAwakeningSystem>();
    binder.Bind<progression::RemoveTreeForTutorialSystem>();
    binder.Bind<progression::SaveCompleteTutorialSystem>();
    binder.Bind<world::settlements::AddPopulationInWorldSystem>();
    binder.Bind<world::settlements::RemoveBuildingInWorldSystem>();
    binder.Bind<world::settlements::RemovePopulationInWorldSystem>();
    binder.Bind<world::settlements::RemoveAnimalInWorldSystem>();
    binder.Bind<world::map::AcidReactionSystem>();
    binder.Bind<world::map::AcidFireReactionSystem>();
    binder.Bind<world::map::LavaTimeoutSetSystem>();
    binder.Bind<world::units::LowUnitHealthSystem>();
    binder.Bind<world::settlements::RemoveBuildingFromSettlementSystem>();
    binder.Bind<world::map::BlocksInitializeSystem>();
    binder.BindDebug<debug::DebugDrawBuildingZoneSystem>();
    binder.Bind<world::map::SetTileBurntColorSystem>();
    binder.Bind<world::map::DrawFireParticleSystem>();
    binder.Bind<world::settlements::RemoveEffectsSystem>();
    // Right after the effects of destroyed owners are flagged, while those owners are still present: the
    // plague of a destroyed unit lowers Infected, and each such effect runs its End.
    binder.Bind<world::settlements::RemoveInfectedInWorldSystem>();
    binder.Bind<world::units::RemoveEffectSystem>();
    // A destroyed unit leaves its settlement, and is counted out, only once its effects have ended: the
    // plague's end lowers Infected of the settlement the unit is still in.
    binder.Bind<world::settlements::RemoveUnitFromSettlementSystem>();
    // Continues from the row above: once units have left, the population is counted, then empty
    // settlements are looked for, then settlements are removed. A settlement that loses its last
    // unit can thus be found empty in the same pass; DisposeSettlementSystem follows only after
    // the save row.
    binder.Bind<world::settlements::PopulationCounterSystem>();
    binder.Bind<world::settlements::EmptySettlementSystem>();
    binder.Bind<world::settlements::RemoveSettlementSystem>();
    binder.Bind<world::map::SingleFirePixelBlocksProcessor>();
    binder.Bind<world::map::SingleBurntPixelBlocksProcessor>();
    binder.Bind<world::map::SingleBlinkPixelBlocksProcessor>();
    // Stands below the burnt colour row and the three pixel processors, so tile changes they cause
    // can be collected in the same pass. A further processor has to go above it.
    binder.Bind<world::map::MapEntityTileChangeCollectorSystem>();
    // Placed after the counters and settlement removals, so a save reflects them, and ahead of the
    // two cleanup rows that end the group.
    binder.Bind<persistence::SaveProgressSystem>();
    binder.BindDebug<debug::DebugTechnologiesSystem>();
    binder.Bind<world::settlements::DisposeSettlementSystem>();
    binder.BindDebug<debug::DebugRestoreEnergySystem>();
    binder.BindDebug<debug::DebugLocalPushNotificationSystem>();
    // New rows of Low go above this one. Items of destroyed owners need those owners to be still
    // present, which holds only as long as this row precedes the next.
    binder.Bind<world::settlements::DestroyedOwnerCleanupSystem>();  // a cleanup system, before the Game one
    binder.Bind<GameEntityCleanupSystem>();  // always the last of Low
}

// Contains a debug row only, so with the debug flag off the group adds nothing. Install calls it
// all the same, which keeps its place at the end of the table.
void EcsGameSystems::None(SystemBinder& binder) {
    binder.BindDebug<debug::DebugButtonSystem>();
}

// Runs once for each container it is given. A new context needs three entries here: its binding at
// the top, its event feature in the middle, and a cleaner at the end unless its destroyed entities
// are handled elsewhere, as those of Game are by the last row of Low.
void GameEcsInstaller::InstallSystems(engine::di::Container& container, bool isDebug) {
    // Order of the world's bindings: the contexts, the table, the event features, then the destroyed-entity
    // cleaners of the contexts other than Game and World. The features come after every game system, so
    // views hear of a frame's changes in that frame, and before the cleaners, so a Destroyed event reaches
    // its listeners while the entity still holds everything.
    Contexts& contexts = Contexts::SharedInstance();
    // The contexts already exist in the shared instance, so they are bound as instances rather
    // than built by the container. The features below take the same objects, which is why systems,
    // listeners and cleaners all work on one set of entities.
    BindContextFromInstance(container, contexts.Game());
    BindContextFromInstance(container, contexts.Input());
    BindContextFromInstance(container, contexts.Effect());
    BindContextFromInstance(container, contexts.Item());
    BindContextFromInstance(container, contexts.Settlement());
    BindContextFromInstance(container, contexts.World());
    BindContextFromInstance(container, contexts.Tutorial());
    BindContextFromInstance(container, contexts.Skill());
    EcsGameSystems::Install(container, isDebug);
    // Features are built here and now, not by the container, and their ownership is passed on
    // through the unique_ptr. A change made by any row of the table, even one in Low, is then
    // reported after all game systems of that pass have had their turn.
    BindFeature(container, std::make_unique<generated::InputEventSystems>(contexts.Input()));
    BindFeature(container, std::make_unique<generated::SettlementEventSystems>(contexts.Settlement()));
    BindFeature(container, std::make_unique<generated::GameEventSystems>(contexts.Game()));
    BindFeature(container, std::make_unique<generated::ItemEventSystems>(contexts.Item()));
    BindFeature(container, std::make_unique<generated::EffectEventSystems>(contexts.Effect()));
    BindFeature(container, std::make_unique<generated::WorldEventSystems>(contexts.World()));
    BindFeature(container, std::make_unique<generated::TutorialEventSystems>(contexts.Tutorial()));
    BindFeature(container, std::make_unique<generated::SkillEventSystems>(contexts.Skill()));
    // Each cleaner gets a context and the matcher for its Destroyed flag. Both must belong to the
    // same context, as the matchers are generated separately for each one.
    BindDestroyedCleanup(container, contexts.Effect(), generated::EffectMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Item(), generated::ItemMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Settlement(), generated::SettlementMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Tutorial(), generated::TutorialMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Input(), generated::InputMatcher::Destroyed());
    BindDestroyedCleanup(container, contexts.Skill(), generated::SkillMatcher::Destroyed());
}

}  // namespace terrarch::ecs::core
