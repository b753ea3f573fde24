// TutorialDao: the file "tutorial" in the private data folder. Include only where it is built (the
// installer, tests): it brings the JSON parser in.
#pragma once

#include "engine/di/inject.hpp"
#include "game/persistence/states/local_storage_dao.hpp"
#include "game/progression/tutorial/tutorial_service.hpp"

namespace terrarch::progression::Impls {

class TutorialDao final : public persistence::LocalStorageDao<TutorialDto, ITutorialDao> {
  public:
    static constexpr const char* kFileName = "tutorial";
    using Inject = engine::di::Inject<const persistence::PrivateDataFolder&>;
    using Contracts = engine::di::Contracts<ITutorialDao>;
    explicit TutorialDao(const persistence::PrivateDataFolder& folder)
        : LocalStorageDao(folder, kFileName, "TutorialDao") {}
};

}  // namespace terrarch::progression::Impls
