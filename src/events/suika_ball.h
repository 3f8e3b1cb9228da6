#pragma once

#include <string>

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

class Collider;
class Rigidbody;

// One ball of the ball-merge game.
class SuikaBall : public Component {
 public:
  static constexpr int kMaxLevel = 9;
  static constexpr const char* kTag = "SuikaBall";
  static constexpr const char* kContainerTag = "SuikaCan";

  explicit SuikaBall(int ballLevel) : level(ballLevel) {}

  static std::string PoolKey(int level);
  static std::string PictureKey(int level);
  // Shows a pooled ball of its level's size, without physics.
  static SuikaBall& Take(int level, Node& parent, Vec2 localPosition);

  // Hands it over to physics.
  void Release() const;
  void ReturnToPool() const;
  float Radius() const;
  void OnContact(const Collider& other);

  const int level;
  Rigidbody* rigid = nullptr;
  // Its first landing has been heard.
  bool fallSound = false;
};

// The burst of a merge, which goes back to its pool by itself.
class SuikaEffect : public Component {
 public:
  static constexpr const char* kPoolKey = "SuikaEffect";

  static void Show(Node& parent, Vec2 position);
};

}  // namespace gorvik
