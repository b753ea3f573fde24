// NameGeneratorService: names of a random number of syllables from the lists of a name style.
#pragma once

#include <string>

#include "engine/di/inject.hpp"
#include "game/world/units/life/name_generator_service.hpp"

namespace terrarch::ecs::core {
class IRandomProvider;
}

namespace terrarch::world::units::Impls {

class NameGeneratorService final : public INameGeneratorService {
  public:
    using Inject = engine::di::Inject<const data::INameGeneratorSettingsDatabase&, ecs::core::IRandomProvider&>;
    using Contracts = engine::di::Contracts<INameGeneratorService>;
    NameGeneratorService(const data::INameGeneratorSettingsDatabase& nameGeneratorSettingsDatabase,
                         ecs::core::IRandomProvider& randomProvider)
        : _nameGeneratorSettingsDatabase(nameGeneratorSettingsDatabase), _randomProvider(randomProvider) {}

    /// A name of Range(MinimumSyls, MaximumSyls) syllables: none is "", one a prefix, n a prefix, n - 2
    /// bodies and a suffix, each drawn from its whole list; the first letter upper case.
    std::string GetName(data::ENameConfig type) override;

  private:
    const data::INameGeneratorSettingsDatabase& _nameGeneratorSettingsDatabase;
    ecs::core::IRandomProvider& _randomProvider;
    std::string _stringBuilder;  // reused between names
};

}  // namespace terrarch::world::units::Impls
