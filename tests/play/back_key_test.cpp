#include <algorithm>
#include <ostream>
#include <string>

#include "dev/gallery/gallery.h"
#include "play/play_test.h"

namespace gorvik {
namespace {

enum class Answer { Closes, Stays, Quits };

// A popup as the gallery reaches it, and what the back key must do with it.
struct Case {
  const char* page;
  const char* popup;
  Answer answer;
};

std::ostream& operator<<(std::ostream& out, const Case& popup) {
  return out << popup.page;
}

class BackKeyTest : public PlayTest, public testing::WithParamInterface<Case> {};

// It answers the popup that is up, and leaves the page beneath as it was.
TEST_P(BackKeyTest, AnswersThePopupAndNeverThePageBeneath) {
  const Case& popup = GetParam();
  const GalleryPage& page = GalleryPageNamed(popup.page);
  options.settings = page.settings;
  Reach(page, *this);
  ASSERT_TRUE(IsVisible(popup.popup));
  const int depth = BackStackDepth();

  PressKey(Key::Back);
  Wait(0.6);
  if (popup.answer == Answer::Quits) {
    EXPECT_TRUE(HasQuit());
    return;
  }
  ASSERT_FALSE(HasQuit());
  EXPECT_EQ(IsVisible(popup.popup), popup.answer == Answer::Stays);
  EXPECT_EQ(BackStackDepth(), depth) << "the page beneath was closed, or the quit question was asked";
  EXPECT_FALSE(IsVisible("GameManager.gameClosePopup"));
}

INSTANTIATE_TEST_SUITE_P(Popups, BackKeyTest,
                         testing::Values(
                             // The shop stays open under the popup of what was bought.
                             Case{"shop-granted", "ItemShopManager.compleatePopup", Answer::Closes},
                             // Its only answer is to build, and the tech hub behind it stays.
                             Case{"estate-first-visit", "BuildingGameManager.firstPopup", Answer::Stays},
                             Case{"start-no-connection", "DatabaseManager.closePopup", Answer::Quits},
                             // As keeping the load does.
                             Case{"field-too-heavy", "TrashObjectSellingManager.popUp", Answer::Closes},
                             Case{"start-update", "DatabaseManager.storePopup", Answer::Quits},
                             Case{"start-skip-tutorial", "DatabaseManager.tutorialSkipPage", Answer::Stays},
                             Case{"start-restore", "RestoreDataPopup.popup", Answer::Stays},
                             Case{"start-push-reward", "PushRewardPopup.popup", Answer::Stays},
                             Case{"hub-message", "GameManager.normalPopup", Answer::Stays},
                             Case{"gacha-odds-guardians", "GatchaManager.percentagePanel", Answer::Closes},
                             Case{"options-cloud-question", "OptionManager.checkPopup", Answer::Closes},
                             Case{"options-coupon-verdict", "OptionManager.reactionPopup", Answer::Closes},
                             Case{"ball-merge-collect", "SuikaGameManager.collectPopup", Answer::Closes}),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.page;
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace gorvik
