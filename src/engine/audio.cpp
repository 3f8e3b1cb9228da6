/*
 * Plays clips through SDL_mixer: a looping main clip as streamed music, other sounds decoded on
 * channels. AudioSource keeps the clip and volume and counts requests, while Audio::Mixer, reached
 * through the current Engine, holds the loaded sounds, the stream and a record of each channel.
 * Sources drive the mixer only after Audio::Open has succeeded, and opening does not start clips
 * that were asked for earlier.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/owned.h"

namespace gorvik {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
// A shower of landings should patter, not roar.
constexpr int kVoicesPerClip = 3;
constexpr double kRetriggerSeconds = 0.06;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA fills standard error with its search for one. SDL's own error says enough.
void HushAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  // Looked up at run time, so the program needs no link to ALSA and the call is skipped where the
  // symbol is absent.
  const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

}  // namespace

struct Audio::Mixer {
  struct Sound {
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    // Starts one interval in the past, so a clip asked for at time 0 is not refused as a repeat.
    double lastStart = -kRetriggerSeconds;
  };

  // What a channel was last given. The source is only ever compared.
  struct Voice {
    const AudioSource* source = nullptr;
    const Sound* sound = nullptr;
    bool isMain = false;
    double start = 0;
  };

  std::string FileOf(const AudioClip& clip) const { return folder / (clip + ".ogg"); }

  Sound& Load(const AudioClip& clip) {
    // A failed load stays in the map without a chunk, so the file is tried and the warning logged
    // once per clip. Map entries keep their address, which lets voices refer to sounds by pointer.
    const auto [entry, isNew] = sounds.try_emplace(clip);
    if (isNew) {
      entry->second.chunk.reset(Mix_LoadWAV(FileOf(clip).c_str()));
      if (!entry->second.chunk) LogWarning("The sound " + clip + " cannot be read.");
    }
    return entry->second;
  }

  void Start(const Voice& voice, bool loop) {
    // With every channel busy there is none to give, and the new sound is dropped.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || !voice.sound->chunk) return;
    voices.at(channel) = voice;
    Mix_Volume(channel, MixerVolume(voice.source->volume()));
    Mix_PlayChannel(channel, voice.sound->chunk.get(), loop ? -1 : 0);
  }

  void PlayOneShot(const AudioSource& source, const AudioClip& clip, double now) {
    Sound& sound = Load(clip);
    if (now - sound.lastStart < kRetriggerSeconds) return;
    int sounding = 0;
    int oldest = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      const Voice& voice = voices.at(channel);
      if (voice.sound != &sound || voice.isMain || Mix_Playing(channel) == 0) continue;
      if (sounding++ == 0 || voice.start < voices.at(oldest).start) oldest = channel;
    }
    // The oldest voice has rung out the most, and gives way.
    if (sounding >= kVoicesPerClip) Mix_HaltChannel(oldest);
    sound.lastStart = now;
    // A channel halted above is free again, so a fourth request for a clip finds room even when
    // all 24 were busy.
    Start({&source, &sound, false, now}, false);
  }

  // There is one stream. A second loop at the same time is decoded whole, like a one-shot.
  void PlayMain(const AudioSource& source, const AudioClip& clip, bool loop) {
    if (!loop || musicSource != nullptr) return Start({&source, &Load(clip), true}, loop);
    music.reset(Mix_LoadMUS(FileOf(clip).c_str()));
    if (!music) return LogWarning("The music " + clip + " cannot be read.");
    musicSource = &source;
    Mix_VolumeMusic(MixerVolume(source.volume()));
    Mix_PlayMusic(music.get(), -1);
  }

  void StopMain(const AudioSource& source) {
    // Freeing the music also stops it, and a later loop can then take the stream.
    if (musicSource == &source) {
      music.reset();
      musicSource = nullptr;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
      // One-shots of the same source ring out; only its main clip is cut.
      if (voices.at(channel).source == &source && voices.at(channel).isMain) Mix_HaltChannel(channel);
    }
  }

  void ApplyVolume(const AudioSource& source) {
    if (musicSource == &source) Mix_VolumeMusic(MixerVolume(source.volume()));
    for (int channel = 0; channel < kChannels; ++channel) {
      if (voices.at(channel).source == &source) Mix_Volume(channel, MixerVolume(source.volume()));
    }
  }

  std::filesystem::path folder;
  bool open = false;
  std::map<AudioClip, int> timesAsked;
  std::map<AudioClip, Sound> sounds;
  std::array<Voice, kChannels> voices;
  Owned<Mix_Music, Mix_FreeMusic> music;
  const AudioSource* musicSource = nullptr;
};

Audio::Audio(const Assets& assets) : mixer_(std::make_unique<Mixer>()) {
  mixer_->folder = assets.folder() / "audio";
}

Audio::~Audio() {
  if (!mixer_->open) return;
  // Chunks and music have to be freed before the mixer closes, so the Mixer goes first.
  mixer_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Open() {
  if (mixer_->open) return;
  HushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    mixer_->open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    // Undone here because the destructor returns early when the mixer is not open.
    if (!mixer_->open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!mixer_->open) return LogInfo(std::string("Playing without sound: ") + SDL_GetError());
  Mix_AllocateChannels(kChannels);
}

int Audio::TimesAsked(const AudioClip& clip) const {
  const auto found = mixer_->timesAsked.find(clip);
  return found != mixer_->timesAsked.end() ? found->second : 0;
}

int Audio::CountVoices() const {
  return mixer_->open ? Mix_Playing(-1) : 0;
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
  // Comes before the empty check, so an empty clip just stops the current one, and asking for the
  // same clip starts it over.
  Stop();
  if (clip.empty()) return;
  clip_ = clip;
  Audio::Mixer& mixer = *Engine::current().audio().mixer_;
  ++mixer.timesAsked[clip];
  if (mixer.open) mixer.PlayMain(*this, clip, loop);
}

void AudioSource::Stop() {
  if (clip_.empty()) return;
  clip_.clear();
  Audio::Mixer& mixer = *Engine::current().audio().mixer_;
  if (mixer.open) mixer.StopMain(*this);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
  if (clip.empty()) return;
  Audio::Mixer& mixer = *Engine::current().audio().mixer_;
  ++mixer.timesAsked[clip];
  // At volume 0 a one-shot takes no channel, so raising the volume later does not reveal it.
  if (mixer.open && volume_ > 0) mixer.PlayOneShot(*this, clip, Engine::current().time());
}

void AudioSource::SetVolume(float volume) {
  // Keeps the range 0 to 1: 1.5 becomes 1, while -1 and NaN become 0.
  volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
  Audio::Mixer& mixer = *Engine::current().audio().mixer_;
  if (mixer.open) mixer.ApplyVolume(*this);
}

}  // namespace gorvik
