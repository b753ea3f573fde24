// Entity match: a wait on the entities of the one context of a given entity class, described by a fluent
// builder: which entities take part, which of them match, and a rule on their count or on the whole list.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/app/type_name.hpp"
#include "engine/ecs/context.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/waits.hpp"

namespace terrarch::scenarios::harness {

template <typename TEntity>
class IEntityMatchCase {
  public:
    virtual ~IEntityMatchCase() = default;
    /// Whether the entity takes part.
    virtual bool Filter(TEntity& entity) = 0;
    /// Whether the expected state holds for the entities that took part.
    virtual bool Match(const std::vector<TEntity*>& entities) = 0;
    virtual std::string ToString() const = 0;
};

/// "[EntityMatch] Cannot find context for entity " + the class's short name.
std::string NoContextMessage(std::type_index entity);

template <typename TEntity>
class EntityMatchCase final : public IEntityMatchCase<TEntity> {
  public:
    using EntityRule = std::function<bool(TEntity&)>;
    using CountRule = std::function<bool(int)>;
    using ListRule = std::function<bool(const std::vector<TEntity*>&)>;

    class Builder;

    bool Filter(TEntity& entity) override { return !_filter || _filter(entity); }

    bool Match(const std::vector<TEntity*>& entities) override {
        if (_customMatchCondition && !_customMatchCondition(entities)) {
            _notMatchCase = "Unexpected custom match case";
            return false;
        }
        int count = 0;
        for (TEntity* entity : entities)
            if (!_entityMatchCondition || _entityMatchCondition(*entity)) ++count;
        if (!_countCondition || _countCondition(count)) {
            _notMatchCase = "Success";
            engine::app::Log::Info("[EntityMatchCase] {} : {}", _conditionName, count);
            return true;
        }
        _notMatchCase = "Unexpected count case, actual count: " + std::to_string(count);
        return false;
    }

    std::string ToString() const override { return _conditionName + " : " + _notMatchCase; }

  private:
    std::string _conditionName;
    std::string _notMatchCase;  // the outcome of the latest Match
    EntityRule _filter;
    CountRule _countCondition;
    EntityRule _entityMatchCondition;
    ListRule _customMatchCondition;
};

/// Asks the first context of `Contexts::SharedInstance().AllContexts()` whose entities are TEntity; one
/// list of the entities that pass the filter, refilled on every ask.
template <typename TEntity>
class EntityMatch final : public ICondition {
  public:
    explicit EntityMatch(std::shared_ptr<IEntityMatchCase<TEntity>> matchCase) : _matchCase(std::move(matchCase)) {}

    bool Satisfied() override {
        engine::ecs::Context<TEntity>* context = nullptr;
        for (engine::ecs::ContextBase* candidate : ecs::core::Contexts::SharedInstance().AllContexts()) {
            context = dynamic_cast<engine::ecs::Context<TEntity>*>(candidate);
            if (context) break;
        }
        if (!context) throw std::runtime_error(NoContextMessage(typeid(TEntity)));
        _entities.clear();
        for (TEntity* entity : context->GetEntities(_all))
            if (_matchCase->Filter(*entity)) _entities.push_back(entity);
        return _matchCase->Match(_entities);
    }

    std::string ToString() const override { return "EntityMatch(" + _matchCase->ToString() + ")"; }

  private:
    std::shared_ptr<IEntityMatchCase<TEntity>> _matchCase;
    std::vector<TEntity*> _entities;
    std::vector<TEntity*> _all;  // the context's live entities, copied once per ask
};

template <typename TEntity>
class EntityMatchCase<TEntity>::Builder {
  public:
    Builder() : _entityMatchCase(std::make_shared<EntityMatchCase<TEntity>>()) {}

    Builder& SetConditionName(std::string name) {
        _entityMatchCase->_conditionName = std::move(name);
        return *this;
    }
    Builder& SetEntityFilter(EntityRule filter) {
        _entityMatchCase->_filter = std::move(filter);
        return *this;
    }
    Builder& SetCount(int count) {
        _entityMatchCase->_countCondition = [count](int actual) { return actual == count; };
        return *this;
    }
    Builder& SetCountCondition(CountRule countCondition) {
        _entityMatchCase->_countCondition = std::move(countCondition);
        return *this;
    }
    Builder& SetEntityMatch(EntityRule match) {
        _entityMatchCase->_entityMatchCondition = std::move(match);
        return *this;
    }
    Builder& SetCustomMatch(ListRule customMatch) {
        _entityMatchCase->_customMatchCondition = std::move(customMatch);
        return *this;
    }
    Builder& SetTimeout(float timeoutS) {
        _timeoutS = timeoutS;
        return *this;
    }
    float Timeout() const { return _timeoutS; }
    /// The case as it stands (tests read its outcome).
    std::shared_ptr<EntityMatchCase<TEntity>> Case() const { return _entityMatchCase; }

    /// The wait (its time-out in seconds of real time) on a new EntityMatch of the case.
    Routine Build() const {
        return TestUtils::WaitFor(std::make_shared<EntityMatch<TEntity>>(_entityMatchCase), _timeoutS);
    }

  private:
    std::shared_ptr<EntityMatchCase<TEntity>> _entityMatchCase;
    float _timeoutS = 2;
};

namespace TestUtils {

/// A new builder named `conditionName`: the usual start of an entity wait.
template <typename TEntity>
typename EntityMatchCase<TEntity>::Builder AssertEntityMatch(std::string conditionName) {
    typename EntityMatchCase<TEntity>::Builder builder;
    builder.SetConditionName(std::move(conditionName));
    return builder;
}

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
