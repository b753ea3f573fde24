// Walkway: one planned road of a settlement (declared here; the walkway service defines it).
#pragma once

namespace terrarch::world::settlements {

class Walkway;

}  // namespace terrarch::world::settlements
