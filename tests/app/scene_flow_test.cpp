/*
 * Checks scene changes made through SceneChanger, and how canvases scale with the screen. The
 * change tests start from a loaded scene, request another and then sample the fader, the scene's
 * name and the music after fixed waits, so those waits decide which phase of the change is seen.
 */
#include "data/media/sound_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_stack.h"
#include "foundation/ui/scene_changer.h"
#include "support/game_test.h"

namespace ww {
namespace {

class SceneFlowTest : public GameTest {
protected:
    bool FaderTakesTaps() {
        // Probes the centre of the screen: the fader blocks only if the object hit there lies
        // within it, and hitting nothing counts as not blocking.
        const Ref<Object> hit = CanvasStack::Get().HitTest(Device::Get().screenSize / 2.f);
        return hit && hit->IsWithin(Find("Fader"));
    }
    AudioSource& Music() { return *SoundManager::Instance()->Self().GetInChildren<AudioSource>(); }
    static const std::string& Scene() { return World::Current().SceneName(); }
};

TEST_F(SceneFlowTest, TheFaderBlocksInputUntilTheNewSceneIsUncoveredAndChangesTheMusic) {
    EnterLobby();
    EXPECT_FALSE(FaderTakesTaps());
    for (const auto& [scene, music] : {std::pair("V2", "BGM/InGameBGM"), std::pair("MainScene", "BGM/LobbyBGM")}) {
        Get<SceneChanger>().StartChangeScene(scene);
        EXPECT_TRUE(FaderTakesTaps());
        Wait(0.4f);
        // Completing this early must not uncover anything: the fader still has to block once the
        // new scene is there.
        Get<SceneChanger>().CompleteChangeScene();  // from the scene that is leaving
        EXPECT_NE(Scene(), scene);
        WaitForScene(scene, 0.2f);
        EXPECT_TRUE(FaderTakesTaps());

        WaitForArrival(scene);
        Wait(0.5f);
        EXPECT_FALSE(FaderTakesTaps());
        EXPECT_FALSE(TryFind("Fader/Cover"));
        EXPECT_EQ(Music().clip, AudioClip::Get(music));
        EXPECT_GT(Music().volume, 0);
    }
}

TEST_F(SceneFlowTest, ASecondChangeReplacesTheTargetEvenUnderTheCover) {
    Start();
    Get<SceneChanger>().StartChangeScene("MainScene");
    Wait(0.2f);
    Get<SceneChanger>().StartChangeScene("Ignore");
    Wait(2);
    // The second request has displaced MainScene, so the cover stays up over Splash until a third
    // request names a scene that arrives.
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_TRUE(FaderTakesTaps());

    Get<SceneChanger>().StartChangeScene("Splash");
    WaitForArrival("Splash");
    Tap("Guest");
}

TEST_F(SceneFlowTest, CanvasesFitTheHeightOnlyOnScreensWiderThanElevenByTwenty) {
    Start();
    // The limit is 11/20 = 0.55: 1080/1920 is 0.5625 and gives 1, 1080/2400 is 0.45 and gives 0,
    // and 1100/2000 is exactly 0.55 and still gives 0.
    for (const auto& [size, match] :
         {std::pair(Vec2(1080, 1920), 1), {{1080, 2400}, 0}, {{1200, 1600}, 1}, {{1100, 2000}, 0}}) {
        Device::Get().screenSize = size;
        Step(3);
        EXPECT_EQ(Find<CanvasScaler>("PopupRoot").Match(), match) << size.y;
        EXPECT_EQ(Find<CanvasScaler>("SplashScreen").Match(), match) << size.y;
    }
}

}  // namespace
}  // namespace ww
