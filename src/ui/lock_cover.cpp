/*
 * Switches a lock cover on or off and writes its condition, hiding the text when the condition is
 * empty.
 */
#include "ui/lock_cover.h"

#include "data/text.h"
#include "engine/ui.h"

namespace gorvik {
namespace {

constexpr int kWorldText = 1040037;

}  // namespace

void LockCover::Show(bool locked, const std::string& what) const {
  root->SetActive(locked);
  condition->SetText(what);
  condition->SetActive(!what.empty());
}

std::string WorldNeeded(int worlds) {
  return Tr(kWorldText, worlds);
}

}  // namespace gorvik
