// Named rendering materials, shared tint colours and the camera's zoom limits.
#pragma once

#include <string>
#include <vector>

#include "game/data/asset_types.hpp"

namespace terrarch::data {

// Gives read-only access to three rendering tables: materials by name, tint colours, and camera
// limits with a scroll curve. Callers use the abstract interfaces, while the classes in Impls each
// own a Data record whose Fields() name its JSON keys. A Data is moved in at construction and has
// no setter afterwards, so the getters simply answer from it.
struct MaterialVo {
    std::string name;
    MaterialId material;
    TERRARCH_FIELDS(MaterialVo, name, material)
};

class IMaterialDatabase {
  public:
    // Virtual, so that an implementation can be destroyed through a pointer to the interface.
    virtual ~IMaterialDatabase() = default;
    /// The material of the first row whose name equals `name` exactly; throws when none does.
    virtual const MaterialId& Get(std::string_view name) const = 0;
};

// Colours are returned by value, so a caller may keep or alter its copy without touching the
// table.
class IColorsDatabase {
  public:
    virtual ~IColorsDatabase() = default;
    virtual ColorF DefaultColor() const = 0;  // the normal tint of a sprite
    virtual ColorF PlagueColor() const = 0;   // a unit under plague
    virtual ColorF DamageColor() const = 0;   // the flash of a damaged unit
    virtual ColorF DeathColor() const = 0;    // a dead object
    virtual Color32 Fire1Color() const = 0;
    virtual Color32 Fire2Color() const = 0;
};

class ICameraSettingDatabase {
  public:
    virtual ~ICameraSettingDatabase() = default;
    virtual float MinCameraSize() const = 0;
    virtual float MaxCameraSize() const = 0;
    virtual float CameraScalingSpeed() const = 0;
    /// The sensitivity factor of a view size, from the table's curve.
    virtual float GetScrollSensitivity(float size) const = 0;
};

namespace Impls {

class MaterialDatabase final : public IMaterialDatabase {
  public:
    struct Data {
        // The order of rows matters when a name occurs twice: the earlier row hides the later one.
        std::vector<MaterialVo> materials;
        TERRARCH_FIELDS(Data, materials)
    };
    // Static, so the table's name can be had before a database object exists.
    static constexpr std::string_view kTable = "materials";

    // Takes the record by value and moves it, so a caller passing a temporary pays for no copy of
    // the rows.
    explicit MaterialDatabase(Data data) : data_(std::move(data)) {}
    // The reference refers to a row of data_; copy the material if it has to outlive this object.
    const MaterialId& Get(std::string_view name) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ColorsDatabase final : public IColorsDatabase {
  public:
    struct Data {
        ColorF defaultColor, plagueColor, damageColor, deathColor;
        // The two fire colours are Color32 while the tints above are ColorF, so the two groups are
        // not interchangeable without a conversion.
        Color32 fire1Color, fire2Color;
        TERRARCH_FIELDS(Data, defaultColor, plagueColor, damageColor, deathColor, fire1Color, fire2Color)
    };
    static constexpr std::string_view kTable = "colors";

    explicit ColorsDatabase(Data data) : data_(std::move(data)) {}
    ColorF DefaultColor() const override { return data_.defaultColor; }
    ColorF PlagueColor() const override { return data_.plagueColor; }
    ColorF DamageColor() const override { return data_.damageColor; }
    ColorF DeathColor() const override { return data_.deathColor; }
    Color32 Fire1Color() const override { return data_.fire1Color; }
    Color32 Fire2Color() const override { return data_.fire2Color; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class CameraSettingDatabase final : public ICameraSettingDatabase {
  public:
    struct Data {
        // The zeros stand until a read fills them; a default Data has an empty zoom range and no
        // scaling speed.
        float minCameraSize = 0;
        float maxCameraSize = 0;
        float cameraScalingSpeed = 0;
        Curve scrollSensitivityCurve;
        TERRARCH_FIELDS(Data, minCameraSize, maxCameraSize, cameraScalingSpeed, scrollSensitivityCurve)
    };
    static constexpr std::string_view kTable = "camera_settings";

    explicit CameraSettingDatabase(Data data) : data_(std::move(data)) {}
    float MinCameraSize() const override { return data_.minCameraSize; }
    float MaxCameraSize() const override { return data_.maxCameraSize; }
    float CameraScalingSpeed() const override { return data_.cameraScalingSpeed; }
    float GetScrollSensitivity(float size) const override {
        // The size goes to the curve as given, without first being limited to the minimum and
        // maximum camera size.
        return data_.scrollSensitivityCurve.Evaluate(size);
    }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
