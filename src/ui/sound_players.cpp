/*
 * Works out an audio source's volume from its preference, the ducking flag and the battery saver,
 * and starts clips by their number. Nothing here watches the preference or the saver, so
 * SetDownType() has to run again after either changes; switching, ducking, enabling and starting
 * music all do so.
 */
#include "ui/sound_players.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/audio.h"
#include "platform/platform.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr int kSecondThemeId = 3002;

AudioClip ClipAt(int id) {
  return AudioClip(clip::kFiles.at(id));
}

}  // namespace

void SoundPlayer::SetDownType(bool down) {
  downSound_ = down;
  SetDownType();
}

void SoundPlayer::SetDownType() {
  soundEffectSource.SetVolume(ConvertVolume(downSound_ ? 0.5f : 1));
}

float SoundPlayer::ConvertVolume(float volume) const {
  return IsSwitchedOn() && !Hub().onBatterySaveMode ? volume : 0;
}

bool SoundPlayer::IsSwitchedOn() const {
  // An unset preference counts as on, and a stored value other than 1 as off.
  return Platform::current().preferences.GetInt(preference_, 1) == 1;
}

void SoundPlayer::SetSwitchedOn(bool on) {
  Platform::current().preferences.SetInt(preference_, on ? 1 : 0);
  SetDownType();
}

SoundManager::SoundManager(AudioSource& source) : SoundPlayer(source, "Sound_SFX") {
  instance = this;
}

SoundManager::~SoundManager() {
  // A later player may have taken over the instance, and destroying this one must not unregister
  // it.
  if (instance == this) instance = nullptr;
}

void SoundManager::PlaySoundEffect(int id) {
  soundEffectSource.PlayOneShot(ClipAt(id));
}

BGMManager::BGMManager(AudioSource& source) : SoundPlayer(source, "Sound_BGM") {
  instance = this;
}

BGMManager::~BGMManager() {
  if (instance == this) instance = nullptr;
}

void BGMManager::PlaySoundEffect(int id, bool loop) {
  SetDownType();
  soundEffectSource.Play(ClipAt(id), loop);
}

void BGMManager::StopBGM() {
  soundEffectSource.Stop();
}

int BGMManager::ReturnStageBGM() {
  // Theme 3001 gets the first stage's music, 3002 and up the other.
  return Record().nowUsedTheme < kSecondThemeId ? clip::kFirstStageMusic : clip::kStageMusic;
}

void EnableSoundPopup::OnEnable() {
  if (SoundManager::instance) SoundManager::instance->PlaySoundEffect(sfxNum_);
}

}  // namespace gorvik
