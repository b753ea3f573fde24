// Readable names of C++ types for the container's messages: the engine's own, under the container's names.
#pragma once

#include "engine/app/type_name.hpp"

namespace terrarch::engine::di {

using app::ShortTypeName;
using app::TypeName;

}  // namespace terrarch::engine::di
