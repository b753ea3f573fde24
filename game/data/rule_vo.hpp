// Rule records read from the upgrade-rules text: a rule, its parameters and its sub-rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/record_fields.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_RULE_TYPES(X) X(None, 0) X(LearnTech, 1) X(SettlersCount, 2)
#define TERRARCH_COMPARISON_TYPES(X) X(And, 0) X(Or, 1)
// clang-format on
TERRARCH_DEFINE_ENUM(ERuleType, std::int32_t, TERRARCH_RULE_TYPES)
TERRARCH_DEFINE_ENUM(EComparisonType, std::int32_t, TERRARCH_COMPARISON_TYPES)
#undef TERRARCH_RULE_TYPES
#undef TERRARCH_COMPARISON_TYPES

/// One rule: its own test (chosen by `type`, parameters in `json`), combined with the combination of its
/// sub-rules by `comparisonRules`; `comparisonType` joins it with the next rule of the same list.
struct RuleVo {
    ERuleType type = ERuleType::None;
    std::string json;
    EComparisonType comparisonRules = EComparisonType::And;
    std::vector<RuleVo> rules;
    EComparisonType comparisonType = EComparisonType::And;
    TERRARCH_FIELDS(RuleVo, type, json, comparisonRules, rules, comparisonType)
};

}  // namespace terrarch::data
