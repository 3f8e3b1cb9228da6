#pragma once

#include "engine/component.h"

namespace gorvik {

class AudioSource;

// An audio source whose volume follows a preference, the ducking and the battery saver. Clips are given by
// their numbers in ui/clips.h.
class SoundPlayer : public Component {
 public:
  void OnEnable() override { SetDownType(); }

  void SetDownType(bool down);
  // Applies the volume again, after the preference or the battery saver has changed.
  void SetDownType();

  bool IsSwitchedOn() const;
  void SetSwitchedOn(bool on);

  AudioSource& soundEffectSource;

 protected:
  SoundPlayer(AudioSource& source, const char* preference)
      : soundEffectSource(source), preference_(preference) {}

 private:
  float ConvertVolume(float volume) const;

  const char* preference_;
  bool downSound_ = false;
};

class SoundManager : public SoundPlayer {
 public:
  static inline SoundManager* instance = nullptr;

  explicit SoundManager(AudioSource& source);
  ~SoundManager() override;

  void PlaySoundEffect(int id);
};

class BGMManager : public SoundPlayer {
 public:
  static inline BGMManager* instance = nullptr;

  explicit BGMManager(AudioSource& source);
  ~BGMManager() override;

  // Plays the clip in place of the one that was playing.
  void PlaySoundEffect(int id, bool loop);
  void PlayStageBGM() { PlaySoundEffect(ReturnStageBGM(), true); }
  void StopBGM();
  static int ReturnStageBGM();
};

// Plays a clip whenever its node is shown.
class EnableSoundPopup : public Component {
 public:
  explicit EnableSoundPopup(int sfxNum) : sfxNum_(sfxNum) {}

  void OnEnable() override;

 private:
  int sfxNum_;
};

}  // namespace gorvik
