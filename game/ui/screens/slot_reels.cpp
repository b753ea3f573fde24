// The slot screen's reels.
#include "game/ui/screens/slot_reels.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/constant_names.hpp"
#include "game/ui/framework/ui_motion_effect.hpp"

namespace terrarch::ui::screens {

namespace {
// Rolls a strip of symbols to a chosen one and reports when it has come to rest. Build lays out
// the items once and measures the cycle; SpinToItem turns the current and target symbols into a
// start phase and a distance in laps; LateUpdate then moves the strip each frame through PlaceAt
// and Wrap. One lap is symbolsCount cells, and the repeated items at both ends hide the jump from
// one end of the cycle to the other. Timing tables are converted to curves beforehand, when
// SlotsAnimationsBase is constructed.
float ReelLerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
}  // namespace

// Copies the timing and builds the curve from its keys in table order, so the roll keeps no
// reference to the table.
ReelRoll ReelRoll::From(const data::ReelTiming& timing) {
    std::vector<engine::tween::Keyframe> keys;
    keys.reserve(timing.declineCurve.size());
    for (const data::CurveKeyframe& k : timing.declineCurve)
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return {timing, engine::tween::AnimationCurve(std::move(keys))};
}

SlotsAnimationsBase::SlotsAnimationsBase(const data::ISlotReelTimingDatabase& timings) {
    for (const data::SpinTimings& set : timings.Sets()) {
        std::vector<ReelRoll> rolls;
        for (const data::ReelTiming& reel : set.reels)
            rolls.push_back(ReelRoll::From(reel));
        _sets.push_back(std::move(rolls));
    }
}

const std::vector<ReelRoll>& SlotsAnimationsBase::GetAnimation() const {
    if (_sets.empty()) throw std::out_of_range("[SlotsAnimationsBase] No reel timing set");
    // Relies on Range leaving out its upper bound; at() would throw if the index ever equalled the
    // size.
    return _sets.at(static_cast<std::size_t>(engine::app::Random::Range(0, static_cast<std::int32_t>(_sets.size()))));
}

void SymbolItemView::SetVelocity(float velocity) {
    // The blur ignores direction, hence fabs: with a multiplier of 6, a velocity of -0.05 gives a
    // force of 0.3. An item without an effect is allowed.
    if (motionEffect) motionEffect->SetForce(multiplier * std::fabs(velocity));
}

void SymbolItemView::SetSymbol(int symbolIndex, const std::shared_ptr<const engine::render::Sprite>& sprite,
                               engine::render::Color color) {
    _symbolIndex = symbolIndex;
    mainImage->SetSprite(sprite);
    mainImage->SetColor(color);
}

void ReelScrollView::Start() {
    Build();
}

void ReelScrollView::Build() {
    if (_built) return;
    // Set before the work, because SetSymbol at the end calls Build again and would otherwise
    // recurse without end.
    _built = true;
    const int n = symbolsCount;
    const int total = n + ADDITION_ITEMS;
    const float a = cellHeight + spacing;
    const float width = symbolsRoot->Size().x;
    symbolsRoot->Place({0.5f, 1}, {0, 0}, {width, a * static_cast<float>(total)}, {0.5f, 1});
    for (int k = 0; k < total; ++k) {
        SymbolItemView& item = makeItem(symbolsRoot->GetGameObject());
        auto& rect = engine::ui::RectTransform::Of(item.GetGameObject());
        rect.Place({0.5f, 1}, {0, -(static_cast<float>(k) * a + a / 2)}, {width, cellHeight});
        // Adding n keeps the dividend from going negative. With n = 7, k = 0 gives 5, k = 2 gives
        // 0 and k = 9 gives 0 again.
        const int symbol = (k - START_ITEM_OFFSET + n) % n;
        const auto s = static_cast<std::size_t>(symbol);
        item.SetSymbol(symbol, s < symbolIcons.size() ? symbolIcons[s] : nullptr,
                       s < symbolColors.size() ? symbolColors[s] : engine::render::colors::White);
        item.SetVelocity(0);
        _itemSubscriptions.Add(_updateVelocityCommand.Subscribe([&item](float v) { item.SetVelocity(v); }));
        _itemViews.push_back(&item);
    }
    CalculatePositions();
    SetSymbol(0);
}

void ReelScrollView::CalculatePositions() {
    const int n = symbolsCount;
    const float h = viewport->Size().y;
    const float a = cellHeight + spacing;
    const float b = a * static_cast<float>(n + ADDITION_ITEMS) - h;
    // The margin outside the cycle at each end. With 7 symbols, a = 88 and h = 264, b is 704 and d
    // is (176 - 132) / 704 = 0.0625. The strip must be longer than the viewport, or b is not
    // positive.
    const float d = (2 * a - h / 2) / b;
    _scrollableLength = b;
    _startNormalizedPosition = 1 - d;
    _endNormalizedPosition = d;
    _scrolledSize = 1 - 2 * d;
    // Each entry is the phase in the cycle that centres its symbol, which works out as 1 - (i +
    // 0.5) / n: for n = 7, symbol 0 is at 13/14 and symbol 3 at 0.5.
    _itemsNormalizedPositions.assign(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i)
        _itemsNormalizedPositions[static_cast<std::size_t>(i)] =
            (_startNormalizedPosition - (static_cast<float>(i) + 0.5f) * a / b - _endNormalizedPosition) /
            _scrolledSize;
}

void ReelScrollView::SetNormalizedPosition(float value) {
    _normalizedPosition = std::clamp(value, 0.0f, 1.0f);
    // 1 shows the strip's top, 0 its bottom
    symbolsRoot->SetAnchoredPosition({0, (1 - _normalizedPosition) * _scrollableLength});
}

void ReelScrollView::SetSymbol(int symbolIndex) {
    Build();
    SetNormalizedPosition(ReelLerp(_endNormalizedPosition, _startNormalizedPosition,
                               _itemsNormalizedPositions.at(static_cast<std::size_t>(symbolIndex))));
    _currentSymbolIndex = symbolIndex;
}

engine::rx::Observable<engine::rx::Unit> ReelScrollView::SpinToItem(const ReelRoll& roll, int symbolIndex) {
    if (_isSpinning) return engine::rx::Empty<engine::rx::Unit>();
    Build();
    _settingReel = roll;
    _isSpinning = true;
    _isWaitStopSound = true;
    // Only whole laps are kept, so the target's phase alone decides where the reel lands: speed 2
    // for 1.6 s gives 3.
    const float whole = std::floor(roll.timing.speed * roll.timing.timeS);
    const float p0 = _itemsNormalizedPositions.at(
        static_cast<std::size_t>(_itemViews.at(static_cast<std::size_t>(_currentSymbolIndex + START_ITEM_OFFSET))->SymbolIndex()));
    const float pt = _itemsNormalizedPositions.at(static_cast<std::size_t>(symbolIndex));
    if (!roll.timing.invert) {
        _startOffset = p0;
        // From symbol 0 to 3 with 3 whole laps this is 3 + 0.5 - 13/14, about 2.57. Start plus
        // laps is then 3.5, which Wrap turns into 0.5, provided the curve ends at 1.
        _laps = whole + pt - p0;
    } else {
        _startOffset = 1 - p0;
        _laps = whole + (1 - pt) - (1 - p0);
    }
    _elapsedTime = 0;
    _previousElapsedLaps = 0;
    // Must follow the reading of p0 above. From here on CurrentSymbolIndex names the target, even
    // while the reel is rolling.
    _currentSymbolIndex = symbolIndex;
    _subject = std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
    _startTimer = engine::rx::Timer(roll.timing.offsetTimeS).Subscribe([this](std::int64_t) { _updateSpin = true; });
    // The stream holds its own share of the subject, so it stays tied to this roll after _subject
    // is moved away.
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> subject = _subject;
    return engine::rx::Create<engine::rx::Unit>(
        [subject](const engine::rx::ObserverPtr<engine::rx::Unit>& o) { return subject->SubscribeCore(o); });
}

void ReelScrollView::LateUpdate() {
    if (!_updateSpin) return;
    const float timeS = _settingReel.timing.timeS;
    // The frame that reaches timeS still returns here, and the next one finishes the roll. A timeS
    // of 0 skips the branch and so the division.
    if (_elapsedTime < timeS) {
        engine::app::FrameLoop* loop = engine::app::FrameLoop::Current();
        _elapsedTime += loop ? loop->GetClock().DeltaTime() : 0.0f;
        PlaceAt(std::min(_elapsedTime / timeS, 1.0f));
        return;
    }
    PlaceAt(1);
    _updateVelocityCommand.Set(0);
    _isSpinning = false;
    _updateSpin = false;
    // The flags are cleared and the subject moved out first, because a subscriber may start the
    // next roll from inside OnNext, which fills _subject again.
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> subject = std::move(_subject);
    subject->OnNext(engine::rx::Unit{});
    subject->OnCompleted();
    subject->Dispose();
}

void ReelScrollView::PlaceAt(float progress) {
    const float e = _settingReel.declineCurve.Evaluate(progress);
    // Compares eased progress, not time; the flag keeps the sound to one per roll even if the
    // curve passes the threshold again.
    if (_isWaitStopSound && e > playStopSound) {
        _isWaitStopSound = false;
        core::AudioEngine::Main().Event(core::AudioEvent::OneShot(core::AudioPack::SLOT_MACHINE_STOP));
    }
    const float p = _startOffset + e * _laps;
    _updateVelocityCommand.Set(p - _previousElapsedLaps);
    _previousElapsedLaps = p;
    SetNormalizedPosition(Wrap(p));
}

float ReelScrollView::Wrap(float p) const {
    // 3.5 becomes 0.5, while exactly 1 stays 1. Phases 0 and 1 show the same picture, so the wrap
    // is not seen.
    if (std::fabs(p) > 1) p -= std::floor(p);
    return _settingReel.timing.invert ? ReelLerp(_startNormalizedPosition, _endNormalizedPosition, p)
                                      : ReelLerp(_endNormalizedPosition, _startNormalizedPosition, p);
}

void ReelScrollView::OnDestroy() {
    _itemSubscriptions.Dispose();
    // Cancels a start still waiting for its offset, since its callback writes to this object.
    _startTimer.Dispose();
    engine::ui::UiBehaviour::OnDestroy();
}

}  // namespace terrarch::ui::screens
