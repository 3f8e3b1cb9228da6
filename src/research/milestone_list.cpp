/*
 * Runs a list of rewards whose goals, record entries and payments come from a derived class. Draw
 * shows the state of a row, and its button leads to Claim. A claim is written to the record, and
 * the redraw reads it back from there.
 */
#include "research/milestone_list.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/currency.h"
#include "engine/ui.h"
#include "services/firebase_manager.h"

namespace gorvik {

void MilestoneList::Init() {
  SetRowCount(CountRows());
  CheckNotice();
}

void MilestoneList::OpenSetting() {
  Init();
  // The search runs back from the end and stops at row 0 if no goal is reached.
  int last = dataListCount() - 1;
  while (last > 0 && !IsReached(last)) --last;
  ScrollToRow(last);
}

void MilestoneList::ShowDiamonds(SellPriceItem& box, double count) {
  box.sellPrice->SetText(Currency::ToCurrencyString(count));
  box.icon->SetPicture("item_luby");
}

void MilestoneList::PayDiamonds(double count, const Node& from, const std::string& label) {
  Hub().gemEffect->OnEffect(count, from);
  FirebaseManager::EventLog("dia_get", "id", label);
}

void MilestoneList::Draw(SellPriceItem& box, int row) {
  Describe(box, row);
  box.progress->SetActive(!IsReached(row));
  box.progressBar->fillAmount = static_cast<float>(std::min(Progress(row), 1.0));
  box.check->SetActive(IsReached(row));
  box.getBtn->SetActive(CanClaim(row));
  box.getBtn->onClick.SetListener([this, &box, row] { Claim(box, row); });
}

void MilestoneList::Claim(SellPriceItem& box, int row) {
  if (!CanClaim(row)) return;
  // Marked before paying, so that a further call finds CanClaim false. The redraw and the dots
  // below also read this entry.
  Claimed(row) = 1;
  Pay(row, box.getBtn->node());
  Draw(box, row);
  CheckNotice();
}

}  // namespace gorvik
