// The tools installer.
#include "game/world/tools/tools_installer.hpp"

#include "engine/di/container.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/tools_database.hpp"
#include "game/world/tools/brush_service_impl.hpp"
#include "game/world/tools/tool_lock_service.hpp"
#include "game/world/tools/tool_service.hpp"

namespace terrarch::world::tools {

void ToolsInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInterfacesTo<Impls::ToolService>().AsSingle();
    container.BindInterfacesTo<Impls::BrushService>().AsSingle();
    container.BindInterfacesTo<Impls::ToolLockService>().AsSingle();
}

}  // namespace terrarch::world::tools
