// Binding every static table by its interfaces for the whole run.
#pragma once

#include "engine/di/container.hpp"
#include "game/data/static_databases.hpp"

namespace terrarch::data {

/// Binds each table of `databases` by its interface in the project's order, the build setting first (the
/// game settings under their three interfaces)
/// through the substitution registry; the initialisable ones are initialised at start-up before every
/// service. `databases` must outlive the container.
void BindDatabases(engine::di::Container& container, StaticDatabases& databases);

/// Debug builds only: binds the debug settings as the single IDebugSettingsDatabase through the
/// substitution registry, without injection or initialisation.
void BindDebugDatabases(engine::di::Container& container, StaticDatabases& databases);

}  // namespace terrarch::data
