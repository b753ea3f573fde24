// The build setting table.
#include "game/data/build_setting.hpp"

#include <bit>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::data::Impls {

// Accepts a build setting only when `store` has exactly one bit set: 4 passes, while 0 and 6 (two
// bits) throw.
BuildSettingDatabase::BuildSettingDatabase(Data data) : data_(data) {
    const auto bits = static_cast<std::uint32_t>(data_.store);
    if (std::popcount(bits) != 1)
        throw std::invalid_argument(fmt::format("[BuildSettingDatabase] store must be one store, not {}", bits));
}

}  // namespace terrarch::data::Impls
