// The rules engine.
#include "game/world/settlements/rules/rules.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/core/enum_traits.hpp"

namespace terrarch::world::settlements {

// Turns rule records into a tree of rule objects and evaluates it on demand. Parse builds the
// whole tree through the factory before anything is matched, so a type without a factory throws
// even where matching would have skipped that rule.
RulePtr RuleFactory::Create(const data::RuleVo& ruleData) {
    for (ISpecialRuleFactory* factory : _specialRuleFactories)
        if (factory->Type() == ruleData.type) return factory->Create(ruleData);
    throw std::runtime_error(
        fmt::format("[{}] No factory for rule type {}", "RuleFactory", core::EnumToString(ruleData.type)));
}

RulePtr RuleMatcher::Parse(std::span<const data::RuleVo> rulesData) {
    RulePtr result = std::make_unique<TrueRule>();
    data::EComparisonType carry = data::EComparisonType::And;
    for (const data::RuleVo& record : rulesData) {
        RulePtr own = _ruleFactory.Create(record);
        // A record without children gets a TrueRule here, so And leaves its own rule to decide and
        // Or makes the node always match.
        RulePtr children = Parse(record.rules);
        RulePtr node = ConcatRules(record.comparisonRules, std::move(own), std::move(children));
        // The join comes from the previous record, so the last record's comparisonType has no
        // effect. And has no precedence: true Or false And false gives false.
        result = ConcatRules(carry, std::move(result), std::move(node));
        carry = record.comparisonType;
    }
    return result;
}

RulePtr RuleMatcher::ConcatRules(data::EComparisonType comparisonType, RulePtr ruleA, RulePtr ruleB) {
    switch (comparisonType) {
        case data::EComparisonType::Or:
            return std::make_unique<OrRule>(std::move(ruleA), std::move(ruleB));
        case data::EComparisonType::And:
            return std::make_unique<AndRule>(std::move(ruleA), std::move(ruleB));
    }
    throw std::out_of_range(fmt::format("comparisonType: {} is not a comparison type",
                                        static_cast<std::int32_t>(comparisonType)));
}

Parameters::Builder& Parameters::Builder::AddOwner(ecs::core::Uid uid) {
    if (!_parameters->emplace(typeid(OwnerVariable), std::make_shared<OwnerVariable>(uid)).second)
        throw std::invalid_argument("[Parameters] An entry with the same key already exists: OwnerVariable");
    return *this;
}

void Applier::Apply() {
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    for (const auto& action : _actions)
        if (action) action();
}

void AppliersArray::Apply() {
    for (const auto& applier : _appliers)
        if (applier) applier->Apply();
}

}  // namespace terrarch::world::settlements
