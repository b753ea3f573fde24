// INameGeneratorService: new names from the syllable lists of a name style, for units and settlements.
#pragma once

#include <string>

#include "game/data/name_and_icons.hpp"

namespace terrarch::world::units {

class INameGeneratorService {
  public:
    virtual ~INameGeneratorService() = default;
    virtual std::string GetName(data::ENameConfig type) = 0;
};

}  // namespace terrarch::world::units
