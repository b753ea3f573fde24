// The registration table: every game system in its group, in binding order, which is the order in which
// the systems run in every phase. A row in a comment names a system that is not written yet; the change
// that writes it replaces the comment with its binding, in place. "(debug)" rows are bound with BindDebug.
#include "game/ecs/core/system_registration.hpp"

#include "game/data/moving_layers.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/destroyed_cleanup.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/world/map/map_generation_systems.hpp"
#include "game/world/settlements/add_settlement_grid_system.hpp"
#include "game/world/settlements/building_placement.hpp"
#include "game/world/settlements/building_systems.hpp"
#include "game/world/settlements/settlement_material_setter_system.hpp"
#include "game/world/tools/use_tool_systems.hpp"
#include "game/world/units/brain_system.hpp"
#include "game/world/map/map.hpp"
#include "game/world/units/allow_for_moving_service.hpp"
#include "game/world/units/border_point_find_service.hpp"
#include "game/world/units/effect_systems.hpp"
#include "game/world/units/move_end_point_systems.hpp"
#include "game/world/units/move_path_systems.hpp"
#include "game/world/units/path_finder.hpp"

namespace terrarch::ecs::core {

void EcsGameSystems::Install(engine::di::Container& container, bool isDebug) {
    SystemBinder binder(container, isDebug);
    Urgent(binder);
    High(binder);
    Normal(binder);
    Low(binder);
    None(binder);
}

void EcsGameSystems::Urgent(SystemBinder& binder) {
    // InitializeProgressSystem
    binder.Bind<world::map::MapInitializeSystem>();
    // DebugSlotMachineEnabledWindowSystem (debug)
}

void EcsGameSystems::High(SystemBinder& binder) {
    // InitializeTutorialSystem
    // DebugDailyEnergySystem (debug)
    // DebugSlotCombinationSystem (debug)
    // DebugStartCoinsSystem (debug)
    // DebugStartEnergySystem (debug)
    // DebugStartManaSystem (debug)
    // LogConsoleDebugButton (debug)
    // DebugInitializeSettingsSystem (debug)
    // InitializeProfileSystem
    (void)binder;
}

void EcsGameSystems::Normal(SystemBinder& binder) {
    // InitializeWorldSystem
    // TutorialExecuteSystem
    // DebugProjectileSystem (debug)
    // DebugDailyBonusSystem (debug)
    binder.Bind<world::map::GenerateGroundInitializeSystem>();
    binder.Bind<world::map::TileInitializeSystem>();
    // GardenBedInitializeSystem
    // DebugUiHider (debug)
    // DebugTimeScaleSystem (debug)
    // DebugSettlementSystem (debug)
    // PlantSpreadSystem
    // DebugCameraZoomSystem (debug)
    binder.Bind<world::map::GenerateSandInitializeSystem>();
    // GrowSystem
    // FedRegenerationSystem
    binder.Bind<world::map::GenerateForestAndPlainInitializeSystem>();
    // AcidSpillsSystem
    // WaterSpillsSystem
    // LavaSpillsSystem
    // WaterTileSleepSystem
    // AcidSleepSystem
    // GrassDistributionSystem
    // GrassTileSleepSystem
    binder.Bind<world::tools::UseToolSystem>();
    binder.Bind<world::tools::StopUseToolSystem>();
    binder.Bind<world::settlements::CreateBuildingCommandsSystem>();
    // UnitSpawnSystem
    // PlacePlantCommandsSystem
    // ConfigureSystem
    // ExplosionRequestsSystem
    // CloudSystem
    // SkillCreateSystem
    // ConfigureSettlementSystem
    // SkillExecuteSystem
    // SkillCooldownSystem
    // InstantiateSystem
    // ItemsSpawnSystem
    // OnUnitSpawnSystem
    // VolcanoCreatedSystem
    // DebugAllEnemiesSpawnHungerSystem (debug)
    // PlantUpgradeSystem
    binder.Bind<SchedulerActionSystem>();
    // BuildingProduceResourcesSystem
    // RecalculateMapPositionSystem
    // MovingFlagsCleanSystem
    binder.Bind<world::units::CalculateEndPointToEndPointSystem>();
    binder.Bind<world::units::CalculateEndPointToGameEntitySystem>();
    binder.Bind<world::units::CalculateEndPointToTileSystem>();
    binder.Bind<world::units::CalculatePathSystem>();
    binder.Bind<world::units::MoveUnitSystem>();
    // BuildingVisionSystem
    // UpdateVisionSystem
    // UnitUpdateMapPositionSystem
    binder.Bind<world::settlements::AddSettlementGridSystem>();
    // AddBuildingToSettlementSystem
    // ConfigureGardenBedAfterLoadSystem
    // SettlementBotSystem
    binder.Bind<world::units::BrainSystem>();
    // LifeTimeSystem
    // FireDistributionSystem
    // RestoreAfterBurntSystem
    // AddHungerEffectUnitSystem
    // PlantNoFoodSystem
    // TileChangeSystem
    // ShipyardInitializeSystem
    // UnitBurningSystem
    // PlantNoWoodSystem
    // UnitSwimmingChangeTileSystem
    // UnitChangeTaskSystem
    // TimeoutClearSystem
    // PierInitializeSystem
    binder.Bind<world::settlements::BuildingLoadSystem>();
    // AcidSlimeSpawnSystem
    // DebugBrainSystem (debug)
    // DeathChiefSystem
    // AnimalSpawnSystem
    // AcidDamageSystem
    binder.Bind<world::settlements::SettlementMaterialSetterSystem>();
    // UpdateGardenBedSystem
    // UpdateWalkwaySystem
    // GardenBedCorruptionSystem
    // InteractedAnimationSystem
    // RemoveItemSystem
    // LowBuildingOrPlantHealthSystem
    // ZombieBuildingSpawnSystem
    binder.Bind<world::units::ApplyEffectSystem>();
    binder.Bind<world::units::UniqueEffectFilterSystem>();
    binder.Bind<world::units::ExecuteEffectSystem>();
    // DeathCountedInSettlementSystem
    // RemoveHungerEffectFromDeadSystem
    // DisableAiFromDeadSystem
    // SimpleMoveParticleSystem
    // BlackHoleDropParticleStrategySystem
    // SnowDropParticleStrategySystem
    // RainDropParticleStrategySystem
    // PlantSeedDropParticleStrategySystem
    // NapalmDropParticleStrategySystem
    // GrenadeDropParticleStrategySystem
    // FlyLavaDropParticleStrategySystem
    // FlyFireDropParticleStrategySystem
    // FlyAcidParticleStrategySystem
    // BombDropParticleStrategySystem
    // UpdateMovingAnimationSystem
    // RemoveDamagedSystem
    // SwitchSpritePackDeliveringRemovedSystem
    // SwitchSpritePackDeliveringAddedSystem
    binder.Bind<RemoveLinkSystem>();
    // AddBuildingCounterSystem
}

void EcsGameSystems::Low(SystemBinder& binder) {
    // UnitDeadSystem
    // DestroyObjectsOnTileSystem
    binder.Bind<world::settlements::BuildingCompletedSystem>();
    // LavaCoolingSystem
    // VolcanoEruptionSystem
    // TargetCleaner
    // ReleaseTilesSystem
    // ItemCleanSystem
    // FireDistributeOnPlacedObjectSystem
    // AddAnimalInWorldSystem
    // DebugPathSystem (every build)
    // DebugMemorySystem (debug)
    // DebugFpsSystem (debug)
    binder.Bind<world::units::RemoveEffectSystem>();
    // RemoveItemViewSystem
    binder.Bind<world::map::CleanMapGeneratorSystem>();
    binder.Bind<GameDestroyAfterSystem>();
    // AddWorldAgeSystem
    // AddBuildingInWorldSystem
    // AddDeathsInWorldSystem
    // AddInfectedInWorldSystem
    // TileAwakeningSystem
    // RemoveTreeForTutorialSystem
    // SaveCompleteTutorialSystem
    // AddPopulationInWorldSystem
    // RemoveBuildingInWorldSystem
    // RemoveInfectedInWorldSystem
    // RemovePopulationInWorldSystem
    // RemoveAnimalInWorldSystem
    // AcidReactionSystem
    // AcidFireReactionSystem
    // LavaTimeoutSetSystem
    // LowUnitHealthSystem
    // RemoveBuildingFromSettlementSystem
    // RemoveUnitFromSettlementSystem
    // BlocksInitializeSystem
    // DebugDrawBuildingZoneSystem (debug)
    // SetTileBurntColorSystem
    // DrawFireParticleSystem
    // PopulationCounterSystem
    // RemoveEffectsSystem
    // EmptySettlementSystem
    // RemoveSettlementSystem
    // SingleFirePixelBlocksProcessor
    // SingleBurntPixelBlocksProcessor
    // SingleBlinkPixelBlocksProcessor
    // MapEntityTileChangeCollectorSystem
    // SaveProgressSystem
    // DebugTechnologiesSystem (debug)
    // DisposeSettlementSystem
    // DebugRestoreEnergySystem (debug)
    // DebugLocalPushNotificationSystem (debug)
    binder.Bind<GameEntityCleanupSystem>();  // always the last of Low
}

void EcsGameSystems::None(SystemBinder& binder) {
    // DebugButtonSystem (debug)
    (void)binder;
}
}  // namespace terrarch::ecs::core
