// StateAccessInstaller: binds, in a game scene, the accesses between the world and its records, the
// property-access lists and the record pools. The scene binds beside it the contexts, the map and the tile
// database provider they read.
#pragma once

#include <cstdint>

#include "engine/di/installer.hpp"

namespace terrarch::persistence {

class StateAccessInstaller final : public engine::di::Installer {
  public:
    /// The property-access lists initialize before everything else of the scene, so the record pools
    /// (default order) can reset through them when they pre-create their records.
    static constexpr int kPropertyAccessInitializationOrder = -10000;

    void InstallBindings(engine::di::Container& container) override;

  private:
    template <typename T>
    static void BindPropertyAccess(engine::di::Container& container);
    template <typename TState, typename TAccess>
    static void BindPool(engine::di::Container& container, std::int32_t capacity);
};

}  // namespace terrarch::persistence
