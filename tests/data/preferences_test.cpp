/*
 * Checks that settings survive a save and a load, and that the effect opacity reaches both the
 * renderer and the camera shake. The settings live in one shared object, which a load overwrites
 * from the stored preferences; saving is what passes a new opacity on to the graphics manager.
 */
#include "data/config/global_value.h"
#include "data/data_test.h"
#include "data/media/graphic_manager.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace ww {
namespace {

struct GlobalValueTest : WorldTest {
    GlobalValue& values = GlobalValue::Get();
};

TEST_F(GlobalValueTest, ALoadRevertsUnsavedEditsAndKeepsSavedOnes) {
    // A stored 2 is read as off rather than on, and the save further down writes it back as 0.
    Preferences::SetInt("IsBgm", 2);
    GlobalValue::InitGlobalValue();
    EXPECT_EQ(std::tuple(values.IsBgm, values.IsSfx, values.GraphicQuality, values.EffectOpacity, values.LocaleCode),
              std::tuple(false, true, 1, 100, "unknown"));

    values.IsVibration = false;
    GlobalValue::SaveGlobalValue();
    values.IsSfx = false;
    GlobalValue::InitGlobalValue();
    EXPECT_FALSE(values.IsVibration);
    EXPECT_TRUE(values.IsSfx);
    EXPECT_EQ(Preferences::GetInt("IsBgm"), 0);
}

TEST_F(GlobalValueTest, StageAndLocaleAreStoredWithoutTheChangeEvent) {
    Tracked listener;
    // The listener fails the test if the event fires at any later step.
    values.OnGlobalValueUpdated.Subscribe(&listener, [] { ADD_FAILURE(); });
    GlobalValue::InitStageValue(7);
    GlobalValue::SaveCurStage();
    // The argument is only a default for when no stage is stored, so the saved 7 wins over 9.
    GlobalValue::InitStageValue(9);
    EXPECT_EQ(values.curStage, 7);

    GlobalValue::UpdateLocaleCode("ko");
    EXPECT_TRUE(values.IsKoreaNumberValue);
    EXPECT_EQ(Preferences::GetString("LocaleCode"), "ko");
}

struct GraphicManagerTest : GlobalValueTest {
    GraphicManagerTest() { Object::Create("Graphics").Add<GraphicManager>(); }

    void SaveOpacity(int percent) {
        values.EffectOpacity = percent;
        GlobalValue::SaveGlobalValue();
    }
    float WidestSwing(float seconds) {
        float widest = 0;
        // Steps of a millisecond keep the peak of a swing from slipping between two samples.
        for (float time = 0; time < seconds; time += 0.001f) {
            world.Advance(0.001f);
            widest = std::max(widest, Length(camera.Position()));
        }
        return widest;
    }

    // Members are built before the constructor body runs, so the camera exists before the graphics
    // manager does.
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(GraphicManagerTest, EffectsFadeWithThePreferenceButNeverVanish) {
    // The percentage is limited to 0 to 100 and mapped to 0.2 to 1: 50 gives 0.2 + 0.8 * 0.5 =
    // 0.6.
    for (const auto& [percent, alpha] : {std::pair(-5, 0.2f), {50, 0.6f}, {150, 1.f}}) {
        SaveOpacity(percent);
        EXPECT_FLOAT_EQ(Renderer::EffectOpacity(), alpha);
    }
}

TEST_F(GraphicManagerTest, ShakesScaleWithOpacityAndDoNotAddUp) {
    SaveOpacity(0);
    GraphicManager::ShakeCamera(camera);
    EXPECT_EQ(WidestSwing(0.3f), 0);

    SaveOpacity(40);
    GraphicManager::ShakeCamera(camera, 1, 1.5f);
    // Strength 1.5 at 40 percent allows a swing of 0.6, and the tolerance accepts about 0.5 to
    // 0.6.
    EXPECT_NEAR(WidestSwing(0.1f), 0.55f, 0.051f);
    // A new shake replaces the running one and starts from rest, so no offset of the first is left
    // over.
    GraphicManager::ShakeCamera(camera);
    EXPECT_EQ(camera.Position(), Vec2{});
    RunSeconds(0.3f);
    EXPECT_EQ(camera.Position(), Vec2{});
}

}  // namespace
}  // namespace ww
