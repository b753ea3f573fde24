// IEffectImplRepository: the implementation of each effect type, one object per type.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/effect_type.hpp"

namespace terrarch::world::units {

class IEffect;

class IEffectImplRepository {
  public:
    virtual ~IEffectImplRepository() = default;
    /// The implementation of the type; throws std::out_of_range when there is none.
    virtual IEffect& Get(data::EEffectType type) = 0;
};

namespace Impls {

class EffectImplRepository final : public IEffectImplRepository, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<std::vector<IEffect*>>;
    using Contracts = engine::di::Contracts<IEffectImplRepository>;
    explicit EffectImplRepository(std::vector<IEffect*> effects);

    /// Throws std::logic_error on the first two implementations of one type.
    void Initialize() override;
    IEffect& Get(data::EEffectType type) override;

  private:
    std::vector<IEffect*> effects_;
    // by type value, the first implementation of each type: every applied effect asks once a frame
    std::array<IEffect*, core::EnumSlotCount<data::EEffectType>()> byType_{};
};

}  // namespace Impls
}  // namespace terrarch::world::units
