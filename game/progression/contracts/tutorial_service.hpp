// ITutorialService as the rest of the game asks it: whether the tutorial runs for the first time.
#pragma once

namespace terrarch::progression {

class ITutorialService {
  public:
    virtual ~ITutorialService() = default;
    virtual bool IsFirstStart() const = 0;
};

}  // namespace terrarch::progression
