// Data checker rules of the progression tables: technologies with their icons and trees, era tasks with
// their icons and rewards, achievements, and the world slots.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "game/data/achievement_database.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/era_task_database.hpp"
#include "game/data/tutorial_icons_database.hpp"
#include "game/data/save_slots.hpp"
#include "game/data/technology_graph.hpp"
#include "game/data/technology_tables.hpp"

namespace terrarch::data::check {

namespace {

// Every reward that pays 0 or less adds a fault at the same place, so two bad rewards give two
// equal entries. An empty list passes.
void CheckRewards(FaultSink& f, const std::string& where, const std::vector<Reward>& rewards) {
    for (const auto& r : rewards)
        if (r.value <= 0) f.At(where, "a reward must pay more than 0");
}

// The three tables are checked independently, and a comparison between two of them runs only when
// both are present. Its faults go to the icon or tree table, not to the technologies.
void CheckTechnologies(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.technologies) {
        FaultSink f(out, Impls::TechnologyDatabase::kTable);
        const auto& rows = s.technologies->Settings();
        // Holds the parsed name of each row at the same index as the row, because the check for
        // repeated and missing types below reports by index. An entry must therefore be added for
        // every row, even when its name cannot be parsed.
        std::vector<std::optional<ETechnologyType>> types;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string where = Row("technologiesSetting", i, r.name);
            types.push_back(ParseName<ETechnologyType>(f, where + ".name", r.name));
            if (r.id == TechnologyId::Empty()) f.At(where, "id 0 is the empty technology");
            if (r.points <= 0) f.At(where, "points must be greater than 0");
            // Only neighbours are compared, which is enough to prove the whole order. Eras 0, 1,
            // 1, 2 pass because equal ones may follow each other; in 0, 2, 1 the last row is
            // reported.
            if (i > 0 && ToUnderlying(r.era) < ToUnderlying(rows[i - 1].era))
                f.At(where, "rows must be ordered by era; the building levels by era are read in this order");
        }
        // A name that could not be parsed is keyed as None, so it cannot stand in for a real
        // technology.
        CheckEachMemberOnce<ETechnologyType>(f, "technologiesSetting", types,
                                             [](const auto& t) { return t.value_or(ETechnologyType::None); },
                                             {ETechnologyType::None});
        CheckNoDuplicateKeys(f, "technologiesSetting", rows, [](const auto& r) { return r.id.value; });
        // The problem text is passed as an argument and not as the format, so braces inside it are
        // printed as they are.
        for (const auto& problem : s.technologies->FindProblems())
            f.At("technologiesSetting", "{}", problem);
    }
    if (s.technologyIcons) {
        FaultSink f(out, Impls::TechnologyIconDatabase::kTable);
        const auto& icons = s.technologyIcons->TechnologyIcons();
        CheckNoDuplicateKeys(f, "models", icons, [](const auto& r) { return r.id.value; });
        for (std::size_t i = 0; i < icons.size(); ++i)
            CheckSprite(f, Row("models", i, icons[i].type), icons[i].icon);
        if (s.technologies)
            for (const auto& t : s.technologies->Settings()) {
                // The icon is found by id and then its type is compared with the technology's
                // name. This catches an icon row whose id is right but whose type belongs to
                // another technology.
                const auto it =
                    std::find_if(icons.begin(), icons.end(), [&](const auto& r) { return r.id == t.id; });
                if (it == icons.end())
                    f.At("models", "has no icon for {} ({})", t.name, t.id.ToString());
                else if (EnumName(it->type) != t.name)
                    f.At("models", "the icon of {} names {}", t.id.ToString(), EnumName(it->type));
            }
    }
    if (s.technologyTrees) {
        FaultSink f(out, Impls::TechnologyTreeDatabase::kTable);
        const auto& d = s.technologyTrees->GetData();
        if (d.eraToLearn.empty()) f.At("eraToLearn", "names no era");
        // At least 1 x 1 is needed, because with 0 columns or rows no cell would count as inside
        // the page in the node check below.
        if (d.grid.columns < 1 || d.grid.rows < 1)
            f.At("grid", "needs at least one column and one row, not {} x {}", d.grid.columns, d.grid.rows);
        // The value of each era must equal its index. The list 0, 1, 2 passes; in 0, 2 the second
        // entry is reported, because index 1 must hold era 1.
        for (std::size_t i = 0; i < d.eraToLearn.size(); ++i)
            if (ToUnderlying(d.eraToLearn[i]) != static_cast<int>(i))
                f.At(Row("eraToLearn", i, d.eraToLearn[i]), "eras run from Prehistoric upward without gaps");
        // Filled by the graph loop and read again after it to find eras without a Human tree, so
        // it has to outlive the loop.
        std::set<std::pair<int, int>> seen;
        for (std::size_t g = 0; g < d.technologyGraphs.size(); ++g) {
            const auto& graph = d.technologyGraphs[g];
            const std::string where = fmt::format("technologyGraphs[{}] ({} {})", g, EnumToString(graph.race),
                                                  EnumToString(graph.era));
            // insert returns false in second when the pair was already there. The repeated graph
            // still goes through the remaining checks.
            if (!seen.insert({ToUnderlying(graph.race), ToUnderlying(graph.era)}).second)
                f.At(where, "repeats a race and era; only the later graph is kept");
            CheckNoDuplicateKeys(f, where + ".nodes", graph.nodes, [](const auto& n) { return n.id; });
            // Node ids and technologies are checked apart: two nodes with different ids could
            // still hold the same technology.
            CheckNoDuplicateKeys(f, where + ".nodes", graph.nodes,
                                 [](const auto& n) { return n.technologyId.value; });
            // the tree screen draws each node in the page's cell of its position, and a line to each child's
            for (const auto& node : graph.nodes) {
                // A position off the grid has no valid cell to test, so it is skipped here and
                // reported by the next loop. A node thus gets one position fault at most.
                if (!TechnologyGraph::IsOnGrid(node.position)) continue;
                const core::Vector2Short cell = TechnologyGraph::TransformPosition(node.position);
                // Cells count from 0, so a page of 5 columns accepts x from 0 to 4 and reports 5.
                if (cell.x < 0 || cell.y < 0 || cell.x >= d.grid.columns || cell.y >= d.grid.rows)
                    f.At(where, "node {} lies in cell ({}, {}), outside the page's {} x {} grid", node.id, cell.x,
                         cell.y, d.grid.columns, d.grid.rows);
            }
            for (const auto& node : graph.nodes)
                if (!TechnologyGraph::IsOnGrid(node.position))
                    f.At(where,
                         "node {} lies at ({}, {}), off the tree's grid (cells of {} units, {} to {} a side)",
                         node.id, node.position.x, node.position.y, TechnologyGraph::kCellSize,
                         std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
            // Everything below compares nodes with the technology rows. Without that table the
            // loop moves on to the next graph.
            if (!s.technologies) continue;
            for (const auto& node : graph.nodes) {
                const auto& rows = s.technologies->Settings();
                // The node's technology must exist and belong to the graph's era. Together with
                // the reverse search below and the check for repeats, this ties each technology of
                // the era to exactly one node.
                const auto it = std::find_if(rows.begin(), rows.end(),
                                             [&](const auto& r) { return r.id == node.technologyId; });
                if (it == rows.end())
                    f.At(where, "node {} names {}, which has no technology row", node.id,
                         node.technologyId.ToString());
                else if (it->era != graph.era)
                    f.At(where, "node {} holds {} of the era {}", node.id, it->name, EnumToString(it->era));
            }
            // the era is complete once every node is learned: each technology of the era must be reachable
            for (const auto& t : s.technologies->Settings())
                if (t.era == graph.era && std::none_of(graph.nodes.begin(), graph.nodes.end(),
                                                       [&](const auto& n) { return n.technologyId == t.id; }))
                    f.At(where, "has no node for {}, a technology of its era", t.name);
        }
        // Only the Human race must have a tree for every era to learn; trees of other races may be
        // left out. This has to run after the graph loop, which fills the set.
        for (EEraType era : d.eraToLearn)
            if (!seen.count({ToUnderlying(ERaceType::Human), ToUnderlying(era)}))
                f.At("technologyGraphs", "has no Human tree for the era {}", EnumToString(era));
    }
}

// Checks the era tasks first, then the icons and rewards that refer to them. Each table may be
// absent; the comparisons with the era tasks are then skipped while the table's own rules still
// run.
void CheckEraTasks(const StaticDatabases& s, std::vector<DataFault>& out) {
    if (s.eraTasks) {
        FaultSink f(out, Impls::EraTaskDatabase::kTable);
        const auto& rows = s.eraTasks->EraTasks();
        CheckIndexedRows<EEraType>(f, "eraTasks", rows, [](const auto& r) { return r.era; });
        for (std::size_t e = 0; e < rows.size(); ++e) {
            const std::string row = Row("eraTasks", e, rows[e].era);
            const auto& tasks = rows[e].eraTasks;
            if (tasks.empty()) f.At(row, "gives the era no task");
            // The check covers one era at a time, so the same task type may appear again in
            // another era.
            CheckNoDuplicateKeys(f, row + ".eraTasks", tasks, [](const auto& t) { return t.type; });
            for (std::size_t i = 0; i < tasks.size(); ++i) {
                const std::string where = row + "." + Row("eraTasks", i, tasks[i].type);
                // An empty text is reported on its own and skipped, so it never reaches the
                // parser.
                if (tasks[i].variables.empty()) {
                    f.At(where, "has no variables; its strategy reads them");
                    continue;
                }
                // The visitor calls the lambda with a tag that carries the record type belonging
                // to the strategy. The variables are thus parsed as the type that strategy uses,
                // without a switch here.
                VisitEraTaskRecord(tasks[i].taskStrategy, [&](auto tag) {
                    using R = typename decltype(tag)::type;
                    // The record is tested before its count is read, because a failed parse leaves
                    // it empty.
                    if (auto record = ParseVariables<R>(f, where, tasks[i].variables);
                        record && record->Count() <= 0)
                        f.At(where, "count must be greater than 0");
                });
            }
        }
    }
    if (s.eraTaskIcons) {
        FaultSink f(out, Impls::EraTaskIconsDatabase::kTable);
        const auto& icons = s.eraTaskIcons->EraTaskIcons();
        CheckNoDuplicateKeys(f, "eraTaskIcons", icons, [](const auto& r) { return r.eraTask; });
        for (std::size_t i = 0; i < icons.size(); ++i)
            CheckSprite(f, Row("eraTaskIcons", i, icons[i].eraTask), icons[i].eraTaskIconSprite);
        // Asks the icon table's own lookup instead of searching the rows. A task type used in two
        // eras without an icon is reported once for each era.
        if (s.eraTasks)
            for (const auto& era : s.eraTasks->EraTasks())
                for (const auto& task : era.eraTasks)
                    if (!s.eraTaskIcons->GetEraTaskIconSprite(task.type))
                        f.At("eraTaskIcons", "has no icon for the task {} of {}", EnumToString(task.type),
                             EnumToString(era.era));
    }
    if (s.tutorialIcons) {
        FaultSink f(out, Impls::TutorialIconsDatabase::kTable);
        const auto& icons = s.tutorialIcons->TutorialIcons();
        // The names must be unique because the icons are looked up by name, as the search for the
        // two required ones below does.
        CheckNoDuplicateKeys(f, "tutorialIcons", icons, [](const auto& r) { return r.name; });
        for (std::size_t i = 0; i < icons.size(); ++i) CheckSprite(f, Row("tutorialIcons", i, icons[i].name), icons[i].sprite);
        // the message steps show these two
        for (const char* name : {"hello", "end"})
            if (std::none_of(icons.begin(), icons.end(), [name](const auto& r) { return r.name == name; }))
                f.At("tutorialIcons", "has no icon \"{}\"", name);
    }
    if (s.eraRewards) {
        FaultSink f(out, Impls::EraRewardsDatabase::kTable);
        const auto& rows = s.eraRewards->EraRewards();
        CheckEachMemberOnce<EEraType>(f, "eraRewards", rows, [](const auto& r) { return r.era; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string where = Row("eraRewards", i, rows[i].era);
            // -1 means the number of tasks is unknown, because the task table is absent or has no
            // row for this era. It stays apart from a real 0, with which every step above 0 is
            // reported as out of reach.
            std::int32_t tasks = -1;
            if (s.eraTasks)
                for (const auto& era : s.eraTasks->EraTasks())
                    if (era.era == rows[i].era) tasks = static_cast<std::int32_t>(era.eraTasks.size());
            const auto& steps = rows[i].rewardRequirements;
            for (std::size_t k = 0; k < steps.size(); ++k) {
                const std::string at = where + "." + Row("rewardRequirements", k);
                const std::int32_t need = steps[k].rewardRequirement;
                // The counts must rise strictly. Steps 2, 4, 4 are reported at the third, and the
                // first step only has to be above 0.
                if (need <= 0 || (k > 0 && need <= steps[k - 1].rewardRequirement))
                    f.At(at, "steps need rising task counts above 0");
                // A step above the era's task count could never be reached: with 5 tasks, a need
                // of 5 passes and 6 is reported.
                if (tasks >= 0 && need > tasks) f.At(at, "needs {} tasks but the era has {}", need, tasks);
                CheckRewards(f, at, steps[k].rewards);
            }
        }
    }
}

void CheckAchievements(const Impls::AchievementDatabase& db, FaultSink& f) {
    const auto& rows = db.Achievements();
    CheckIndexedRows<EAchievementType>(f, "achievements", rows, [](const auto& r) { return r.type; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = Row("achievements", i, rows[i].type);
        // An empty list is only reported. Both loops below then run zero times, so front() is
        // never called on it.
        if (rows[i].levels.empty()) f.At(row, "has no level");
        // the strategy of the level current at a start keeps the achievement through all later levels
        for (const auto& level : rows[i].levels)
            if (level.strategyType != rows[i].levels.front().strategyType) {
                // Every level is compared with the first one, and the break keeps it to one fault
                // per achievement, however many levels differ.
                f.At(row, "its levels name the strategy types {} and {}; one strategy counts every level",
                     EnumToString(rows[i].levels.front().strategyType), EnumToString(level.strategyType));
                break;
            }
        // Carries the count from level to level and starts again at 0 for each achievement.
        int previous = 0;
        for (std::size_t l = 0; l < rows[i].levels.size(); ++l) {
            const auto& level = rows[i].levels[l];
            const std::string where = row + "." + Row("levels", l);
            CheckRewards(f, where, level.rewards);
            // Skipping the level leaves the previous count as it was, so the next level is
            // compared with the last one that could be read.
            if (level.variablesJson.empty()) {
                f.At(where, "has no variables; an object text is needed even without fields");
                continue;
            }
            // The return value tells whether a record type exists for the strategy. A strategy
            // without one never runs the lambda and is reported after the call.
            const bool counted = VisitAchievementRecord(level.strategyType, [&](auto tag) {
                using R = typename decltype(tag)::type;
                // When parsing fails the lambda returns early, but the strategy still counts as
                // known, so the fault about a missing strategy is not added.
                const auto record = ParseVariables<R>(f, where, level.variablesJson);
                if (!record) return;
                // progress runs on from level to level, so the targets are running totals
                if (record->Count() <= 0) f.At(where, "count must be greater than 0");
                // An equal count passes, and a count of 1 is exempt from the comparison. For 10,
                // 50, 30, 40 only 30 is reported.
                if (record->Count() > 1 && record->Count() < previous)
                    f.At(where, "count {} is below the {} of the level before; targets are running totals",
                         record->Count(), previous);
                // Updated even after a fault, so a later level is measured against its direct
                // neighbour and not against the highest count so far.
                previous = record->Count();
            });
            if (!counted) f.At(where, "no strategy counts {} levels", EnumToString(level.strategyType));
        }
    }
}

}  // namespace

// The first two functions test their own tables for null, while CheckAchievements takes a
// reference and so needs the test here.
void CheckProgression(const StaticDatabases& s, std::vector<DataFault>& out) {
    CheckTechnologies(s, out);
    CheckEraTasks(s, out);
    if (s.achievements) {
        FaultSink f(out, Impls::AchievementDatabase::kTable);
        CheckAchievements(*s.achievements, f);
    }
    if (s.saveSlots) {
        // the slot screens show one slot per row; a slot offers its unlock for a count of videos
        FaultSink f(out, Impls::SaveSlotsDatabase::kTable);
        const auto& slots = s.saveSlots->GetData().slotsSetting;
        if (slots.empty()) f.At("slotsSetting", "must hold at least one slot");
        // A count of 0 videos is accepted; only negative counts are reported.
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].video < 0) f.At(Row("slotsSetting", i), "video must not be negative");
    }
}

}  // namespace terrarch::data::check
