// Task builders: the named steps from which the factory assembles a tree, one per composite and one per
// leaf task, and the library that finds them by name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::world::units {

class ITaskBuilder {
  public:
    virtual ~ITaskBuilder() = default;
    virtual std::string_view Name() const = 0;
    /// Opens a composite, or adds a leaf to the open one.
    virtual void Fill(BehaviourTree::Builder& builder) = 0;
    /// Closes what Fill opened; nothing for a leaf.
    virtual void End(BehaviourTree::Builder& builder) = 0;
};

class ABTreeBuilder : public ITaskBuilder {
  public:
    using Contracts = engine::di::Contracts<ITaskBuilder>;
    void End(BehaviourTree::Builder&) override {}
};

/// A composite's builder: End closes the composite.
class TreeParentBuilder : public ABTreeBuilder {
  public:
    void End(BehaviourTree::Builder& builder) override { builder.End(); }
};

/// The builder of one composite, named `TName`, opened by the builder operation `TOpen`.
template <const std::string_view& TName, BehaviourTree::Builder& (BehaviourTree::Builder::*TOpen)()>
class CompositeBuilder final : public TreeParentBuilder {
  public:
    std::string_view Name() const override { return TName; }
    void Fill(BehaviourTree::Builder& builder) override { (builder.*TOpen)(); }
};

using SequenceBuilder = CompositeBuilder<CollectionTaskNames::SEQUENCE, &BehaviourTree::Builder::Sequence>;
using SequenceRepeaterBuilder =
    CompositeBuilder<CollectionTaskNames::SEQUENCE_REPEATER, &BehaviourTree::Builder::SequenceRepeater>;
using SelectorBuilder = CompositeBuilder<CollectionTaskNames::SELECTOR, &BehaviourTree::Builder::Selector>;
using SelectorRepeaterBuilder =
    CompositeBuilder<CollectionTaskNames::SELECTOR_REPEATER, &BehaviourTree::Builder::SelectorRepeater>;
using ParallelBuilder = CompositeBuilder<CollectionTaskNames::PARALLEL, &BehaviourTree::Builder::Parallel>;
using InverterBuilder = CompositeBuilder<DecoratorTaskNames::INVERTER, &BehaviourTree::Builder::Inverter>;
using RepeatForeverBuilder =
    CompositeBuilder<DecoratorTaskNames::REPEAT_FOREVER, &BehaviourTree::Builder::RepeatForever>;
using RepeatUntilFailureBuilder =
    CompositeBuilder<DecoratorTaskNames::REPEAT_UNTIL_FAILURE, &BehaviourTree::Builder::RepeatUntilFailure>;
using RepeatUntilSuccessBuilder =
    CompositeBuilder<DecoratorTaskNames::REPEAT_UNTIL_SUCCESS, &BehaviourTree::Builder::RepeatUntilSuccess>;
using ReturnSuccessBuilder =
    CompositeBuilder<DecoratorTaskNames::RETURN_SUCCESS, &BehaviourTree::Builder::ReturnSuccess>;
using ReturnFailureBuilder =
    CompositeBuilder<DecoratorTaskNames::RETURN_FAILURE, &BehaviourTree::Builder::ReturnFailure>;

/// Holds one shared leaf task; its name is the task's.
template <typename TTask>
class TaskBuilder final : public ABTreeBuilder {
  public:
    using Inject = engine::di::Inject<TTask&>;
    explicit TaskBuilder(TTask& task) : task_(task) {}
    std::string_view Name() const override { return task_.Name(); }
    void Fill(BehaviourTree::Builder& builder) override { builder.AddTask(task_); }
    TTask& Task() const { return task_; }

  private:
    TTask& task_;
};

class ITaskBuildersLibrary {
  public:
    virtual ~ITaskBuildersLibrary() = default;
    /// The first builder in binding order with exactly that name, or nullptr.
    virtual ITaskBuilder* Get(std::string_view name) const = 0;
};

namespace Impls {

class TaskBuildersLibrary final : public ITaskBuildersLibrary {
  public:
    using Inject = engine::di::Inject<std::vector<ITaskBuilder*>>;
    using Contracts = engine::di::Contracts<ITaskBuildersLibrary>;
    explicit TaskBuildersLibrary(std::vector<ITaskBuilder*> builders) : builders_(std::move(builders)) {}
    ITaskBuilder* Get(std::string_view name) const override;
    const std::vector<ITaskBuilder*>& Builders() const { return builders_; }

  private:
    std::vector<ITaskBuilder*> builders_;
};

}  // namespace Impls

}  // namespace terrarch::world::units
