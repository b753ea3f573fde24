// The game event of following a social link, and the social platforms.
#pragma once

#include <cstdint>

namespace terrarch::progression {

enum class ESocial : std::int32_t { Discord = 0, Twitter = 1 };

/// The player followed a link to a social platform.
struct TransferToSocialEvent {
    ESocial PlatformSocial = ESocial::Discord;
};

}  // namespace terrarch::progression
