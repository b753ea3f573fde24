// The binding of the fighting and skill leaf tasks.
#pragma once

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::world::units {

/// Binds "init attack", "kill target", "close to target", "protect inhabitant", "start protection",
/// "find target for skill in range", "is skill available" and "skill using", one shared instance each.
/// They need the game utilities, cooldowns, random provider, damage service, combat table, skill service
/// and commands buffer.
void BindFightingAndSkillTasks(engine::di::Container& container);

}  // namespace terrarch::world::units
