#include "data/config/remote_config.h"
#include "data/media/sound_manager.h"
#include "engine/device/device.h"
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

// The shipped game leaves its terms and privacy addresses empty, and a browser may refuse one that is set: the player
// is told either way, rather than left tapping a button that does nothing.
TEST_F(SettingsTest, ALinkThatCannotOpenSaysSo) {
    const std::string community = "https://example.org/community";
    RemoteConfig::Get().DiscordURL = community;
    bool browserOpens = true;
    const Tracked browser;
    Device::Get().pageOpeners.Subscribe(&browser, [&](const std::string&) { return browserOpens; });
    OpenSettings();
    for (const auto& [button, opens, told] : {std::tuple("SettingPopup/Community", true, false),
                                              {"SettingPopup/Community", false, true},
                                              {"SettingPopup/Terms", true, true},
                                              {"SettingPopup/Privacy", true, true}}) {
        SCOPED_TRACE(fmt::format("{}, the browser {}", button, opens ? "opens" : "refuses"));
        browserOpens = opens;
        Tap(button);
        if (told) {
            EXPECT_THAT(TakeMessages(), testing::ElementsAre("system_CantOpenPage"));
            EXPECT_EQ(Read("SystemPopup"), "This page cannot be opened.");
        } else {
            EXPECT_THAT(TakeMessages(), testing::IsEmpty());
        }
    }
    EXPECT_EQ(Device::Get().OpenedPages(), std::vector{community});
}

}  // namespace
}  // namespace ww
