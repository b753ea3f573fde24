// The debug settings: switches the debug systems read at game start, and start-balance overrides. Bound
// in debug builds only.
#pragma once

#include <cstdint>

#include "game/data/record_fields.hpp"

namespace terrarch::data {

/// When enabled, the coins are set to `coins` at game start.
struct DebugStartCoins {
    bool isEnabled = false;
    std::int32_t coins = 0;
    TERRARCH_FIELDS(DebugStartCoins, isEnabled, coins)
};

/// When enabled, the energy is set to `energy` at game start.
struct DebugStartEnergy {
    bool isEnabled = false;
    std::int32_t energy = 0;
    DebugStartEnergy() = default;
    /// Enabled, whatever the value.
    explicit DebugStartEnergy(std::int32_t value) : isEnabled(true), energy(value) {}
    TERRARCH_FIELDS(DebugStartEnergy, isEnabled, energy)
};

/// When enabled, the mana is set to `value` at game start.
struct DebugStartMana {
    bool isEnabled = false;
    std::int32_t value = 0;
    DebugStartMana() = default;
    /// Enabled only for a value above 0.
    explicit DebugStartMana(std::int32_t v) : isEnabled(v > 0), value(v) {}
    TERRARCH_FIELDS(DebugStartMana, isEnabled, value)
};

class IDebugSettingsDatabase {
  public:
    virtual ~IDebugSettingsDatabase() = default;
    virtual bool EnableTutorial() const = 0;
    virtual bool AlwaysStartTutorial() const = 0;
    virtual bool AllEnemiesSpawnHunger() const = 0;
    virtual bool ResetCollectedEnergy() const = 0;
    virtual bool EnableDailyBonus() const = 0;
    virtual bool EnableDiscordInvite() const = 0;
    virtual const DebugStartEnergy& GetDebugStartEnergy() const = 0;
    virtual const DebugStartCoins& GetDebugStartCoins() const = 0;
    virtual const DebugStartMana& GetDebugStartMana() const = 0;
    virtual bool EnableBetMultipliersWindow() const = 0;
    virtual bool EnableAutoSpinWindow() const = 0;
};

namespace Impls {

class DebugSettingsDatabase final : public IDebugSettingsDatabase {
  public:
    struct Data {
        bool enableTutorial = true;        // false: the tutorial counts as completed
        bool alwaysStartTutorial = false;  // the tutorial runs at every start
        bool allEnemiesSpawnHunger = false;
        bool resetCollectedEnergy = false;  // read by nothing
        bool enableDailyBonus = false;      // false: the daily bonus is off
        bool enableDiscordInvite = false;
        DebugStartEnergy debugStartEnergy;
        DebugStartCoins debugStartCoins;
        DebugStartMana debugStartMana;
        bool enableBetMultipliersWindow = false;  // false: counts as already shown
        bool enableAutoSpinWindow = false;        // false: counts as already shown
        TERRARCH_FIELDS(Data, enableTutorial, alwaysStartTutorial, allEnemiesSpawnHunger,
                        resetCollectedEnergy, enableDailyBonus, enableDiscordInvite, debugStartEnergy,
                        debugStartCoins, debugStartMana, enableBetMultipliersWindow, enableAutoSpinWindow)
    };
    static constexpr std::string_view kTable = "debug_settings";

    explicit DebugSettingsDatabase(Data data) : data_(std::move(data)) {}
    bool EnableTutorial() const override { return data_.enableTutorial; }
    bool AlwaysStartTutorial() const override { return data_.alwaysStartTutorial; }
    bool AllEnemiesSpawnHunger() const override { return data_.allEnemiesSpawnHunger; }
    bool ResetCollectedEnergy() const override { return data_.resetCollectedEnergy; }
    bool EnableDailyBonus() const override { return data_.enableDailyBonus; }
    bool EnableDiscordInvite() const override { return data_.enableDiscordInvite; }
    const DebugStartEnergy& GetDebugStartEnergy() const override { return data_.debugStartEnergy; }
    const DebugStartCoins& GetDebugStartCoins() const override { return data_.debugStartCoins; }
    const DebugStartMana& GetDebugStartMana() const override { return data_.debugStartMana; }
    bool EnableBetMultipliersWindow() const override { return data_.enableBetMultipliersWindow; }
    bool EnableAutoSpinWindow() const override { return data_.enableAutoSpinWindow; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
