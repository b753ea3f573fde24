// The unit tables: kind, eating, name style, movement and per-level speed and hunger of every unit type;
// its view templates; its personality weight; which animals spawn by themselves; and what each unit eats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/lifecycle.hpp"
#include "game/data/asset_types.hpp"
#include "game/data/consume_food_strategy.hpp"
#include "game/data/item_vo.hpp"
#include "game/data/move_type.hpp"
#include "game/data/name_and_icons.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_UNIT_TYPES(X) X(Animal, 0) X(Humanoid, 1) X(Undead, 2) X(Insect, 3) X(MagicBeast, 4)
#define TERRARCH_UNIT_EATING_TYPES(X) X(Predator, 0) X(Herbivorous, 1)
// clang-format on
TERRARCH_DEFINE_ENUM(EUnitType, std::int32_t, TERRARCH_UNIT_TYPES)
TERRARCH_DEFINE_ENUM(EUnitEatingType, std::int32_t, TERRARCH_UNIT_EATING_TYPES)
#undef TERRARCH_UNIT_TYPES
#undef TERRARCH_UNIT_EATING_TYPES

/// An object type stored as its member name: parsed exactly on the first read and kept. An empty text or
/// a name that is no member throws std::invalid_argument.
EObjectType ParseObjectTypeName(const std::string& text, std::optional<EObjectType>& memo);

struct UnitLevelParametersVo {
    float speed = 0;          // movement speed at the level
    std::int32_t hungry = 0;  // maximum hunger at the level; a new unit starts with level 0's
    TERRARCH_FIELDS(UnitLevelParametersVo, speed, hungry)
};

struct UnitSettingVo {
    EObjectType type = EObjectType::None;
    EUnitType unitType = EUnitType::Animal;
    EUnitEatingType eatingType = EUnitEatingType::Predator;
    ENameConfig nameConfigType = ENameConfig::Roman;  // style of each new unit's name
    EMoveType moveType = EMoveType::Land;
    std::int32_t minIdleTime = 0;  // seconds: bounds of a random idle wait
    std::int32_t maxIdleTime = 0;
    std::vector<UnitLevelParametersVo> levels;  // by level index
    TERRARCH_FIELDS(UnitSettingVo, type, unitType, eatingType, nameConfigType, moveType, minIdleTime,
                    maxIdleTime, levels)
};

class IUnitSettingsDatabase : public engine::di::IInitializable {
  public:
    /// The row of a unit type (200-398), or nullptr when it has none; other types throw.
    virtual const UnitSettingVo* Get(EObjectType type) const = 0;
    /// Element `level` of the type's levels; a type without a row throws.
    virtual UnitLevelParametersVo GetParameters(EObjectType type, int level) const = 0;
};

struct UnitVo {
    std::string type;               // an EObjectType member name
    std::vector<PrefabId> prefabs;  // look variants, one pool each
    /// The parsed type, kept from the first read.
    EObjectType Type() const { return ParseObjectTypeName(type, _type); }
    /// Keeps the value and writes its member name into `type`.
    void SetType(EObjectType value);
    TERRARCH_FIELDS(UnitVo, type, prefabs)

  private:
    mutable std::optional<EObjectType> _type;
};

class IUnitDatabase {
  public:
    virtual ~IUnitDatabase() = default;
    virtual const PrefabId& UnitView() const = 0;
    virtual const std::vector<UnitVo>& Units() const = 0;
    /// A copy of the first row of the type; throws without one.
    virtual UnitVo GetUnit(EObjectType type) const = 0;
};

struct UnitBehaviourVo {
    EObjectType unitType = EObjectType::None;  // not consulted by the lookup
    BehaviourParameters parameters;
    float countCoeff = 0;  // weight of one unit of the type in its settlement's personality
    TERRARCH_FIELDS(UnitBehaviourVo, unitType, parameters, countCoeff)
};

class IUnitBehaviourParametersDatabase {
  public:
    virtual ~IUnitBehaviourParametersDatabase() = default;
    /// A copy of element type - 200; std::out_of_range beyond the array.
    virtual UnitBehaviourVo GetBehaviour(EObjectType unitType) const = 0;
};

struct AnimalSpawnSettingsVo {
    EObjectType animalType = EObjectType::None;
    std::int32_t worldLimit = 0;        // none is spawned while the world holds this many
    std::int32_t minSpawnInterval = 0;  // seconds between two spawn attempts
    std::int32_t maxSpawnInterval = 0;
    EMoveType moveType = EMoveType::Land;  // what the spawn tile must allow
    TERRARCH_FIELDS(AnimalSpawnSettingsVo, animalType, worldLimit, minSpawnInterval, maxSpawnInterval,
                    moveType)
};

class IAnimalsSpawnDatabase {
  public:
    virtual ~IAnimalsSpawnDatabase() = default;
    virtual const std::vector<AnimalSpawnSettingsVo>& AnimalSpawnSettings() const = 0;
};

struct UnitConsumableVo {
    EObjectType unitType = EObjectType::None;
    std::vector<EConsumeFoodStrategy> strategies;  // kinds of food, in order of preference
    TERRARCH_FIELDS(UnitConsumableVo, unitType, strategies)
};

class IUnitConsumableDatabase {
  public:
    virtual ~IUnitConsumableDatabase() = default;
    /// The strategies of the first row of the type; throws without one.
    virtual const std::vector<EConsumeFoodStrategy>& GetByType(EObjectType type) const = 0;
};

namespace Impls {

class UnitSettingsDatabase final : public IUnitSettingsDatabase {
  public:
    struct Data {
        std::vector<UnitSettingVo> settings;  // any order
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "unit_settings";
    static constexpr std::size_t kSlots = 199;  // object types 200 to 398

    explicit UnitSettingsDatabase(Data data) : data_(std::move(data)) {}
    /// Files each row at type - 200; a later row of a type replaces an earlier one.
    void Initialize() override;
    const UnitSettingVo* Get(EObjectType type) const override;
    UnitLevelParametersVo GetParameters(EObjectType type, int level) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
    std::vector<std::int32_t> settingOrdered_;  // row index per slot, -1 for none
};

class UnitDatabase final : public IUnitDatabase {
  public:
    struct Data {
        PrefabId unitView;
        std::vector<UnitVo> units;
        TERRARCH_FIELDS(Data, unitView, units)
    };
    static constexpr std::string_view kTable = "units";

    explicit UnitDatabase(Data data) : data_(std::move(data)) {}
    const PrefabId& UnitView() const override { return data_.unitView; }
    const std::vector<UnitVo>& Units() const override { return data_.units; }
    UnitVo GetUnit(EObjectType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class UnitBehaviourParametersDatabase final : public IUnitBehaviourParametersDatabase {
  public:
    struct Data {
        std::vector<UnitBehaviourVo> settings;  // element i: object type 200 + i
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "unit_behaviour_parameters";

    explicit UnitBehaviourParametersDatabase(Data data) : data_(std::move(data)) {}
    UnitBehaviourVo GetBehaviour(EObjectType unitType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class AnimalsSpawnDatabase final : public IAnimalsSpawnDatabase {
  public:
    struct Data {
        std::vector<AnimalSpawnSettingsVo> settings;  // walked in order once a second
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "animals_spawn";

    explicit AnimalsSpawnDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<AnimalSpawnSettingsVo>& AnimalSpawnSettings() const override { return data_.settings; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class UnitConsumableDatabase final : public IUnitConsumableDatabase {
  public:
    struct Data {
        std::vector<UnitConsumableVo> unitConsumables;
        TERRARCH_FIELDS(Data, unitConsumables)
    };
    static constexpr std::string_view kTable = "unit_consumables";

    explicit UnitConsumableDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<EConsumeFoodStrategy>& GetByType(EObjectType type) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
