// The tool catalogue: categories, the tools of each in panel order, brush use and touch phases.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/record_fields.hpp"
#include "game/data/tool_type.hpp"
#include "game/data/touch_state.hpp"

namespace terrarch::data {

struct ToolVo {
    std::string type;  // name of an EToolType member
    bool useBrush = false;
    ETouchState executionEvent = ETouchState{};  // phases in which a touch uses the tool (tested with &)
    ETouchState stopEvent = ETouchState{};       // the single phase that ends the tool's use (tested with ==)

    /// The parsed `type`, parsed on the first read; a text that names no member throws, also when empty.
    EToolType Type() const;
    /// Stores the value and its member name.
    void SetType(EToolType value);

    TERRARCH_FIELDS(ToolVo, type, useBrush, executionEvent, stopEvent)

  private:
    mutable std::optional<EToolType> _type;
};

struct ToolCategoryVo {
    std::string category;       // name of an EToolCategory member
    std::vector<ToolVo> tools;  // in the order in which the tool panel lays them out

    ToolCategoryVo() = default;
    ToolCategoryVo(std::string categoryName, std::vector<ToolVo> categoryTools)
        : category(std::move(categoryName)), tools(std::move(categoryTools)) {}

    /// The parsed `category`, parsed on the first read; a text that names no member throws.
    EToolCategory Category() const;
    void SetCategory(EToolCategory value);
    const std::vector<ToolVo>& Tools() const { return tools; }
    void SetTools(std::vector<ToolVo> value) { tools = std::move(value); }

    TERRARCH_FIELDS(ToolCategoryVo, category, tools)

  private:
    mutable std::optional<EToolCategory> _category;
};

class IToolsDatabase {
  public:
    virtual ~IToolsDatabase() = default;
    /// The tool's row in the first category that lists it; throws when none does.
    virtual const ToolVo& GetTool(EToolType type) const = 0;
    /// The first category row of that category; throws when there is none.
    virtual const ToolCategoryVo& GetCategory(EToolCategory category) const = 0;
    virtual const std::vector<ToolCategoryVo>& ToolCategories() const = 0;
    /// The first category whose list holds the tool; throws when none does.
    virtual EToolCategory GetToolCategory(EToolType toolType) const = 0;
};

namespace Impls {

class ToolDatabase final : public IToolsDatabase {
  public:
    struct Data {
        std::vector<ToolCategoryVo> toolCategories;
        TERRARCH_FIELDS(Data, toolCategories)
    };
    static constexpr std::string_view kTable = "tools";

    explicit ToolDatabase(Data data) : data_(std::move(data)) {}
    const ToolVo& GetTool(EToolType type) const override;
    const ToolCategoryVo& GetCategory(EToolCategory category) const override;
    const std::vector<ToolCategoryVo>& ToolCategories() const override { return data_.toolCategories; }
    EToolCategory GetToolCategory(EToolType toolType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
