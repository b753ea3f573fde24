// Data checker rules of the tool tables: catalogue, prices, icons, shaking, interruption and explosion
// settings, the tool locks, and the brushes with their mask images.
#include <algorithm>

#include "game/core/constant_values.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/data_check_rules.hpp"
#include "game/data/technology_tables.hpp"
#include "game/data/tool_settings.hpp"
#include "game/data/tools_database.hpp"

namespace terrarch::data::check {

namespace {

// The tools whose strategies read these tables when the game scene starts.
constexpr EToolType kExplosionTools[] = {EToolType::Grenade, EToolType::NapalmBomb, EToolType::MegaBomb,
                                         EToolType::BlackНole};

// Gives one more than the largest size number found, not the number of size rows: brushes with
// sizes {0, 1} and {0, 1, 2} give 3, and a lone size 4 gives 5. An empty list, or one whose sizes
// are all negative, gives 0.
int BrushSizeCount(const std::vector<BrushVo>& brushes) {
    int count = 0;
    for (const auto& b : brushes)
        for (const auto& size : b.brushSizeVo)
            count = std::max(count, size.size + 1);
    return count;
}

// The name and the size must match in the same brush row. When the name matches but the size does
// not, the search goes on, so a second row of the same name can still supply the size.
bool HasSize(const std::vector<BrushVo>& brushes, std::string_view name, int size) {
    return std::any_of(brushes.begin(), brushes.end(), [&](const BrushVo& b) {
        return b.name == name && std::any_of(b.brushSizeVo.begin(), b.brushSizeVo.end(),
                                             [&](const BrushSizeVo& s) { return s.size == size; });
    });
}

// Walks the rows in table order and remembers what it has met, so the first mention of a category
// or tool stands and later ones are reported. The two closing loops go the other way, from the
// enum members to the rows, to find what the table leaves out.
void CheckCatalogue(const Impls::ToolDatabase& db, FaultSink& f) {
    const auto& categories = db.ToolCategories();
    std::vector<std::optional<EToolCategory>> seenCategories;
    std::vector<std::pair<EToolType, std::string>> seenTools;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const std::string where = Row("toolCategories", c);
        const auto category = ParseName<EToolCategory>(f, where + ".category", categories[c].category);
        // The test for an empty category has to come first: unparsed names are stored as empty
        // optionals, which compare equal to each other, and the message dereferences the value.
        if (category && std::count(seenCategories.begin(), seenCategories.end(), category) > 0)
            f.At(where, "repeats category {}; it is never reached", EnumToString(*category));
        // Stored even when empty. An empty entry equals no enum member, so it cannot hide a
        // missing category in the closing loop.
        seenCategories.push_back(category);
        for (std::size_t t = 0; t < categories[c].tools.size(); ++t) {
            const ToolVo& tool = categories[c].tools[t];
            const std::string toolWhere = where + "." + Row("tools", t);
            const auto type = ParseName<EToolType>(f, toolWhere + ".type", tool.type);
            // Only this tool is skipped. A category whose own name did not parse still has its
            // tools checked.
            if (!type) continue;
            // The list spans all categories, so a tool in two tabs is caught as well as one listed
            // twice in a tab. Each earlier mention gives its own fault: a third listing is
            // reported twice, once for each place before it.
            for (const auto& [other, otherWhere] : seenTools)
                if (other == *type)
                    f.At(toolWhere, "{} is already listed at {}; it is never reached", tool.type, otherWhere);
            seenTools.emplace_back(*type, toolWhere);
            // the Info tab shows the information block, not tool items: a tool there is never picked
            if (category == EToolCategory::Info)
                f.At(toolWhere, "{} is listed under Info, whose tab shows no tools", tool.type);
            if (ToUnderlying(tool.executionEvent) == 0)
                f.At(toolWhere, "executionEvent names no touch phase");
            // Stricter than the test above: executionEvent only has to be non-zero, while
            // stopEvent has to equal one declared member.
            if (!FindMember(tool.stopEvent)) f.At(toolWhere, "stopEvent must be exactly one touch phase");
        }
    }
    // Driven by the member list of the enum, so a newly added category or tool is demanded here
    // without a change to this function.
    for (const auto& m : kEnumInfo<EToolCategory>.members)
        if (std::count(seenCategories.begin(), seenCategories.end(), m.value) == 0)
            f.At("toolCategories", "has no category {}", m.name);
    for (const auto& m : kEnumInfo<EToolType>.members)
        if (std::none_of(seenTools.begin(), seenTools.end(),
                         [&](const auto& t) { return t.first == m.value; }))
            f.At("toolCategories", "no category lists the tool {}", m.name);
}

// `sizes` is the result of BrushSizeCount, or 0 when there is no brush table; the length test
// below then never fires.
void CheckPrices(const Impls::ToolsManaPriceDatabase& db, int sizes, FaultSink& f) {
    const auto& rows = db.GetData().toolManaPrices;
    const auto key = [](const auto& r) { return r.type; };
    CheckEachMemberOnce<EToolType>(f, "toolManaPrices", rows, key);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& prices = rows[i].usingPrice;
        const std::string where = Row("toolManaPrices", i, rows[i].type);
        if (prices.empty()) f.At(where, "has no price");
        // A single price is accepted whatever the brushes offer; from two entries on, the list
        // must cover every size. With sizes = 3, {5} passes, {5, 8} is reported and {5, 8, 12}
        // passes. Longer lists pass too.
        if (prices.size() >= 2 && static_cast<int>(prices.size()) < sizes)
            f.At(where, "prices {} brush sizes of the {} the brushes offer", prices.size(), sizes);
        if (std::any_of(prices.begin(), prices.end(), [](int p) { return p < 0; }))
            f.At(where, "a price must not be negative");
    }
}

void CheckParticleTools(const Impls::ParticleToolSettingsDatabase& db, int sizes, FaultSink& f) {
    const auto& rows = db.GetData().toolSettings;
    const auto key = [](const auto& r) { return r.toolType; };
    // Looks for repeated tools only: a tool without a row is no fault in this table.
    CheckNoDuplicateKeys(f, "toolSettings", rows, key);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const std::string where = Row("toolSettings", i, r.toolType);
        if (!(r.interruption > 0)) f.At(where, "interruption must be greater than 0");
        // There is no single-value form as in the prices: with sizes = 3, a list of one chance is
        // reported.
        if (static_cast<int>(r.chances.size()) < sizes)
            f.At(where, "holds {} chances for the {} brush sizes the brushes offer", r.chances.size(), sizes);
        // The negated comparison also catches NaN, for which `c <= 0` would be false. So 0, 1.5
        // and NaN are reported, while 0.25 and 1 pass.
        if (std::any_of(r.chances.begin(), r.chances.end(), [](float c) { return !(c > 0) || c > 1; }))
            f.At(where, "a chance must lie in (0, 1]");
    }
}

void CheckBrushes(const Impls::BrushDatabase& db, FaultSink& f) {
    const auto& list = db.Brushes();
    for (std::size_t b = 0; b < list.size(); ++b) {
        const std::string where = Row("brushList", b, list[b].name);
        if (list[b].name.empty()) f.At(where, "has no name");
        if (list[b].brushSizeVo.empty()) f.At(where, "has no size");
        // Sizes must be unique within one brush; different brushes share the same size numbers.
        CheckNoDuplicateKeys(f, where + ".brushSizeVo", list[b].brushSizeVo,
                             [](const auto& s) { return s.size; });
        for (std::size_t i = 0; i < list[b].brushSizeVo.size(); ++i) {
            const auto& size = list[b].brushSizeVo[i];
            const std::string sizeWhere = where + "." + Row("brushSizeVo", i);
            if (size.size < 0) f.At(sizeWhere, "size must not be negative");
            if (!(size.scale > 0)) f.At(sizeWhere, "scale must be greater than 0");
            // Fetching the mask may throw. The catch turns that into a fault of this size row, so
            // the remaining sizes and brushes are still checked.
            try {
                const Brush& mask = db.GetBrush(list[b].name, size.size);
                bool any = false;
                for (auto line : mask.Lines())
                    any = any || line != 0;
                if (!any) f.At(sizeWhere, "mask '{}' fills no cell", size.sprite);
            } catch (const std::exception& e) {
                // The exception text goes in as an argument, not as the format string, so braces
                // inside it are not read as placeholders.
                f.At(sizeWhere, "{}", e.what());
            }
        }
    }
    // the names the brush panel, the tools and the terrain code ask for, each in every size offered
    using Names = core::ConstantValues::BrushName;
    // The largest size of any brush sets the demand for all five names: if one brush reaches size
    // 4 and the circle stops at 2, the circle is reported for sizes 3 and 4.
    const int sizes = BrushSizeCount(list);
    for (std::string_view name :
         {Names::CIRCLE, Names::RECT, Names::RHOMBUS, Names::SPRAY, Names::EARTHQUAKE})
        for (int size = 0; size < sizes; ++size)
            if (!HasSize(list, name, size))
                f.At("brushList", "has no \"{}\" of size {}, which the game asks for", name, size);
}

}  // namespace

// A table whose pointer is null is skipped. Each block makes a sink with its own table name, and
// all sinks append to the same list, so faults come out in the order of the blocks.
void CheckTools(const StaticDatabases& s, std::vector<DataFault>& out) {
    // Computed before the blocks because both the price and the particle tool rules measure their
    // lists against it.
    const int sizes = s.brushes ? BrushSizeCount(s.brushes->Brushes()) : 0;
    if (s.tools) {
        FaultSink f(out, Impls::ToolDatabase::kTable);
        CheckCatalogue(*s.tools, f);
    }
    if (s.toolsManaPrice) {
        FaultSink f(out, Impls::ToolsManaPriceDatabase::kTable);
        CheckPrices(*s.toolsManaPrice, sizes, f);
    }
    if (s.toolIcons) {
        FaultSink f(out, Impls::ToolIconsDatabase::kTable);
        const auto& rows = s.toolIcons->GetData().tools;
        const auto key = [](const auto& r) { return r.toolType; };
        CheckEachMemberOnce<EToolType>(f, "tools", rows, key);
        for (std::size_t i = 0; i < rows.size(); ++i)
            CheckSprite(f, Row("tools", i, rows[i].toolType), rows[i].sprite);
    }
    if (s.toolShaking) {
        FaultSink f(out, Impls::ToolShakingDatabase::kTable);
        const auto& rows = s.toolShaking->GetData().settings;
        const auto key = [](const auto& r) { return r.toolType; };
        CheckNoDuplicateKeys(f, "settings", rows, key);
        // Only the explosive tools must have a row here and in the explosion settings; other tools
        // may be absent.
        for (EToolType t : kExplosionTools)
            if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.toolType == t; }))
                f.At("settings", "has no row for the explosive tool {}", EnumName(t));
        // Amplitude and vibration may be 0, duration may not. The three tests share one fault per
        // row, however many of them fail.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].amplitude < 0 || !(rows[i].duration > 0) || rows[i].vibration < 0)
                f.At(Row("settings", i, rows[i].toolType),
                     "needs amplitude >= 0, duration > 0, vibration >= 0");
    }
    if (s.particleToolSettings) {
        FaultSink f(out, Impls::ParticleToolSettingsDatabase::kTable);
        CheckParticleTools(*s.particleToolSettings, sizes, f);
    }
    if (s.explosionToolSettings) {
        FaultSink f(out, Impls::ExplosionToolSettingsDatabase::kTable);
        const auto& rows = s.explosionToolSettings->GetData().settingVos;
        CheckNoDuplicateKeys(f, "settingVos", rows, [](const auto& r) { return r.toolType; });
        for (EToolType t : kExplosionTools)
            if (std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.toolType == t; }))
                f.At("settingVos", "has no row for the explosive tool {}", EnumName(t));
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].radius <= 0)
                f.At(Row("settingVos", i, rows[i].toolType), "radius must be greater than 0");
    }
    if (s.lockedTools) {
        FaultSink f(out, Impls::LockedToolsDatabase::kTable);
        CheckNoDuplicateKeys(f, "lockedTools", s.lockedTools->LockedTools(),
                             [](const auto& r) { return r.toolType; });
        // the technology service unlocks these tools, and an unlock needs the tool's Technology row
        if (s.technologies)
            for (const auto& technology : s.technologies->Settings())
                for (const auto& strategy : technology.strategies) {
                    // Only an unlock strategy with exactly one parameter is followed, since that
                    // parameter is read as the tool's name below.
                    if (strategy.strategyType != ETechnologyStrategyType::UnlockTool ||
                        strategy.parameters.size() != 1)
                        continue;
                    const auto* member = FindMember<EToolType>(strategy.parameters[0].param);
                    if (!member) continue;  // the technologies' own check names it
                    const EToolType tool = member->value;
                    const UnlockToolSetting* row = s.lockedTools->Get(tool);
                    // The null test must stay first, as a tool without a row has no lock type to
                    // read. A row with another lock type is reported just like a missing one.
                    if (!row || row->lockType != ELockType::Technology)
                        f.At("lockedTools", "has no Technology row for {}, which the technology {} unlocks",
                             EnumName(tool), technology.name);
                }
    }
    if (s.brushes) {
        FaultSink f(out, Impls::BrushDatabase::kTable);
        CheckBrushes(*s.brushes, f);
    }
}

}  // namespace terrarch::data::check
