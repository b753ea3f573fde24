// The tree factory: builds a tree from its record by name, splicing in the trees it names, and keeps
// every tree it built for the scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"

namespace terrarch::data {
class IBehaviourTreesDatabase;
struct BTreeTaskVo;
}  // namespace terrarch::data

namespace terrarch::world::units {

class ITaskBuildersLibrary;

class IBehaviourTreeFactory {
  public:
    virtual ~IBehaviourTreeFactory() = default;
    /// The tree of that name, built on the first request. Throws on bad tree data: an unknown tree or
    /// task name, a leaf or tree reference at a root, a parallel of more than 32 children, trees that
    /// splice each other in a circle.
    virtual IBehaviourTree& Create(std::string_view treeName) = 0;
};

namespace Impls {

class BehaviourTreeFactory final : public IBehaviourTreeFactory {
  public:
    using Inject = engine::di::Inject<const data::IBehaviourTreesDatabase&, ITaskBuildersLibrary&>;
    using Contracts = engine::di::Contracts<IBehaviourTreeFactory>;
    BehaviourTreeFactory(const data::IBehaviourTreesDatabase& database, ITaskBuildersLibrary& builders);
    ~BehaviourTreeFactory() override;

    IBehaviourTree& Create(std::string_view treeName) override;

  private:
    void BuildTree(const std::string& treeName, BehaviourTree::Builder& builder, const data::BTreeTaskVo& task);

    const data::IBehaviourTreesDatabase& database_;
    ITaskBuildersLibrary& builders_;
    std::map<std::string, std::unique_ptr<BehaviourTree>, std::less<>> trees_;
    std::vector<std::string> building_;  // the trees being built, outermost first
};

}  // namespace Impls

}  // namespace terrarch::world::units
