// IRuleMatcher: whether the world meets a list of rules of the building-upgrade data (the rules engine
// builds it).
#pragma once

#include <span>

#include "game/data/rule_vo.hpp"

namespace terrarch::world::settlements {

class IRuleMatcher {
  public:
    virtual ~IRuleMatcher() = default;
    virtual bool Match(std::span<const data::RuleVo> rulesData) = 0;
};

}  // namespace terrarch::world::settlements
