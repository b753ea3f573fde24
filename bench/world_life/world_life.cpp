// The world-life run: for each seed, a headless game on the virtual clock with two settlements tapped in
// as a player founds them, left to live for the given minutes of game time; prints the census of every
// minute and writes it as CSV ("seed,minute,category,key,value", the resident memory as category
// "memory"), then the frame cost of one more minute and its shares by area of the code.
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/frame_shares.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/settlements/bot/building_work_actions.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/bot/unit_work_actions.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"
#include "game/world/settlements/rules/cooldown_service_impl.hpp"
#include "game/world/units/contracts/brain.hpp"
#include "tests/game/app/world_life_census.hpp"

namespace {

using terrarch::app::testing::WorldLifeRow;
using terrarch::app::testing::WorldLifeRun;

// Defaults stand unless Parse overwrites them. Parse accepts the result only with at least one
// seed and with positive minutes and sampling interval, so main relies on these without checking
// again.
struct Options {
    std::vector<std::int32_t> seeds{42, 7, 1234};
    int minutes = 30;
    std::string csv = "world_life.csv";
    long sampleMicros = 100;
    bool trace = false;
};

/// Per settlement and minute, with --trace: its members by kind, wheat, buildings, the deaths of its
/// members by cause (a kill by whoever aimed at the unit then: "war" for a unit of another settlement, else
/// the killer's species) and how many of its units are out attacking another settlement.
class SettlementTrace {
  public:
    // Subscribes to the shared contexts, so the run that fills them has to exist first. The lambda
    // keeps this object's address, so the trace must stay where it was built; main constructs it
    // in place inside an optional.
    explicit SettlementTrace(WorldLifeRun& run) : run_(run) {
        auto& game = terrarch::ecs::core::Contexts::SharedInstance().Game();
        hook_ = game.GetGroup(terrarch::ecs::generated::GameMatcher::Dead())
                    .OnEntityAdded()
                    .Add([this](terrarch::engine::ecs::GroupBase&, terrarch::engine::ecs::Entity& e, int,
                                terrarch::engine::ecs::IComponent*) {
                        OnDead(static_cast<terrarch::ecs::generated::GameEntity&>(e));
                    });
    }
    // The hooks' lambdas hold this object's address, so they are cut before its members go. The
    // two target hooks are still default-constructed connections when WatchOwnAttacks was not
    // called.
    ~SettlementTrace() {
        hook_.Dispose();
        targetHook_.Dispose();
        targetAddedHook_.Dispose();
    }
    // Separate from the constructor because it prints a line per event; main calls it only when
    // WORLD_LIFE_OWN is set. Both hooks lead to OnTarget.
    void WatchOwnAttacks() {
        auto& game = terrarch::ecs::core::Contexts::SharedInstance().Game();
        // Covers a unit that already had a target and gets it replaced; the hook below covers a
        // unit that had none. With one of them alone, part of the attacks would go unreported.
        targetHook_ = game.GetGroup(terrarch::ecs::generated::GameMatcher::Target())
                          .OnEntityUpdated()
                          .Add([this](terrarch::engine::ecs::GroupBase&, terrarch::engine::ecs::Entity& e, int,
                                      terrarch::engine::ecs::IComponent*, terrarch::engine::ecs::IComponent*) {
                              OnTarget(static_cast<terrarch::ecs::generated::GameEntity&>(e));
                          });
        targetAddedHook_ = game.GetGroup(terrarch::ecs::generated::GameMatcher::Target())
                               .OnEntityAdded()
                               .Add([this](terrarch::engine::ecs::GroupBase&, terrarch::engine::ecs::Entity& e, int,
                                           terrarch::engine::ecs::IComponent*) {
                                   OnTarget(static_cast<terrarch::ecs::generated::GameEntity&>(e));
                               });
    }

    // Expects one call per minute: the deaths it prints are those collected since the previous
    // call, and it empties them at the end.
    void Print(std::int32_t seed, int minute) {
        // uordblks is glibc's count of allocated bytes, so the division gives whole kB. It is the
        // heap in use, not the resident memory that the table reports.
        std::cout << "trace seed " << seed << " minute " << minute << " heap in use "
                  << static_cast<std::int64_t>(::mallinfo2().uordblks / 1024) << " kB, entities (live/reusable/retained):";
        for (terrarch::engine::ecs::ContextBase* context : terrarch::ecs::core::Contexts::SharedInstance().AllContexts())
            std::cout << ' ' << context->ToString() << ' ' << context->Count() << '/' << context->ReusableEntitiesCount()
                      << '/' << context->RetainedEntitiesCount();
        {
            // items by what owns them: a settlement's store, a unit, a plant, a building, else nothing alive
            std::map<std::string, int> owners;
            std::vector<terrarch::ecs::generated::ItemEntity*> items;
            auto& contexts = terrarch::ecs::core::Contexts::SharedInstance();
            auto& gameUtils = run_.Container().Resolve<terrarch::ecs::core::IGameUtils>();
            auto& settlementUtils = run_.Container().Resolve<terrarch::ecs::core::ISettlementUtils>();
            for (terrarch::ecs::generated::ItemEntity* item : contexts.Item().GetEntities(items)) {
                // Each branch that counts an item ends in continue, so an item lands under exactly
                // one owner key and the counts add up to the number of items.
                if (!item->HasOwner()) { ++owners["none"]; continue; }
                const auto owner = item->Owner().Uid;
                // Settlements live in a context of their own, so an owner uid is looked up there
                // first and among the game entities after. Without this lookup a settlement's
                // store would be counted as gone.
                if (settlementUtils.GetEntityWithUid(owner)) { ++owners["settlement"]; continue; }
                auto* e = gameUtils.GetEntityWithUid(owner);
                if (!e) {
                    // The uid leads to no entity any more. The item type goes into the key, so a
                    // growing count tells which kind of item outlives its owner.
                    ++owners["gone." + std::string(item->HasItemType() ? terrarch::data::EnumToString(item->ItemType().Value) : "-")];
                    continue;
                }
                ++owners[e->IsUnit() ? "unit" : e->IsPlant() ? "plant" : e->IsBuilding() ? "building" : "other"];
            }
            std::cout << " items by owner:";
            for (const auto& [owner, n] : owners)
                std::cout << ' ' << owner << ' ' << n;
            // Counts effects that name an owner found neither among game entities nor among
            // settlements. Effects without an owner component are left out.
            int effectsOfNobody = 0;
            std::vector<terrarch::ecs::generated::EffectEntity*> effects;
            for (terrarch::ecs::generated::EffectEntity* effect : contexts.Effect().GetEntities(effects))
                if (effect->HasOwner() && !gameUtils.GetEntityWithUid(effect->Owner().Uid) &&
                    !settlementUtils.GetEntityWithUid(effect->Owner().Uid))
                    ++effectsOfNobody;
            std::cout << ", effects whose owner is gone " << effectsOfNobody;
            // HolderCount is called on the concrete service, not on the interface, hence the cast.
            // With another implementation bound the cast gives null and the figure is simply left
            // out.
            if (auto* cooldowns = dynamic_cast<terrarch::world::settlements::Impls::CooldownService*>(
                    &run_.Container().Resolve<terrarch::world::settlements::ICooldownService>())) {
                std::cout << ", cooldown holders " << cooldowns->HolderCount();
            }
        }
        std::cout << '\n';
        auto& c = run_.Container();
        auto& game = c.Resolve<terrarch::ecs::core::IGameUtils>();
        auto& items = c.Resolve<terrarch::world::settlements::IItemService>();
        auto list = c.Resolve<terrarch::ecs::core::ISettlementUtils>().SettlementsGroup();
        for (terrarch::ecs::generated::SettlementEntity* s : list.List()) {
            // A settlement marked destroyed can still be in the group, and the lookups below need
            // a uid. Deaths noted for a skipped settlement are not printed and go with the clear
            // at the end.
            if (s->IsDestroyed() || !s->HasUid()) continue;
            const auto uid = s->Uid().Value;
            std::map<std::string, int> kinds;
            int attacking = 0, hungry = 0;
            for (terrarch::ecs::generated::GameEntity* u : game.GetEntitiesWithInSettlement(uid)) {
                if (!u->IsUnit() || u->IsDestroyed()) continue;
                ++kinds[std::string(terrarch::data::EnumToString(u->ObjectType().Value))];
                if (u->HasAction() && u->Action().Value == terrarch::data::EActionType::AttackEnemySettlement) ++attacking;
                // These lines come out while the members are being walked, so they stand above the
                // settlement's own summary line. A value of -1 or a dash marks a component the
                // unit lacks.
                if (std::getenv("WORLD_LIFE_UNITS"))
                    std::cout << "unit " << terrarch::data::EnumToString(u->ObjectType().Value) << '#'
                              << static_cast<std::int32_t>(u->Uid().Value) << " hunger "
                              << (u->HasHunger() ? u->Hunger().Value : -1) << " action "
                              << (u->HasAction() ? terrarch::data::EnumToString(u->Action().Value) : "-") << " work "
                              << (u->HasBrain() && u->Brain().Value ? u->Brain().Value->WorkName() : "-")
                              << (u->HasInside() ? " inside" : "") << (u->HasMapPosition() ? "" : " off-map") << '\n';
                // Hunger counts down from its maximum, so low means badly fed. Multiplying instead
                // of dividing keeps the quarter exact in integers: with a maximum of 100, hunger
                // 24 gives 96 and counts, 25 gives 100 and does not.
                if (u->HasHunger() && u->HasMaxHunger() && u->Hunger().Value * 4 < u->MaxHunger().Value) {
                    ++hungry;
                    if (std::getenv("WORLD_LIFE_HUNGRY"))
                        std::cout << "hungry " << terrarch::data::EnumToString(u->ObjectType().Value) << ' '
                                  << u->Hunger().Value << '/' << u->MaxHunger().Value << " action "
                                  << (u->HasAction() ? terrarch::data::EnumToString(u->Action().Value) : "-")
                                  << " work " << (u->HasBrain() && u->Brain().Value ? u->Brain().Value->WorkName() : "-")
                                  << " plan " << (u->HasPlanedHarvest() ? u->PlanedHarvest().Item.amount : -1) << '\n';
                }
            }
            // The member figure comes from the settlement's Population component, while the kinds
            // in brackets were counted above from live units, so the two can be compared.
            std::cout << "trace seed " << seed << " minute " << minute << " settlement " << static_cast<std::int32_t>(uid)
                      << ": members " << (s->HasPopulation() ? s->Population().Value : 0) << " (";
            for (const auto& [kind, n] : kinds)
                std::cout << kind << ' ' << n << ' ';
            std::cout << ") max " << (s->HasMaxPopulation() ? s->MaxPopulation().Value : 0) << " buildings "
                      << (s->HasBuildings() ? s->Buildings().Value : 0) << " wheat "
                      << items.GetItemAmount(uid, terrarch::data::EItemType::Wheat) << " wood "
                      << items.GetItemAmount(uid, terrarch::data::EItemType::Wood) << " born "
                      << (s->HasBorn() ? s->Born().Value : 0) << " under a quarter fed " << hungry << " attacking "
                      << attacking;
            // A settlement without a bot context gives null here and its line goes on straight to
            // the deaths.
            if (auto* bot = c.Resolve<terrarch::world::settlements::ISettlementBotContextsHolder>().Find(uid)) {
                // Free wheat is summed over the available items and reserved wheat over the
                // reserve actions. The food reserve is printed as a figure of its own and is not
                // added to either sum here.
                std::int32_t free = 0, reservedWheat = 0;
                for (const auto& item : bot->AvailableItems())
                    if (item.type == terrarch::data::EItemType::Wheat) free += item.amount;
                for (const auto& reserve : bot->ReserveItemsActions())
                    reservedWheat += reserve.GetReservedCount(terrarch::data::EItemType::Wheat);
                std::cout << " bot: free wheat " << free << " food reserve "
                          << bot->FoodReserve().GetReservedCount(terrarch::data::EItemType::Wheat) << " reserved wheat "
                          << reservedWheat << " reservations " << bot->ReserveItemsActions().size() << " works "
                          << bot->WorkActions().size() << " (" << WorkKinds(*bot) << ')';
            }
            // Indexing creates an empty entry for a settlement without deaths, which prints
            // nothing after the colon and goes with the clear below.
            std::cout << " deaths:";
            for (const auto& [cause, n] : deaths_[static_cast<std::int32_t>(uid)])
                std::cout << ' ' << cause << '=' << n;
            std::cout << '\n';
        }
        // Starts the next minute's count from zero; without it the figures would be totals since
        // the start of the run.
        deaths_.clear();
    }

    /// After a frame: where the bot's count of its wheat (free and reserved) stops following the store,
    /// the frame and the settlement's units whose hunger changed in it.
    void CheckLedger(std::int64_t frame) {
        // Meant to run after every frame: the hunger and the difference it compares with are those
        // its previous call stored, so skipped frames would blur which frame made the change.
        auto& c = run_.Container();
        auto& game = c.Resolve<terrarch::ecs::core::IGameUtils>();
        auto& items = c.Resolve<terrarch::world::settlements::IItemService>();
        for (auto* bot : c.Resolve<terrarch::world::settlements::ISettlementBotContextsHolder>().Contexts()) {
            const auto uid = bot->SettlementEntity().Uid().Value;
            std::int32_t count = 0;
            for (const auto& item : bot->AvailableItems())
                if (item.type == terrarch::data::EItemType::Wheat) count += item.amount;
            for (const auto& reserve : bot->ReserveItemsActions())
                count += reserve.GetReservedCount(terrarch::data::EItemType::Wheat);
            // Example: 12 free and 5 reserved against 17 in the store give 0. If 2 wheat then
            // leave the store and the bot's count stays, the difference becomes 2 and the line
            // reads 0 -> 2. A difference that stays the same is not reported.
            const std::int32_t diff = count - items.GetItemAmount(uid, terrarch::data::EItemType::Wheat);
            std::ostringstream eaters;
            for (terrarch::ecs::generated::GameEntity* u : game.GetEntitiesWithInSettlement(uid)) {
                if (!u->IsUnit() || !u->HasHunger() || !u->HasUid()) continue;
                const auto key = static_cast<std::int32_t>(u->Uid().Value);
                // A unit seen for the first time has no earlier value, so it is recorded now and
                // can be listed as an eater from the next frame on.
                const auto it = hunger_.find(key);
                if (it != hunger_.end() && it->second != u->Hunger().Value)
                    eaters << ' ' << terrarch::data::EnumToString(u->ObjectType().Value) << '#' << key << ' '
                           << it->second << "->" << u->Hunger().Value << " work "
                           << (u->HasBrain() && u->Brain().Value ? u->Brain().Value->WorkName() : "-") << " action "
                           << (u->HasAction() ? terrarch::data::EnumToString(u->Action().Value) : "-") << " plan "
                           << (u->HasPlanedHarvest() ? u->PlanedHarvest().Item.amount : -1) << ';';
                // Stored for each unit on each call, whether or not a line gets printed, so that
                // the comparison spans one frame and not the time since the last report.
                hunger_[key] = u->Hunger().Value;
            }
            const auto key = static_cast<std::int32_t>(uid);
            const auto last = ledger_.find(key);
            // The first call for a settlement has nothing to compare with and only records the
            // difference.
            if (last != ledger_.end() && last->second != diff)
                std::cout << "ledger frame " << frame << " settlement " << key << ": bot minus store " << last->second
                          << " -> " << diff << " eaters:" << eaters.str() << '\n';
            // Replacing the stored value after the comparison makes a lasting shift show up once,
            // in the frame where it arose.
            ledger_[key] = diff;
        }
    }

  private:
    /// The bot's works by kind, "kind started/all".
    static std::string WorkKinds(terrarch::world::settlements::ISettlementBotContext& bot) {
        namespace s = terrarch::world::settlements;
        // The pair holds the works in progress first and all works second; the map starts both at
        // zero.
        std::map<std::string, std::pair<int, int>> kinds;
        std::map<std::string, std::string> started;
        for (const auto& w : bot.WorkActions()) {
            const s::IWorkAction* a = w.get();
            // The first cast that succeeds names the kind, so a work class derived from another
            // one in this chain has to be tested before its base. A class not listed here falls
            // under other.
            const char* kind = dynamic_cast<const s::BuildingConstructionWorkAction*>(a) ? "construct"
                               : dynamic_cast<const s::BuildingPlacementWorkAction*>(a) ? "place"
                               : dynamic_cast<const s::BuildingProduceResourceWorkAction*>(a) ? "produce"
                               : dynamic_cast<const s::BuildingUpgradeWorkAction*>(a) ? "upgrade"
                               : dynamic_cast<const s::GardenBedCreationWorkAction*>(a) ? "bed"
                               : dynamic_cast<const s::PlantWorkAction*>(a) ? "plant"
                               : dynamic_cast<const s::UnitCreateWorkAction*>(a) ? "create"
                               : dynamic_cast<const s::UnitEatWorkAction*>(a) ? "eat"
                               : dynamic_cast<const s::UnitUpgradeWorkAction*>(a) ? "unitUpgrade"
                                                                                   : "other";
            auto& k = kinds[kind];
            k.first += w->InProgress() ? 1 : 0;
            ++k.second;
            // Collects the ids of the works in progress, which print right behind the counts: two
            // of five eating works with ids 14 and 17 give eat 2/5#14#17.
            if (w->InProgress()) started[kind] += '#' + std::to_string(w->Id());
        }
        std::ostringstream out;
        for (const auto& [kind, n] : kinds)
            out << kind << ' ' << n.first << '/' << n.second << started[kind] << ' ';
        return out.str();
    }

    // By settlement uid, the bot's wheat minus the store's at the last CheckLedger call.
    std::map<std::int32_t, std::int32_t> ledger_;
    // By unit uid, the hunger at the last CheckLedger call. Entries are not erased when a unit
    // dies, so the map grows with the units seen during the run.
    std::map<std::int32_t, std::int32_t> hunger_;

    // Reports a unit that takes an attacking target inside its own settlement. It runs from the
    // Target hooks, so the unit's Target component is present and can be read without a check.
    void OnTarget(terrarch::ecs::generated::GameEntity& e) {
        if (!e.IsUnit() || !e.HasInSettlement() || e.Target().TaskType != terrarch::world::units::ETaskType::Attacking)
            return;
        // The uid may no longer lead to an entity, and a target outside any settlement has no
        // InSettlement component to compare, so both are ruled out before the uids are.
        auto* target = run_.Container().Resolve<terrarch::ecs::core::IGameUtils>().GetEntityWithUid(e.Target().Uid);
        if (!target || !target->HasInSettlement() || target->InSettlement().Uid != e.InSettlement().Uid) return;
        std::cout << "own attack: " << terrarch::data::EnumToString(e.ObjectType().Value) << " work "
                  << (e.HasBrain() && e.Brain().Value ? e.Brain().Value->WorkName() : "-") << " on "
                  << terrarch::data::EnumToString(target->ObjectType().Value) << " whose target "
                  << (target->HasTarget() ? (target->Target().Uid == e.Uid().Value ? "is the attacker" : "another")
                                          : "none")
                  << " type " << (target->HasTarget() ? static_cast<int>(target->Target().TaskType) : -1) << " task "
                  << (target->HasTask() ? static_cast<int>(target->Task().Value) : -1) << " work "
                  << (target->HasBrain() && target->Brain().Value ? target->Brain().Value->WorkName() : "-") << "\n";
    }

    // Runs at the moment the Dead component is added, while the entity still carries the
    // components that tell its cause, its settlement and who is aiming at it.
    void OnDead(terrarch::ecs::generated::GameEntity& e) {
        if (!e.IsUnit() || !e.HasInSettlement()) return;
        // Extra detail for dead fishing boats. The tile is looked up only if the boat still has a
        // map position; missing health prints as -1.
        if (std::getenv("WORLD_LIFE_BOATS") && e.ObjectType().Value == terrarch::data::EObjectType::FishingBoat) {
            auto& holder = run_.Container().Resolve<terrarch::world::map::IMapEntityHolder>();
            std::cout << "boat dead: health " << (e.HasHealth() ? e.Health().Value : -1) << '/'
                      << (e.HasMaxHealth() ? e.MaxHealth().Value : -1) << " tile "
                      << (e.HasMapPosition() ? terrarch::data::EnumToString(holder.GetEntity(e.MapPosition().Value).TileType())
                                             : "-")
                      << " action " << (e.HasAction() ? terrarch::data::EnumToString(e.Action().Value) : "-") << " work "
                      << (e.HasBrain() && e.Brain().Value ? e.Brain().Value->WorkName() : "-") << " aimed at by";
            // Lists whatever still has the boat as its target, with the number of its task type.
            // The boat itself is passed over, as it may be its own target.
            if (e.HasUid())
                for (terrarch::ecs::generated::GameEntity* h :
                     run_.Container().Resolve<terrarch::ecs::core::IGameUtils>().GetEntitiesWithTarget(e.Uid().Value))
                    if (h != &e)
                        std::cout << ' ' << terrarch::data::EnumToString(h->ObjectType().Value) << '/'
                                  << static_cast<int>(h->Target().TaskType);
            std::cout << '\n';
        }
        const auto own = e.InSettlement().Uid;
        // The key starts as species and cause joined by a dot. Deaths whose cause ends in .killed
        // get the killer added below; the others are counted as they are.
        std::string cause = std::string(terrarch::data::EnumToString(e.ObjectType().Value)) + "." + run_.Cause(e);
        if (cause.ends_with(".killed") && e.HasUid()) {
            std::string by = ".unknown";
            for (terrarch::ecs::generated::GameEntity* hunter :
                 run_.Container().Resolve<terrarch::ecs::core::IGameUtils>().GetEntitiesWithTarget(e.Uid().Value)) {
                // Being aimed at is not enough: a unit may have the victim as target for another
                // task. Attacking and consuming food are the two tasks that count as a kill, and
                // the dead unit itself is excluded.
                if (hunter == &e || !hunter->IsUnit() ||
                    (hunter->Target().TaskType != terrarch::world::units::ETaskType::Attacking &&
                     hunter->Target().TaskType != terrarch::world::units::ETaskType::ConsumingFood))
                    continue;
                by = "." + std::string(terrarch::data::EnumToString(hunter->ObjectType().Value)) +
                     (!hunter->HasInSettlement() ? "/none" : hunter->InSettlement().Uid == own ? "/own" : "/enemy");
                // Uses the same variable that turns on the own-attack lines, so a kill within the
                // settlement can be matched with the moment the hunter took its target.
                if (hunter->HasInSettlement() && hunter->InSettlement().Uid == own && std::getenv("WORLD_LIFE_OWN"))
                    std::cout << "own hunter " << terrarch::data::EnumToString(hunter->ObjectType().Value)
                              << " targetTask " << static_cast<int>(hunter->Target().TaskType) << " task "
                              << (hunter->HasTask() ? static_cast<int>(hunter->Task().Value) : -1) << " action "
                              << (hunter->HasAction() ? terrarch::data::EnumToString(hunter->Action().Value) : "-")
                              << " dead " << terrarch::data::EnumToString(e.ObjectType().Value) << "\n";
                // A hunter from another settlement settles the matter and ends the search.
                // Otherwise the last matching hunter stays: own, then none gives none, but own,
                // enemy, own gives enemy. With no match the cause ends in .unknown.
                if (hunter->HasInSettlement() && hunter->InSettlement().Uid != own) break;
            }
            cause += by;
        }
        // Charged to the settlement of the dead unit, not to that of the killer. Indexing creates
        // missing entries at zero.
        ++deaths_[static_cast<std::int32_t>(own)][cause];
    }

    // A reference, so the run must outlive the trace. Main declares the run first, and the trace
    // is therefore destroyed before it.
    WorldLifeRun& run_;
    terrarch::engine::app::Connection hook_;
    terrarch::engine::app::Connection targetHook_;
    terrarch::engine::app::Connection targetAddedHook_;
    // By settlement uid, then by cause, the deaths since the last Print.
    std::map<std::int32_t, std::map<std::string, int>> deaths_;
};

// The most samples one sampler is asked to hold. At the default interval of 100 us they cover 6
// seconds of sampling; when the buffer fills earlier than the minute ends, the output says so.
constexpr std::size_t kSampleCapacity = 60000;

// by this minute each founded settlement lives and has built its main hut and at least two huts
constexpr int kSettlementCheckMinute = 10;

/// A line per settlement of the row: its main hut's level and huts built, and whether it meets the check;
/// and a line for the founded settlements gone.
std::string SettlementCheck(std::int32_t seed, const WorldLifeRow& row) {
    // Gives back text only: an unmet settlement does not change the program's exit code.
    std::ostringstream out;
    // Throws std::out_of_range if the row has no settlements category; single keys missing within
    // it are handled by the lookup below.
    const auto& s = row.figures.at("settlements");
    // A missing key reads as -1, which fails every condition of the check, so a settlement without
    // a main hut figure comes out as not met instead of throwing.
    const auto value = [&s](const std::string& key) {
        const auto it = s.find(key);
        return it == s.end() ? std::int64_t{-1} : it->second;
    };
    // Relies on the living settlements being named s0, s1 and so on without gaps. If alive is
    // missing, its -1 keeps the loop from running.
    for (std::int64_t i = 0; i < value("alive"); ++i) {
        const std::string name = "s" + std::to_string(i);
        // Level 0 already counts as a built main hut. Five members, level 0 and two huts meet the
        // check; the same settlement with one hut does not.
        const bool met = value(name + ".members") > 0 && value(name + ".mainHutLevel") >= 0 && value(name + ".huts") >= 2;
        out << "seed " << seed << " minute " << row.minute << " settlement " << name << ": members "
            << value(name + ".members") << ", main hut level " << value(name + ".mainHutLevel") << ", huts "
            << value(name + ".huts") << (met ? ": met" : ": not met") << '\n';
    }
    // With two founded and one alive this reports 1 gone. Those settlements have no line above,
    // since the loop covers the living ones.
    if (value("alive") < value("founded"))
        out << "seed " << seed << " minute " << row.minute << ' ' << value("founded") - value("alive")
            << " founded settlement(s) gone: not met\n";
    return out.str();
}

// the areas a frame's time is split into: path search, units' brains, the settlement bot, the map's
// environment automata
const std::vector<terrarch::bench::CodeArea> kAreas{
    {"paths", {"game/world/units/movement/path_"}},
    {"brains", {"game/world/units/ai/"}},
    {"bot", {"game/world/settlements/bot/"}},
    {"automata", {"game/world/map/automata/"}},
};

// Returns the exit code for main to pass on: 2 for wrong arguments, as against 1 for a CSV file
// that cannot be written.
int Usage() {
    std::cerr << "usage: world_life [--seeds 42,7,1234] [--minutes 30] [--csv world_life.csv] [--sample-us 100] [--trace 0|1]\n";
    return 2;
}

// Reads flag and value in pairs. A repeated flag takes its last value. On false the options may be
// half changed, and main then prints the usage and stops.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each flag needs a value, --trace included, so a flag standing last is refused.
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        try {
            if (arg == "--seeds") {
                // The given seeds replace the defaults instead of joining them. An empty list then
                // stays empty and is refused by the check at the end.
                options.seeds.clear();
                std::stringstream list(value);
                // An empty piece, as in 42,,7, makes stol throw and the arguments are refused,
                // while a trailing comma adds no piece and is accepted.
                for (std::string seed; std::getline(list, seed, ',');)
                    options.seeds.push_back(static_cast<std::int32_t>(std::stol(seed)));
            } else if (arg == "--minutes") {
                options.minutes = std::stoi(value);
            } else if (arg == "--sample-us") {
                options.sampleMicros = std::stol(value);
            } else if (arg == "--trace") {
                options.trace = value == "1";
            } else if (arg == "--csv") {
                options.csv = value;
            } else {
                return false;
            }
        } catch (const std::exception&) {
            // stoi and stol throw both for text that is no number and for numbers out of their
            // range; either ends in the usage message.
            return false;
        }
    }
    return !options.seeds.empty() && options.minutes > 0 && options.sampleMicros > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return Usage();
    // Opened before the first game starts, so a bad path fails at once and not after minutes of
    // play. An existing file is emptied.
    std::ofstream csv(options.csv);
    if (!csv) {
        std::cerr << "world_life: cannot write " << options.csv << "\n";
        return 1;
    }
    csv << "seed,minute,category,key,value\n";
    // The process id in the name keeps runs started side by side apart. The seeds of one process
    // share the folder, one after another.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("terrarch-world-life-" + std::to_string(::getpid()));
    for (const std::int32_t seed : options.seeds) {
        WorldLifeRun run(seed, scratch);
        // Built before the settlements are founded so that its hooks see the run from its start,
        // and declared after the run so that it unhooks while the run still exists.
        std::optional<SettlementTrace> trace;
        if (options.trace) trace.emplace(run);
        if (trace && std::getenv("WORLD_LIFE_OWN")) trace->WatchOwnAttacks();
        const int sites = run.Found();
        std::int64_t frames = 0;
        // The callback gets false outside a frame, which is when the ledger is compared; frames
        // are numbered from 1. It refers to locals of this loop pass.
        if (trace && std::getenv("WORLD_LIFE_LEDGER"))
            run.aroundFrame = [&trace, &frames](bool inFrame) {
                if (!inFrame) trace->CheckLedger(++frames);
            };
        std::cout << "seed " << seed << ": " << sites << " settlement sites tapped\n";
        // The state before any minute has been played, written as minute 0, which gives the later
        // rows a starting point.
        WorldLifeRow first = run.Census();
        std::cout << WorldLifeRun::Printed(seed, first) << std::flush;
        csv << WorldLifeRun::CsvLines(seed, first) << seed << ",0,memory,residentKb," << first.residentKb << '\n'
            << seed << ",0,memory,heapKb," << first.heapKb << '\n';
        for (int minute = 1; minute <= options.minutes; ++minute) {
            const WorldLifeRow row = run.RunMinute();
            if (trace) trace->Print(seed, row.minute);
            // for a heap profiler: what is alive at that minute stays unfreed at the exit (no static
            // destructor runs either, so its leak list is the whole live heap of that minute)
            if (const char* quit = std::getenv("WORLD_LIFE_QUIT_AT"); quit && std::atoi(quit) == row.minute) {
                // _Exit neither flushes streams nor runs destructors, so whatever is still
                // buffered has to be written out by hand first.
                std::cout.flush();
                csv.flush();
                std::_Exit(0);
            }
            std::cout << WorldLifeRun::Printed(seed, row) << std::flush;
            csv << WorldLifeRun::CsvLines(seed, row) << seed << ',' << row.minute << ",memory,residentKb,"
                << row.residentKb << '\n' << seed << ',' << row.minute << ",memory,heapKb," << row.heapKb << '\n';
            // A run of fewer than ten minutes does not reach this check and prints no verdict.
            if (row.minute == kSettlementCheckMinute) std::cout << SettlementCheck(seed, row);
            // Flushed minute by minute, so a run cut short still leaves the finished minutes in
            // the file.
            csv.flush();
        }
        // the frame cost at the end: one more minute played, outside the table, its frames timed and
        // sampled (the sampler's memory would otherwise count in the table's resident memory)
        terrarch::bench::FrameShareSampler sampler(options.sampleMicros, kSampleCapacity);
        // Takes the place of the ledger callback, if one was set, so that its comparing and
        // printing add nothing around the measured frames.
        run.aroundFrame = [&sampler](bool inFrame) { sampler.InFrame(inFrame); };
        const bool sampling = sampler.Start();
        // Played even when the timer could not be set, because the frame cost below comes from the
        // run's own timing and not from the samples.
        run.PlayMinute();
        sampler.Stop();
        // The callback refers to the sampler, a local that is destroyed before the run, so it is
        // taken out as soon as the minute is over.
        run.aroundFrame = nullptr;
        auto& c = run.Container();
        std::int64_t units = 0;
        {
            auto list = c.Resolve<terrarch::ecs::core::IGameUtils>().UnitsOnMapGroup();
            units = static_cast<std::int64_t>(list.List().size());
        }
        std::int64_t settlements = 0;
        {
            auto list = c.Resolve<terrarch::ecs::core::ISettlementUtils>().SettlementsGroup();
            settlements = static_cast<std::int64_t>(list.List().size());
        }
        // Seconds spent in frames, as microseconds, over the frames of one minute. At 30 frames a
        // second, 9 seconds spread over 1800 frames would give 5000 us a frame.
        const double frameUs = run.LastMinuteFrameSeconds() * 1e6 / (60.0 * WorldLifeRun::kFramesPerSecond);
        std::cout << "seed " << seed << " frame cost at minute " << options.minutes << ": " << frameUs
                  << " us a frame, " << units << " units (" << (units > 0 ? frameUs / units : 0.0)
                  << " us per unit-frame), " << settlements << " settlements ("
                  << (settlements > 0 ? frameUs / settlements : 0.0) << " us per settlement-frame)\n";
        // Without samples there are no shares to print. The continue also passes over the CSV rows
        // below, the frame cost among them, so that figure then appears in the printed output
        // alone.
        if (!sampling) {
            std::cout << "seed " << seed << " frame shares: the sampling timer could not be set\n";
            continue;
        }
        // Done after Stop, so that the work of assigning samples to areas is not itself sampled.
        const auto shares = sampler.Resolve(kAreas);
        std::cout << "seed " << seed << " frame shares (" << shares.samples << " samples every "
                  << options.sampleMicros << " us" << (sampler.Full() ? ", the buffer filled before the minute ended" : "")
                  << ", " << shares.truncated << " stacks cut, " << shares.unresolved << " unplaced):";
        for (const auto& [area, n] : shares.byArea) {
            const double share = shares.samples > 0 ? static_cast<double>(n) / static_cast<double>(shares.samples) : 0.0;
            // Rounds to a tenth of a percent: a share of 0.1234 becomes 123.9, is cut to 123 and
            // prints as 12.3. The time beside it is the same share of the mean frame.
            std::cout << ' ' << area << ' ' << static_cast<int>(share * 1000.0 + 0.5) / 10.0 << " % ("
                      << share * frameUs << " us)";
            // The file gets the raw sample count; a reader divides by the samples row written
            // below to get the share.
            csv << seed << ',' << options.minutes << ",frameShare," << area << ',' << n << '\n';
        }
        // Splits up the samples that fell into none of the areas. The percentages are of all
        // samples, not of the rest alone: of 1000 samples, a folder with 10 is listed and one with
        // 9 is not.
        std::cout << "\nseed " << seed << " other by source folder:";
        for (const auto& [folder, n] : shares.otherByFolder)
            if (n * 100 >= shares.samples)  // at least 1 %
                std::cout << ' ' << folder << ' '
                          << static_cast<int>(1000.0 * static_cast<double>(n) / static_cast<double>(shares.samples) + 0.5) / 10.0
                          << " %";
        std::cout << '\n';
        // The minute column holds the last minute of the table, although the measuring took place
        // in the extra minute after it. The frame cost is cut to whole microseconds here.
        csv << seed << ',' << options.minutes << ",frameShare,samples," << shares.samples << '\n'
            << seed << ',' << options.minutes << ",frameCost,usPerFrame," << static_cast<std::int64_t>(frameUs) << '\n';
        csv.flush();
    }
    std::cout << "csv: " << options.csv << "\n";
    return 0;
}
