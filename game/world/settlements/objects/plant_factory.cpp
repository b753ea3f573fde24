// The plant view factory: plants' stand-ins, and their pooled views handed over as cameras look.
#include "game/world/settlements/objects/plant_factory.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/log.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_cells.hpp"

namespace terrarch::world::settlements::Impls {

using ecs::generated::GameEntity;

namespace {

constexpr float kStandInCellSize = 8.0f;         // world units a side
constexpr std::size_t kStandInBuckets = 4096;    // cells share these lists by hash; a power of two
constexpr float kStandInViewMargin = 1.0f;       // as the renderers' grid takes around a view

int StandInCellOf(float v) { return engine::render::WorldCellOf(v, kStandInCellSize); }
std::size_t StandInBucketOf(int cx, int cy) { return engine::render::WorldCellBucket(cx, cy, kStandInBuckets); }

}  // namespace

// What a linked plant view would hear while the plant holds none; the rest of a view's state is read from
// the plant when a view is shown.
struct PlantFactory::Slot final : ecs::core::ILinkable,
                                  ecs::generated::IPositionAddedListener,
                                  ecs::generated::IDeadAddedListener,
                                  ecs::generated::ICurrentAnimationAddedListener,
                                  private engine::ecs::EntityHook {
    explicit Slot(PlantFactory& owner) : EntityHook(&OnHook), owner(owner) {}

    void Link(engine::ecs::Entity& entity) override {
        auto& plant = static_cast<GameEntity&>(entity);
        plant.Retain();  // as a view's entity link does
        this->plant = &plant;
        // what the view that first follows a plant decides once
        flipX = plant.HasUid() && static_cast<std::int32_t>(plant.Uid().Value) % 2 == 0;
        plant.AddPositionAddedListener(this);
        if (plant.HasPosition()) OnPositionAdded(plant, plant.Position().Value);
        plant.AddDeadAddedListener(this);
        plant.AddCurrentAnimationAddedListener(this);
        EntityHook::Attach(plant);
        if (plant.HasCurrentAnimation()) Play(plant.CurrentAnimation().Value);
    }

    void Unlink() override {
        if (plant) owner.LetGo(*this);
    }

    void OnPositionAdded(GameEntity& entity, terrarch::core::Vector2 value) override {
        sortingOrder = PlantView::SortingOrderAt(value.y, entity.IsTileCover());
        at = value;
        owner.File(*this);
        if (view) view->OnPositionAdded(entity, value);
    }

    // what the view's own listener would do (it listens to none of these three while it is shown)
    void OnDeadAdded(GameEntity& entity) override {
        if (!entity.HasColor()) entity.AddColor(owner._colors.DeathColor());
    }

    void OnCurrentAnimationAdded(GameEntity& entity, const std::string& name) override {
        if (view) {
            view->OnCurrentAnimationAdded(entity, name);
        } else {
            Play(name);
        }
    }

    // as a view's animator, without a view unless the animation is one a view plays
    void Play(const std::string& name) {
        if (!PlantView::PlaysAnimation(name)) {
            engine::app::Log::Info("[TweenAnimator No state with name {}]", name);
            return;
        }
        if (!view) owner.ShowView(*this);
        view->TweenAnimator.Play(name);
    }

    static void OnHook(engine::ecs::EntityHook& hook, engine::ecs::Entity& /*entity*/) {
        auto& slot = static_cast<Slot&>(hook);
        if (slot.plant) slot.owner.LetGo(slot);
    }

    void Detach() { EntityHook::Detach(); }

    PlantFactory& owner;
    GameEntity* plant = nullptr;
    PlantView* view = nullptr;
    std::uint64_t sequence = 0;
    Slot* prev = nullptr;  // neighbours in its cell list
    Slot* next = nullptr;
    terrarch::core::Vector2 at{};
    std::int32_t bucket = -1;   // -1: not filed
    std::uint32_t shownAt = 0;  // its place in _shown while it holds a view
    std::uint32_t seen = 0;     // the last view that took it
    int sortingOrder = 0;
    bool flipX = false;
    bool lettingGo = false;
};

void PlantViewPool::Initialize() {
    // one drawing sequence for each view the pool would make now
    _sequences.reserve(static_cast<std::size_t>(_capacity));
    for (std::int32_t i = 0; i < _capacity; ++i) _sequences.push_back(engine::render::Renderer::TakeSequence());
    ATransformHidePool::Initialize();
}

std::uint64_t PlantViewPool::TakeSequence() {
    if (_sequences.empty()) return engine::render::Renderer::TakeSequence();
    const std::uint64_t sequence = _sequences.back();
    _sequences.pop_back();
    return sequence;
}

PlantFactory::PlantFactory(ecs::generated::GameContext& game, IPlantViewPool& plantViewPool, const data::IColorsDatabase& colors)
    : _game(game), _plantViewPool(plantViewPool), _colors(colors), _cells(kStandInBuckets, nullptr) {
    engine::render::Renderer::AddViewWatcher(*this);
}

PlantFactory::~PlantFactory() {
    engine::render::Renderer::RemoveViewWatcher(*this);
    for (Slot& slot : _slots)
        if (slot.plant) LetGo(slot);
}

void PlantFactory::Instantiate(GameEntity& entity) {
    Slot* slot;
    if (_free.empty()) {
        slot = &_slots.emplace_back(*this);
    } else {
        slot = _free.back();
        _free.pop_back();
    }
    slot->sequence = _plantViewPool.TakeSequence();
    slot->Link(entity);
    entity.AddLink(slot);
}

PlantView* PlantFactory::ViewOf(const GameEntity& plant) const {
    for (const Slot* slot : _shown)
        if (slot->plant == &plant) return slot->view;
    return nullptr;
}

void PlantFactory::File(Slot& slot) {
    const auto bucket = static_cast<std::int32_t>(StandInBucketOf(StandInCellOf(slot.at.x), StandInCellOf(slot.at.y)));
    if (bucket == slot.bucket) return;
    Unfile(slot);
    Slot*& first = _cells[static_cast<std::size_t>(bucket)];
    slot.bucket = bucket;
    slot.prev = nullptr;
    slot.next = first;
    if (first) first->prev = &slot;
    first = &slot;
}

void PlantFactory::Unfile(Slot& slot) {
    if (slot.bucket < 0) return;
    (slot.prev ? slot.prev->next : _cells[static_cast<std::size_t>(slot.bucket)]) = slot.next;
    if (slot.next) slot.next->prev = slot.prev;
    slot.prev = slot.next = nullptr;
    slot.bucket = -1;
}

void PlantFactory::ShowView(Slot& slot) {
    PlantView* view = _plantViewPool.Spawn();
    slot.view = view;
    slot.shownAt = static_cast<std::uint32_t>(_shown.size());
    _shown.push_back(&slot);
    if (auto* renderer = view->Renderer()) renderer->SetSequence(slot.sequence);
    view->Show(*slot.plant, slot.flipX, slot.sortingOrder);
    // a linked view stays where its plant last was
    if (!slot.plant->HasPosition() && slot.bucket >= 0) view->GetTransform().SetPosition({slot.at.x, slot.at.y, 0});
    if (auto* renderer = view->Renderer()) {
        engine::render::RectF b;
        if (slot.plant->HasPosition() && renderer->WorldBounds(b) && std::isfinite(b.x) && std::isfinite(b.y)) {
            const float reach = std::max({slot.at.x - b.x, b.x + b.w - slot.at.x, slot.at.y - b.y,
                                          b.y + b.h - slot.at.y});
            if (reach > _reach && reach < 1.0e6f) _reach = reach;
        }
    }
}

void PlantFactory::HideView(Slot& slot) {
    PlantView* view = slot.view;
    if (auto* renderer = view->Renderer()) slot.sortingOrder = renderer->SortingOrder();
    Slot* last = _shown.back();
    _shown[slot.shownAt] = last;
    last->shownAt = slot.shownAt;
    _shown.pop_back();
    slot.view = nullptr;
    view->Hide(*slot.plant);
}

void PlantFactory::LetGo(Slot& slot) {
    if (slot.lettingGo) return;
    slot.lettingGo = true;
    GameEntity& plant = *slot.plant;
    // a linked view's order: the link, the view back to its pool, then the listeners
    plant.Release();
    if (slot.view) HideView(slot);
    _plantViewPool.GiveBackSequence(slot.sequence);
    if (plant.IsEnabled()) {
        plant.RemovePositionAddedListener(&slot, true);
        plant.RemoveDeadAddedListener(&slot, true);
        plant.RemoveCurrentAnimationAddedListener(&slot, true);
    }
    slot.Detach();
    Unfile(slot);
    slot.plant = nullptr;
    slot.lettingGo = false;
    _free.push_back(&slot);
}

void PlantFactory::BeforeView(float minX, float minY, float maxX, float maxY) {
    const std::uint32_t visit = ++_visit;
    const float x0 = minX - kStandInViewMargin - _reach, y0 = minY - kStandInViewMargin - _reach;
    const float x1 = maxX + kStandInViewMargin + _reach, y1 = maxY + kStandInViewMargin + _reach;
    const auto take = [&](Slot* first) {
        for (Slot* slot = first; slot; slot = slot->next) {
            if (slot->seen == visit) continue;
            const terrarch::core::Vector2 p = slot->at;
            if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) continue;
            slot->seen = visit;
            if (!slot->view) ShowView(*slot);
        }
    };
    const int cx0 = StandInCellOf(x0), cy0 = StandInCellOf(y0), cx1 = StandInCellOf(x1), cy1 = StandInCellOf(y1);
    const double cells = (static_cast<double>(cx1) - cx0 + 1) * (static_cast<double>(cy1) - cy0 + 1);
    if (!(cells < static_cast<double>(kStandInBuckets))) {
        for (Slot* first : _cells) take(first);
    } else {
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx) take(_cells[StandInBucketOf(cx, cy)]);
    }
    // views neither this view nor the one before took go back, once they look as a fresh one would
    for (std::size_t i = _shown.size(); i-- > 0;) {
        Slot& slot = *_shown[i];
        if (slot.seen + 1 >= visit) continue;
        if (!slot.plant->HasPosition() || !slot.plant->HasSprite() || !slot.view->AtRest()) continue;
        HideView(slot);
    }
}

}  // namespace terrarch::world::settlements::Impls
