// The tools' services over a fresh Input context: a small tool table, a recording analytics wrapper,
// recording tool strategies, a camera that shifts screen points, and a counting brush button.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/tools_database.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/contexts.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/platform/analytics.hpp"
#include "game/world/tools/flow/brush_button_view.hpp"
#include "game/world/tools/flow/tool_service_impl.hpp"
#include "game/world/tools/flow/use_tool_strategy.hpp"
#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::world::tools::test {

using data::EToolCategory;
using data::EToolType;
using data::ETouchState;
using platform::AnalyticsMap;
using platform::AnalyticsParameters;

/// Notes every call as "Use <tool> (x, y)" or "Stop <tool>" in one shared journal.
class RecordingStrategy final : public IUseToolStrategy {
  public:
    RecordingStrategy(EToolType type, std::vector<std::string>& journal, std::string tag = "")
        : type_(type), journal_(journal), tag_(std::move(tag)) {}
    EToolType Type() const override { return type_; }
    void Use(engine::scene::Vector2 p) override {
        journal_.push_back(tag_ + "Use " + data::EnumToString(type_) + " (" + std::to_string(int(p.x)) + ", " +
                           std::to_string(int(p.y)) + ")");
    }
    void Stop() override { journal_.push_back(tag_ + "Stop " + data::EnumToString(type_)); }

  private:
    EToolType type_;
    std::vector<std::string>& journal_;
    std::string tag_;
};

/// The player's mana: notes every Set and every Sub, and the change signals the Sub actions raised.
class NotingMana final : public persistence::IBalanceProperty, public persistence::IBalanceState {
  public:
    std::int32_t value = 0;
    std::vector<std::int32_t> sets;
    std::vector<std::int32_t> subs;
    std::vector<std::int32_t> subSignals;  // the values of the Sub actions invoked
    std::int32_t Value() const override { return value; }
    void Set(std::int32_t v) override {
        value = v;
        sets.push_back(v);
    }
    std::function<void()> Sub(std::int32_t v) override {
        value -= v;
        subs.push_back(v);
        return [this, v] { subSignals.push_back(v); };
    }
    std::function<void()> Add(std::int32_t) override { throw std::logic_error("the tools never add mana"); }
    persistence::IBalanceProperty& Mana() override { return *this; }
    // the tools spend mana only
    core::IIntPropertyWithEvent& Coins() override { return coins; }
    engine::rx::ReactiveProperty<std::int32_t>& Energy() override { return energy; }
    core::IntInfinityPropertyWithEvent coins{0};
    engine::rx::ReactiveProperty<std::int32_t> energy{0};
};

class CountingBrushButton final : public IBrushButtonView {
  public:
    std::vector<bool> toggles;
    std::vector<bool> shown;
    void SetBrushToggle(bool isOn) override { toggles.push_back(isOn); }
    void SetDrawModeShown(bool isShown) override { shown.push_back(isShown); }
};

inline data::ToolVo Tool(EToolType type, bool useBrush, ETouchState execution, ETouchState stop) {
    data::ToolVo tool;
    tool.SetType(type);
    tool.useBrush = useBrush;
    tool.executionEvent = execution;
    tool.stopEvent = stop;
    return tool;
}

/// Sand is a brush tool used while dragging and stopped at the end; Human a tap tool.
inline data::Impls::ToolDatabase::Data ToolTable() {
    data::Impls::ToolDatabase::Data table;
    table.toolCategories.emplace_back(
        "Landscape", std::vector<data::ToolVo>{Tool(EToolType::Sand, true, ETouchState::Begin | ETouchState::Drag,
                                                    ETouchState::End)});
    table.toolCategories.emplace_back(
        "Unit", std::vector<data::ToolVo>{Tool(EToolType::Human, false, ETouchState::End, ETouchState::End)});
    return table;
}

struct ToolsFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    data::Impls::ToolDatabase tools{ToolTable()};
    Impls::ToolService toolService{contexts.Input(), tools};
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade{{&analytics}};
    std::vector<std::string> journal;

    std::vector<ecs::generated::InputEntity*> InputEntities() {
        std::vector<ecs::generated::InputEntity*> all;
        contexts.Input().GetEntities(all);
        return all;
    }
    std::size_t StopRequests() {
        std::size_t n = 0;
        for (auto* e : InputEntities())
            n += e->HasStopUseTool() ? 1 : 0;
        return n;
    }
};

}  // namespace terrarch::world::tools::test
