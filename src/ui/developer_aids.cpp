/*
 * Three development helpers: a memory readout, a touch logger and a coupon writer. The first two
 * work anew in each Update, while the coupon writer depends on Start, whose callback reports
 * whether the database can be used.
 */
#include "ui/developer_aids.h"

#include <nlohmann/json.hpp>

#include "data/quenlog.h"
#include "engine/engine.h"
#include "engine/format.h"
#include "engine/ui.h"
#include "platform/json_text.h"
#include "platform/platform.h"
#include "platform/process_memory.h"
#include "platform/services.h"

namespace gorvik {
namespace {

// Most plates have no name of their own, so this gives that of the nearest node above that has.
std::string NameOf(const Node* node) {
  // Climbs from the node to its ancestors. A node's own name goes before those of its components,
  // and a null node falls through to the fixed text.
  for (; node != nullptr; node = node->parent()) {
    if (node->IsHeld()) return node->Path();
    for (const auto& component : node->components()) {
      if (component->IsHeld()) return component->Path();
    }
  }
  return "an unnamed widget";
}

}  // namespace

void MemoryStatsScript::Update() {
  const ProcessMemory memory = ReadProcessMemory();
  statsText->SetText(
      Format("Total Reserved Memory: {0}\nSystem Used Memory: {1}", memory.reserved, memory.used));
}

void UIRaycastHandler::Update() {
  for (const Touch& touch : Input::current().touches()) {
    // Only the first frame of a touch counts, so a held finger is logged once.
    if (touch.began && touch.overInterface) {
      Quenlog::Log(NameOf(HitTest(Engine::current().canvas(), touch.position).node));
    }
  }
}

void CouponManager::Start() {
  Platform::current().services.app.CheckDependencies(
      Guard([this](bool available) { databaseReady_ = available; }));
}

void CouponManager::GenerateAndSaveCoupon(const std::string& couponCode, float discountPercentage) const {
  // Until the check has answered with true, the call is dropped without a log line.
  if (!databaseReady_) return;
  const nlohmann::json coupon = {{"couponCode", couponCode}, {"discountPercentage", discountPercentage}};
  // The code is part of the path, so "TEST" is written to "coupons/TEST".
  Platform::current().services.database.Write("coupons/" + couponCode, ToJsonText(coupon), [](bool saved) {
    Quenlog::Log(saved ? "The coupon was saved." : "The coupon could not be saved.");
  });
}

}  // namespace gorvik
