// The mana price the tool panel prints on a tool at the current brush size: the price table's in Classic,
// none in Sandbox, chosen once per game scene by the game mode.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/factory.hpp"
#include "engine/di/inject.hpp"
#include "game/data/tool_type.hpp"

namespace terrarch::data {
class IToolsManaPriceDatabase;
}
namespace terrarch::persistence {
class IGameModeService;
}

namespace terrarch::ui::screens {

class IGetManaPriceStrategy {
  public:
    virtual ~IGetManaPriceStrategy() = default;
    /// The price of `type` at brush size `brushSize`.
    virtual std::int32_t Get(data::EToolType type, std::int32_t brushSize) const = 0;
};

/// Entry 0 of the tool's prices when it has fewer than two, else the entry of the brush size: a size past
/// the prices is a configuration fault (std::out_of_range), as is a tool without a row.
class ClassicGetManaPriceStrategy final : public IGetManaPriceStrategy {
  public:
    using Inject = engine::di::Inject<const data::IToolsManaPriceDatabase&>;
    using Factory = engine::di::PlaceholderFactory<ClassicGetManaPriceStrategy>;
    explicit ClassicGetManaPriceStrategy(const data::IToolsManaPriceDatabase& prices) : _toolsManaPriceDatabase(prices) {}
    std::int32_t Get(data::EToolType type, std::int32_t brushSize) const override;

  private:
    const data::IToolsManaPriceDatabase& _toolsManaPriceDatabase;
};

/// Sandbox tools cost nothing.
class SandboxGetManaPriceStrategy final : public IGetManaPriceStrategy {
  public:
    std::int32_t Get(data::EToolType, std::int32_t) const override { return 0; }
};

class GetManaPriceStrategyFactory {
  public:
    using Inject = engine::di::Inject<persistence::IGameModeService&, ClassicGetManaPriceStrategy::Factory&>;
    GetManaPriceStrategyFactory(persistence::IGameModeService& gameModeService,
                                ClassicGetManaPriceStrategy::Factory& classicFactory)
        : _gameModeService(gameModeService), _classicFactory(classicFactory) {}
    /// The strategy of the game mode; std::out_of_range for a mode that is neither Classic nor Sandbox.
    std::unique_ptr<IGetManaPriceStrategy> Create();

  private:
    persistence::IGameModeService& _gameModeService;
    ClassicGetManaPriceStrategy::Factory& _classicFactory;
};

}  // namespace terrarch::ui::screens
