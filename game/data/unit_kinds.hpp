// The kinds of units the unit tables and the entity model share: sprite packs and unit kinds.
#pragma once

#include "game/data/unit_settings.hpp"
#include "game/data/unit_sprite_packs.hpp"
