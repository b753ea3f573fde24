// The framework's errors.
#include "engine/ecs/errors.hpp"

namespace terrarch::engine::ecs {

// Copies both strings into the joined text first, as the base is built before the members move
// from them.
EcsException::EcsException(std::string message, std::string hint)
    : std::logic_error(hint.empty() ? message : message + "\n" + hint),
      message_(std::move(message)),
      hint_(std::move(hint)) {}

}  // namespace terrarch::engine::ecs
