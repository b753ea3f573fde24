// VisionContext: what one unit or building sees (declared here; the map's vision service defines it).
#pragma once

namespace terrarch::world::map {

class VisionContext;

}  // namespace terrarch::world::map
