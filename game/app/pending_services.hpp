// Services the game scene binds for subsystems that are not built yet, each doing only what its contract
// can promise without them. Each goes when its subsystem lands; none is pending at the moment.
#pragma once

namespace terrarch::app {}  // namespace terrarch::app
