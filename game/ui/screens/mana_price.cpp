// The mana price strategies.
#include "game/ui/screens/mana_price.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/data/tool_settings.hpp"
#include "game/persistence/states/game_mode_service.hpp"

namespace terrarch::ui::screens {

// Prices a tool in two steps: the database gives the tool's prices, then ManaPriceForBrushSize
// picks one by brush size. Create below reads the mode when called, so a strategy already handed
// out does not follow a later change.
std::int32_t ClassicGetManaPriceStrategy::Get(data::EToolType type, std::int32_t brushSize) const {
    return data::ManaPriceForBrushSize(_toolsManaPriceDatabase.GetToolManaPrice(type), brushSize);
}

std::unique_ptr<IGetManaPriceStrategy> GetManaPriceStrategyFactory::Create() {
    const persistence::EGameMode mode = _gameModeService.GameMode();
    switch (mode) {
        case persistence::EGameMode::Classic:
            // Classic needs the price database injected, hence the factory; Sandbox holds nothing.
            return _classicFactory.Create();
        case persistence::EGameMode::Sandbox:
            return std::make_unique<SandboxGetManaPriceStrategy>();
    }
    throw std::out_of_range(fmt::format("[GetManaPriceStrategyFactory] Unknown game mode {}", static_cast<int>(mode)));
}

}  // namespace terrarch::ui::screens
