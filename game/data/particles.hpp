// The particle-effect catalogue, the settings of ballistic and dropping particles, the pixel-overlay
// materials and the projectile views.
#pragma once

#include <optional>
#include <vector>

#include "game/data/asset_types.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_PARTICLE_FACTORY_TYPES(X) X(Single, 0) X(Multiple, 1) X(Simple, 2)
// clang-format on
TERRARCH_DEFINE_ENUM(EParticleFactoryType, std::int32_t, TERRARCH_PARTICLE_FACTORY_TYPES)
#undef TERRARCH_PARTICLE_FACTORY_TYPES

// clang-format off
#define TERRARCH_PROJECTILE_TYPES(X)                                                                      \
    X(Arrow, 0) X(NecroBall, 1) X(AcidBall, 2) X(SnowBall, 3) X(LavaBall, 4) X(WaterBall, 5) X(FireBall, 6)
// clang-format on
TERRARCH_DEFINE_ENUM(EProjectileType, std::int32_t, TERRARCH_PROJECTILE_TYPES)
#undef TERRARCH_PROJECTILE_TYPES

struct ParticleVo {
    // Rain is the member with value 0, not a marker for "none", so a default-constructed row looks
    // like a genuine rain row.
    EParticleEffectType type = EParticleEffectType::Rain;
    EParticleFactoryType factoryType = EParticleFactoryType::Single;  // one view, a pooled factory, a pool
    PrefabId particle;                                                // the particle view template
    TERRARCH_FIELDS(ParticleVo, type, factoryType, particle)
};

// One row of the ballistic settings, found by particleType. If two rows share a kind, only the
// first is ever returned by the lookup.
struct BallisticParticleVo {
    EParticleEffectType particleType = EParticleEffectType::Rain;
    float radius = 0;
    // The struct accepts any pair of lifetimes, so keeping the minimum at or below the maximum is
    // up to the table's values.
    float minLifetime = 0;  // seconds
    float maxLifetime = 0;
    TERRARCH_FIELDS(BallisticParticleVo, particleType, radius, minLifetime, maxLifetime)
};

// Has a speed where the ballistic row has a radius. It holds only an enumeration and three floats,
// so handing it out by value costs little.
struct DropParticleSettings {
    EParticleEffectType type = EParticleEffectType::Rain;
    float minLifetime = 0;  // seconds
    float maxLifetime = 0;
    float speed = 0;
    TERRARCH_FIELDS(DropParticleSettings, type, minLifetime, maxLifetime, speed)
};

/// A projectile viewer template and the projectile kind it shows.
struct ProjectileSystemVo {
    // Arrow is the member with value 0, so it is also what a row with no type set shows.
    EProjectileType type = EProjectileType::Arrow;
    PrefabId prefab;
    TERRARCH_FIELDS(ProjectileSystemVo, type, prefab)
};

// Hands out the whole catalogue instead of a lookup by kind, so a caller that wants one kind
// searches the list itself and meets any duplicates.
class IParticleDatabase {
  public:
    virtual ~IParticleDatabase() = default;
    virtual const std::vector<ParticleVo>& ParticleList() const = 0;
};

// Three fixed materials, each with its own accessor, so there is no key to look up and no
// missing-row case.
class IParticleSystemDatabase {
  public:
    virtual ~IParticleSystemDatabase() = default;
    virtual const MaterialId& PixelBlink() const = 0;
    virtual const MaterialId& PixelFire() const = 0;
    virtual const MaterialId& PixelBurnt() const = 0;
};

// For kinds that must have a row: the result is a plain reference, leaving the caller no "not
// found" value to test.
class IBallisticParticleSettingsDatabase {
  public:
    virtual ~IBallisticParticleSettingsDatabase() = default;
    /// The first row of the type; throws when there is none.
    virtual const BallisticParticleVo& GetSettings(EParticleEffectType particleType) const = 0;
};

// For kinds that may lack a row: callers must test the optional before reading it.
class IDropParticleSettingsDatabase {
  public:
    virtual ~IDropParticleSettingsDatabase() = default;
    /// The first row of the type, or nothing.
    virtual std::optional<DropParticleSettings> GetSettings(EParticleEffectType particleType) const = 0;
};

// Like the particle catalogue, gives the full list in table order and leaves the choice by type to
// the caller.
class IProjectileDatabase {
  public:
    virtual ~IProjectileDatabase() = default;
    virtual const std::vector<ProjectileSystemVo>& ProjectileSystems() const = 0;
};

namespace Impls {

// Owns its rows. No method changes them after construction, so references from ParticleList stay
// valid as long as the database does.
class ParticleDatabase final : public IParticleDatabase {
  public:
    struct Data {
        std::vector<ParticleVo> particleList;
        TERRARCH_FIELDS(Data, particleList)
    };
    static constexpr std::string_view kTable = "particles";
    // Takes the table by value and moves it in, so a caller passing a temporary or a moved table
    // does not copy the rows.
    explicit ParticleDatabase(Data data) : data_(std::move(data)) {}
    const std::vector<ParticleVo>& ParticleList() const override { return data_.particleList; }
    // Declared on the concrete class only; code that holds the interface sees the list but not the
    // table record.
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

// Wraps a single record instead of a list of rows, which is why the accessors are plain member
// reads.
class ParticleSystemDatabase final : public IParticleSystemDatabase {
  public:
    struct Data {
        MaterialId pixelBlink, pixelFire, pixelBurnt;
        TERRARCH_FIELDS(Data, pixelBlink, pixelFire, pixelBurnt)
    };
    static constexpr std::string_view kTable = "particle_system";
    explicit ParticleSystemDatabase(Data data) : data_(std::move(data)) {}
    // The accessors return references into data_, so a caller that keeps a material beyond the
    // database's life needs its own copy.
    const MaterialId& PixelBlink() const override { return data_.pixelBlink; }
    const MaterialId& PixelFire() const override { return data_.pixelFire; }
    const MaterialId& PixelBurnt() const override { return data_.pixelBurnt; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

// Keeps the rows in the order given and builds no index: each GetSettings call walks them from the
// start, so row order decides between duplicates.
class BallisticParticleSettingsDatabase final : public IBallisticParticleSettingsDatabase {
  public:
    struct Data {
        std::vector<BallisticParticleVo> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "ballistic_particle_settings";
    explicit BallisticParticleSettingsDatabase(Data data) : data_(std::move(data)) {}
    const BallisticParticleVo& GetSettings(EParticleEffectType particleType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

// Same storage and scan as the ballistic database, but a miss gives an empty optional and a hit
// gives a copy.
class DropParticlesSettingsDatabase final : public IDropParticleSettingsDatabase {
  public:
    struct Data {
        std::vector<DropParticleSettings> settings;
        TERRARCH_FIELDS(Data, settings)
    };
    static constexpr std::string_view kTable = "drop_particles_settings";
    explicit DropParticlesSettingsDatabase(Data data) : data_(std::move(data)) {}
    std::optional<DropParticleSettings> GetSettings(EParticleEffectType particleType) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class ProjectileDatabase final : public IProjectileDatabase {
  public:
    struct Data {
        std::vector<ProjectileSystemVo> projectileSystems;
        TERRARCH_FIELDS(Data, projectileSystems)
    };
    static constexpr std::string_view kTable = "projectiles";
    explicit ProjectileDatabase(Data data) : data_(std::move(data)) {}
    // Returns the stored list itself, not a copy. It may be empty, and nothing here ensures that
    // every projectile kind has an entry.
    const std::vector<ProjectileSystemVo>& ProjectileSystems() const override {
        return data_.projectileSystems;
    }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
