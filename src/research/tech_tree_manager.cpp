/*
 * Runs the lab's page with its selection panel, start button and notice dots. OnPage sets up the
 * tree and the buttons at the first opening, then selects the last research and scrolls.
 * SetNowSelectedOption is the common way to redraw: it fills the panel and, on request, the whole
 * tree. The selection is also written to the record, from which the next opening takes it.
 */
#include "research/tech_tree_manager.h"

#include "data/currency.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/text.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "research/labo_icon.h"
#include "services/firebase_manager.h"
#include "ui/menu_support.h"
#include "ui/time_text.h"

namespace gorvik {
namespace {

constexpr int kTooLittleMetalText = 529008;
constexpr int kLockedText = 529009;
constexpr int kTooLittleChewText = 529010;

}  // namespace

void TechTreeManager::OnPage() {
  PlayClick();
  popup->SetActive(true);
  // Before the set-up, which may lay a completion over the page.
  Hub().SetUIBoolean([this] { ExitPage(); });
  if (!isOn_) SetFirstSetting();
  // Read after the set-up, because Resume may have moved the selection to the running research.
  // The redraw also gives the icons the ids that the scrolling looks for.
  SetNowSelectedOption(Data().research.ReturnToId(Record().otherData.lastSelectItemId), true);
  FirebaseManager::EventLog("reaearch", "id", "연구");
  ScrollToLastResearch();
}

void TechTreeManager::ExitPage() {
  PlayClick();
  popup->SetActive(false);
  Hub().PopBackStack();
}

void TechTreeManager::SetFirstSetting() {
  // The rows must exist before Resume redraws the tree.
  SetTechTree();
  exitBtn->onClick.SetListener([this] { ExitPage(); });
  minuteJumpBtn->onClick.SetListener([this] { JumpByVideo(); });
  nowEndedBtn->onClick.SetListener([this] { FinishWithDiamonds(); });
  compleateBtn->onClick.SetListener([this] { ExitCompleate(); });
  Data().SetPlayerTechBonus();
  Resume();
  // Until this is set, a return of the focus does not resume the countdown.
  isOn_ = true;
}

void TechTreeManager::SetNowSelectedOption(const Research& row, bool redrawTree) {
  // Set first, since the icons of the tree compare their research with nowSelectedID.
  nowSelectedID = Record().otherData.lastSelectItemId = row.id;
  const bool maximum = research::IsMaximum(row);
  nowSelectedIcon->Draw(row);
  nowSelectedTitle->SetText(Tr(row.research_name));
  nowSelectedSubTitle->SetText(Tr(row.research_description));
  nowOption->SetText(research::ValueText(row, false));
  nextOption->SetText(maximum ? Tr(kMaximumText) : research::ValueText(row, true));
  nowSelectedTimer->SetText(HoursMinutesSeconds(maximum ? 0 : RoundHalfToEven(research::Duration(row))));
  DrawStartButton(row);
  if (redrawTree) UpdateTechTrees();
}

void TechTreeManager::DrawStartButton(const Research& row) {
  const bool maximum = research::IsMaximum(row);
  const bool open = research::ReturnUnlockedIcon(row);
  const bool metal = row.price_type == goods::kJunk;
  maxBtn->SetActive(maximum);
  upgradeCount->SetActive(!maximum);
  upgradeCount->SetText(Currency::ToPriceString(row.ReturnPrice()));
  DataManager::LoadSpriteAsync(metal ? "item_metal" : "item_bone", *priceIcon);
  closeBtn->SetActive(!open);
  btnNotice->SetActive(research::CanStart(row));
  upgradeBtn->onClick.SetListener([this, &row] { StartResearch(row); });

  const int shortage = metal ? kTooLittleMetalText : kTooLittleChewText;
  // Covers the start button while the research is locked or too dear. If it is both, the message
  // speaks of the lock. The reason is fixed here, so it changes only when the panel is redrawn.
  unableBtn->SetActive(!maximum && !(open && research::CanPay(row)));
  unableBtn->onClick.SetListener([reason = open ? shortage : kLockedText] { Hub().ErrorPopup(Tr(reason)); });
}

void TechTreeManager::NoticeSetting(bool on) const {
  // ShowCompletion clears both of these before it asks for the dots, or they would stay off.
  const bool countingDown = nowUpgradeCheck && timer > 0;
  Menu().SetTechNotice(BottomMenuManager::TechEntry::Research, on && !countingDown);
}

}  // namespace gorvik
