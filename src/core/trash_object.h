#pragma once

#include "core/scene_classes.h"
#include "data/tables/trash_tables.h"
#include "engine/component.h"

namespace gorvik {

class Collider;

// One pooled piece of trash. It falls, lands and is squashed by the press.
class TrashObject : public Component {
 public:
  static constexpr const char* kTag = "Trash";
  // Items that the bin in use takes, and items that fall straight through it.
  static constexpr int kAcceptedLayer = 6;
  static constexpr int kIgnoredLayer = 8;
  // The scale of the picture for each unit of the width in the table.
  static constexpr float kScalePerWidth = 0.035f;
  static constexpr float cooldownDuration = 0.5f;

  // The item that a collider belongs to, or null if it is no trash.
  static TrashObject* Of(const Collider& collider);

  // Makes a fresh item of it, sized and tinted for the bin in use and as heavy as its kind now is.
  void SetSprite();
  void SetWeight();
  // Makes it glow until it lands, which it cannot do before it is clear of those that spawned with it.
  void StartFever();
  void Hit(float damage);
  bool IsAccepted() const;

  int id = 0;
  double myWeight = 0;
  float maxHP = 0;
  float hp = 0;
  bool isCompress = false;
  // It has landed.
  bool sfxCheck = false;
  bool isCooldown = false;

  Collider* myCol = nullptr;
  Image* mySprite = nullptr;
  Node* feverGlow = nullptr;

 private:
  const Trashs::Trash& Row() const;
  void PressThisObject();
  Sequence PerformAfterCooldown();
  void OnContact(const Collider& other);
};

}  // namespace gorvik
