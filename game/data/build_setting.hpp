// The build setting table: the build type and the store this build is made for, read by the installers
// that choose bindings by build or store.
#pragma once

#include <string_view>

#include "game/core/enum_traits.hpp"
#include "game/core/platform_shims.hpp"
#include "game/data/record_fields.hpp"

namespace terrarch::core {
// names for the table's fields, so the file says "Release" and "Editor" instead of numbers
constexpr auto DescribeEnum(EBuildType) {
    using E = EBuildType;
    return MakeEnumInfo<E>("EBuildType", false, {{E::Debug, "Debug"}, {E::Release, "Release"}});
}
constexpr auto DescribeEnum(EStoreType) {
    using E = EStoreType;
    return MakeEnumInfo<E>("EStoreType", true,
                           {{E::Editor, "Editor"}, {E::GooglePlay, "GooglePlay"}, {E::AppStore, "AppStore"},
                            {E::Amazon, "Amazon"}, {E::Huawei, "Huawei"}, {E::Samsung, "Samsung"}});
}
}  // namespace terrarch::core

namespace terrarch::data::Impls {

class BuildSettingDatabase final : public core::IBuildSetting {
  public:
    struct Data {
        core::EBuildType buildType = core::EBuildType::Release;
        core::EStoreType store = core::EStoreType::Editor;
        TERRARCH_FIELDS(Data, buildType, store)
    };
    static constexpr std::string_view kTable = "build_setting";

    /// Throws std::invalid_argument unless `store` is exactly one store: a build is made for one.
    explicit BuildSettingDatabase(Data data);
    core::EBuildType BuildType() const override { return data_.buildType; }
    core::EStoreType StoreType() const override { return data_.store; }

  private:
    Data data_;
};

}  // namespace terrarch::data::Impls
