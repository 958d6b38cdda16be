/*
 * Checks clips, the voices of an audio source and the sound that comes out of them. The first
 * tests look at the source's voice list while the world's time is advanced, with no output
 * involved. The later ones render into memory: each frame the output is given the listener's
 * place, a frame's worth of samples is recorded, and the level of each channel is compared with
 * thresholds or with another level.
 */
#include <set>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_file.h"
#include "engine/device/device.h"
#include "support/world_test.h"

namespace ww {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public WorldTest {
protected:
    // Members are built after the WorldTest base, so its world already exists when the object is
    // created and the clips are looked up.
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
    const AudioClip effect = AudioClip::Get("InGame/Magnet");
    const AudioClip music = AudioClip::Get("BGM/BossBGM");
};

TEST_F(AudioTest, ClipsAreCheckedWhenLoaded) {
    EXPECT_EQ(effect.Name(), "Magnet");
    EXPECT_FALSE(AudioClip::Find("InGame/Nothing"));
    EXPECT_THROW(AudioClip().Length(), Error);

    // A missing clip gives an empty result, but one that exists and cannot be decoded throws,
    // naming the file.
    WriteAsset("sounds/UI/Broken.ogg", "not a sound");
    EXPECT_THAT([] { AudioClip::Find("UI/Broken"); }, ThrowsMessage<Error>(HasSubstr("Broken.ogg")));

    // The misspelt clip stands on the third line of the text, which is the line the error has to
    // name.
    WriteAsset("clips.xml", "<clips>\n<item value='InGame/Magnet'/>\n<item value='InGame/Magnit'/>\n</clips>");
    EXPECT_THAT([] { ReadAsset<std::vector<AudioClip>>("clips.xml"); },
                ThrowsMessage<Error>(testing::AllOf(HasSubstr("clips.xml:3"), HasSubstr("InGame/Magnit"))));
}

TEST_F(AudioTest, ShippedSoundsDecodeUnclippedUnderNamesOfTheirOwn) {
    std::set<std::string> names;
    for (const AudioClip clip : AudioClip::All()) {
        SCOPED_TRACE(clip.Path());
        // Name() leaves out the folder, so two clips with the same file name in different folders
        // would collide here.
        EXPECT_TRUE(names.insert(clip.Name()).second);
        const Waveform wave = DecodeOgg(clip.File());
        const auto [lowest, highest] = std::ranges::minmax(wave.samples);
        // The peak is the larger of the two extremes without their signs. The lower bound catches
        // a clip that is nearly silent, the upper one a clip too close to clipping.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(30000)));
        if (!clip.Path().starts_with("BGM/")) {
            EXPECT_EQ(wave.channels, 1) << "only mono can be positioned";
        }
    }
}

TEST_F(AudioTest, OneShotsOverlapAndEndByRealTimeAndPitch) {
    Time::SetScale(0);
    source.pitch = 2;
    // At pitch 2 a shot lasts Length() / 2, so this is half a shot. The first shot spans 0 to 2
    // halves and the second 1 to 3. At 1.9 both sound, at 2.1 just the second, and at 3.1 neither,
    // although the time scale is 0.
    const float half = effect.Length() / 4;
    source.PlayOneShot(effect);
    world.Advance(half);
    source.PlayOneShot(effect);
    world.Advance(half * 0.9f);
    EXPECT_EQ(source.Voices().size(), 2u);
    world.Advance(half * 0.2f);
    EXPECT_EQ(source.Voices().size(), 1u);
    world.Advance(half);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopWaitsOutItsDelayWrapsAndIsReplacedByTheNextPlay) {
    source.clip = music;
    source.loop = true;
    source.Play(2);
    EXPECT_TRUE(source.IsPlaying());
    world.Advance(2 + music.Length() + 5);
    // After the delay of 2 and one full pass, the loop is 5 seconds into its second pass.
    EXPECT_NEAR(source.Voices().at(0).time, 5, 1e-3);

    source.PlayOneShot(effect);
    // Play replaces the voice of the earlier Play and leaves the one-shot alone. The new voice
    // comes after it in the list and starts at 0, without the old delay.
    source.Play();
    ASSERT_EQ(source.Voices().size(), 2u);
    EXPECT_EQ(source.Voices()[0].clip, effect);
    EXPECT_EQ(source.Voices()[1].time, 0);
}

TEST_F(AudioTest, PausingHoldsVoicesAndDeactivationEndsThem) {
    source.PlayOneShot(effect);
    source.Pause();
    world.Advance(10);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());

    source.Self().SetActive(false);
    // A shot asked for while the object is inactive is dropped, not kept until it is active again.
    source.PlayOneShot(effect);
    source.Self().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

class AudioOutputTest : public AudioTest {
protected:
    /// The level of the left and the right channel over the next frames, once a change has had one to settle.
    Vec2 Listen(Vec2 listener = {}) {
        // Eleven frames are rendered and the first is left out of the sum. The result is the root
        // mean square of each channel: the squares are added up and divided by the number of
        // samples in the ten counted frames.
        constexpr int kFrames = 10;
        Vec2 energy{0, 0};
        for (int frame = 0; frame <= kFrames; ++frame) {
            // The output learns of changes to sources and listener here, so this must come before
            // the recording of the same frame.
            output.Present(listener);
            for (const Vec2 sample : output.Record(Time::kPhysicsStep))
                if (frame > 0) energy += sample * sample;
            RunFrames();
        }
        return glm::sqrt(energy / (kFrames * Time::kPhysicsStep * AudioOutput::kMemoryRate));
    }

    Vec2 ListenToShot(float volume, Vec2 listener = {}) {
        // Without this, a shot still sounding from an earlier call would add to the measured
        // level.
        source.Stop();
        source.PlayOneShot(effect, volume);
        return Listen(listener);
    }

    // The gap between the two limits is deliberate room: a level inside it passes neither check.
    static constexpr float kSilent = 1e-4f, kAudible = 5e-3f;
    AudioOutput output{AudioOutput::Target::Memory};
};

TEST_F(AudioOutputTest, FollowsDelayPauseBackgroundAndDestruction) {
    source.clip = music;
    source.Play(0.25f);
    // The eleven frames of one Listen end before the delay of 0.25 is over; the next call reaches
    // past it.
    EXPECT_LT(Listen().x, kSilent);
    EXPECT_GT(Listen().x, kAudible);
    source.Pause();
    EXPECT_LT(Listen().x, kSilent);
    source.UnPause();
    EXPECT_GT(Listen().x, kAudible);
    Device::Get().SetPaused(true);
    EXPECT_LT(Listen().x, kSilent);
    Device::Get().SetPaused(false);
    EXPECT_GT(Listen().x, kAudible);
    source.Self().Destroy();
    EXPECT_LT(Listen().x, kSilent);
}

TEST_F(AudioOutputTest, VolumeAndPlaceSetTheLevels) {
    // The listener is 100 units away, yet both channels are equal and audible, so distance does
    // not count at the default blend.
    const Vec2 flat = ListenToShot(1, {100, 0});
    EXPECT_GT(flat.x, kAudible);
    EXPECT_NEAR(flat.x / flat.y, 1, 0.01);
    EXPECT_NEAR(ListenToShot(2).x / flat.x, 2, 0.05);

    source.spatialBlend = 0.5f;
    // At this distance the positioned half of the blend has faded out and the flat half remains,
    // which gives 0.5.
    EXPECT_NEAR(ListenToShot(1, {0, 100}).x / flat.x, 0.5, 0.02);
    // With the listener at -8 the source lies to the right, so the right channel, y, has to be
    // louder.
    const Vec2 onTheRight = ListenToShot(1, {-8, 0});
    EXPECT_GT(onTheRight.y, onTheRight.x * 1.2f);
}

TEST_F(AudioOutputTest, MusicStartedInAFloodOfEffectsIsHeardOnceThereIsRoom) {
    // Shots at volume 0 take up voices without being heard, so whatever is measured at the end is
    // the music.
    for (int i = 0; i < 300; ++i) source.PlayOneShot(effect, 0);
    source.clip = music;
    source.Play();
    Listen();
    world.Advance(effect.Length());
    EXPECT_GT(Listen().x, kAudible);
}

}  // namespace
}  // namespace ww
