// The handler interfaces are header-only; this unit keeps the library non-empty and checks the header alone.
#include "engine/input/event_handlers.hpp"
