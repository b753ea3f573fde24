// Feature: a named group of systems that passes every phase to its members in the order they were added.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ecs/systems.hpp"

namespace terrarch::engine::ecs {

/// A system group. Each phase runs the members of that kind in insertion order; activating, deactivating
/// and clearing reach every reactive member, nested features included.
class Feature : public IInitializeSystem, public IReactiveSystem, public ICleanupSystem {
  public:
    Feature() = default;
    explicit Feature(std::string name) : name_(std::move(name)) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    /// Adds a system the feature does not own; it must outlive the feature's use.
    Feature& Add(ISystem& system);
    /// Adds a system the feature owns; returns it.
    template <typename TSystem>
    TSystem& Add(std::unique_ptr<TSystem> system) {
        TSystem& ref = *system;
        owned_.push_back(std::move(system));
        Add(static_cast<ISystem&>(ref));
        return ref;
    }

    void Initialize() override;
    void Update() override;
    void Cleanup() override;
    void Activate() override { ActivateReactiveSystems(); }
    void Deactivate() override { DeactivateReactiveSystems(); }
    void Clear() override { ClearReactiveSystems(); }

    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

    const std::string& Name() const { return name_; }
    std::size_t Count() const { return systems_.size(); }

  private:
    std::string name_;
    std::vector<ISystem*> systems_;
    std::vector<IInitializeSystem*> initialize_;
    std::vector<IUpdateSystem*> update_;
    std::vector<ICleanupSystem*> cleanup_;
    std::vector<IReactiveSystem*> reactive_;
    std::vector<std::unique_ptr<ISystem>> owned_;
};

}  // namespace terrarch::engine::ecs
