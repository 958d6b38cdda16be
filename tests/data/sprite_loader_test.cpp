/*
 * Loads the sprites listed in a label file and looks them up through SpriteLoader by rank, item,
 * stage or content type. The fixture installs bindings and charts first; Load then starts the
 * asynchronous loading and runs frames so that it can settle before a test asks for a sprite. Some
 * tests replace the label file to control which names exist.
 */
#include "data/data_test.h"
#include "data/media/addressable_manager.h"
#include "data/media/sprite_loader.h"
#include "data/setting/game_setting_installer.h"
#include "data/setting/game_settings.h"

namespace ww {
namespace {

using testing::EndsWith;

struct SpriteLoaderTest : WorldTest {
    SpriteLoaderTest() {
        GameSettingInstaller::InstallBindings(world.ProjectContainer());
        settings->LoadShippedCharts();
    }

    Promise<> Load() {
        const Promise<> loaded = atlases.LoadMainSceneAssets();
        // The promise settles while frames run. It is handed back either resolved or rejected, and
        // the caller checks which.
        RunFrames(2);
        return loaded;
    }

    Inject<GameSettings> settings;
    AddressableManager& atlases = world.ProjectContainer().Make<AddressableManager>();
    SpriteLoader sprites;
};

TEST_F(SpriteLoaderTest, IdentifiersFindTheirDrawings) {
    ASSERT_TRUE(Load().IsResolved());
    // The two flags become digits in the name, so true and false give 10. Stages 3 and 4 lie on
    // either side of a change of portal.
    const std::pair<Sprite, const char*> cases[] = {
        {sprites.GetItemCellBg(ItemRank::Epic1), "/cell_Bg_epic"},
        {sprites.GetItemCellBg(ItemRank::Unique4), "/cell_Bg_uniqueUpgrade"},
        {sprites.GetItemIcon("qv_pass_gold"), "/ic_qv_pass_gold"},
        {sprites.GetStoreIconSprite("ic_store_dia_5"), "/ic_store_dia_5"},
        {sprites.GetEquipmentIconDimming(true, false), "/equipment_dimming_10"},
        {sprites.GetAbilityIconDimming(AbilityType::DoubleEdgedSword), "/icon_doubleEdgedSword_dimming"},
        {sprites.GetStagePortalBg(3), "portal/hollow"},
        {sprites.GetStagePortalBg(4), "portal/marsh"},
        {sprites.GetStagePortalBg(27), "portal/void"},
    };
    for (const auto& [sprite, name] : cases) EXPECT_THAT(sprite.Name(), EndsWith(name));
    // Stage 0 is accepted and has a portal, while 28, one past the highest that works, throws.
    EXPECT_EQ(sprites.GetStagePortalBg(0), atlases.GetSprite("stage_portal_8"));
    EXPECT_THROW(sprites.GetStagePortalBg(28), Error);
    EXPECT_THROW(sprites.GetItemIcon("item_unknown"), Error);
}

TEST_F(SpriteLoaderTest, TheFirstOfANameWinsAndOnlyABackgroundIsRequired) {
    // The single entry stands ahead of the folder and claims ic_item_gold, so the icon shows the
    // portal drawing.
    WriteAsset("settings/SpriteLabels.json", R"({"atlas": [{"name": "ic_item_gold", "sprite": "portal/void"},
                                                           {"folder": "icons/items"}]})");
    Load();
    EXPECT_EQ(sprites.GetItemIcon("item_gold").Name(), "portal/void");
    EXPECT_FALSE(sprites.GetItemCellBg(ItemRank::Rare));
    EXPECT_FALSE(sprites.GetContentIconSprite(ContentType::Gold));
    EXPECT_THROW(sprites.GetContentBgSprite(ContentType::Gold), Error);
}

TEST_F(SpriteLoaderTest, AFailedLoadRejectsAndCanBeRepeated) {
    WriteAsset("settings/SpriteLabels.json", R"({"atlas": [{"name": "a", "sprite": "absent"}]})");
    EXPECT_TRUE(Load().IsRejected());
    EXPECT_FALSE(atlases.IsLoadDone());

    // The failure must not be remembered: with a new file the load succeeds, and a further call is
    // resolved at once, with no frame run for it.
    WriteAsset("settings/SpriteLabels.json", R"({"atlas": []})");
    Load();
    EXPECT_TRUE(atlases.LoadMainSceneAssets().IsResolved());
}

}  // namespace
}  // namespace ww
