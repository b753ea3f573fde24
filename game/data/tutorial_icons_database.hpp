// The icons of the tutorial's message windows, by the name of the step that shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/asset_types.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::data {

struct TutorialIconVo {
    std::string name;
    SpriteId sprite;
    TERRARCH_FIELDS(TutorialIconVo, name, sprite)
};

class ITutorialIconsDatabase {
  public:
    virtual ~ITutorialIconsDatabase() = default;
    /// The sprite of the first row called `name`; std::out_of_range "[TutorialIconsDatabase] No icon: <name>"
    /// when there is none.
    virtual const SpriteId& Get(std::string_view name) const = 0;
};

namespace Impls {

class TutorialIconsDatabase final : public ITutorialIconsDatabase {
  public:
    struct Data {
        std::vector<TutorialIconVo> tutorialIcons;
        TERRARCH_FIELDS(Data, tutorialIcons)
    };
    static constexpr std::string_view kTable = "tutorial_icons";

    explicit TutorialIconsDatabase(Data data) : data_(std::move(data)) {}
    const SpriteId& Get(std::string_view name) const override;
    const std::vector<TutorialIconVo>& TutorialIcons() const { return data_.tutorialIcons; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
