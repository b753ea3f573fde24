// The two window layers; a layer is the id of every window signal sent on it.
#pragma once

#include <cstdint>

namespace terrarch::ui::framework {

enum class EWindowLayer : std::int32_t {
    Local = 0,    ///< one per scene
    Project = 1,  ///< lives for the whole run
};

}  // namespace terrarch::ui::framework
