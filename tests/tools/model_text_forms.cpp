// The hand-written text form of a test component whose catalogue entry asks for one.
#include <fmt/format.h>

#include "tests/tools/town_components.hpp"

namespace terrarch::tools::test {

std::string ColorComponent::ToString() const {
    return fmt::format("Color: {:.1f} {:.1f} {:.1f}", R, G, B);
}

}  // namespace terrarch::tools::test
