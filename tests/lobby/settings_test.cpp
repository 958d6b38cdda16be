#include "data/media/sound_manager.h"
#include "support/game_test.h"

namespace ww {
namespace {

class SettingsTest : public GameTest {
protected:
    void SetUp() override { EnterLobby(); }

    static AudioSource& Source(const std::string& key) {
        return *SoundManager::Instance()->Self().Child(key).Get<AudioSource>();
    }
    void OpenSettings() {
        Tap("BattleTab/Settings");
        WaitForPopup("SettingPopup");
    }
    void CloseSettings() {
        Back();
        Wait(0.5f);
    }
};

// The music has a switch of its own: it must neither silence the effects nor stay silent once the stored choice was
// off.
TEST_F(SettingsTest, TheMusicSwitchMovesTheMusicAlone) {
    Wait(1);
    EXPECT_EQ(Source("BGM").volume, 1);

    OpenSettings();
    Tap("SettingPopup/Music/Toggle");
    EXPECT_EQ(Source("BGM").volume, 0);
    Wait(1);
    Tap("SettingPopup/Vibration/Toggle");
    const auto& clicks = Source("ButtonClick3 (UI)").Voices();
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.back().volume, 1);
    CloseSettings();

    OpenSettings();
    Tap("SettingPopup/Music/Toggle");
    EXPECT_EQ(Source("BGM").volume, 1);
    CloseSettings();
    EXPECT_EQ(Source("BGM").volume, 1);
}

}  // namespace
}  // namespace ww
