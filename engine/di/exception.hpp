// The container's own exception type: configuration and resolution errors of the container and the signal
// bus.
#pragma once

#include <stdexcept>

namespace terrarch::engine::di {

/// Thrown for binding, resolution and signal errors; the message begins with the class in brackets.
class ContainerException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace terrarch::engine::di
