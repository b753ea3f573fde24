// The kinds of value a floating text may show beside its amount.
#pragma once

#include <cstdint>

namespace terrarch::ui::screens {

/// Declared 32-bit where the signals only carry it; nothing draws them apart yet.
enum class EValueTypes : std::int32_t { Energy = 0 };

}  // namespace terrarch::ui::screens
