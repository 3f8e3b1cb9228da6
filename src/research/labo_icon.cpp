#include "research/labo_icon.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/goods_ids.h"
#include "data/tables/row_search.h"
#include "engine/numbers.h"
#include "engine/ui.h"
#include "platform/platform.h"
#include "research/tech_tree_manager.h"

namespace gorvik {
namespace {

LaboIcon::Frame FrameOf(const research::Research& row, bool open) {
  if (!open) return LaboIcon::kLockedFrame;
  if (research::IsMaximum(row)) return LaboIcon::kMaximumFrame;
  return row.price_type == goods::kJunk ? LaboIcon::kMetalFrame : LaboIcon::kChewFrame;
}

}  // namespace

void LaboIcon::Draw(const research::Research& row) const {
  const bool open = research::IsOpen(row);
  for (int frame = 0; frame < Count(box); ++frame) box[frame]->SetActive(frame == FrameOf(row, open));
  locked->SetActive(!open);
  DataManager::LoadSpriteAsync(open ? row.img : row.img + "_1", *icon);
  fill->fillAmount = static_cast<float>(research::Level(row)) / static_cast<float>(row.max_level);
  mycount->SetText(research::LevelText(row));
}

void LaboIcon::UpdateIcon() const {
  TechTreeManager& lab = *Hub().techTreeManager;
  const research::Research& row = Data().research.ReturnToId(id);
  Draw(row);
  PlayWhatIsNew(row);
  myBtn->onClick.SetListener([&lab, &row] { lab.SetNowSelectedOption(row, true); });
  timeNotice->SetActive(Record().otherData.NowResearch == row.id);
  select->SetActive(lab.nowSelectedID == row.id);
  const bool usable = research::CanStart(row);
  notice->SetActive(usable);
  if (usable) lab.NoticeSetting(true);
}

void LaboIcon::PlayWhatIsNew(const research::Research& row) const {
  OtherData& saved = Record().otherData;
  Preferences& preferences = Platform::current().preferences;
  const std::string seenKey = "TechIcon_" + ToText(id);
  if (saved.GetCompleateTechSign(id) == 1) {
    saved.SetCompleateTechSign(id, 0);
    myAnim->SetTrigger("fin");
  } else if (preferences.GetInt(seenKey) == 0 && research::IsOpen(row)) {
    preferences.SetInt(seenKey, 1);
    myAnim->SetTrigger("open");
  }
}

}  // namespace gorvik
