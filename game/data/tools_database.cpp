// The tool catalogue.
#include "game/data/tools_database.hpp"

namespace terrarch::data {

namespace {
// Unlike ToEnum, an empty or one-letter name is a fault here, not value 0.
template <DescribedEnum E>
E ParseExactName(const std::string& text) {
    if (const auto* m = FindMember<E>(text)) return m->value;
    throw std::invalid_argument(
        fmt::format("[ToolDatabase] '{}' is not a member of {}", text, kEnumInfo<E>.typeName));
}
}  // namespace

EToolType ToolVo::Type() const {
    // The first successful parse is kept, so a later direct write to the text field goes unseen;
    // change it through SetType. A failed parse keeps nothing, and the next call throws again.
    if (!_type) _type = ParseExactName<EToolType>(type);
    return *_type;
}

void ToolVo::SetType(EToolType value) {
    // Text and memo change together, because Type() returns a filled memo without looking at the
    // text again.
    type = std::string(EnumName(value));
    _type = value;
}

EToolCategory ToolCategoryVo::Category() const {
    if (!_category) _category = ParseExactName<EToolCategory>(category);
    return *_category;
}

void ToolCategoryVo::SetCategory(EToolCategory value) {
    category = std::string(EnumName(value));
    _category = value;
}

namespace Impls {

const ToolVo& ToolDatabase::GetTool(EToolType type) const {
    // Rows before the match are parsed on the way, so a bad name there throws
    // std::invalid_argument even when the wanted tool comes later.
    for (const auto& category : data_.toolCategories)
        for (const auto& tool : category.tools)
            if (tool.Type() == type) return tool;
    throw std::runtime_error(fmt::format("[{}] Not tool for: {}", "ToolDatabase", EnumToString(type)));
}

const ToolCategoryVo& ToolDatabase::GetCategory(EToolCategory category) const {
    for (const auto& row : data_.toolCategories)
        if (row.Category() == category) return row;
    throw std::runtime_error(
        fmt::format("[{}] No category {} in database", "ToolDatabase", EnumToString(category)));
}

EToolCategory ToolDatabase::GetToolCategory(EToolType toolType) const {
    // Same walk as GetTool, so for a tool listed twice the category returned is the one whose row
    // GetTool hands out.
    for (const auto& category : data_.toolCategories)
        for (const auto& tool : category.tools)
            if (tool.Type() == toolType) return category.Category();
    throw std::runtime_error(
        fmt::format("[{}] Not tool category for: {}", "ToolDatabase", EnumToString(toolType)));
}

}  // namespace Impls
}  // namespace terrarch::data
