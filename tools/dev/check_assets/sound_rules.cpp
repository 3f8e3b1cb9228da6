#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "dev/check_assets/asset_check.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

// Leaves room for an effect on top of the music, so that the mix does not clip.
constexpr float kHighestPeak = 0.63f;  // -4 dB
// The seam of a loop may hold a quieter moment, but not a silence.
constexpr double kLargestDropAtSeam = 15.85;  // 12 dB in power
constexpr double kSeamSeconds = 0.5;
constexpr double kWindowSeconds = 0.1;

struct Sound {
  std::vector<std::vector<float>> channels;
  int rate = 0;

  size_t length() const { return channels.front().size(); }
};

std::optional<Sound> Decode(const std::filesystem::path& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) return {};
  const vorbis_info* info = ov_info(&ogg, -1);
  Sound sound{.channels = std::vector<std::vector<float>>(info->channels),
              .rate = static_cast<int>(info->rate)};
  float** pcm = nullptr;
  int section = 0;
  for (long read; (read = ov_read_float(&ogg, &pcm, 4096, &section)) > 0;) {
    for (int channel = 0; channel < info->channels; ++channel)
      sound.channels[channel].insert(sound.channels[channel].end(), pcm[channel], pcm[channel] + read);
  }
  ov_clear(&ogg);
  if (sound.channels.empty() || sound.length() == 0) return {};
  return sound;
}

float Peak(const Sound& sound) {
  float peak = 0;
  for (const auto& channel : sound.channels) {
    for (float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

// Whether the step from the last sample to the first is no larger than the music's own steps.
bool LoopsWithoutAClick(const Sound& sound) {
  std::vector<float> steps;
  float seam = 0;
  for (const auto& channel : sound.channels) {
    for (size_t index = 1; index < channel.size(); ++index)
      steps.push_back(std::abs(channel[index] - channel[index - 1]));
    seam = std::max(seam, std::abs(channel.front() - channel.back()));
  }
  const auto usual = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 95 / 100);
  std::nth_element(steps.begin(), usual, steps.end());
  return seam <= *usual;
}

// The mean power of each window of the sound, in order.
std::vector<double> WindowPowers(const Sound& sound) {
  const auto window = static_cast<size_t>(kWindowSeconds * sound.rate);
  std::vector<double> powers;
  for (size_t first = 0; first + window <= sound.length(); first += window) {
    double sum = 0;
    for (const auto& channel : sound.channels) {
      for (size_t index = first; index < first + window; ++index)
        sum += double{channel[index]} * channel[index];
    }
    powers.push_back(sum / static_cast<double>(window * sound.channels.size()));
  }
  return powers;
}

// Whether the music goes on sounding through the seam, instead of dying away before it starts again.
bool KeepsSoundingAtTheSeam(const Sound& sound) {
  std::vector<double> powers = WindowPowers(sound);
  const auto nearSeam = static_cast<size_t>(kSeamSeconds / kWindowSeconds);
  if (powers.size() < 4 * nearSeam) return false;
  double quietest = powers.front();
  for (size_t index = 0; index < nearSeam; ++index)
    quietest = std::min({quietest, powers[index], powers[powers.size() - 1 - index]});
  const auto middle = powers.begin() + static_cast<std::ptrdiff_t>(powers.size() / 2);
  std::nth_element(powers.begin(), middle, powers.end());
  return quietest * kLargestDropAtSeam >= *middle;
}

void CheckClips(AssetCheck& check) {
  for (int index = 0; index < static_cast<int>(clip::kFiles.size()); ++index) {
    const std::string_view stem = clip::kFiles.at(index);
    if (stem.empty()) continue;
    const std::string file = "audio/" + std::string(stem) + ".ogg";
    if (!std::filesystem::is_regular_file(check.folder / file)) {
      check.Report(file, "is missing");
      continue;
    }
    const std::optional<Sound> sound = Decode(check.folder / file);
    if (!sound) {
      check.Report(file, "is not a sound that can be read");
      continue;
    }
    if (Peak(*sound) > kHighestPeak) check.Report(file, "peaks above -4 dB, too near clipping");
    if (index != clip::kFirstStageMusic && index != clip::kStageMusic && index != clip::kFeverMusic) continue;
    if (!LoopsWithoutAClick(*sound)) check.Report(file, "clicks where it loops");
    if (!KeepsSoundingAtTheSeam(*sound)) check.Report(file, "falls silent where it loops");
  }
}

const AssetRules kRules{CheckClips};

}  // namespace

}  // namespace gorvik
