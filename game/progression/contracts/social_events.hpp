// The game event of following a social link, and the social platforms.
#pragma once

#include "game/data/progression_types.hpp"

namespace terrarch::progression {

/// The platforms, as the achievement levels name them.
using ESocial = data::ESocial;

/// The player followed a link to a social platform.
struct TransferToSocialEvent {
    ESocial PlatformSocial = ESocial::Discord;
};

}  // namespace terrarch::progression
