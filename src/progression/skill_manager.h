#pragma once

#include "core/scene_classes.h"
#include "engine/component.h"

namespace gorvik {

// What the animation of the press calls at the moment of the blow.
class TrashPress : public Component {
 public:
  void SetDamage() const;
  void SetCritical();

  // The damage of the last blow.
  double cnt = 0;

 private:
  SequenceHandle bannerTimer_;
};

// The press and its gauge. A blow squashes all the trash that is alive, and may be critical.
class SkillManager : public Component {
 public:
  // From the tap to the blow, and from the blow until the press is gone; a super-critical stays twice as
  // long.
  static constexpr float kWindUpSeconds = 0.2f;
  static constexpr float kRecoverySeconds = 1;

  void OnStart();
  // Does nothing unless the gauge is full and the bin holds trash.
  void UseSkill();
  // The penalty for an item that missed the bin.
  void ChargeGaugeDamage();
  void ResetSkill();
  void FullCharge();
  void SetMode() { onMode = !onMode; }
  void CriticalClose() { critical->SetActive(false); }

  // The size of the full gauge, and what it gains in a tenth of a second.
  double ChargeGauge() const;
  double ChargePower() const;

  double pressCharge = 0;
  // The gauge stands still while `nowUsed`; auto press waits while `nowAttack`.
  bool nowUsed = false;
  bool nowAttack = false;
  // Lost trash costs charge.
  bool onMode = true;

  // Winds up when it is switched on. Its triggers "show", "Power" and "SuperPower" are the three blows.
  Animator* pressBodys = nullptr;
  Image* foot = nullptr;
  Node* unenableFoot = nullptr;
  // The button's: "show" is set while it is ready.
  Animator* myAnim = nullptr;
  Text* countDown = nullptr;
  Image* fillGauge = nullptr;
  Node* critical = nullptr;
  Text* criticalText = nullptr;

 private:
  enum class Blow { Normal, Critical, SuperCritical };

  Sequence Charge();
  Sequence Press();
  static bool CriticalCheck();
  static bool SuperCriticalCheck();
  void Strike(Blow blow, float damage);
  void DrawGauge();
  void ShowReady(bool ready);
  bool IsFull() const { return pressCharge >= ChargeGauge(); }

  SequenceHandle press_;
};

}  // namespace gorvik
