// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"
