// The slot screen's three reels: strips of symbol pictures that scroll inside a clipped viewport, each
// rolling to a target symbol along an eased curve with a motion blur that follows its speed, and the
// timing sets a spin picks from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/observable.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/tween/animation_curve.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "game/data/slot_tables.hpp"

namespace terrarch::engine::render {
class Sprite;
}
namespace terrarch::engine::scene {
class GameObject;
}
namespace terrarch::engine::ui {
class Image;
class RectTransform;
}  // namespace terrarch::engine::ui
namespace terrarch::ui::framework {
class UiMotionEffect;
}

namespace terrarch::ui::screens {

/// One roll's timing with its curve made once from the table's keys.
struct ReelRoll {
    data::ReelTiming timing;
    engine::tween::AnimationCurve declineCurve;
    static ReelRoll From(const data::ReelTiming& timing);
};

/// The timing sets of the table; GetAnimation picks one uniformly with the engine's shared generator.
class SlotsAnimationsBase {
  public:
    explicit SlotsAnimationsBase(const data::ISlotReelTimingDatabase& timings);
    /// One set's three rolls; the table is checked to hold at least one set of three.
    const std::vector<ReelRoll>& GetAnimation() const;
    const std::vector<std::vector<ReelRoll>>& Sets() const { return _sets; }

  private:
    std::vector<std::vector<ReelRoll>> _sets;
};

/// One picture on a strip.
class SymbolItemView final : public engine::ui::UiBehaviour {
  public:
    engine::ui::Image* mainImage = nullptr;
    framework::UiMotionEffect* motionEffect = nullptr;
    float multiplier = 6.0f;  // blur force per strip cycle a frame

    int SymbolIndex() const { return _symbolIndex; }
    void SetVelocity(float velocity);
    void SetSymbol(int symbolIndex, const std::shared_ptr<const engine::render::Sprite>& sprite,
                   engine::render::Color color);

  private:
    int _symbolIndex = 0;
};

/// A reel: N + 4 items on a strip (N - 2, N - 1, 0, 1, ..., N - 1, 0, 1) moved inside its viewport.
class ReelScrollView final : public engine::ui::UiBehaviour {
  public:
    static constexpr int ADDITION_ITEMS = 4;
    static constexpr int START_ITEM_OFFSET = 2;

    // Editor data.
    engine::ui::RectTransform* viewport = nullptr;  // clipped; its height is h
    engine::ui::RectTransform* symbolsRoot = nullptr;  // the strip, moved inside the viewport
    float cellHeight = 80;
    float spacing = 8;
    float playStopSound = 0.95f;
    int symbolsCount = 7;
    std::vector<std::shared_ptr<const engine::render::Sprite>> symbolIcons;
    std::vector<engine::render::Color> symbolColors;
    std::function<SymbolItemView&(engine::scene::GameObject& strip)> makeItem;

    /// Rolls to the symbol: one value, then completion, one frame after the reel came to rest; while a
    /// roll is under way, a stream that completes at once without a value.
    engine::rx::Observable<engine::rx::Unit> SpinToItem(const ReelRoll& roll, int symbolIndex);
    /// Shows the symbol at rest at once.
    void SetSymbol(int symbolIndex);
    /// The item of the symbol at rest.
    SymbolItemView& GetCurrentItemView() const { return *_itemViews.at(_currentSymbolIndex + START_ITEM_OFFSET); }

    int CurrentSymbolIndex() const { return _currentSymbolIndex; }
    bool IsSpinning() const { return _isSpinning; }
    float NormalizedPosition() const { return _normalizedPosition; }
    const std::vector<float>& ItemsNormalizedPositions() const { return _itemsNormalizedPositions; }
    const std::vector<SymbolItemView*>& Items() const { return _itemViews; }
    /// Strip cycles travelled by the roll under way (or the last one).
    float Laps() const { return _laps; }

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Build();
    void CalculatePositions();
    void PlaceAt(float progress);
    void SetNormalizedPosition(float value);
    float Wrap(float p) const;

    engine::rx::ReactiveProperty<float> _updateVelocityCommand{0.0f};
    std::vector<SymbolItemView*> _itemViews;
    std::vector<float> _itemsNormalizedPositions;
    float _startNormalizedPosition = 1;
    float _endNormalizedPosition = 0;
    float _scrolledSize = 1;
    float _scrollableLength = 0;
    float _normalizedPosition = 1;
    int _currentSymbolIndex = 0;
    bool _built = false;
    bool _isSpinning = false;
    bool _updateSpin = false;
    bool _isWaitStopSound = false;
    ReelRoll _settingReel;
    float _elapsedTime = 0;
    float _laps = 0;
    float _startOffset = 0;
    float _previousElapsedLaps = 0;
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> _subject;
    engine::rx::Disposable _startTimer;
    engine::rx::CompositeDisposable _itemSubscriptions;
};

}  // namespace terrarch::ui::screens
