/*
 * Scripts the steps in which the player unlocks a trash, draws and equips a foot, raises two
 * skills and meets the guardian. The steps share one pattern: OpenTab brings up a page, the light
 * goes to a row, and after the tap the script itself changes the record, redraws and counts the
 * mission. Nothing is charged along the way; `freeRows_` holds the rows whose prices read as free,
 * and TapFreeRow and RaiseSkill take them off again. Tutorial_08 differs in that it just talks
 * while the light moves.
 */
#include <algorithm>

#include "core/object_drop_controller.h"
#include "data/data_manager.h"
#include "data/shared_texts.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "progression/mission_manager.h"
#include "services/firebase_manager.h"
#include "shop/gatcha_manager.h"
#include "tutorial/mask_highlight.h"
#include "tutorial/tutorial_manager.h"
#include "ui/bottom_menu_button.h"
#include "ui/clips.h"
#include "ui/contents_bar.h"
#include "ui/info_manager.h"
#include "ui/menu_support.h"

// The tutorial's steps five to eight: new trash, a new press foot, the skills and the guardian.
namespace gorvik {
namespace {

constexpr int kOnlyPaperText = 830038;
constexpr int kUnlockTrashText = 830039;
constexpr int kFallsTooText = 830040;
constexpr int kUpgradeTrashText = 830041;

constexpr int kSockIsTiredText = 830042;
constexpr int kFreeDrawText = 830043;
constexpr int kEquipSlipperText = 830044;
constexpr int kStompsHarderText = 830045;
constexpr int kKeepSparesText = 830046;

constexpr int kTechniqueText = 830047;
constexpr int kOpenSkillsText = 830048;
constexpr int kTwoSkillsText = 830049;
constexpr int kFreeLevelsText = 830050;

constexpr int kMeetColleagueText = 830051;
constexpr int kGuardianText = 830052;
constexpr int kSwapGuardianText = 830053;
constexpr int kDrawGuardiansText = 830054;

constexpr int kFirstDrawnFoot = 5002;
// Rows of the skill table, whose first is not on the page.
constexpr int kCriticalChance = 1;
constexpr int kCriticalPower = 2;

}  // namespace

// The caller's last line stays up until this hides it. The tab is unlocked before it is lit, and
// `from` must name the spotlight the caller left on, since the light cross-fades from there.
Sequence TutorialManager::OpenTab(int page, int from) {
  Node& tab = Menu().bottomMenuButtons[page]->myBtn->node();
  HideBox();
  ActiveBottomBotton(page);
  HighlightChanger(from, spot::kControl, &tab);
  co_await TapOn(tab);
  // The page slides up at once, where the spotlight would still be fading.
  HideHighlights();
  Menu().info->SetStatus();
  Menu().OpenBottomPage(page);
  PlayClick();
}

// `lit` may be larger than `button`: step five lights the whole row but waits for its unlock
// button. The offer ends with the tap, while the spotlight is left for the caller to close.
Sequence TutorialManager::TapFreeRow(ContentsBar& row, Node& lit, Node& button) {
  OfferFree({&row});
  CallHighLight(lit);
  co_await TapOn(button);
  OfferFree({});
}

// Each kind of row has only some of these.
void TutorialManager::DrawFreeRows() const {
  // An empty list makes this do nothing. Texts and covers changed here are not put back, so the
  // steps call RefreshList or UpdateBar once the offer is over.
  for (const ContentsBar* row : freeRows_) {
    for (Text* price : {row->buyPrice_Activity, row->buyPrice_Locked}) {
      if (price != nullptr) price->SetText(Tr(kFreeText));
    }
    for (Node* cover : {row->unActivePanel, row->unActiveBuy}) {
      if (cover != nullptr) cover->SetActive(false);
    }
  }
}

Sequence TutorialManager::Tutorial_05() {
  GameManager& hub = Hub();
  co_await Say(kChun, kOnlyPaperText);
  co_await SayHeld(kDuk, kUnlockTrashText);
  enableBtnCloser = true;
  co_await OpenTab(BottomMenuManager::kTrashPage, spot::kFillLine);
  co_await Wait(0.5);

  enableBtnCloser = false;
  ContentsBar& row = *Menu().ReturnRow(BottomMenuManager::kTrashPage, 1);
  co_await TapFreeRow(row, row.node(), row.unlockBtn->node());
  CloseHighlight();
  // The second trash of the first theme; at(1) throws if the theme has fewer than two. The record
  // takes what ReturnThisIndex gives for this id, while the drop table and the event log take the
  // id itself.
  const int trashId = Data().theme.listthemeRow.front().using_trash.at(1);
  AddOnce(Record().unlocked_Trash, Data().trash.ReturnThisIndex(trashId));
  hub.objectDrop->AddDropTable(trashId);
  hub.PopSound(clip::kUpgrade);
  FirebaseManager::EventLog("trash", "id", trashId);
  row.Flash();
  Menu().RefreshList(BottomMenuManager::kTrashPage);
  // The mission is complete from here, although two more lines follow. That is why the step ends
  // with SetQuestFinger alone: CompleteStep would count the action a second time.
  hub.missionManager->AddTutorialCount(1);
  co_await Wait(0.5);

  CallHighLight(row.upgradeBtn->node());
  co_await Say(kDuk, kFallsTooText, kRaised);
  co_await Say(kDuk, kUpgradeTrashText, kRaised);
  CloseHighlight();
  HideBox();
  SetQuestFinger();
}

Sequence TutorialManager::Tutorial_06() {
  ActiveExposureUI(exposure::kGacha);
  co_await Say(kChun, kSockIsTiredText);
  co_await SayHeld(kDuk, kFreeDrawText);
  HideBox();
  co_await DrawFreeFeet();
  enableBtnCloser = true;
  HighlightChanger(spot::kControl, spot::kDim);
  // The first tap may still be meant for the prizes.
  co_await SayHeld(kDuk, kEquipSlipperText);
  co_await TapAnywhere();
  // The feet are reached through the guardian tab: OpenTab opens its page, and ShowEquipmentPage
  // then turns to the feet.
  co_await OpenTab(BottomMenuManager::kGuardianPage, spot::kDim);
  Menu().ShowEquipmentPage(BottomMenuManager::kFootPage);
  co_await Wait(0.5);

  const ContentsBar& row = *Menu().ReturnRow(BottomMenuManager::kFootPage, 1);
  CallHighLight(row.node());
  co_await TapOn(row.setEquipBtn->node());
  CloseHighlight();
  enableBtnCloser = false;
  Hub().missionManager->AddTutorialCount(1);
  // The id is a constant and is not read from the tapped row, so row 1 of the foot page and
  // kFirstDrawnFoot have to mean the same foot.
  Record().nowUsedFootId = kFirstDrawnFoot;
  Hub().PopSound(clip::kEquip);
  Menu().UpdateContent();
  Menu().RefreshList(BottomMenuManager::kFootPage);
  Menu().NoticeCheck();
  co_await Wait(0.5);

  CallHighLight(Menu().skillBtn->node());
  co_await Say(kDuk, kStompsHarderText);
  co_await Say(kDuk, kKeepSparesText);
  CloseHighlight();
  HideBox();
  SetQuestFinger();
}

Sequence TutorialManager::DrawFreeFeet() {
  GatchaManager& machines = *Hub().gachaManager;
  machines.onTutorial = true;
  HighlightChanger(spot::kDim, spot::kControl, gatchaBtn, true);
  co_await TapOn(*gatchaBtn);
  HideHighlights();
  PlayClick();
  machines.OnPage();
  co_await Wait(0.5);

  CallHighLight(*foot10Btn);
  co_await TapOn(*foot10Btn);
  // Blocks touches while the draw plays. It lies over the spotlight's window too, so it must come
  // down before the next TapOn, which could otherwise never be answered.
  touchStopper->SetActive(true);
  CloseHighlight();
  PlayClick();
  machines.onTutorial = false;
  machines.UpdateAllButtons();
  machines.onTutorialFoot = true;
  machines.PlayGachaToFoot(gacha::kTenDraws, true);
  co_await WaitUntil([&machines] { return machines.buttonBlock->activeSelf(); });
  co_await Wait(0.5);

  touchStopper->SetActive(false);
  CallHighLight(machines.replayBtn_Free->node());
  // This tap does not draw again. The script answers it by leaving the rewards and then the page.
  co_await TapOn(machines.replayBtn_Free->node());
  machines.ExitReward();
  machines.ExitPage();
}

Sequence TutorialManager::Tutorial_07() {
  enableBtnCloser = true;
  co_await Say(kDuk, kTechniqueText);
  co_await SayHeld(kDuk, kOpenSkillsText);
  co_await OpenTab(BottomMenuManager::kSkillPage, spot::kDim);
  ContentsBar& chance = *Menu().ReturnRow(BottomMenuManager::kSkillPage, 0);
  ContentsBar& power = *Menu().ReturnRow(BottomMenuManager::kSkillPage, 1);
  // Both rows are offered together, and RaiseSkill withdraws just its own, so the second still
  // reads as free after the first is raised.
  OfferFree({&chance, &power});
  co_await Wait(0.6);

  // One window around both rows, from the lower corner of the second to the upper corner of the
  // first. If the second spans y 200 to 300 and the first 300 to 400, the window spans 200 to 400.
  // It relies on the second row lying below the first.
  highlights.at(spot::kControl)->SetWindow({power.node().WorldRect().min, chance.node().WorldRect().max});
  CallHighLight(spot::kControl);
  co_await SayHeld(kDuk, kTwoSkillsText, kHigh);
  CallDescriptBox(kDuk, kFreeLevelsText, kHigh, true);
  co_await Wait(0.1);

  // Page rows count from 0 but the skill table has one more in front, so row 0 goes with skill 1
  // and row 1 with skill 2.
  co_await RaiseSkill(chance, kCriticalChance);
  co_await Wait(0.5);
  co_await RaiseSkill(power, kCriticalPower);
  HideBox();
  enableBtnCloser = false;
  CompleteStep();
}

Sequence TutorialManager::RaiseSkill(ContentsBar& row, int skill) {
  CallHighLight(row.node());
  co_await TapOn(row.upgradeBtn->node());
  CloseHighlight();
  // Taken off the list before UpdateBar, or the redrawn price could be overwritten with the free
  // text again.
  std::erase(freeRows_, &row);
  const Skills::Skill& terms = Data().skill.listskillRow.at(skill);
  int& level = Record().upgrade_Skill.at(skill);
  // `level` refers into the record, so this is what stores the new level. With a max_level of 50,
  // level 0 becomes 1 and level 50 stays 50.
  level = std::min(level + 1, terms.max_level);
  Hub().PopSound(clip::kUpgrade);
  row.Flash();
  row.UpdateBar(terms);
}

Sequence TutorialManager::Tutorial_08() {
  co_await Say(kDuk, kMeetColleagueText);
  // The group is shown before the light goes to it, since a hidden guardian would leave the window
  // empty.
  ActiveExposureUI(exposure::kGuardian);
  Menu().SetGuardianAnimation(GuardianAnimType::sell);
  HighlightChanger(spot::kDim, spot::kControl, Menu().guardianParent);
  co_await SayHeld(kDuk, kGuardianText);
  HighlightChanger(spot::kDim, spot::kControl,
                   &Menu().bottomMenuButtons[BottomMenuManager::kGuardianPage]->node());
  co_await SayHeld(kDuk, kSwapGuardianText);
  HighlightChanger(spot::kDim, spot::kControl, gatchaBtn, true);
  co_await SayHeld(kDuk, kDrawGuardiansText);
  CloseHighlight();
  HideBox();
  CompleteStep();
}

}  // namespace gorvik
