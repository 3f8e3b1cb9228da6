/*
 * Draws a research as a framed icon and, in the tree, adds its marks and animations. Draw picks
 * the frame, fills in the picture and level, and yields the frame so that UpdateIcon can set its
 * selection mark. What has been animated is noted in the record and the preferences, so a redraw
 * does not repeat it.
 */
#include "research/labo_icon.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "research/tech_tree_manager.h"

namespace gorvik {

void Icon::SetOutLine(bool state) const {
  if (type == Type::circle) boxLine->color = state ? Color{1, 1, 1, 1} : lineUnalbeColor;
}

void Icon::SetColor(bool type) const {
  if (this->type == Type::hexagon) {
    max->SetActive(type);
  } else {
    defaultBox->color = colors[type ? 1 : 0];
  }
}

const Icon& LaboIcon::Draw(const research::Research& row) const {
  const bool open = research::ReturnUnlockedIcon(row);
  const Icon& frame = *box.at(row.price_type == goods::kJunk ? 0 : 1);
  for (const Icon* entry : box) entry->SetActive(entry == &frame);
  frame.locked->SetActive(!open);
  frame.SetOutLine(open);
  frame.SetColor(research::IsMaximum(row));
  DataManager::LoadSpriteAsync(open ? row.img : row.img + "_1", *icon);
  // Level 2 of 5 fills the bar to 0.4.
  fill->fillAmount = static_cast<float>(research::Level(row)) / static_cast<float>(row.max_level);
  mycount->SetText(research::LevelText(row));
  return frame;
}

void LaboIcon::UpdateIcon(int researchId) {
  // PlayWhatIsNew builds its key from id, so this comes first.
  id = researchId;
  TechTreeManager& lab = *Hub().techTreeManager;
  const research::Research& row = Data().research.ReturnToId(id);
  Draw(row).select->SetActive(lab.nowSelectedID == row.id);
  PlayWhatIsNew(row);
  // Selecting redraws the whole tree, which takes the mark off the icon selected before.
  myBtn->onClick.SetListener([&lab, &row] { lab.SetNowSelectedOption(row, true); });
  timeNotice->SetActive(Record().otherData.NowResearch == row.id);
  const bool usable = research::CanStart(row);
  notice->SetActive(usable);
  if (usable) lab.NoticeSetting(true);
}

void LaboIcon::PlayWhatIsNew(const research::Research& row) const {
  OtherData& saved = Record().otherData;
  Preferences& preferences = Platform::current().preferences;
  const std::string seenKey = "TechIcon_" + ToText(id);
  // The sign is cleared as it is used, so "fin" plays once for a completed level. An "open" that
  // is also due waits for a later redraw.
  if (saved.GetCompleateTechSign(id) == 1) {
    saved.SetCompleateTechSign(id, 0);
    myAnim->SetTrigger("fin");
  } else if (preferences.GetInt(seenKey) == 0 && research::ReturnUnlockedIcon(row)) {
    preferences.SetInt(seenKey, 1);
    myAnim->SetTrigger("open");
  }
}

}  // namespace gorvik
