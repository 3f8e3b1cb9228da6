/*
 * Draws a set as a row of the collection book and carries out its claim. SetPanel reads the set
 * and ties its kind and index to the button; Claim raises the level in the record and then
 * refreshes what depends on it: the bonuses first, next the book, the trash page and the notices.
 */
#include "research/ency_panel.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "data/text.h"
#include "engine/ui.h"
#include "research/encyclopedia_manager.h"
#include "ui/clips.h"
#include "ui/menu_support.h"

namespace gorvik {
namespace {

constexpr int kLevelUpText = 518001;
constexpr double kEffectSeconds = 0.3;
constexpr Color kSilhouette{0, 0, 0};

}  // namespace

void EncyItem::SetItem(const CollectionSet::Member& member) const {
  DataManager::LoadSpriteAsync(member.picture, *myIcon);
  myIcon->node().SetScale(member.picturePercent / 100);
  myIcon->color = member.owned ? Color{} : kSilhouette;
  lockedWeight->SetActive(!member.owned);
  unable->SetActive(!member.IsReady());
  // Levels count from 0 but are shown from 1: 4 and 9 read "Lv.5/10".
  weightLevel->SetText(Format(format_Level, member.level + 1, member.required + 1));
  weightBack->color = member.IsReady() ? activeColor : unactiveColor;
}

void EncyPanel::SetPanel(SetKind kind, int index) {
  const CollectionSet set = ReadSet(kind, index);
  // One telling member is enough to show the title; otherwise it stays "?".
  const bool known = std::ranges::any_of(set.members, &CollectionSet::Member::revealsSet);
  title->SetText(known ? Format(format_Title, Tr(set.now->set_name), set.now->set_level) : "?");
  option->SetText(Tr(set.now->buff_desc));
  // At the last level both pointers are the same row, so the values match and the maximum text
  // appears.
  const bool nothingToGain = set.now->buff_value == set.next->buff_value;
  nowOption->SetText(Format("{0}%", set.now->buff_value));
  nextOption->SetText(nothingToGain ? Tr(kMaximumText) : Format("{0}%", set.next->buff_value));
  innerText->SetText(Tr(nothingToGain ? kMaximumText : kLevelUpText));

  for (int slot = 0; slot < Count(items); ++slot) {
    // Spare slots are switched off, and the check below then keeps them from reading past the end
    // of the members.
    items[slot]->SetActive(slot < Count(set.members));
    if (items[slot]->activeSelf()) items[slot]->SetItem(set.members[slot]);
  }

  const bool claimable = set.IsClaimable();
  unableBtn->SetActive(!claimable);
  notice->SetActive(claimable);
  scriptBacktround->color = claimable ? activeColor : unactiveColor;
  upgradeBtn->onClick.SetListener([this, kind, index] { Claim(kind, index); });
}

void EncyPanel::Claim(SetKind kind, int index) {
  GameManager& hub = Hub();
  hub.PopSound(clip::kUpgrade);
  // Read again at the press, since the record can have changed after the row was drawn.
  if (!ReadSet(kind, index).IsClaimable()) return;
  ShowEffects(true);
  hub.After(kEffectSeconds, [this] { ShowEffects(false); });
  ++SetLevels(kind).at(index);
  Data().SetPlayerTechBonus();
  hub.encyclopediaManager->UpdateAllPage();
  // The bonuses change the weights and speeds that the trash page shows.
  Menu().RefreshList(BottomMenuManager::kTrashPage);
  hub.encyclopediaManager->PageNoticeCheck();
}

void EncyPanel::ShowEffects(bool shown) const {
  upgradeAnim->SetActive(shown);
  for (const EncyItem* item : items) item->myEffectAnim->SetActive(shown);
}

void EncyInfiniteScroll::SetRow() {
  SetRowCount(CountSets(kind_));
  ScrollToRow(FirstSetToShow(kind_));
}

}  // namespace gorvik
