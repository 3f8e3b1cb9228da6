/*
 * Steps one clip at a time in whole frames: Update poses the clip, fires the events due on that
 * frame, then loops, moves on to the next clip or stops. Triggers, bools and enabling all end in
 * Play, which restarts the frame count and raises plays_, the counter by which Update notices that
 * an event has switched clips.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/engine.h"

namespace gorvik {
namespace {

int FramesIn(float seconds) {
  // At least one frame, so an event at time 0 fires on the first Update and a clip of no length
  // still ends.
  return std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

}  // namespace

Animator::Clip& Animator::Clip::Loop() {
  loops_ = true;
  return *this;
}

Animator::Clip& Animator::Clip::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Animator::Clip& Animator::Clip::At(float seconds, std::function<void()> event) {
  events_.push_back({seconds, std::move(event)});
  return *this;
}

Animator::Clip& Animator::AddClip(std::string name, float seconds, std::function<void(float)> pose) {
  // A deque keeps its elements in place as it grows at the end, so stored Clip pointers and the
  // returned reference stay valid.
  Clip& clip = clips_.emplace_back();
  clip.name_ = std::move(name);
  clip.duration_ = seconds;
  clip.pose_ = std::move(pose);
  return clip;
}

Animator::Clip& Animator::AddDefaultClip(std::string name, float seconds, std::function<void(float)> pose) {
  Clip& clip = AddClip(std::move(name), seconds, std::move(pose));
  default_ = &clip;
  if (activeInHierarchy()) Play(default_);
  return clip;
}

void Animator::AddBool(const std::string& name, std::string clipWhenSet, std::string clipWhenCleared) {
  bools_[name] = {false, std::move(clipWhenSet), std::move(clipWhenCleared)};
}

void Animator::SetTrigger(const std::string& name) {
  const Clip* clip = FindClip(name);
  if (clip == nullptr) return;
  if (activeInHierarchy()) {
    Play(clip);
  } else {
    // Just the latest trigger is kept while the node is off.
    pending_ = clip;
  }
}

void Animator::SetBool(const std::string& name, bool value) {
  Switch& state = bools_[name];
  if (state.value == value) return;
  state.value = value;
  SetTrigger(value ? state.whenSet : state.whenCleared);
}

bool Animator::GetBool(const std::string& name) const {
  const auto entry = bools_.find(name);
  return entry != bools_.end() && entry->second.value;
}

void Animator::Reset() {
  for (auto& [name, state] : bools_) state.value = false;
  pending_ = nullptr;
  Play(default_);
}

void Animator::OnEnable() {
  Play(default_);
  // Set bools override the default clip, the last by name winning, and a waiting trigger overrides
  // both.
  for (const auto& [name, state] : bools_) {
    if (state.value) SetTrigger(state.whenSet);
  }
  if (pending_ != nullptr) Play(std::exchange(pending_, nullptr));
}

void Animator::OnDisable() {
  Play(nullptr);
}

void Animator::Update() {
  if (playing_ == nullptr) return;
  const Clip& clip = *playing_;
  const bool finished = ++frames_ >= FramesIn(clip.duration_);
  clip.pose_(finished ? clip.duration_ : static_cast<float>(frames_) * kFrameTime);

  // Compared by count and not by clip, since an event may restart the same clip.
  const unsigned play = plays_;
  for (const Clip::Event& event : clip.events_) {
    if (FramesIn(event.time) == frames_) event.action();
    // The event has started another clip or hidden the node.
    if (plays_ != play) return;
  }
  if (!finished) return;
  if (clip.loops_) {
    // The end pose stands in for the start: the next pose shown is that of frame 1.
    frames_ = 0;
  } else {
    Play(FindClip(clip.next_));
  }
}

const Animator::Clip* Animator::FindClip(const std::string& name) const {
  const auto clip = std::ranges::find(clips_, name, &Clip::name_);
  return clip != clips_.end() ? &*clip : nullptr;
}

void Animator::Play(const Clip* clip) {
  playing_ = clip;
  frames_ = 0;
  ++plays_;
  if (clip != nullptr) clip->pose_(0);
}

}  // namespace gorvik
