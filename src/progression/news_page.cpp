#include "progression/news_page.h"

#include "core/game_manager.h"
#include "core/trash_can_changer.h"

namespace gorvik {

// Not built yet.
void NewsPage::NewsPageSequence(const Themes::Theme&, int id) {
  Hub().trashCanChanger->OnStartChangeSquence(id);
}

}  // namespace gorvik
