#pragma once

#include <memory>
#include <string>

#include "engine/component.h"

namespace gorvik {

class Assets;

// The stem of a file in the assets' audio folder.
using AudioClip = std::string;

// The sound card. Until it is opened, or when there is none, everything plays in silence.
class Audio {
 public:
  explicit Audio(const Assets& assets);
  ~Audio();

  void Open();

  // How often a clip was asked for, whether or not it was heard.
  int TimesAsked(const AudioClip& clip) const;
  // How many clips are sounding now, music aside.
  int CountVoices() const;

 private:
  friend class AudioSource;

  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
};

// Plays one main clip, which may loop, and any number of one-shots over it.
class AudioSource : public Component {
 public:
  void Play(const AudioClip& clip, bool loop);
  void Stop();
  void PlayOneShot(const AudioClip& clip);
  void SetVolume(float volume);

  float volume() const { return volume_; }
  // The main clip; empty when stopped.
  const AudioClip& clip() const { return clip_; }

  void OnDisable() override { Stop(); }

 private:
  float volume_ = 1;
  AudioClip clip_;
};

}  // namespace gorvik
