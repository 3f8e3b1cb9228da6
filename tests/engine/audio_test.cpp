/*
 * Drives the engine's audio through SDL drivers chosen by environment variables, so no sound card
 * is needed. The fixture's tests count voices, and the capture test records the mixed output to a
 * file and measures its loudness and peak. SDL reads the variables when audio opens, so they have
 * to be set before Open().
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "dev/temp_folder.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

class AudioTest : public testing::Test {
 protected:
  // The environment belongs to the whole process, so the driver must not carry over into later
  // tests.
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  AudioSource& OpenWith(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    engine.audio().Open();
    return engine.persistent().AddChild().Add<AudioSource>();
  }

  Engine engine{GORVIK_SOURCE_ASSETS, 1};
};

TEST_F(AudioTest, WithoutADeviceEverythingPlaysInSilence) {
  // No driver has this name, so opening the device fails.
  AudioSource& source = OpenWith("none such");
  source.Play("music_stage", true);
  source.PlayOneShot("click");
  source.SetVolume(0.5f);
  EXPECT_EQ(source.clip(), "music_stage");
  // Requests are counted even when no voice starts.
  EXPECT_EQ(engine.audio().TimesAsked("click"), 1);
  EXPECT_EQ(engine.audio().CountVoices(), 0);
}

TEST_F(AudioTest, AShowerOfOneClipTakesFewVoices) {
  AudioSource& source = OpenWith("dummy");
  // A long clip, so that no voice ends by itself during the test.
  for (int i = 0; i < 10; ++i) source.PlayOneShot("music_fever");
  // Ten requests without a step between them share one voice.
  EXPECT_EQ(engine.audio().CountVoices(), 1);
  for (int frame = 0; frame < 100; ++frame) {
    engine.Step();
    source.PlayOneShot("music_fever");
  }
  // One request a frame adds voices, but only up to three for the same clip.
  EXPECT_EQ(engine.audio().CountVoices(), 3);
}

TEST_F(AudioTest, ASecondLoopSoundsBesideTheMusicUntilItsSourceIsSwitchedOff) {
  OpenWith("dummy").Play("music_stage", true);
  AudioSource& second = engine.persistent().AddChild().Add<AudioSource>();
  second.Play("click", true);
  // The count leaves out the music, or it would be 2 here.
  EXPECT_EQ(engine.audio().CountVoices(), 1);
  second.SetActive(false);
  EXPECT_EQ(engine.audio().CountVoices(), 0);
}

constexpr size_t kCaptureRate = 44100;

// What the sound card was given while `play` ran in real time, as 16-bit stereo samples.
template <typename Play>
std::vector<int16_t> Capture(Play play) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path / "capture.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  // SDL's disk driver writes the output to this file instead of playing it.
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    // The inner scope destroys the engine, and with it the audio, before the file is read.
    Engine engine{GORVIK_SOURCE_ASSETS, 1};
    engine.audio().Open();
    play(engine);
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  std::vector<int16_t> samples(std::filesystem::file_size(file) / sizeof(int16_t));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
  return samples;
}

// Integer division spreads the shots evenly: at 100 a second, frames 0, 1 and 2 play 1, 2 and 2
// clips, and 60 frames play exactly 100. At 0 the loop never runs, so effects may stay null. The
// sleep is needed because the audio device runs in real time.
void RealFrames(Engine& engine, int frames, int clipsPerSecond = 0, AudioSource* effects = nullptr) {
  for (int frame = 0; frame < frames; ++frame) {
    engine.Step();
    for (int shot = frame * clipsPerSecond / 60; shot < (frame + 1) * clipsPerSecond / 60; ++shot)
      effects->PlayOneShot("trash_landing");
    std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / 60));
  }
}

// Gives the mean power in decibels. Seconds become sample indexes with two channels per moment,
// and the range has to begin inside the samples.
double Loudness(const std::vector<int16_t>& samples, double fromSecond, double toSecond) {
  const auto first = static_cast<size_t>(fromSecond * kCaptureRate) * 2;
  const size_t end = std::min(samples.size(), static_cast<size_t>(toSecond * kCaptureRate) * 2);
  double sum = 0;
  for (size_t index = first; index < end; ++index)
    sum += static_cast<double>(samples[index]) * samples[index];
  return 10 * std::log10(sum / static_cast<double>(end - first));
}

// The mixer limits the voices of one clip, so a hundred landings in a second sound like a dozen or so, not
// like a roar. Over the music, with the press hit on top, nothing clips.
TEST(AudioCapture, AHundredLandingsASecondNeitherRoarNorClip) {
  // The first second holds one landing, the next a hundred. The last adds the music and, halfway,
  // the press hit: 180 frames in all.
  const std::vector<int16_t> samples = Capture([](Engine& engine) {
    AudioSource& music = engine.persistent().AddChild().Add<AudioSource>();
    AudioSource& effects = engine.persistent().AddChild().Add<AudioSource>();
    RealFrames(engine, 6);
    effects.PlayOneShot("trash_landing");
    RealFrames(engine, 54);
    RealFrames(engine, 60, 100, &effects);
    music.Play("music_stage", true);
    RealFrames(engine, 30, 100, &effects);
    effects.PlayOneShot("press_hit");
    RealFrames(engine, 30, 100, &effects);
  });
  ASSERT_GT(samples.size(), 3 * kCaptureRate * 2);
  const double oneLanding = Loudness(samples, 0, 1);
  // The limit is about 13 dB, or twenty times the power of one landing. A hundred unlimited
  // landings would come to about 20 dB.
  EXPECT_LT(Loudness(samples, 1.05, 2) - oneLanding, 10 * std::log10(20));
  int peak = 0;
  for (int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
  // 32767 is the largest 16-bit sample, so a peak below it shows that nothing was cut off.
  EXPECT_LT(peak, 32767);
}

}  // namespace
}  // namespace gorvik
