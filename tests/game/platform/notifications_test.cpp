// The local notifications: the shifted hours, the ids, the file's bytes and its bad forms, the queue on
// focus changes, the reschedule cycle, the start through a notification, and the desktop's program.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/desktop_notifications.hpp"
#include "game/platform/local_notification_service.hpp"
#include "game/platform/local_notifications.hpp"
#include "game/platform/shell_services.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::platform {
namespace {

using namespace std::chrono;
using Impls::LocalNotificationService;

NotificationTime At(int year, unsigned month, unsigned day, int hour, int minute, int second = 0) {
    return NotificationTime(local_days{std::chrono::year{year} / month / day}) + hours(hour) +
           minutes(minute) + seconds(second);
}

/// The system's side as the manager sees it: what was handed over, cancelled, and what opened the game.
class FakePlatform final : public IGameNotificationsPlatform {
  public:
    engine::app::Connection OnNotificationReceived(
        std::function<void(const GameNotificationPtr&)> cb) override {
        return received.Add(std::move(cb));
    }
    void RegisterChannel(const GameNotificationChannel& channel) override { channels.push_back(channel.Id); }
    GameNotificationPtr CreateNotification() override {
        auto n = std::make_shared<GameNotification>();
        n->Group = channels.empty() ? "" : channels.front();
        return n;
    }
    void ScheduleNotification(const GameNotificationPtr& n) override {
        n->MarkScheduled();
        scheduled.push_back(n);
    }
    void CancelNotification(std::int32_t) override {}
    void DismissNotification(std::int32_t) override {}
    void CancelAllScheduledNotifications() override { ++cancelAll; }
    void DismissAllDisplayedNotifications() override {}
    void OnForeground() override {}
    void OnBackground() override {}
    std::optional<NotificationIntentData> GetNotificationIntentData() override { return intent; }
    void Update(NotificationTime) override {}

    std::vector<std::string> channels;
    std::vector<GameNotificationPtr> scheduled;
    int cancelAll = 0;
    std::optional<NotificationIntentData> intent;
    engine::app::CallbackList<const GameNotificationPtr&> received;
};

/// A manager over a fake platform and a settable clock, its file in a folder of its own.
struct ManagerStage {
    explicit ManagerStage(OperatingMode mode) {
        std::filesystem::create_directories(folder.Path());
        manager = std::make_unique<GameNotificationsManager>(
            mode, true,
            [this] {
                auto p = std::make_unique<FakePlatform>();
                platform = p.get();
                return p;
            },
            [this] { return now; }, std::make_unique<DefaultSerializer>(File()));
    }
    std::filesystem::path File() const { return folder.Path() / GameNotificationsManager::kDefaultFilename; }
    GameNotificationPtr Timed(NotificationTime time, std::string title = "t") {
        auto n = manager->CreateNotification();
        n->DeliveryTime = time;
        n->Title = std::move(title);
        return n;
    }
    terrarch::app::testing::TempDataFolder folder;
    NotificationTime now = At(2026, 12, 28, 9, 0);
    FakePlatform* platform = nullptr;
    std::unique_ptr<GameNotificationsManager> manager;
};

TEST(LocalNotifications, LateMorningAndEveningMoveToFixedHours) {
    struct Case {
        int hour, minute, second;
        int shiftedHour, shiftedMinute, shiftedSecond;
    };
    const Case cases[] = {
        {12, 15, 0, 13, 0, 0},
        {16, 40, 0, 20, 0, 0},
        {14, 0, 0, 14, 0, 0},
        {22, 30, 0, 22, 30, 0},
        {13, 0, 0, 13, 0, 0},
        {20, 0, 0, 20, 0, 0},
        {11, 0, 0, 13, 0, 0},
        {15, 0, 0, 20, 0, 0},
        {13, 0, 1, 13, 0, 1},
        {20, 0, 1, 20, 0, 1},
        {10, 59, 59, 10, 59, 59},
        // the night's test never holds: night times stay
        {23, 30, 0, 23, 30, 0},
        {3, 0, 0, 3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalNotificationService::ShiftTime(At(2026, 12, 28, c.hour, c.minute, c.second)),
                  At(2026, 12, 28, c.shiftedHour, c.shiftedMinute, c.shiftedSecond))
            << c.hour << ":" << c.minute << ":" << c.second;
}

TEST(LocalNotifications, IdsCountFromZeroEachRunAndTheChannelIsRegistered) {
    ManagerStage stage(OperatingMode::Queue);
    LocalNotificationService service(*stage.manager, [&] { return stage.now; });
    service.Initialize();
    EXPECT_EQ(stage.platform->channels, std::vector<std::string>{"chanel_0"});
    EXPECT_EQ(service.ScheduleNotification("a", "b", At(2026, 12, 28, 14, 0)), 0);
    EXPECT_EQ(service.ScheduleNotification("c", "d", At(2026, 12, 28, 12, 15)), 1);
    ASSERT_EQ(stage.manager->PendingNotifications().size(), 2u);
    const GameNotification& second = *stage.manager->PendingNotifications()[1]->Notification;
    EXPECT_EQ(second.DeliveryTime, At(2026, 12, 28, 13, 0));
    EXPECT_EQ(second.Group, "chanel_0");
    EXPECT_EQ(second.Title, "c");
}

TEST(LocalNotifications, AStartThroughANotificationIsToldToAnalytics) {
    test::RecordingWrapper wrapper;
    Analytics facade{{&wrapper}};
    for (bool opened : {false, true}) {
        ManagerStage stage(OperatingMode::Queue);
        // the platform is made by Initialize: the intent is set through the factory's result
        stage.manager = std::make_unique<GameNotificationsManager>(
            OperatingMode::Queue, true,
            [&stage, opened] {
                auto p = std::make_unique<FakePlatform>();
                if (opened) p->intent = NotificationIntentData{0, "Energy restored"};
                stage.platform = p.get();
                return p;
            },
            [&stage] { return stage.now; }, nullptr);
        LocalNotificationService service(*stage.manager, [&] { return stage.now; });
        service.Initialize();
    }
    ASSERT_EQ(wrapper.events.size(), 1u);
    EXPECT_EQ(
        wrapper.events[0],
        (test::RecordedEvent{"notification", {{"Local", AnalyticsMap{{"EnergyRestored", "Opened"}}}}, true}));
}

TEST(LocalNotifications, TheManagerRefusesUseBeforeAndASecondInitialize) {
    ManagerStage stage(OperatingMode::Queue);
    try {
        stage.manager->CreateNotification();
        ADD_FAILURE() << "no error before Initialize";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Must call Initialize() first.");
    }
    stage.manager->Initialize({});
    try {
        stage.manager->Initialize({});
        ADD_FAILURE() << "a second Initialize passed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "NotificationsManager already initialized.");
    }
}

std::vector<std::uint8_t> GoldenTwoNotifications() {
    return {
        0x00,                    // version
        0x02, 0x00, 0x00, 0x00,  // count
        // the first: id 7, no badge
        0x01, 0x07, 0x00, 0x00, 0x00, 0x01, 'A', 0x01, 'B', 0x00, 0x08, 'c', 'h', 'a', 'n', 'e', 'l', '_',
        '0', 0x00, 0x00, 0xa0, 0x4c, 0x19, 0xda, 0x64, 0xdf, 0x08,  // 2026-12-28 12:00 in ticks
        // the second: no id, badge 3
        0x00, 0x06, 'E', 'n', 'e', 'r', 'g', 'y', 0x00, 0x00, 0x08, 'c', 'h', 'a', 'n', 'e', 'l', '_', '0',
        0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0xe0, 0x6f, 0x27, 0x1d, 0x65, 0xdf, 0x08,  // 20:00
    };
}

TEST(LocalNotifications, TwoNotificationsWriteAsTheirBytesAndReadBack) {
    FakePlatform platform;
    platform.channels = {"chanel_0"};
    auto first = platform.CreateNotification();
    first->Id = 7;
    first->Title = "A";
    first->Body = "B";
    first->DeliveryTime = At(2026, 12, 28, 12, 0);
    auto second = platform.CreateNotification();
    second->Title = "Energy";
    second->BadgeNumber = 3;
    second->DeliveryTime = At(2026, 12, 28, 20, 0);
    const std::vector<GameNotificationPtr> both{first, second};
    EXPECT_EQ(WriteNotifications(both), GoldenTwoNotifications());

    const auto read = ReadNotifications(GoldenTwoNotifications(), platform);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0]->Id, 7);
    EXPECT_FALSE((*read)[0]->BadgeNumber.has_value());
    EXPECT_EQ((*read)[0]->Title, "A");
    EXPECT_EQ((*read)[0]->DeliveryTime, At(2026, 12, 28, 12, 0));
    EXPECT_FALSE((*read)[1]->Id.has_value());
    EXPECT_EQ((*read)[1]->BadgeNumber, 3);
    EXPECT_EQ((*read)[1]->Group, "chanel_0");
    EXPECT_EQ((*read)[1]->DeliveryTime, At(2026, 12, 28, 20, 0));
}

TEST(LocalNotifications, AFileThatIsNotOneReadsAsNoFile) {
    auto golden = GoldenTwoNotifications();
    auto with = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        auto copy = golden;
        std::copy(bytes.begin(), bytes.end(), copy.begin() + static_cast<std::ptrdiff_t>(at));
        return copy;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"no count", {0x00, 0x01}},
        {"a negative count", {0x00, 0xff, 0xff, 0xff, 0xff}},
        {"more than the bytes hold", with(1, {0x05})},
        {"cut short", std::vector<std::uint8_t>(golden.begin(), golden.end() - 1)},
        {"a byte left over",
         [&] {
             auto c = golden;
             c.push_back(0);
             return c;
         }()},
        {"a flag of 2", with(5, {0x02})},
        {"a length past the end", with(10, {0x7f})},
        {"a length over 5 bytes", {0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01,
                                   0x00, 0x00, 0x00, 0x00, 0,    0,    0,    0,    0,    0,    0,    0}},
        {"ticks before the calendar", with(25, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff})},
        {"ticks past the year 9999", with(25, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c})},
    };
    FakePlatform platform;
    for (const Case& c : cases)
        EXPECT_FALSE(ReadNotifications(c.bytes, platform).has_value()) << c.what;
    EXPECT_TRUE(ReadNotifications(golden, platform).has_value());
}

TEST(LocalNotifications, TheQueueHandsOverOnFocusLossAndDropsWhatIsTooSoon) {
    ManagerStage stage(OperatingMode::Queue);
    stage.manager->Initialize({GameNotificationChannel("chanel_0", "baseChanel", "mainChanel")});
    auto soon = stage.Timed(stage.now + seconds(1), "soon");
    auto later = stage.Timed(stage.now + seconds(20), "later");
    auto next = stage.Timed(stage.now + seconds(10), "next");
    for (const auto& n : {soon, later, next})
        stage.manager->ScheduleNotification(n);
    EXPECT_TRUE(stage.platform->scheduled.empty());  // queued while the game has the focus
    EXPECT_TRUE(soon->Id.has_value());               // an id of the queue
    int expired = 0;
    engine::app::Connection listener =
        stage.manager->OnLocalNotificationExpired([&](const PendingNotification&) { ++expired; });
    std::vector<std::int32_t> badges;
    stage.manager->OnFocusChanged(false);
    // the one due in 1 s is dropped; the others are numbered by time, handed over from the last, and their
    // badges cleared again
    ASSERT_EQ(stage.platform->scheduled.size(), 2u);
    EXPECT_EQ(stage.platform->scheduled[0]->Title, "later");
    EXPECT_EQ(stage.platform->scheduled[1]->Title, "next");
    EXPECT_FALSE(next->BadgeNumber.has_value());
    EXPECT_EQ(expired, 0);
    const auto saved = DefaultSerializer(stage.File()).Deserialize(*stage.platform);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->size(), 2u);
}

TEST(LocalNotifications, DueOnesExpireWhileTheGameHasTheFocus) {
    ManagerStage stage(OperatingMode::Queue);
    stage.manager->Initialize({});
    stage.manager->ScheduleNotification(stage.Timed(stage.now + seconds(5)));
    std::vector<std::string> expired;
    engine::app::Connection listener = stage.manager->OnLocalNotificationExpired(
        [&](const PendingNotification& p) { expired.push_back(p.Notification->Title); });
    stage.manager->Tick();
    EXPECT_TRUE(expired.empty());
    stage.now += seconds(6);
    stage.manager->Tick();
    EXPECT_EQ(expired, std::vector<std::string>{"t"});
    EXPECT_TRUE(stage.manager->PendingNotifications().empty());
}

TEST(LocalNotifications, ClearAndRescheduleBringsBackTheFutureOnesOnly) {
    ManagerStage stage(OperatingMode::QueueClearAndReschedule);
    {
        FakePlatform writer;
        auto future = writer.CreateNotification();
        future->Id = 4;
        future->Title = "future";
        future->DeliveryTime = stage.now + minutes(10);
        auto past = writer.CreateNotification();
        past->Id = 5;
        past->Title = "past";
        past->DeliveryTime = stage.now - minutes(10);
        DefaultSerializer(stage.File())
            .Serialize(
                {std::make_shared<PendingNotification>(future), std::make_shared<PendingNotification>(past)});
    }
    stage.manager->Initialize({});
    EXPECT_EQ(stage.platform->cancelAll, 1);
    ASSERT_EQ(stage.manager->PendingNotifications().size(), 1u);
    EXPECT_TRUE(stage.manager->PendingNotifications()[0]->Reschedule);
    EXPECT_EQ(stage.manager->PendingNotifications()[0]->Notification->Title, "future");

    // the cycle: handed over and saved on leaving, cleared and scheduled again on coming back
    stage.manager->OnFocusChanged(false);
    ASSERT_EQ(stage.platform->scheduled.size(), 1u);
    stage.manager->OnFocusChanged(true);
    EXPECT_EQ(stage.platform->cancelAll, 2);
    ASSERT_EQ(stage.manager->PendingNotifications().size(), 1u);
    EXPECT_TRUE(stage.manager->PendingNotifications()[0]->Reschedule);
    EXPECT_EQ(stage.manager->PendingNotifications()[0]->Notification->Id, 4);
}

TEST(LocalNotifications, ADeliveredOneLeavesThePendingListInTheForeground) {
    ManagerStage stage(OperatingMode::NoQueue);
    stage.manager->Initialize({});
    auto n = stage.Timed(stage.now + minutes(1));
    n->Id = 9;
    stage.manager->ScheduleNotification(n);
    EXPECT_EQ(stage.platform->scheduled.size(), 1u);  // no queue: handed over at once
    int delivered = 0;
    engine::app::Connection listener =
        stage.manager->OnLocalNotificationDelivered([&](const PendingNotification&) { ++delivered; });
    stage.platform->received.Invoke(n);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(stage.manager->PendingNotifications().empty());
}

TEST(LocalNotifications, AQueuedOneWithoutAnIdTakesTheHashOfTheTime) {
    // FNV-1a of "261228120000000000", 31 bits
    EXPECT_EQ(GameNotificationsManager::QueuedNotificationId(At(2026, 12, 28, 12, 0)), 1296159375);
}

TEST(LocalNotifications, TheEndSavesThePendingOnesAsLosingTheFocusWould) {
    ManagerStage stage(OperatingMode::Queue);
    stage.manager->Initialize({});
    stage.manager->Dispose();
    std::ifstream in(stage.File(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, (std::vector<char>{0, 0, 0, 0, 0}));
}

class RecordingLauncher final : public IProgramLauncher {
  public:
    bool Launch(const std::vector<std::string>& arguments) override {
        launched.push_back(arguments);
        return works;
    }
    bool works = true;
    std::vector<std::vector<std::string>> launched;
};

TEST(DesktopNotifications, ADueOneGoesToNotifySendAsArgumentsNeverAShell) {
    RecordingLauncher launcher;
    DesktopNotificationsPlatform desktop(&launcher, true);
    desktop.RegisterChannel(GameNotificationChannel("chanel_0", "baseChanel", "mainChanel"));
    auto n = desktop.CreateNotification();
    n->Title = "-rf $(Energy)";
    n->Body = "full; again";
    n->DeliveryTime = At(2026, 12, 28, 13, 0);
    desktop.ScheduleNotification(n);
    std::vector<GameNotificationPtr> received;
    engine::app::Connection listener =
        desktop.OnNotificationReceived([&](const GameNotificationPtr& d) { received.push_back(d); });
    desktop.Update(At(2026, 12, 28, 12, 59, 59));
    EXPECT_TRUE(launcher.launched.empty());
    desktop.Update(At(2026, 12, 28, 13, 0));
    ASSERT_EQ(launcher.launched.size(), 1u);
    EXPECT_EQ(launcher.launched[0], (std::vector<std::string>{"notify-send", "--app-name=Terrarch", "--",
                                                              "-rf $(Energy)", "full; again"}));
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(desktop.Scheduled().empty());
    EXPECT_FALSE(desktop.GetNotificationIntentData().has_value());
}

TEST(DesktopNotifications, WithoutTheProgramOrADisplayTheTextsAreLogged) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    RecordingLauncher missing;
    missing.works = false;
    DesktopNotificationsPlatform desktop(&missing, true);
    for (int i = 0; i < 2; ++i) {
        auto n = desktop.CreateNotification();
        n->Title = "Energy restored";
        n->Body = "Come back";
        n->DeliveryTime = At(2026, 12, 28, 13, 0);
        desktop.ScheduleNotification(n);
        desktop.Update(At(2026, 12, 28, 13, 0));
    }
    EXPECT_EQ(missing.launched.size(), 1u);  // tried once, then said once
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "[DesktopNotificationsPlatform] notify-send cannot be started (libnotify-bin): notifications "
            "are only logged",
            "[DesktopNotificationsPlatform] Notification: Energy restored: Come back",
            "[DesktopNotificationsPlatform] Notification: Energy restored: Come back"}));
    RecordingLauncher unused;
    DesktopNotificationsPlatform headless(&unused, false);
    auto n = headless.CreateNotification();
    headless.ScheduleNotification(n);  // no time: due at once
    headless.Update(At(2026, 12, 28, 13, 0));
    EXPECT_TRUE(unused.launched.empty());
}

TEST(DesktopNotifications, CancelledOnesAreNeverShown) {
    RecordingLauncher launcher;
    DesktopNotificationsPlatform desktop(&launcher, true);
    auto n = desktop.CreateNotification();
    n->Id = 3;
    n->DeliveryTime = At(2026, 12, 28, 13, 0);
    desktop.ScheduleNotification(n);
    desktop.CancelNotification(3);
    desktop.Update(At(2026, 12, 29, 0, 0));
    EXPECT_TRUE(launcher.launched.empty());
}

}  // namespace
}  // namespace terrarch::platform
