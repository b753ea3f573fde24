// The base of concrete rules: a rule record whose JSON parameters are read as a variables record.
#pragma once

#include <memory>

#include "game/data/rule_vo.hpp"
#include "game/data/variables.hpp"
#include "game/world/settlements/rules/rules.hpp"

namespace terrarch::world::settlements {

template <typename TVariable>
class ARule : public IRule {
  public:
    explicit ARule(data::RuleVo vo) : _vo(std::move(vo)) {}

  protected:
    /// The record's `json` parsed anew at every read (nullptr for empty text).
    std::shared_ptr<TVariable> Variable() const { return data::JsonDeserialize<TVariable>(_vo.json); }

    data::RuleVo _vo;
};

}  // namespace terrarch::world::settlements
