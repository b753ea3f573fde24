// The rules engine: rule records (RuleVo trees from the building-upgrade data) become a boolean expression
// of rules joined by conjunction and disjunction; beside it, a bag of typed variables for rules and the
// appliers that run lists of actions together.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/rule_vo.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/settlements/rules/rule_matcher.hpp"

namespace terrarch::world::settlements {

class IRule {
  public:
    virtual ~IRule() = default;
    virtual bool Match() = 0;
};

using RulePtr = std::unique_ptr<IRule>;

class TrueRule final : public IRule {
  public:
    bool Match() override { return true; }
};

/// True when the first rule matches and then the second; the second is not asked after a failure.
class AndRule final : public IRule {
  public:
    AndRule(RulePtr rule1, RulePtr rule2) : _rule1(std::move(rule1)), _rule2(std::move(rule2)) {}
    bool Match() override { return _rule1->Match() && _rule2->Match(); }

  private:
    RulePtr _rule1;
    RulePtr _rule2;
};

/// True when the first rule matches, else whether the second does.
class OrRule final : public IRule {
  public:
    OrRule(RulePtr rule1, RulePtr rule2) : _rule1(std::move(rule1)), _rule2(std::move(rule2)) {}
    bool Match() override { return _rule1->Match() || _rule2->Match(); }

  private:
    RulePtr _rule1;
    RulePtr _rule2;
};

/// Builds the rules of one rule type.
class ISpecialRuleFactory {
  public:
    virtual ~ISpecialRuleFactory() = default;
    virtual data::ERuleType Type() const = 0;
    virtual RulePtr Create(const data::RuleVo& ruleData) = 0;
};

class IRuleFactory {
  public:
    virtual ~IRuleFactory() = default;
    virtual RulePtr Create(const data::RuleVo& ruleData) = 0;
};

/// The `None` rule type always holds.
class NoneRuleFactory final : public ISpecialRuleFactory {
  public:
    using Contracts = engine::di::Contracts<ISpecialRuleFactory>;
    data::ERuleType Type() const override { return data::ERuleType::None; }
    RulePtr Create(const data::RuleVo&) override { return std::make_unique<TrueRule>(); }
};

/// Hands each record to the first special factory of its type.
class RuleFactory final : public IRuleFactory {
  public:
    using Inject = engine::di::Inject<std::vector<ISpecialRuleFactory*>>;
    using Contracts = engine::di::Contracts<IRuleFactory>;
    explicit RuleFactory(std::vector<ISpecialRuleFactory*> specialRuleFactories)
        : _specialRuleFactories(std::move(specialRuleFactories)) {}
    /// Throws std::runtime_error "[RuleFactory] No factory for rule type <type>" when no factory serves it.
    RulePtr Create(const data::RuleVo& ruleData) override;

  private:
    std::vector<ISpecialRuleFactory*> _specialRuleFactories;
};

class RuleMatcher final : public IRuleMatcher {
  public:
    using Inject = engine::di::Inject<IRuleFactory&>;
    using Contracts = engine::di::Contracts<IRuleMatcher>;
    explicit RuleMatcher(IRuleFactory& ruleFactory) : _ruleFactory(ruleFactory) {}

    bool Match(std::span<const data::RuleVo> rulesData) override { return Parse(rulesData)->Match(); }
    /// Nests to the left from a TrueRule: records A, B, C give ((true and A) p B) q C, with p and q the
    /// `comparisonType` of A and B; each record's own rule comes before the combination of its children.
    RulePtr Parse(std::span<const data::RuleVo> rulesData);
    /// Or and And join the rules; any other value throws std::out_of_range naming "comparisonType".
    static RulePtr ConcatRules(data::EComparisonType comparisonType, RulePtr ruleA, RulePtr ruleB);

  private:
    IRuleFactory& _ruleFactory;
};

/// A value a rule may read.
class IVariable {
  public:
    virtual ~IVariable() = default;
    virtual std::any Get() const = 0;
};

class OwnerVariable final : public IVariable {
  public:
    explicit OwnerVariable(ecs::core::Uid ownerUid) : _ownerUid(ownerUid) {}
    std::any Get() const override { return _ownerUid; }

  private:
    ecs::core::Uid _ownerUid;
};

/// Variables by their type.
class Parameters {
  public:
    using Map = std::map<std::type_index, std::shared_ptr<IVariable>>;
    class Builder;

    Parameters() : _parameters(std::make_shared<Map>()) {}
    explicit Parameters(std::shared_ptr<Map> parameters) : _parameters(std::move(parameters)) {}

    template <typename T>
    bool Has() const {
        return _parameters->count(typeid(T)) > 0;
    }
    /// The variable under T when it is a T, nullptr when it is of another type; an absent entry throws
    /// std::out_of_range.
    template <typename T>
    T* Get() const {
        return dynamic_cast<T*>(_parameters->at(typeid(T)).get());
    }

  private:
    std::shared_ptr<Map> _parameters;
};

class Parameters::Builder {
  public:
    /// A second owner throws std::invalid_argument.
    Builder& AddOwner(ecs::core::Uid uid);
    /// Parameters over the builder's map, shared and not copied.
    Parameters Build() const { return Parameters(_parameters); }

  private:
    std::shared_ptr<Map> _parameters = std::make_shared<Map>();
};

class IApplier {
  public:
    virtual ~IApplier() = default;
    virtual void Apply() = 0;
};

/// Runs its actions in order, skipping empty ones.
class Applier final : public IApplier {
  public:
    explicit Applier(std::vector<std::function<void()>> actions) : _actions(std::move(actions)) {}
    void Apply() override;

  private:
    std::vector<std::function<void()>> _actions;
};

/// Applies its appliers in order, skipping empty slots.
class AppliersArray final : public IApplier {
  public:
    explicit AppliersArray(std::vector<std::shared_ptr<IApplier>> appliers) : _appliers(std::move(appliers)) {}
    void Apply() override;

  private:
    std::vector<std::shared_ptr<IApplier>> _appliers;
};

}  // namespace terrarch::world::settlements
