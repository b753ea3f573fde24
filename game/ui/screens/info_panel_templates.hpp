// Layouts of the settlement and unit information windows.
#pragma once

#include "engine/scene/template.hpp"
#include "game/ui/screens/screen_templates.hpp"

namespace terrarch::ui::screens {

/// The settlement's window: name, counts, age, leader, the kingdom rows and the items block.
engine::scene::Template SettlementInformationViewTemplate();
/// One item of the items block: its icon and amount.
engine::scene::Template ItemInformationViewTemplate();
/// The unit's window: icon, name, the health and hunger bars, parameters and combat statistics.
engine::scene::Template UnitInformationViewTemplate(SpriteSource sprites);

}  // namespace terrarch::ui::screens
