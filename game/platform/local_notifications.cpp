// The notifications manager and its file.
#include "game/platform/local_notifications.hpp"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/app_focus.hpp"
#include "engine/app/log.hpp"

namespace terrarch::platform {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// Ticks from 0001-01-01 to 1970-01-01, and the last tick of 9999-12-31.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr std::size_t kMinimumRecordBytes = 14;  // two flags, four empty strings, the ticks
// A 32-bit length in groups of 7 bits needs at most 5 bytes.
constexpr int kMaxVarintBytes = 5;

// Rounds down to a whole tick of 100 ns, also before 1970, then moves the origin to year 1: one
// second after the epoch becomes 621355968010000000.
std::int64_t ToTicks(NotificationTime time) {
    return std::chrono::floor<Ticks>(time.time_since_epoch()).count() + kEpochTicks;
}

// Builds the file in memory, with integers low byte first whatever the machine's own order.
// ByteReader mirrors it call for call, so a change to one needs the same change in the other.
class ByteWriter {
  public:
    void Byte(std::uint8_t b) { bytes.push_back(b); }
    void Int32(std::int32_t v) { Little(static_cast<std::uint32_t>(v), 4); }
    void Int64(std::int64_t v) { Little(static_cast<std::uint64_t>(v), 8); }
    // The length comes first, counted in bytes and not in characters, 7 bits at a time from the
    // low end; a set high bit means another byte follows. 300 is written as AC 02.
    void String(const std::string& s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            Byte(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<std::uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    std::vector<std::uint8_t> bytes;

  private:
    void Little(std::uint64_t v, int count) {
        for (int i = 0; i < count; ++i)
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

/// Reads with bounds: every read past the end, or of a malformed value, throws.
class ByteReader {
  public:
    // Holds a view, not a copy: the bytes must outlive the reader.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Remaining() const { return bytes_.size() - at_; }
    std::uint8_t Byte() {
        Need(1);
        return bytes_[at_++];
    }
    bool Flag() {
        const std::uint8_t b = Byte();
        if (b > 1) throw std::invalid_argument(fmt::format("a flag byte is {}, not 0 or 1", b));
        return b == 1;
    }
    std::int32_t Int32() { return static_cast<std::int32_t>(Little(4)); }
    std::int64_t Int64() { return static_cast<std::int64_t>(Little(8)); }
    std::string String() {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            // Tested before the sixth byte is read, so the shift below stays at 28 or less; a
            // shift by 35 would be undefined for a 32-bit value.
            if (i == kMaxVarintBytes) throw std::invalid_argument("a length takes more than 5 bytes");
            const std::uint8_t b = Byte();
            length |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        // The length comes from the file, so it is checked against what is left before a string of
        // that size is made.
        Need(length);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return s;
    }

  private:
    void Need(std::size_t n) const {
        // Compares with what remains instead of adding n to the position, so a huge n cannot wrap
        // round and pass.
        if (n > Remaining()) throw std::invalid_argument("the file ends early");
    }
    std::uint64_t Little(int count) {
        Need(static_cast<std::size_t>(count));
        std::uint64_t v = 0;
        for (int i = 0; i < count; ++i)
            v |= static_cast<std::uint64_t>(bytes_[at_++]) << (8 * i);
        return v;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The reverse of ToTicks. The first range check also keeps the subtraction below from overflowing.
NotificationTime FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks)
        throw std::invalid_argument(fmt::format("ticks {} are no date", ticks));
    const std::int64_t sinceEpoch = ticks - kEpochTicks;
    using Clock = NotificationTime::duration;
    // Clock units in one tick, 100 if the clock counts nanoseconds. The limits are divided by it,
    // because multiplying sinceEpoch first could overflow before the test sees it.
    constexpr std::int64_t perTick = std::chrono::duration_cast<Clock>(Ticks{1}).count();
    // our clock counts finer than ticks over a shorter span of years
    if (sinceEpoch > std::numeric_limits<std::int64_t>::max() / perTick ||
        sinceEpoch < std::numeric_limits<std::int64_t>::min() / perTick)
        throw std::invalid_argument(fmt::format("ticks {} are outside the years this clock holds", ticks));
    return NotificationTime(std::chrono::duration_cast<Clock>(Ticks{sinceEpoch}));
}

}  // namespace

PendingNotification::PendingNotification(GameNotificationPtr notification)
    : Notification(std::move(notification)) {
    // Tests the member, as the parameter has been moved from. Code that walks the pending list
    // relies on this and uses Notification without a null check.
    if (!Notification) throw std::invalid_argument("[PendingNotification] notification");
}

// Layout: a version byte, the count, then the records. An optional number is a flag byte, followed
// by the value only when the flag is 1. ReadNotifications expects exactly this order. A missing
// delivery time throws, as the format has no flag for it.
std::vector<std::uint8_t> WriteNotifications(std::span<const GameNotificationPtr> notifications) {
    ByteWriter w;
    w.Byte(0);
    w.Int32(static_cast<std::int32_t>(notifications.size()));
    for (const GameNotificationPtr& n : notifications) {
        if (!n->DeliveryTime)
            throw std::invalid_argument("[DefaultSerializer] a notification without a delivery time");
        w.Byte(n->Id ? 1 : 0);
        if (n->Id) w.Int32(*n->Id);
        w.String(n->Title);
        w.String(n->Body);
        w.String(n->Subtitle);
        w.String(n->Group);
        w.Byte(n->BadgeNumber ? 1 : 0);
        if (n->BadgeNumber) w.Int32(*n->BadgeNumber);
        w.Int64(ToTicks(*n->DeliveryTime));
    }
    // A member of a local is not moved implicitly on return; without the move the whole buffer
    // would be copied.
    return std::move(w.bytes);
}

// All or nothing: one malformed record discards the whole list. The result is then nullopt, which
// differs from the empty list a valid file with count 0 gives.
std::optional<std::vector<GameNotificationPtr>> ReadNotifications(std::span<const std::uint8_t> bytes,
                                                                  IGameNotificationsPlatform& platform) {
    try {
        ByteReader r(bytes);
        r.Byte();  // the version
        const std::int32_t count = r.Int32();
        // Bounds the count by the bytes left before memory is reserved for it: with 28 bytes
        // remaining, at most 2 records are believed.
        if (count < 0 || static_cast<std::size_t>(count) > r.Remaining() / kMinimumRecordBytes)
            throw std::invalid_argument(fmt::format("it claims {} notifications", count));
        std::vector<GameNotificationPtr> out;
        out.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            GameNotificationPtr n = platform.CreateNotification();
            if (r.Flag()) n->Id = r.Int32();
            n->Title = r.String();
            n->Body = r.String();
            n->Subtitle = r.String();
            // Replaces the group the platform gave the new notification, so a saved one keeps the
            // channel it was written with.
            n->Group = r.String();
            if (r.Flag()) n->BadgeNumber = r.Int32();
            n->DeliveryTime = FromTicks(r.Int64());
            out.push_back(std::move(n));
        }
        // Bytes after the last record mean that count and content disagree, so the file is refused
        // as a whole.
        if (r.Remaining() != 0)
            throw std::invalid_argument(fmt::format("{} bytes are left over", r.Remaining()));
        return out;
    } catch (const std::invalid_argument& e) {
        engine::app::Log::Error("[DefaultSerializer] The saved notifications do not read ({}): none are kept",
                                e.what());
    }
    return std::nullopt;
}

// Entries without a delivery time are left out first, since WriteNotifications would throw on
// them.
void DefaultSerializer::Serialize(const std::vector<PendingNotificationPtr>& notifications) {
    std::vector<GameNotificationPtr> timed;
    for (const PendingNotificationPtr& p : notifications)
        if (p->Notification->DeliveryTime) timed.push_back(p->Notification);
    const std::vector<std::uint8_t> bytes = WriteNotifications(timed);
    // The new content goes to a file beside the real one, which is replaced by the rename. When
    // the write is seen to fail, the function returns early and the previous file stays as it was.
    const std::filesystem::path temporary = path_.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            engine::app::Log::Error("[DefaultSerializer] Cannot write {}", temporary.string());
            return;
        }
    }
    // With an error code the rename reports failure without throwing; this also runs inside the
    // manager's destructor, where an escaping exception would end the program.
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    if (error)
        engine::app::Log::Error("[DefaultSerializer] Cannot write {}: {}", path_.string(), error.message());
}

std::optional<std::vector<GameNotificationPtr>> DefaultSerializer::Deserialize(
    IGameNotificationsPlatform& platform) {
    std::ifstream in(path_, std::ios::binary);
    // A missing file, as on a first start, gives nullopt without a log line. A file that does not
    // read gives nullopt too, but is logged.
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return ReadNotifications(bytes, platform);
}

GameNotificationsManager::GameNotificationsManager(
    OperatingMode mode, bool autoBadging, PlatformFactory platformFactory, NotificationClock clock,
    std::unique_ptr<IPendingNotificationsSerializer> serializer)
    : mode_(mode),
      autoBadging_(autoBadging),
      platformFactory_(std::move(platformFactory)),
      clock_(std::move(clock)),
      serializer_(std::move(serializer)) {}

// Destroying a manager that is still in the foreground counts as losing the focus: the queue is
// handed over and saved.
GameNotificationsManager::~GameNotificationsManager() {
    Dispose();
}

bool GameNotificationsManager::Has(OperatingMode flag) const {
    // True when mode_ shares at least one bit with the flag, so a flag made of several bits would
    // not need all of them.
    return (static_cast<std::int32_t>(mode_) & static_cast<std::int32_t>(flag)) != 0;
}

void GameNotificationsManager::RequireInitialized() const {
    if (!initialized_) throw std::logic_error("Must call Initialize() first.");
}

// Works once per object; a second call throws. The channels are registered before OnForegrounding,
// because reading the saved file creates notifications, and the desktop's platform gives those its
// default channel.
void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (initialized_) throw std::logic_error("NotificationsManager already initialized.");
    // Set before the rest, since OnForegrounding below may call ScheduleNotification, which throws
    // on a manager that is not initialized.
    initialized_ = true;
    platform_ = platformFactory_();
    for (const GameNotificationChannel& channel : channels)
        platform_->RegisterChannel(channel);
    received_ = platform_->OnNotificationReceived(
        [this](const GameNotificationPtr& n) { OnNotificationReceived(n); });
    focus_ =
        engine::app::ApplicationFocus::OnFocusChanged([this](bool hasFocus) { OnFocusChanged(hasFocus); });
    OnForegrounding();
}

GameNotificationPtr GameNotificationsManager::CreateNotification() {
    RequireInitialized();
    return platform_ ? platform_->CreateNotification() : nullptr;
}

// Makes an id from the time: two digits each for year, month, day, hour, minute and second, then
// six for the microseconds, hashed with 32-bit FNV-1a. 2024-03-05 07:08:09.000010 gives the text
// 240305070809000010. The same microsecond gives the same id.
std::int32_t GameNotificationsManager::QueuedNotificationId(NotificationTime now) {
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss<std::chrono::microseconds> time{
        std::chrono::floor<std::chrono::microseconds>(now - day)};
    const std::string text = fmt::format(
        "{:02}{:02}{:02}{:02}{:02}{:02}{:06}", static_cast<int>(date.year()) % 100,
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
        time.minutes().count(), time.seconds().count(), time.subseconds().count());
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Clears the top bit so the id is never negative; LocalNotificationService uses -1 for
    // failure.
    return static_cast<std::int32_t>(hash & 0x7fffffffu);
}

// Returns null for a null notification or once the platform is gone after Dispose. In queue mode a
// timed notification is only listed here, and the platform gets it in OnFocusLost; without a time,
// or in other modes, the platform gets it at once. The caller's object is shared, not copied, so
// an id set on the way is visible to the caller.
PendingNotificationPtr GameNotificationsManager::ScheduleNotification(
    const GameNotificationPtr& notification) {
    RequireInitialized();
    if (!notification || !platform_) return nullptr;
    if (Has(OperatingMode::Queue) && notification->DeliveryTime) {
        // held back until the application loses the focus
        if (!notification->Id) notification->Id = QueuedNotificationId(clock_());
    } else {
        platform_->ScheduleNotification(notification);
    }
    auto pending = std::make_shared<PendingNotification>(notification);
    pending_.push_back(pending);
    return pending;
}

void GameNotificationsManager::CancelNotification(std::int32_t notificationId) {
    RequireInitialized();
    if (!platform_) return;
    // Both places are searched, as a queued notification may be known only to pending_. An entry
    // without an id matches no number, and just the first match is removed.
    platform_->CancelNotification(notificationId);
    const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingNotificationPtr& p) {
        return p->Notification->Id == notificationId;
    });
    if (it != pending_.end()) pending_.erase(it);
}

void GameNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    if (!platform_) return;
    platform_->CancelAllScheduledNotifications();
    pending_.clear();
}

void GameNotificationsManager::DismissNotification(std::int32_t notificationId) {
    RequireInitialized();
    if (platform_) platform_->DismissNotification(notificationId);
}

void GameNotificationsManager::DismissAllNotifications() {
    RequireInitialized();
    if (platform_) platform_->DismissAllDisplayedNotifications();
}

// Unlike the calls above this one does not throw before Initialize; it answers none.
std::optional<NotificationIntentData> GameNotificationsManager::GetNotificationIntentData() const {
    return platform_ ? platform_->GetNotificationIntentData() : std::nullopt;
}

void GameNotificationsManager::Tick() {
    if (!initialized_ || !platform_) return;
    const NotificationTime now = clock_();
    // The platform goes first: what it delivers now leaves pending_ through
    // OnNotificationReceived, so the loop below does not report it as expired as well.
    platform_->Update(now);
    if (!Has(OperatingMode::Queue)) return;
    // Walks backwards, so an erase moves only entries already visited.
    for (std::size_t i = pending_.size(); i-- > 0;) {
        if (i >= pending_.size()) continue;  // a listener may have cancelled some
        // This copy keeps the entry alive after the erase. It leaves the list before listeners
        // run, so they find it gone. The comparison is strict: an entry due exactly now waits for
        // a later tick.
        const PendingNotificationPtr entry = pending_[i];
        if (entry->Notification->DeliveryTime && *entry->Notification->DeliveryTime < now) {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            expired_.Invoke(*entry);
        }
    }
}

void GameNotificationsManager::OnFocusChanged(bool hasFocus) {
    if (!initialized_ || !platform_) return;
    if (hasFocus) {
        inForeground_ = true;
        OnForegrounding();
    } else {
        OnFocusLost();
    }
}

// The steps build on each other: drop what is due too soon, number the badges, hand the queue to
// the platform, then save. Saving comes last because it picks only entries marked as scheduled.
void GameNotificationsManager::OnFocusLost() {
    // Cleared first, so that a delivery from here on is no longer told to listeners.
    inForeground_ = false;
    platform_->OnBackground();
    if (Has(OperatingMode::Queue)) {
        const NotificationTime soonest = clock_() + kMinimumNotificationTime;
        for (std::size_t i = pending_.size(); i-- > 0;) {
            const GameNotification& n = *pending_[i]->Notification;
            // Only entries not yet handed over are dropped; they go without an expired event.
            if (!n.Scheduled() && n.DeliveryTime && *n.DeliveryTime < soonest)
                pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // A single badge set by a caller turns the automatic numbering off for the whole list.
        const bool anyBadge =
            std::any_of(pending_.begin(), pending_.end(),
                        [](const PendingNotificationPtr& p) { return p->Notification->BadgeNumber; });
        const bool numbered = !anyBadge && autoBadging_;
        if (numbered) {
            // Badges count up in order of delivery: entries for 18:00 and 12:00 are sorted so that
            // 12:00 gets 1 and 18:00 gets 2. Entries already scheduled, or without a time, take no
            // number.
            std::stable_sort(pending_.begin(), pending_.end(),
                             [](const PendingNotificationPtr& a, const PendingNotificationPtr& b) {
                                 const auto& ta = a->Notification->DeliveryTime;
                                 const auto& tb = b->Notification->DeliveryTime;
                                 if (ta && tb) return *ta < *tb;
                                 return ta.has_value() && !tb.has_value();  // those without a time last
                             });
            std::int32_t badge = 1;
            for (const PendingNotificationPtr& p : pending_)
                if (!p->Notification->Scheduled() && p->Notification->DeliveryTime)
                    p->Notification->BadgeNumber = badge++;
        }
        for (std::size_t i = pending_.size(); i-- > 0;)
            if (!pending_[i]->Notification->Scheduled())
                platform_->ScheduleNotification(pending_[i]->Notification);
        // Takes the automatic numbers back. Left in place, they would look like a caller's badges
        // at the next focus loss and stop the numbering. No caller's badge is lost, as numbered
        // means there was none.
        if (numbered)
            for (const PendingNotificationPtr& p : pending_)
                if (p->Notification->DeliveryTime) p->Notification->BadgeNumber.reset();
    }
    // What is saved depends on the mode. Without clearing, every scheduled entry is. With clearing
    // and rescheduling, only timed ones marked Reschedule are. With clearing alone nothing is, but
    // the empty list is still written, so records from an earlier save do not come back.
    std::vector<PendingNotificationPtr> toSave;
    for (const PendingNotificationPtr& p : pending_) {
        const GameNotification& n = *p->Notification;
        if (!Has(OperatingMode::ClearOnForegrounding)) {
            if (n.Scheduled()) toSave.push_back(p);
        } else if (Has(OperatingMode::RescheduleAfterClearing)) {
            if (p->Reschedule && n.Scheduled() && n.DeliveryTime) toSave.push_back(p);
        }
    }
    if (serializer_) serializer_->Serialize(toSave);
}

// Rebuilds pending_ from the saved file, so an entry that OnFocusLost did not save is forgotten
// here. Saved ones whose time has passed are skipped without an event.
void GameNotificationsManager::OnForegrounding() {
    pending_.clear();
    platform_->OnForeground();
    std::optional<std::vector<GameNotificationPtr>> saved;
    if (serializer_) saved = serializer_->Deserialize(*platform_);
    const NotificationTime now = clock_();
    if (Has(OperatingMode::ClearOnForegrounding)) {
        // Must come before the rescheduling, or it would cancel what was just handed over again.
        // The Reschedule mark is set anew because the file does not hold it, and without it the
        // next save would leave the entry out.
        platform_->CancelAllScheduledNotifications();
        if (Has(OperatingMode::RescheduleAfterClearing) && saved)
            for (const GameNotificationPtr& n : *saved)
                if (n->DeliveryTime && *n->DeliveryTime > now)
                    if (PendingNotificationPtr p = ScheduleNotification(n)) p->Reschedule = true;
    } else if (saved) {
        // These are listed again without a call to the platform. In queue mode the next focus loss
        // hands them over, and on the desktop an equal id replaces a kept notification instead of
        // doubling it.
        for (const GameNotificationPtr& n : *saved)
            if (n->DeliveryTime && *n->DeliveryTime > now)
                pending_.push_back(std::make_shared<PendingNotification>(n));
    }
}

// Matches by id and ignores a delivery that is no longer pending, for instance one a listener has
// just cancelled. The entry is copied and erased before listeners run, so they may change the
// list.
void GameNotificationsManager::OnNotificationReceived(const GameNotificationPtr& delivered) {
    if (!inForeground_) return;
    const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingNotificationPtr& p) {
        return p->Notification->Id == delivered->Id;
    });
    if (it == pending_.end()) return;
    const PendingNotificationPtr entry = *it;
    pending_.erase(it);
    delivered_.Invoke(*entry);
}

// Runs once. OnFocusLost needs the platform, so it comes first, and both connections end before
// the platform is destroyed. initialized_ stays true: later calls do not throw, but return null or
// do nothing.
void GameNotificationsManager::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (initialized_ && platform_ && inForeground_) OnFocusLost();
    focus_.Dispose();
    received_.Dispose();
    platform_.reset();
    inForeground_ = false;
}

engine::app::Connection GameNotificationsManager::OnLocalNotificationDelivered(
    std::function<void(const PendingNotification&)> callback) {
    return delivered_.Add(std::move(callback));
}

// Called from Tick in queue mode only, after the entry has left the pending list.
engine::app::Connection GameNotificationsManager::OnLocalNotificationExpired(
    std::function<void(const PendingNotification&)> callback) {
    return expired_.Add(std::move(callback));
}

}  // namespace terrarch::platform
