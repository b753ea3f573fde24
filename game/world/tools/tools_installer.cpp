// The tools installer.
#include "game/world/tools/tools_installer.hpp"

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/tool_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/balance_state.hpp"
#include "game/world/map/camera_service.hpp"
#include "game/world/map/map_entity.hpp"
#include "game/world/map/map_math.hpp"
#include "game/world/map/map_service.hpp"
#include "game/world/map/quad_grid.hpp"
#include "game/world/map/tile_effect_services.hpp"
#include "game/world/map/tile_layers_service.hpp"
#include "game/world/map/world_effect_pools.hpp"
#include "game/world/units/damage_service.hpp"
#include "game/world/units/effect_service.hpp"
#include "game/world/units/health_service.hpp"
#include "game/world/units/unit_service.hpp"
#include "game/world/tools/particle_effect_service.hpp"
#include "game/data/tools_database.hpp"
#include "game/world/tools/brush_service_impl.hpp"
#include "game/world/tools/earthquake_tool_strategy.hpp"
#include "game/world/tools/heat_lightning_volcano_tool_strategies.hpp"
#include "game/world/tools/laser_ray_tool_strategy.hpp"
#include "game/world/tools/meteorite_tool_strategy.hpp"
#include "game/world/tools/tool_lock_service.hpp"
#include "game/world/tools/tool_service.hpp"
#include "game/world/tools/unit_effect_tool_strategies.hpp"

namespace terrarch::world::tools {

void ToolsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<Impls::ToolService>().AsSingle();
    container.BindInterfacesTo<Impls::BrushService>().AsSingle();
    container.BindInterfacesTo<Impls::ToolLockService>().AsSingle();
    // The tool strategies, in the order of the tool list.
    container.BindInterfacesTo<HealingToolStrategy>().AsSingle();
    container.BindInterfacesTo<BlessingToolStrategy>().AsSingle();
    container.BindInterfacesTo<CursingToolStrategy>().AsSingle();
    container.BindInterfacesTo<AcceleratingToolStrategy>().AsSingle();
    container.BindInterfacesTo<DeceleratingToolStrategy>().AsSingle();
    container.BindInterfacesTo<ZombieVirusToolStrategy>().AsSingle();
    container.BindInterfacesTo<MadnessToolStrategy>().AsSingle();
    container.BindInterfacesTo<HeatToolStrategy>().AsSingle();
    container.BindInterfacesTo<LightingToolDrawStrategy>().AsSingle();
    container.BindInterfacesTo<DeathToolStrategy>().AsSingle();
    container.BindInterfacesTo<VolcanoToolStrategy>().AsSingle();
    container.BindInterfacesTo<PlagueToolDrawStrategy>().AsSingle();
    container.BindInterfacesTo<EarthquakeToolStrategy>().AsSingle();
    container.BindInterfacesTo<MeteoriteToolStrategy>().AsSingle();
    container.BindInterfacesTo<LaserRayToolStrategy>().AsSingle();
}

}  // namespace terrarch::world::tools
