// ISettlementNameFactory: a name drawn from the settlement-names list. Founded settlements take theirs from
// the name generator instead; nothing asks the factory yet.
#pragma once

#include <string>

#include "engine/di/inject.hpp"

namespace terrarch::data {
class ISettlementNamesDatabase;
}
namespace terrarch::ecs::core {
class IRandomProvider;
}

namespace terrarch::world::settlements {

class ISettlementNameFactory {
  public:
    virtual ~ISettlementNameFactory() = default;
    /// One entry of the list, drawn uniformly; "" when the list is empty.
    virtual std::string Create() = 0;
};

namespace Impls {

class SettlementNameFactory final : public ISettlementNameFactory {
  public:
    using Inject = engine::di::Inject<const data::ISettlementNamesDatabase&, ecs::core::IRandomProvider&>;
    using Contracts = engine::di::Contracts<ISettlementNameFactory>;
    SettlementNameFactory(const data::ISettlementNamesDatabase& namesDatabase, ecs::core::IRandomProvider& randomProvider)
        : _namesDatabase(namesDatabase), _randomProvider(randomProvider) {}
    std::string Create() override;

  private:
    const data::ISettlementNamesDatabase& _namesDatabase;
    ecs::core::IRandomProvider& _randomProvider;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
