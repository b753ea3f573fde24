// Binding the shipped tables: every interface resolves to its table, the initialisable tables are ready
// before any service initialises, and a scenario's substitute replaces a table in the binding.
#include <gtest/gtest.h>

#include "engine/app/frame_loop.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/database_bindings.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/effect_variables_database.hpp"
#include "game/data/effect_variables_records.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/name_and_icons.hpp"
#include "game/data/tile_layers.hpp"
#include "game/data/tile_preview_colors.hpp"
#include "game/data/tiles_database.hpp"

namespace terrarch::data {
namespace {

/// A service bound before the tables that reads initialised state in its own Initialize.
class PreviewReader final : public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<ITilePreviewColorDatabase&, IEffectVariablesDatabase&,
                                      INameGeneratorSettingsDatabase&>;
    using Contracts = engine::di::Contracts<>;
    // Only keeps the references. The tables may not be initialised yet when the container
    // constructs this object, so reading them waits for Initialize.
    PreviewReader(ITilePreviewColorDatabase& colors, IEffectVariablesDatabase& effects,
                  INameGeneratorSettingsDatabase& names)
        : colors_(colors), effects_(effects), names_(names) {}
    // Each read needs a table that is already initialised; GetVariables, for one, throws
    // std::logic_error before that. The results are copied into fields so that the test can look
    // at them after Start.
    void Initialize() override {
        colorCount = colors_.TileColorsOrdered().size();
        // The pointer is used without a test, which relies on the Hunger row having variables
        // text: a row with empty text yields null.
        hungerTick = effects_.GetVariables<HungerVariables>(EEffectType::Hunger)->tick;
        romanStyle = names_.GetSettings(ENameConfig::Roman).type;
    }
    // The starting values of these three fields differ from what the test expects, so an
    // Initialize that never ran cannot pass unnoticed.
    std::size_t colorCount = 0;
    float hungerTick = 0;
    ENameConfig romanStyle = ENameConfig::Vantor;

  private:
    ITilePreviewColorDatabase& colors_;
    IEffectVariablesDatabase& effects_;
    INameGeneratorSettingsDatabase& names_;
};

class FakeTiles final : public ITileDatabase {
  public:
    const TileId& ShadowTile() const override { return shadow_; }
    const std::vector<Tiles>& Get() const override { return tiles_; }

  private:
    TileId shadow_ = "fake_shadow";
    std::vector<Tiles> tiles_;
};

// Substitutes are registered through static calls and outlast a single test, so they are cleared
// both before and after each one. Without that, the fake tiles of one test could turn up in the
// bindings of the next.
class DatabaseBindings : public ::testing::Test {
  protected:
    DatabaseBindings() { core::ResourceSubstitute::Clear(); }
    ~DatabaseBindings() override { core::ResourceSubstitute::Clear(); }
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    // The fixture owns the tables, and the containers are locals of the test bodies. The
    // containers are therefore destroyed first, and the tables they were bound to outlive them.
    std::unique_ptr<StaticDatabases> tables = StaticDatabases::Load(DefaultDataFolder());
};

// Binds the reader ahead of the tables on purpose. If initialisation simply followed the order of
// binding, the reader would run against tables that are not ready.
TEST_F(DatabaseBindings, TablesAreReadyBeforeServicesBoundEarlier) {
    engine::di::Container c;
    c.SetFrameLoop(loop);
    c.BindInterfacesAndSelfTo<PreviewReader>().AsSingle();
    BindDatabases(c, *tables);
    // Start runs the Initialize calls, so the reader's fields mean nothing before this point.
    c.Start();
    const auto& reader = c.Resolve<PreviewReader>();
    EXPECT_EQ(reader.colorCount, 25u);
    EXPECT_GT(reader.hungerTick, 0.0f);
    EXPECT_EQ(reader.romanStyle, ENameConfig::Roman);

    // Comparing addresses shows that the container hands out the very objects held by the fixture,
    // and not copies with equal contents.
    EXPECT_EQ(&c.Resolve<ITileDatabase>(), tables->tiles.get());
    EXPECT_EQ(&c.Resolve<IBrushDatabase>(), tables->brushes.get());
    EXPECT_EQ(&c.Resolve<IEffectVariablesDatabase>(), tables->effectVariables.get());
    // the game settings are one table behind three interfaces
    EXPECT_EQ(&c.Resolve<IMapSettings>(), tables->gameSettings.get());
    EXPECT_EQ(&c.Resolve<IBrushSettings>(), tables->gameSettings.get());
    EXPECT_EQ(&c.Resolve<ITutorialSettings>(), tables->gameSettings.get());
    // The shipped width of 128 also meets the checker's rule that a map side is a power of two.
    EXPECT_EQ(c.Resolve<IMapSettings>().MapSetting().width, 128);
}

TEST_F(DatabaseBindings, ASubstituteReplacesATable) {
    auto fake = std::make_shared<FakeTiles>();
    // The substitute is registered before the tables are bound and the container is started; the
    // build setting test keeps to the same order.
    core::ResourceSubstitute::AddSubstitute<ITileDatabase>(fake);
    engine::di::Container c;
    c.SetFrameLoop(loop);
    BindDatabases(c, *tables);
    c.Start();
    EXPECT_EQ(c.Resolve<ITileDatabase>().ShadowTile(), "fake_shadow");
    // Replacing one interface must leave the others on their shipped tables.
    EXPECT_EQ(&c.Resolve<ITileLayersDatabase>(), tables->tileLayers.get());
}

// Uses two containers over the same tables, first without and then with a substitute, so the
// difference in the result comes from the substitute alone. Neither container is given a frame
// loop.
TEST_F(DatabaseBindings, ShippedBuildIsAReleaseForTheEditorAndADebugSubstituteReplacesIt) {
    engine::di::Container shipped;
    BindDatabases(shipped, *tables);
    shipped.Start();
    EXPECT_EQ(shipped.Resolve<core::IBuildSetting>().BuildType(), core::EBuildType::Release);
    EXPECT_EQ(shipped.Resolve<core::IBuildSetting>().StoreType(), core::EStoreType::Editor);

    auto debug = std::make_shared<core::Impls::BuildSetting>(core::EBuildType::Debug, core::EStoreType::GooglePlay);
    core::ResourceSubstitute::AddSubstitute<core::IBuildSetting>(debug);
    engine::di::Container c;
    BindDatabases(c, *tables);
    c.Start();
    // The container must return the registered object itself, so the address is compared and not
    // just the build type.
    EXPECT_EQ(&c.Resolve<core::IBuildSetting>(), debug.get());
}

}  // namespace
}  // namespace terrarch::data
