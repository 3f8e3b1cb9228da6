#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"

namespace gorvik {

// Plays one clip at a time. Behaviour fires triggers and sets bools by name; the builder says what they look
// like. A name without a clip does nothing. Switching the node off returns to the default clip.
class Animator : public Component {
 public:
  class Clip {
   public:
    Clip& Loop();
    // The clip that follows. Without one the last pose holds.
    Clip& Then(std::string next);
    Clip& At(float seconds, std::function<void()> event);
    Clip& AtEnd(std::function<void()> event) { return At(duration_, std::move(event)); }

   private:
    friend class Animator;

    struct Event {
      float time;
      std::function<void()> action;
    };

    std::string name_;
    float duration_ = 0;
    std::function<void(float)> pose_;
    bool loops_ = false;
    std::string next_;
    std::vector<Event> events_;
  };

  // `pose` gets the seconds since the clip began. The trigger of the same name plays the clip.
  Clip& AddClip(std::string name, float seconds, std::function<void(float)> pose);
  // The clip that plays whenever the node is switched on.
  Clip& AddDefaultClip(std::string name, float seconds, std::function<void(float)> pose);
  void AddBool(const std::string& name, std::string clipWhenSet, std::string clipWhenCleared);

  // Fired while the node is off, a trigger waits until it is switched on.
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Clears the bools and returns to the default clip.
  void Reset();
  bool IsPlaying(const std::string& name) const { return playing_ != nullptr && playing_->name_ == name; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Switch {
    bool value = false;
    std::string whenSet;
    std::string whenCleared;
  };

  const Clip* FindClip(const std::string& name) const;
  void Play(const Clip* clip);

  std::deque<Clip> clips_;
  std::map<std::string, Switch> bools_;
  const Clip* default_ = nullptr;
  const Clip* pending_ = nullptr;
  const Clip* playing_ = nullptr;
  int frames_ = 0;
  unsigned plays_ = 0;
};

}  // namespace gorvik
