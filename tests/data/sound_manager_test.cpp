/*
 * Plays effects, interface sounds and music through one SoundManager and reads the outcome from
 * the audio sources beneath it. An effect plays on a child named after the last part of its path,
 * its interface version on a separate child marked (UI), and music on the child BGM. The tests
 * compare the volumes of voices and let frames or seconds pass to end a burst, reach a delay or
 * finish a fade.
 */
#include "data/config/global_value.h"
#include "data/data_test.h"
#include "data/media/sound_manager.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kEffect = "InGame/Bomb";

struct SoundManagerTest : WorldTest {
    SoundManagerTest() { GlobalValue::InitGlobalValue(); }

    // Dereferences the child without a check, so its source must already exist.
    AudioSource& Source(const std::string& key) const { return *sound.Self().Child(key).Get<AudioSource>(); }
    std::vector<float> Levels(const std::string& key = "Bomb") const {
        std::vector<float> levels;
        for (const Voice& voice : Source(key).Voices()) levels.push_back(voice.volume);
        return levels;
    }

    SoundManager& sound = Object::Create("Sound").Add<SoundManager>();
};

TEST_F(SoundManagerTest, ABurstOfOneEffectIsHalvedEachTime) {
    for (int i = 0; i < 3; ++i) sound.Play(kEffect, SoundType::Effect2D, 0.8f);
    sound.Play("Sounds/InGame/Bomb", SoundType::UI);
    // These frames end the burst, so the next play is back at 0.8. The interface play, whose path
    // carries the Sounds/ prefix, stays outside the halving.
    RunFrames(3);
    sound.Play(kEffect, SoundType::Effect2D, 0.8f);
    EXPECT_THAT(Levels(), ElementsAre(0.8f, 0.4f, 0.2f, 0.8f));
    EXPECT_THAT(Levels("Bomb (UI)"), ElementsAre(1));
}

TEST_F(SoundManagerTest, MutingAndPausingSpareTheInterface) {
    sound.Play(kEffect, SoundType::Effect3D);
    sound.Play(kEffect, SoundType::UI);
    sound.PauseAll();
    // Pauses are not counted: after two of them a single Resume is enough.
    sound.PauseAll();
    EXPECT_FALSE(Source("Bomb").IsPlaying());
    EXPECT_TRUE(Source("Bomb (UI)").IsPlaying());
    sound.Resume();
    EXPECT_TRUE(Source("Bomb").IsPlaying());

    sound.SetMuteSfx(true);
    sound.Play(kEffect, SoundType::Effect3D);
    sound.Play(kEffect, SoundType::UI);
    // Muting also removes the voice that was already playing.
    EXPECT_THAT(Levels(), IsEmpty());
    EXPECT_THAT(Levels("Bomb (UI)"), testing::SizeIs(1));
}

TEST_F(SoundManagerTest, ADelayedPlaySoundsWhereItWasAskedFor) {
    sound.PlayBasedLocation(kEffect, SoundType::Effect3D, {3, 4}, 1, 1, 0.1f);
    sound.PlayBasedLocation(kEffect, SoundType::Effect3D, {9, 9});
    // The delayed play was asked for first and already counts towards the burst, so this immediate
    // one is halved, while the delayed one arrives later at 1.
    EXPECT_THAT(Levels(), ElementsAre(0.5f));
    RunSeconds(0.14f);
    EXPECT_THAT(Levels(), ElementsAre(0.5f, 1));
    // Both plays share a source, which moves to the delayed play's place when that one starts.
    EXPECT_EQ(Source("Bomb").Position(), Vec2(3, 4));
}

TEST_F(SoundManagerTest, ClearingDestroysTheSourcesAndWhatWaitedOnThem) {
    sound.Play(kEffect, SoundType::Effect2D, 1, 1, 0.1f);
    sound.ChangeVolume(kEffect, 0.3f);
    sound.ClearOnlySFX();
    EXPECT_EQ(sound.Self().ChildCount(), 1);

    sound.Play(kEffect, SoundType::Effect2D);
    RunSeconds(0.2f);
    sound.Play(kEffect, SoundType::Effect2D);
    // The cancelled play would be a third voice, as 0.2 seconds outlast its delay of 0.1. The
    // first 1 shows that the burst count was cleared too.
    EXPECT_THAT(Levels(), ElementsAre(1, 1));
    EXPECT_EQ(Source("Bomb").volume, 1);
}

TEST_F(SoundManagerTest, APathWithoutASoundDoesNothing) {
    sound.Play("InGame/Absent", SoundType::Effect2D);
    sound.PlayBasedLocation("InGame/Absent", SoundType::Effect3D, {});
    sound.ChangeVolume("InGame/Absent", 0);
    sound.Stop("InGame/Absent", SoundType::Effect2D);
    // One child is there without any play; an unknown path adds no source.
    EXPECT_EQ(sound.Self().ChildCount(), 1);
}

TEST_F(SoundManagerTest, MusicIsNotRestartedAndFadesWhileTheGameIsPaused) {
    sound.Play("BGM/LobbyBGM", SoundType::Bgm);
    const uint64_t voice = Source("BGM").Voices().at(0).id;
    sound.Play("BGM/LobbyBGM", SoundType::Bgm);
    EXPECT_EQ(Source("BGM").Voices().at(0).id, voice);

    // With the time scale at 0 the fade must still advance, so it cannot depend on scaled time.
    Time::SetScale(0);
    sound.ChangeBGMVolume(0.5f, 0.2f, true);
    RunSeconds(0.08f);
    // Both 1 and 0.5 lie above 0.2, so the fade dips on its way. In the middle of it BGMVolume
    // still holds the old value.
    EXPECT_LT(Source("BGM").volume, 0.2f);
    EXPECT_EQ(sound.BGMVolume, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(Source("BGM").volume, 0.5f);
    EXPECT_EQ(sound.BGMVolume, 0.5f);
}

TEST_F(SoundManagerTest, OnlyTheMasterSwitchSilencesMusicAndEffectsTogether) {
    // This saved setting silences music alone: the effect below still plays at 1.
    GlobalValue::Get().IsBgm = false;
    GlobalValue::SaveGlobalValue();
    sound.Play("BGM/LobbyBGM", SoundType::Bgm);
    sound.ChangeBGMVolume(1, 0);
    sound.Play(kEffect, SoundType::Effect2D);
    RunFrames(3);
    EXPECT_EQ(Source("BGM").volume, 0);

    sound.BGMVolume = 1;
    sound.ToggleBGM(true);
    EXPECT_EQ(Source("BGM").volume, 1);

    sound.ToggleBGM(false);
    sound.Play(kEffect, SoundType::Effect2D);
    EXPECT_EQ(Source("BGM").volume, 0);
    // After ToggleBGM(false) an effect still adds a voice, at volume 0, where SetMuteSfx adds
    // none. The older voice keeps its 1.
    EXPECT_THAT(Levels(), ElementsAre(1, 0));
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItself) {
    // A Ref turns false once its object is destroyed, so this shows that the whole object goes,
    // not just the component.
    const Ref<Object> second = &Object::Create("Second");
    second->Add<SoundManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance(), &sound);
}

}  // namespace
}  // namespace ww
