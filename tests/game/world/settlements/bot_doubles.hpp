// Test doubles of what the settlement bot's driver and managers talk to: work actions and their nine
// factories that write a shared journal, an item service that keeps its listeners, a profession cache of
// workers, and an action library with three harvests and one other action.
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/settlement_bot_managers.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/units/contracts/action_library.hpp"
#include "tests/game/world/settlements/planner_fakes.hpp"

namespace terrarch::world::settlements::test {

/// What the work actions and factories of one test did, in order.
struct WorkJournal {
    // Factories and actions append to the same list, so the order between different objects can be
    // checked. A plant plan of weight 0.5 made with id 3, then run and disposed, gives "make plant
    // 3 0.5", "execute 3", "dispose 3".
    std::vector<std::string> lines;
};

// A work action whose state is set by the test. Execute and Dispose only count and write to the
// journal; they never change inProgress, complete or canExecute, so a test that wants a finished
// action must set the flag itself.
class FakeWorkAction final : public IWorkAction {
  public:
    // The plan must not be null, because PlannedAction dereferences it unchecked. The journal is
    // kept as a pointer and has to outlive any later Execute or Dispose.
    FakeWorkAction(std::int32_t id, std::unique_ptr<IPlannedAction> plan, std::string kind, WorkJournal& journal)
        : id_(id), plan_(std::move(plan)), kind_(std::move(kind)), journal_(&journal) {}
    std::int32_t Id() const override { return id_; }
    const IPlannedAction& PlannedAction() const override { return *plan_; }
    bool InProgress() const override { return inProgress; }
    bool IsComplete() const override { return complete; }
    bool CanExecute() override { return canExecute; }
    // Does not look at canExecute, so running an action that should have been held back still
    // shows up in the count and the journal.
    void Execute() override {
        ++executes;
        journal_->lines.push_back(fmt::format("execute {}", id_));
    }
    // Frees nothing and accepts repeated calls: disposing twice gives disposes == 2 and two
    // journal lines, which makes a double disposal visible.
    void Dispose() override {
        ++disposes;
        journal_->lines.push_back(fmt::format("dispose {}", id_));
    }
    const std::string& Kind() const { return kind_; }

    // By default a new action is neither running nor complete and may execute, so a test sets only
    // the flags it wants to differ.
    bool inProgress = false;
    bool complete = false;
    bool canExecute = true;
    int executes = 0;
    int disposes = 0;

  private:
    std::int32_t id_;
    std::unique_ptr<IPlannedAction> plan_;  // a copy: the plan list is emptied after every settlement
    std::string kind_;
    WorkJournal* journal_;
};

/// Makes a FakeWorkAction of its kind and writes "make <kind> <id> <weight>".
template <typename TPlan>
class RecordingWorkFactory final : public WorkActionFactory<TPlan> {
  public:
    RecordingWorkFactory(std::string kind, WorkJournal& journal) : kind_(std::move(kind)), journal_(&journal) {}
    // Copies the plan into the action, so the caller may drop its own afterwards. The context is
    // noted by address only. Each call adds one entry to both made and contexts, so the same index
    // in the two lists belongs to the same call.
    std::unique_ptr<IWorkAction> Create(std::int32_t id, const TPlan& plan, ISettlementBotContext& context) override {
        journal_->lines.push_back(fmt::format("make {} {} {}", kind_, id, plan.Weight()));
        contexts.push_back(&context);
        auto work = std::make_unique<FakeWorkAction>(id, std::make_unique<TPlan>(plan), kind_, *journal_);
        // Ownership goes to the caller with the return value. This pointer dangles once the caller
        // destroys the action, so read made only while the work is still alive.
        made.push_back(work.get());
        return work;
    }
    std::vector<FakeWorkAction*> made;
    std::vector<ISettlementBotContext*> contexts;

  private:
    std::string kind_;
    WorkJournal* journal_;
};

/// One recording factory per plan kind, and a work manager over them.
struct NineFactories {
    explicit NineFactories(WorkJournal& journal) : journal(journal) {}
    // Must stay the first member: the initialisers of the factories below read it, and members are
    // initialised in declaration order.
    WorkJournal& journal;
    RecordingWorkFactory<BuildingPlacementPlannedAction> placement{"placement", journal};
    RecordingWorkFactory<UnitCreatePlannedAction> unitCreate{"unit-create", journal};
    RecordingWorkFactory<UnitUpgradePlannedAction> unitUpgrade{"unit-upgrade", journal};
    RecordingWorkFactory<GardenBedBuildingPlannedAction> gardenBed{"garden-bed", journal};
    RecordingWorkFactory<PlantPlannedAction> plant{"plant", journal};
    RecordingWorkFactory<BuildingConstructionPlannedAction> construction{"construction", journal};
    RecordingWorkFactory<UnitEatPlannedAction> eat{"eat", journal};
    RecordingWorkFactory<BuildingUpgradePlannedAction> buildingUpgrade{"building-upgrade", journal};
    RecordingWorkFactory<BuildingProduceResourcePlannedAction> produce{"produce", journal};
    // Declared last because it is built from the nine factories above. The arguments follow the
    // constructor's order, not the order of the members alone, so a new factory has to be placed
    // in both.
    Impls::WorkManager manager{placement, unitCreate, unitUpgrade, gardenBed, plant, construction,
                               eat,       buildingUpgrade, produce};
};

/// Keeps each listener by id under its owner, and the items each owner holds; the rest is not asked.
class FakeItemService final : public IItemService {
  public:
    // Returns a copy, so later changes to items do not reach a caller. An unknown owner gets an
    // empty list, and the lookup leaves an empty entry behind.
    std::vector<data::ItemVo> GetItems(ecs::core::Uid owner) override { return items[owner]; }
    // Ids start at 1 and are never reused, even after a removal, so an old id cannot hit a newer
    // listener and 0 is never a valid one.
    ListenerId AddItemsAddedListener(ecs::core::Uid uid, ItemsAddedListener action) override {
        listeners.emplace(++lastId, std::make_pair(uid, std::move(action)));
        return lastId;
    }
    // Erases only if both the id and the owner match. An unknown id or the wrong owner is ignored,
    // so a test notices such a mistake by the listener still being in the map.
    void RemoveItemsAddedListener(ecs::core::Uid uid, ListenerId id) override {
        const auto it = listeners.find(id);
        if (it != listeners.end() && it->second.first == uid) listeners.erase(it);
    }
    /// Calls every listener of the owner, as adding items would.
    void Emit(ecs::core::Uid owner, std::vector<data::ItemVo> added) {
        // Runs in id order, which is the order of registration. A listener must not remove itself
        // during the call, as that would invalidate the iterator of this loop. The items map is
        // not changed, so GetItems does not show what was emitted.
        for (auto& [id, listener] : listeners)
            if (listener.first == owner) listener.second(added);
    }

    bool HasItems(ecs::core::Uid, std::span<const ItemVo>) override { NotAsked("HasItems"); }
    bool HasItemWithType(ecs::core::Uid, EItemType) override { NotAsked("HasItemWithType"); }
    std::int32_t GetItemAmount(ecs::core::Uid, EItemType) override { NotAsked("GetItemAmount"); }
    void AddItems(ecs::core::Uid, ItemVo) override { NotAsked("AddItems"); }
    void AddItems(ecs::core::Uid, std::span<const ItemVo>) override { NotAsked("AddItems"); }
    bool MoveItems(ecs::core::Uid, ecs::core::Uid, ItemVo) override { NotAsked("MoveItems"); }
    bool MoveItems(ecs::core::Uid, ecs::core::Uid, std::span<const ItemVo>) override { NotAsked("MoveItems"); }
    bool RemoveItems(ecs::core::Uid, ItemVo) override { NotAsked("RemoveItems"); }
    bool RemoveItems(ecs::core::Uid, std::span<const ItemVo>) override { NotAsked("RemoveItems"); }
    bool TryRemoveItems(ecs::core::Uid, std::span<const ItemVo>) override { NotAsked("TryRemoveItems"); }
    bool TryMoveItems(ecs::core::Uid, ecs::core::Uid, std::span<const ItemVo>) override { NotAsked("TryMoveItems"); }
    void RemoveAllItems(ecs::core::Uid) override { NotAsked("RemoveAllItems"); }
    std::int32_t ConsumeItem(ecs::core::Uid, ItemVo) override { NotAsked("ConsumeItem"); }
    ItemVo GetItemVo(const ecs::generated::ItemEntity&) const override { NotAsked("GetItemVo"); }
    bool SetItemDelivering(ecs::core::Uid, EItemType, bool) override { NotAsked("SetItemDelivering"); }

    // Uid::EqualityComparer is given twice because it serves as both the hash and the equality of
    // the map.
    std::unordered_map<ecs::core::Uid, std::vector<data::ItemVo>, ecs::core::Uid::EqualityComparer,
                       ecs::core::Uid::EqualityComparer>
        items;
    std::map<ListenerId, std::pair<ecs::core::Uid, ItemsAddedListener>> listeners;
    ListenerId lastId = 0;
};

/// The workers of each settlement in filing order.
class FakeWorkerCache final : public ISettlementUnitProfessionCache {
  public:
    // Only Worker reads the map; any other profession gives an empty list. The result is a copy,
    // so a caller can change it without touching the filed workers.
    GameEntities GetUnitsWithType(ecs::core::Uid settlement, EUnitProfessionType type) override {
        return type == EUnitProfessionType::Worker ? workers[settlement] : GameEntities{};
    }
    void AddUnit(ecs::generated::GameEntity&, EUnitProfessionType) override { NotAsked("AddUnit"); }
    void RemoveUnit(ecs::core::Uid, ecs::generated::GameEntity&, EUnitProfessionType) override { NotAsked("RemoveUnit"); }
    std::vector<UnitCountByType::Entry> GetSettlementUnitsCount(ecs::core::Uid) override {
        NotAsked("GetSettlementUnitsCount");
    }
    std::int32_t GetSettlementUnitsCount(ecs::core::Uid, EUnitProfessionType) override {
        NotAsked("GetSettlementUnitsCount");
    }
    GameEntities GetSettlementUnits(ecs::core::Uid) override { NotAsked("GetSettlementUnits"); }
    CountUnitInSettlementByProfession GetMaxUnitsOfType(EUnitProfessionType) override { NotAsked("GetMaxUnitsOfType"); }
    void Dispose() override { NotAsked("Dispose"); }

    std::unordered_map<ecs::core::Uid, GameEntities, ecs::core::Uid::EqualityComparer, ecs::core::Uid::EqualityComparer>
        workers;
};

/// An action that keeps running once begun.
class StayingAction final : public units::IAction {
  public:
    explicit StayingAction(data::EActionType type) : type_(type) {}
    data::EActionType Type() const override { return type_; }
    float Cooldown() const override { return 0; }
    float GetWeight(ecs::generated::GameEntity&) override { return 1; }
    bool Begin(ecs::generated::GameEntity&) override { return true; }
    // Returns Continue every time, so the action never finishes by itself and stays current until
    // something else ends it.
    units::ETaskStatus Execute(ecs::generated::GameEntity&, const units::ExecuteState&) override {
        return units::ETaskStatus::Continue;
    }
    bool End(ecs::generated::GameEntity&) override { return true; }

  private:
    data::EActionType type_;
};

/// Wood is harvested by HarvestTree, Straw by HarvestStraw, Wheat by HarvestWheat; Stone by nothing.
/// SettlementWandering is there as an action that is not a harvest.
class HarvestLibrary final : public units::IActionLibrary {
  public:
    // Finds any of the four actions, wandering included, and gives nullptr for other types.
    units::IAction* Get(data::EActionType type) const override {
        for (StayingAction* a : All())
            if (a->Type() == type) return a;
        return nullptr;
    }
    units::IAction* GetForItemHarvest(data::EItemType type) const override {
        // The interface hands out mutable pointers from a const method, hence the casts. A new
        // harvest needs a case here, a test in IsHarvestingAction and an entry in All, or the
        // three lookups disagree.
        switch (type) {
            case data::EItemType::Wood: return const_cast<StayingAction*>(&tree);
            case data::EItemType::Straw: return const_cast<StayingAction*>(&straw);
            case data::EItemType::Wheat: return const_cast<StayingAction*>(&wheat);
            default: return nullptr;
        }
    }
    // SettlementWandering gives false here although Get finds it, so code can be tested with an
    // action that exists but is no harvest.
    bool IsHarvestingAction(data::EActionType type) const override {
        return type == tree.Type() || type == straw.Type() || type == wheat.Type();
    }

    // Callers receive the addresses of these members, so the library must outlive every unit that
    // is given one of its actions. A copy of the library would hand out different addresses.
    StayingAction tree{data::EActionType::HarvestTree};
    StayingAction straw{data::EActionType::HarvestStraw};
    StayingAction wheat{data::EActionType::HarvestWheat};
    StayingAction wander{data::EActionType::SettlementWandering};

  private:
    std::vector<StayingAction*> All() const {
        auto* self = const_cast<HarvestLibrary*>(this);
        return {&self->tree, &self->straw, &self->wheat, &self->wander};
    }
};

}  // namespace terrarch::world::settlements::test
