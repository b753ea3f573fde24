/*
 * Recovers a bare JSON value from its object wrapper: {"array":[1,2]} has 15 characters, so 5 are
 * kept from index 9, giving [1,2].
 */
#include "game/persistence/states/json.hpp"

namespace terrarch::persistence {

std::string Json::CutArrayWrapper(const std::string& text) {
    constexpr std::size_t kOpening = 9;  // {"array":
    // Below 10 characters the unsigned length would wrap around.
    if (text.size() < kOpening + 1) return {};
    return text.substr(kOpening, text.size() - kOpening - 1);
}

}  // namespace terrarch::persistence
