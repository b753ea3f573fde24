// The flight parameters of the drifting clouds, the meteorite and the laser ray.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/asset_types.hpp"

namespace terrarch::data {

// Gives read-only access to the flight parameters through three interfaces, each with one
// implementation that wraps a single table record. A record is filled first, by way of its field
// list, then moved into its database object, whose getters read straight from it. No method here
// checks or changes a value, so whatever the table held reaches the callers as it was.
class ICloudDatabase {
  public:
    virtual ~ICloudDatabase() = default;
    virtual const PrefabId& CloudPrefab() const = 0;
    virtual const std::vector<SpriteId>& CloudSprites() const = 0;
    /// World units per second that clouds drift to the right.
    virtual float CloudSpeed() const = 0;
    /// A new cloud every NCoefficient / (map height + 192) seconds.
    virtual float NCoefficient() const = 0;
};

class IMeteoriteDatabase {
  public:
    // Virtual, so that deleting an implementation through a pointer to this interface destroys its
    // record too.
    virtual ~IMeteoriteDatabase() = default;
    virtual const PrefabId& MeteoritePrefab() const = 0;
    virtual float Height() const = 0;
    virtual float MeteoriteAngle() const = 0;          // radians
    virtual std::int32_t ExplosionRadius() const = 0;  // tiles
    virtual float Time() const = 0;                    // seconds from start to impact
};

class ILaserRayDatabase {
  public:
    virtual ~ILaserRayDatabase() = default;
    virtual const PrefabId& Prefab() const = 0;
    virtual float StartHeight() const = 0;
    virtual float FlightTime() const = 0;  // seconds
};

namespace Impls {

// Keeps the whole record by value; the prefab and the sprite list are returned by reference into
// it, so those references are valid only while this object lives.
class CloudDatabase final : public ICloudDatabase {
  public:
    struct Data {
        PrefabId cloudPrefab;
        std::vector<SpriteId> cloudSprites;
        float cloudSpeed = 0;
        // Divides by map height plus 192: with 640 and a map 128 high, 640 / 320 gives a cloud
        // every 2 seconds. A larger value means fewer clouds, a taller map more.
        float nCoefficient = 0;
        // Names the members that take part in reading and writing the record; a new member has to
        // be added here as well, or it keeps its default.
        TERRARCH_FIELDS(Data, cloudPrefab, cloudSprites, cloudSpeed, nCoefficient)
    };
    static constexpr std::string_view kTable = "clouds";

    // Takes the record by value and moves it in, so a caller passing a temporary avoids copying
    // the sprite list.
    explicit CloudDatabase(Data data) : data_(std::move(data)) {}
    const PrefabId& CloudPrefab() const override { return data_.cloudPrefab; }
    const std::vector<SpriteId>& CloudSprites() const override { return data_.cloudSprites; }
    float CloudSpeed() const override { return data_.cloudSpeed; }
    float NCoefficient() const override { return data_.nCoefficient; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class MeteoriteDatabase final : public IMeteoriteDatabase {
  public:
    struct Data {
        PrefabId meteoritePrefab;
        float height = 0;
        // Held in radians as the interface promises; nothing here converts from degrees.
        float meteoriteAngle = 0;
        std::int32_t explosionRadius = 0;
        float time = 0;
        TERRARCH_FIELDS(Data, meteoritePrefab, height, meteoriteAngle, explosionRadius, time)
    };
    static constexpr std::string_view kTable = "meteorite";

    explicit MeteoriteDatabase(Data data) : data_(std::move(data)) {}
    const PrefabId& MeteoritePrefab() const override { return data_.meteoritePrefab; }
    float Height() const override { return data_.height; }
    float MeteoriteAngle() const override { return data_.meteoriteAngle; }
    std::int32_t ExplosionRadius() const override { return data_.explosionRadius; }
    float Time() const override { return data_.time; }
    // Exposes the complete record in its table form, beside the single values of the interface.
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

class LaserRayDatabase final : public ILaserRayDatabase {
  public:
    struct Data {
        PrefabId prefab;
        // The zeros only stand until the record is filled; a default-made record has no height and
        // no flight time.
        float startHeight = 0;
        float flightTime = 0;
        TERRARCH_FIELDS(Data, prefab, startHeight, flightTime)
    };
    static constexpr std::string_view kTable = "laser_ray";

    explicit LaserRayDatabase(Data data) : data_(std::move(data)) {}
    const PrefabId& Prefab() const override { return data_.prefab; }
    float StartHeight() const override { return data_.startHeight; }
    float FlightTime() const override { return data_.flightTime; }
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
