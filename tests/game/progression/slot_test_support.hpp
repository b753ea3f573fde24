// What the slot-machine and daily tests share: slot tables written in code, a Classic balance on disk with
// its signals recorded, the technologies' era, a localization that knows two keys, and notifications noted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/slot_tables.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/platform/local_notifications.hpp"
#include "game/platform/localization_provider.hpp"
#include "tests/game/persistence/profile_test_support.hpp"

namespace terrarch::progression::testing {

using data::EReelGroupType;
using data::EReelSymbolType;

/// Three reels with the same strip: each entry is a symbol and its count.
inline data::ReelsSetting Group(EReelGroupType type, std::vector<std::pair<EReelSymbolType, int>> strip) {
    data::ReelSetting reel;
    for (const auto& [symbol, count] : strip)
        reel.reelSymbols.push_back({symbol, count});
    return {type, {reel, reel, reel}};
}

/// Every symbol pays its row's coefficients; the others pay nothing.
inline data::SlotWinningSettings Pays(EReelSymbolType symbol, std::vector<std::int32_t> coefficients) {
    return {symbol, std::move(coefficients), data::ESlotRewardType::None, data::ESymbolFlag::Default,
            data::ESymbolFlag::None};
}

/// The seven symbols: a triple of symbol s pays 10 × (s + 1), a pair 1; Mana pays only a triple.
inline std::vector<data::SlotWinningSettings> SevenSymbols() {
    std::vector<data::SlotWinningSettings> rows;
    for (int s = 0; s < 7; ++s) {
        const auto symbol = static_cast<EReelSymbolType>(s);
        rows.push_back(Pays(symbol, {0, symbol == EReelSymbolType::Mana ? 0 : 1, 10 * (s + 1)}));
    }
    return rows;
}

/// A signal bus with the balance's signals declared, and the changes they raised.
struct BalanceSignals {
    struct Change {
        core::ENumeralEventType type;
        std::int32_t value;
        friend bool operator==(const Change&, const Change&) = default;
    };
    BalanceSignals() {
        bus.DeclareSignal<core::SignalCoinChange>();
        bus.DeclareSignal<core::SignalManaChange>();
        coinSubscription = bus.Subscribe<core::SignalCoinChange>([this](const core::SignalCoinChange& s) {
            coins.push_back({s.EventType, s.Value});
        });
        manaSubscription = bus.Subscribe<core::SignalManaChange>([this](const core::SignalManaChange& s) {
            mana.push_back({s.EventType, s.Value});
        });
    }
    engine::di::SignalBus bus;
    std::vector<Change> coins;
    std::vector<Change> mana;
    engine::rx::Disposable coinSubscription;
    engine::rx::Disposable manaSubscription;
};

/// A Classic balance in a folder of its own, with its signals recorded from its first value on.
struct ClassicBalance {
    persistence::testing::ProfileFolder files;
    persistence::BalanceStateDao dao{files.folder, "balance"};
    BalanceSignals signals;
    persistence::BalanceState balance{dao, signals.bus, files.crashChecker};

    ClassicBalance() {
        signals.coins.clear();
        signals.mana.clear();
    }
};

/// Every key's text is "<key> text".
class KeyTexts final : public platform::ILocalizationProvider {
  public:
    const std::vector<platform::ELanguage>& AvailableLanguages() const override { return languages_; }
    platform::ELanguage CurrentLanguage() const override { return platform::ELanguage::English; }
    void SetCurrentLanguage(platform::ELanguage) override {}
    void SetLanguage(std::int32_t) override {}
    void NextLanguage() override {}
    void PreviousLanguage() override {}
    std::string Find(std::string_view key) const override { return std::string(key) + " text"; }
    std::optional<std::string_view> TryFind(std::string_view) const override { return std::nullopt; }

  private:
    std::vector<platform::ELanguage> languages_{platform::ELanguage::English};
};

/// Notes every notification asked for and every cancellation of the delivered ones.
class NotedNotifications final : public platform::ILocalNotificationService {
  public:
    struct Scheduled {
        std::string title;
        std::string text;
        platform::NotificationTime sendTime;
    };
    std::vector<Scheduled> scheduled;
    int cancellations = 0;
    std::int32_t ScheduleNotification(const std::string& title, const std::string& text,
                                      platform::NotificationTime sendTime) override {
        scheduled.push_back({title, text, sendTime});
        return static_cast<std::int32_t>(scheduled.size());
    }
    void CancelDeliveredNotification() override { ++cancellations; }
};

}  // namespace terrarch::progression::testing
