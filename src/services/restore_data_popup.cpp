/*
 * Keeps a copy of the offered record while the player decides; only a tap on restore puts it over
 * the live record, saves it and restarts the game.
 */
#include "services/restore_data_popup.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/text.h"
#include "engine/ui.h"

namespace gorvik {
namespace {

constexpr int kThemeText = 900067;
constexpr int kLevelText = 900068;

}  // namespace

void RestoreDataPopup::SetData(Player data) {
  restoreData_ = std::move(data);
  theme->SetText(Tr(kThemeText, Tr(Data().theme.ReturnToID(restoreData_.nowUsedTheme)->theme_name)));
  level->SetText(Tr(kLevelText, restoreData_.level));
  restoreButton->onClick.SetListener([this] { RestoreData(); });
  cancelButton->onClick.SetListener([this] { ClosePopup(); });
  popup->SetActive(true);
}

void RestoreDataPopup::RestoreData() {
  Hub().DropRewardsInFlight();
  // Has to come before the next line, since it reads the record that is about to be overwritten.
  restoreData_.otherData.KeepPushGiftsOf(Record().otherData);
  Record() = restoreData_;
  Data().SaveData();
  Data().RestartGame();
}

}  // namespace gorvik
