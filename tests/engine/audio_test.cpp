#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/engine.h"

namespace gorvik {
namespace {

class AudioTest : public testing::Test {
 protected:
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  AudioSource& OpenWith(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    engine.audio().Open();
    return engine.persistent().AddChild().Add<AudioSource>();
  }

  Engine engine{GORVIK_SOURCE_ASSETS, 1};
};

TEST_F(AudioTest, WithoutADeviceEverythingPlaysInSilence) {
  AudioSource& source = OpenWith("none such");
  source.Play("music_stage", true);
  source.PlayOneShot("click");
  source.SetVolume(0.5f);
  EXPECT_EQ(source.clip(), "music_stage");
  EXPECT_EQ(engine.audio().TimesAsked("click"), 1);
  EXPECT_EQ(engine.audio().CountVoices(), 0);
}

TEST_F(AudioTest, AShowerOfOneClipTakesFewVoices) {
  AudioSource& source = OpenWith("dummy");
  // A long clip, so that no voice ends by itself during the test.
  for (int i = 0; i < 10; ++i) source.PlayOneShot("music_fever");
  EXPECT_EQ(engine.audio().CountVoices(), 1);
  for (int frame = 0; frame < 100; ++frame) {
    engine.Step();
    source.PlayOneShot("music_fever");
  }
  EXPECT_EQ(engine.audio().CountVoices(), 3);
}

TEST_F(AudioTest, ASecondLoopSoundsBesideTheMusicUntilItsSourceIsSwitchedOff) {
  OpenWith("dummy").Play("music_stage", true);
  AudioSource& second = engine.persistent().AddChild().Add<AudioSource>();
  second.Play("click", true);
  EXPECT_EQ(engine.audio().CountVoices(), 1);
  second.SetActive(false);
  EXPECT_EQ(engine.audio().CountVoices(), 0);
}

}  // namespace
}  // namespace gorvik
