// ManaService: the starting mana on the tutorial's first start; it acts only when initialized.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"

namespace terrarch::persistence {
class IBalanceState;
}
namespace terrarch::progression {
class ITutorialService;
}

namespace terrarch::world::tools {

/// No operations: the service's work is its initialization.
class IManaService {
  public:
    virtual ~IManaService() = default;
};

namespace Impls {

class ManaService final : public IManaService, public engine::di::IInitializable {
  public:
    static constexpr int kStartMana = 500;
    using Inject = engine::di::Inject<persistence::IBalanceState&, progression::ITutorialService&>;
    using Contracts = engine::di::Contracts<IManaService>;
    ManaService(persistence::IBalanceState& balanceState, progression::ITutorialService& tutorialService)
        : _balanceState(balanceState), _tutorialService(tutorialService) {}
    /// Sets the mana to 500 on the tutorial's first start; nothing otherwise.
    void Initialize() override;

  private:
    persistence::IBalanceState& _balanceState;
    progression::ITutorialService& _tutorialService;
};

}  // namespace Impls
}  // namespace terrarch::world::tools
