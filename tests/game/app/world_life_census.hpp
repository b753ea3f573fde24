// The world-life run: a seeded game scene left to live on the virtual clock, two settlements founded as a
// player founds them (Human taps on the touch surface) and technologies learned as a player affords them,
// and a census of the world every minute: creatures by species, plants by kind, deaths by cause, meals by
// eater, settlements, buildings, births, wars and peaces. Shared by bench/world_life (the long runs on three
// seeds) and the golden-table test (five minutes of seed 42).
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/item_type.hpp"
#include "game/data/object_type.hpp"
#include "game/data/static_databases.hpp"
#include "game/data/technology_tables.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/data/tools_database.hpp"
#include "game/data/unit_enums.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/effect_entity.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "game/world/settlements/core/settlement_diplomatic_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/tools/contracts/tool_service.hpp"
#include "game/world/tools/flow/use_tool_systems.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "tests/game/app/game_scene_fixture.hpp"

namespace terrarch::app::testing {

/// One minute's figures: every value under a category and a key ("animals", "Bear"); keys in name order.
struct WorldLifeRow {
    int minute = 0;
    std::map<std::string, std::map<std::string, std::int64_t>> figures;
    std::int64_t residentKb = 0;  // not part of the deterministic table
    std::int64_t heapKb = 0;      // the allocator's kB in use (small and mapped chunks); not in the table either
};

class WorldLifeRun {
  public:
    static constexpr int kFramesPerSecond = 30;  // the virtual clock
    static constexpr int kPeoplePerSite = 5;
    static constexpr int kSecondSiteDistance = 24;   // tiles from the first site: within reach of each other
    static constexpr std::int32_t kStartCoins = 1000;
    static constexpr std::int32_t kCoinsPerMinute = 200;  // what a player earns meanwhile, roughly

    /// A seeded scene over the shipped tables and a scratch private folder (emptied first).
    WorldLifeRun(std::int32_t seed, std::filesystem::path privateFolder)
        : folder_(std::move(privateFolder)), seeded_(seed, folder_), loop_(engine::app::ClockMode::Virtual),
          scene_(std::make_unique<GameSceneFixture>(loop_, data::DefaultDataFolder(), folder_)) {
        loop_.RunFrame();
        loop_.RunFrame();
        auto& c = Container();
        c.Resolve<persistence::IBalanceState>().Mana().Set(1000);
        c.Resolve<persistence::IBalanceState>().Coins().Set(kStartCoins);
        auto& game = ecs::core::Contexts::SharedInstance().Game();
        deadHook_ = game.GetGroup(ecs::generated::GameMatcher::Dead())
                        .OnEntityAdded()
                        .Add([this](engine::ecs::GroupBase&, engine::ecs::Entity& e, int, engine::ecs::IComponent*) {
                            OnDead(static_cast<ecs::generated::GameEntity&>(e));
                        });
    }
    ~WorldLifeRun() {
        deadHook_.Dispose();
        scene_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    engine::di::Container& Container() { return scene_->Container(); }
    engine::app::FrameLoop& Loop() { return loop_; }
    const std::vector<core::Vector2Short>& Sites() const { return sites_; }

    /// Taps five people with the Human tool on the plain tile nearest the map's centre and on a second site
    /// about kSecondSiteDistance tiles away. Returns the number of sites found.
    int Found() {
        const auto first = FindSite(Centre(), 0, 20);
        if (first) TapPeople(*first);
        const auto second = first ? FindSite(*first, kSecondSiteDistance, kSecondSiteDistance + 16) : std::nullopt;
        if (second) TapPeople(*second);
        return static_cast<int>(sites_.size());
    }

    /// Taps five people on the first site only: one settlement.
    int FoundOne() {
        if (const auto first = FindSite(Centre(), 0, 20)) TapPeople(*first);
        return static_cast<int>(sites_.size());
    }

    /// Off: only what the test learns itself is learned.
    bool learnAffordable = true;

    /// What the purchase pop-up does for one technology: charge its points, then learn it. False when the
    /// coins do not pay for it.
    bool Learn(data::TechnologyId id) {
        auto& c = Container();
        const std::int32_t price = c.Resolve<progression::ITechnologyService>().GetTechnologySettings(id).points;
        if (!c.Resolve<persistence::IBalanceState>().Coins().UseForce(price)) return false;
        c.Resolve<persistence::ITechnologiesState>().SetLearned(id);
        return true;
    }

    /// Runs a minute of game time, learning what can be afforded on the way; returns its census.
    WorldLifeRow RunMinute() {
        PlayMinute();
        ++minute_;
        return Census();
    }

    /// Called with true just before each game frame and with false just after it (a measuring hook: the
    /// census's own watching between frames is not the game's).
    std::function<void(bool inFrame)> aroundFrame;

    /// The frames of a minute of game time, without counting it as a minute of the table.
    void PlayMinute() {
        Container().Resolve<persistence::IBalanceState>().Coins().Set(
            Container().Resolve<persistence::IBalanceState>().Coins().Value() + (minute_ > 0 ? kCoinsPerMinute : 0));
        lastMinuteFrameSeconds_ = 0;
        for (int f = 0; f < 60 * kFramesPerSecond; ++f) {
            if (learnAffordable && f % kFramesPerSecond == 0) LearnWhatCanBeAfforded();
            if (aroundFrame) aroundFrame(true);
            const auto t0 = std::chrono::steady_clock::now();
            loop_.RunFrame();
            lastMinuteFrameSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (aroundFrame) aroundFrame(false);
            WatchUnits();
        }
    }
    /// Wall-clock seconds the game's frames of the last minute played took (the census's watching apart).
    double LastMinuteFrameSeconds() const { return lastMinuteFrameSeconds_; }

    /// The census now (minute as counted so far).
    WorldLifeRow Census() {
        WorldLifeRow row;
        row.minute = minute_;
        auto& game = Container().Resolve<ecs::core::IGameUtils>();
        auto& all = row.figures;
        {
            auto units = game.UnitsOnMapGroup();
            for (ecs::generated::GameEntity* e : units.List())
                if (e->IsUnit() && !e->IsDead() && !e->IsDestroyed())
                    ++all["animals"][std::string(data::EnumToString(e->ObjectType().Value))];
        }
        {
            auto plants = game.PlantGroup();
            for (ecs::generated::GameEntity* e : plants.List())
                if (!e->IsDestroyed()) ++all["plants"][std::string(data::EnumToString(e->ObjectType().Value))];
        }
        for (const auto& [cause, n] : deaths_)
            all["deaths"][cause] = n;
        for (const char* cause : {"hunger", "killed", "burnt", "drowned", "age"})
            all["deaths"].try_emplace(cause, 0);
        for (const auto& [key, n] : speciesDeaths_)
            all["deathsBySpecies"][key] = n;
        for (const auto& [kind, n] : meals_)
            all["meals"][kind] = n;
        auto& settlements = Container().Resolve<ecs::core::ISettlementUtils>();
        std::int64_t settlementDeaths = 0, alive = 0, peacePairs = 0;
        std::map<std::int32_t, std::string> names;  // settlement uid -> "s0", "s1", ...
        auto& diplomacy = Container().Resolve<world::settlements::ISettlementDiplomaticService>();
        {
            auto list = settlements.SettlementsGroup();
            int index = 0;
            for (ecs::generated::SettlementEntity* s : list.List()) {
                if (s->IsDestroyed()) continue;
                ++alive;
                const std::string name = "s" + std::to_string(index++);
                if (s->HasUid()) {
                    names[static_cast<std::int32_t>(s->Uid().Value)] = name;
                    all["settlements"][name + ".mainHutLevel"] = -1;
                    all["settlements"][name + ".huts"] = 0;
                }
                all["settlements"][name + ".members"] = s->HasPopulation() ? s->Population().Value : 0;
                all["settlements"][name + ".maxPopulation"] = s->HasMaxPopulation() ? s->MaxPopulation().Value : 0;
                if (s->HasUid()) {
                    auto& items = Container().Resolve<world::settlements::IItemService>();
                    all["settlements"][name + ".wheat"] = items.GetItemAmount(s->Uid().Value, data::EItemType::Wheat);
                    all["settlements"][name + ".wood"] = items.GetItemAmount(s->Uid().Value, data::EItemType::Wood);
                }
                if (s->HasBorn() && s->HasUid()) born_[static_cast<std::int32_t>(s->Uid().Value)] = s->Born().Value;
                if (s->HasUid())
                    for (const auto& attitude : diplomacy.GetAttitudes(s->Uid().Value))
                        peacePairs += attitude.Attitude >= 0.0f ? 1 : 0;
                settlementDeaths += s->HasDeaths() ? s->Deaths().Value : 0;
            }
        }
        {
            // by type and level, and per settlement the highest level of its main hut that stands built
            // (-1: none yet) and its huts built; a building being upgraded stands at the level below
            auto buildings = game.BuildingsGroup();
            for (ecs::generated::GameEntity* e : buildings.List()) {
                if (e->IsDestroyed() || !e->HasInSettlement()) continue;
                const bool finished = !e->HasProgress() || e->Progress().Value == 0;
                const std::int32_t level = e->HasLevel() ? e->Level().Index : 0;
                const data::EObjectType type = e->ObjectType().Value;
                ++all["buildings"][std::string(data::EnumToString(type)) + "/" + std::to_string(level) +
                                   (finished ? "" : "/building")];
                const auto owner = names.find(static_cast<std::int32_t>(e->InSettlement().Uid));
                const std::int32_t built = finished ? level : level - 1;
                if (owner == names.end() || built < 0) continue;
                if (type == data::EObjectType::HumanMainHut) {
                    auto& best = all["settlements"][owner->second + ".mainHutLevel"];
                    best = std::max<std::int64_t>(best, built);
                } else if (type == data::EObjectType::HumanHut) {
                    ++all["settlements"][owner->second + ".huts"];
                }
            }
        }
        all["settlements"]["alive"] = alive;
        all["settlements"]["founded"] = static_cast<std::int64_t>(sites_.size());
        std::int64_t born = 0;  // gone settlements keep their births
        for (const auto& [uid, n] : born_)
            born += n;
        all["life"]["births"] = born;
        all["life"]["settlementDeaths"] = settlementDeaths;
        all["life"]["wars"] = wars_;
        all["life"]["peacefulAttitudes"] = peacePairs;  // attitudes of one settlement to another at 0 or above
        all["life"]["technologies"] =
            static_cast<std::int64_t>(Container().Resolve<progression::ITechnologyService>().GetLearnedTechnologies().size());
        all["life"]["era"] = static_cast<std::int64_t>(Container().Resolve<persistence::ITechnologiesState>().Era().Value());
        row.residentKb = ResidentKb();
        row.heapKb = HeapKb();
        return row;
    }

    /// "seed,minute,category,key,value" lines of a row, without the resident memory.
    static std::string CsvLines(std::int32_t seed, const WorldLifeRow& row) {
        std::ostringstream out;
        for (const auto& [category, values] : row.figures)
            for (const auto& [key, value] : values)
                out << seed << ',' << row.minute << ',' << category << ',' << key << ',' << value << '\n';
        return out.str();
    }
    /// One readable line per category.
    static std::string Printed(std::int32_t seed, const WorldLifeRow& row) {
        std::ostringstream out;
        out << "seed " << seed << " minute " << row.minute << " resident " << row.residentKb << " kB, heap in use "
            << row.heapKb << " kB\n";
        for (const auto& [category, values] : row.figures) {
            out << "  " << category << ':';
            for (const auto& [key, value] : values)
                out << ' ' << key << '=' << value;
            out << '\n';
        }
        return out.str();
    }

    static std::int64_t ResidentKb() {
        std::ifstream statm("/proc/self/statm");
        std::int64_t size = 0, resident = 0;
        statm >> size >> resident;
        return resident * (::sysconf(_SC_PAGESIZE) / 1024);
    }

    /// What the allocator holds for the program now, over all its arenas: chunks in use and mapped ones.
    static std::int64_t HeapKb() {
        const struct mallinfo2 info = ::mallinfo2();
        return static_cast<std::int64_t>((info.uordblks + info.hblkhd) / 1024);
    }

  private:
    struct Seeded {
        Seeded(std::int32_t seed, const std::filesystem::path& folder) {
            engine::app::Random::InitState(seed);
            std::filesystem::remove_all(folder);  // an earlier run's autosave would replace the seeded world
            WritePastTutorial(folder);  // the world of the seed, not the tutorial's
        }
    };

    core::Vector2Short Centre() {
        const core::RectPoints map = Container().Resolve<world::map::IMapEntityHolder>().MapRect();
        return core::Vector2Short(static_cast<std::int16_t>(map.x + map.width / 2),
                                  static_cast<std::int16_t>(map.y + map.height / 2));
    }

    /// The nearest plain tile to `from`, at a Chebyshev distance in [minRing, maxRing], with room for a row
    /// of people east of it.
    std::optional<core::Vector2Short> FindSite(core::Vector2Short from, int minRing, int maxRing) {
        auto& tiles = Container().Resolve<world::map::IMapEntityHolder>();
        auto& moving = Container().Resolve<world::units::IAllowForMovingService>();
        const core::RectPoints rect = tiles.MapRect();
        for (int r = minRing; r <= maxRing; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                    const core::Vector2Short p(static_cast<std::int16_t>(from.x + dx),
                                               static_cast<std::int16_t>(from.y + dy));
                    bool fits = true;
                    for (int east = 0; east < kPeoplePerSite && fits; ++east) {
                        const core::Vector2Short q(static_cast<std::int16_t>(p.x + east), p.y);
                        if (!rect.Contains(q)) { fits = false; break; }
                        const data::ETileType t = tiles.GetEntity(q).TileType();
                        fits = (t == data::ETileType::Plain || t == data::ETileType::GroundPlain) &&
                               moving.CanMove(data::EObjectType::Human, q);
                    }
                    if (fits) return p;
                }
        return std::nullopt;
    }

    /// Chooses the Human tool and taps each tile of the row on the touch surface, a press and a release,
    /// each tap followed by the frames until the tool has applied it. The touch surface hands a tap over at
    /// the end of the frame of the release and the tool applies it in the next frame at the camera of that
    /// frame: a tap still in flight when the camera moved on to the next site put that person there.
    void TapPeople(core::Vector2Short site) {
        auto& c = Container();
        auto& tools = c.Resolve<world::tools::IToolService>();
        tools.SelectToolCategory(c.Resolve<data::IToolsDatabase>().GetToolCategory(data::EToolType::Human));
        tools.SetTool(data::EToolType::Human);
        core::ISceneCamera& camera = scene_->Camera();
        camera.SetPosition({static_cast<float>(site.x + kPeoplePerSite / 2), static_cast<float>(site.y)});
        camera.SetSize(static_cast<float>(kPeoplePerSite + 3));
        loop_.RunFrame();
        auto& view = c.Resolve<world::map::DrawView>();
        for (int east = 0; east < kPeoplePerSite; ++east) {
            const engine::scene::Vector3 screen = camera.WorldToScreenPoint(
                {static_cast<float>(site.x + east), static_cast<float>(site.y), 0.0f});
            auto data = engine::input::SyntheticInput::MakeEvent({screen.x, screen.y}, 1);
            synthetic_.Deliver(view.GetGameObject(), engine::input::EventKind::PointerDown, data);
            loop_.RunFrame();
            synthetic_.Deliver(view.GetGameObject(), engine::input::EventKind::PointerUp, data);
            loop_.RunFrame();
            // as a player waits to see the person appear; a tap not applied in 2 s is given up
            for (int f = 0; f < 2 * kFramesPerSecond && world::tools::UseToolRequestPending(ecs::core::Contexts::SharedInstance()); ++f)
                loop_.RunFrame();
        }
        sites_.push_back(site);
    }


    /// What the purchase pop-up and the era button do, for the one technology the tree offers next while
    /// the coins pay for it.
    void LearnWhatCanBeAfforded() {
        auto& c = Container();
        auto& technologies = c.Resolve<progression::ITechnologyService>();
        auto& state = c.Resolve<persistence::ITechnologiesState>();
        auto& coins = c.Resolve<persistence::IBalanceState>().Coins();
        for (;;) {
            const std::vector<data::TechnologyId> next = technologies.GetTechnologyToLearn();
            if (next.empty()) {
                if (!state.IsNewEraAvailable().Value()) return;
                const data::EEraType era = state.Era().Value();
                const auto nextEra = static_cast<data::EEraType>(static_cast<int>(era) + 1);
                state.IsNewEraAvailable().Set(false);
                c.Resolve<engine::di::SignalBus>().Fire(core::SignalNextEra{era});
                state.SetEra(nextEra);
                progression::GameEventService::Push<progression::Events::NewEraDevelopmentEvent>(
                    [nextEra](progression::Events::NewEraDevelopmentEvent& e) { e.Set(nextEra); });
                continue;
            }
            const std::int32_t price = technologies.GetTechnologySettings(next.front()).points;
            if (coins.Value() < price || !coins.UseForce(price)) return;
            state.SetLearned(next.front());
        }
    }

    /// Meals (a rise of Hunger) and settlements sending warriors, seen after each frame.
    void WatchUnits() {
        auto& game = Container().Resolve<ecs::core::IGameUtils>();
        std::set<std::int32_t> attacking;
        auto units = game.UnitsOnMapGroup();
        for (ecs::generated::GameEntity* e : units.List()) {
            if (!e->HasUid()) continue;
            const std::int32_t uid = static_cast<std::int32_t>(e->Uid().Value);
            if (e->HasHunger()) {
                const auto [it, fresh] = hunger_.try_emplace(uid, e->Hunger().Value);
                if (!fresh) {
                    if (e->Hunger().Value > it->second)
                        ++meals_[std::string(data::EnumToString(e->ObjectType().Value))];
                    it->second = e->Hunger().Value;
                }
            }
            if (e->HasAction() && e->Action().Value == data::EActionType::AttackEnemySettlement &&
                e->HasInSettlement())
                attacking.insert(static_cast<std::int32_t>(e->InSettlement().Uid));
        }
        for (std::int32_t s : attacking)
            if (!attacking_.count(s)) ++wars_;
        attacking_ = std::move(attacking);
        if (++framesSinceHungerSweep_ >= 60 * kFramesPerSecond) {  // forget the gone
            framesSinceHungerSweep_ = 0;
            std::unordered_map<std::int32_t, std::int32_t> kept;
            for (ecs::generated::GameEntity* e : units.List())
                if (e->HasUid()) {
                    const auto it = hunger_.find(static_cast<std::int32_t>(e->Uid().Value));
                    if (it != hunger_.end()) kept.insert(*it);
                }
            hunger_ = std::move(kept);
        }
    }

    void OnDead(ecs::generated::GameEntity& e) {
        if (!e.IsUnit()) return;
        const std::string cause = Cause(e);
        deaths_[cause] += 1;
        if (e.HasObjectType()) speciesDeaths_[std::string(data::EnumToString(e.ObjectType().Value)) + "." + cause] += 1;
    }

  public:
    /// Why a unit became Dead: "hunger", "burnt", "drowned" or "killed".
    std::string Cause(ecs::generated::GameEntity& e) {
        auto& c = Container();
        if (e.HasHunger() && e.Hunger().Value <= 0) return "hunger";
        if (e.HasUid())
            for (ecs::generated::EffectEntity* effect :
                 c.Resolve<ecs::core::IEffectUtils>().GetEntitiesWithOwner(e.Uid().Value))
                if (effect->HasEffectType() && (effect->EffectType().Value == data::EEffectType::Burning ||
                                                effect->EffectType().Value == data::EEffectType::LavaBurning))
                    return "burnt";
        if (e.HasMapPosition() && e.HasObjectType()) {
            const data::ETileType t =
                c.Resolve<world::map::IMapEntityHolder>().GetEntity(e.MapPosition().Value).TileType();
            if (t == data::ETileType::YellowLava || t == data::ETileType::RedLava) return "burnt";
            if (!c.Resolve<world::units::IAllowForMovingService>().CanMove(e.ObjectType().Value,
                                                                            e.MapPosition().Value))
                return "drowned";
        }
        return "killed";
    }

  private:

    std::filesystem::path folder_;
    Seeded seeded_;
    engine::app::FrameLoop loop_;
    std::unique_ptr<GameSceneFixture> scene_;
    engine::input::SyntheticInput synthetic_;
    engine::app::Connection deadHook_;
    std::vector<core::Vector2Short> sites_;
    int minute_ = 0;
    std::map<std::string, std::int64_t> deaths_;
    std::map<std::string, std::int64_t> speciesDeaths_;  // "Bear.hunger"
    std::map<std::string, std::int64_t> meals_;
    std::unordered_map<std::int32_t, std::int32_t> hunger_;
    std::set<std::int32_t> attacking_;
    int framesSinceHungerSweep_ = 0;
    double lastMinuteFrameSeconds_ = 0;
    std::int64_t wars_ = 0;
    std::map<std::int32_t, std::int64_t> born_;  // per settlement uid, the last Born seen
};

}  // namespace terrarch::app::testing
