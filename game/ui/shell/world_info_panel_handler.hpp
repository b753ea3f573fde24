// The world statistics panel of the tool panel's information tab, as the shell's information panel uses it.
#pragma once

#include "game/ui/framework/panel_handlers.hpp"

namespace terrarch::ui::screens {

/// The view of the world statistics panel; its screen gives it its fields.
class WorldInfoPanelView;

using IWorldInfoPanelHandler = framework::IPanelHandler<WorldInfoPanelView>;

}  // namespace terrarch::ui::screens
