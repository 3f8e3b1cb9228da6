/*
 * Base for tests of the bottom menu: it turns a page number into the widget paths of its tab, page
 * and rows, and opens a page by tapping as a player would.
 */
#pragma once

#include <string>

#include "core/game_manager.h"
#include "engine/format.h"
#include "play/play_test.h"
#include "ui/contents_bar.h"
#include "ui/menu_support.h"

namespace gorvik {

class MenuTest : public PlayTest {
 protected:
  static constexpr int kTrash = BottomMenuManager::kTrashPage;
  static constexpr int kBins = BottomMenuManager::kBinPage;
  static constexpr int kGuardians = BottomMenuManager::kGuardianPage;
  static constexpr int kVehicles = BottomMenuManager::kVehiclePage;
  static constexpr int kSkills = BottomMenuManager::kSkillPage;
  static constexpr int kFeet = BottomMenuManager::kFootPage;
  static constexpr int kArtifacts = BottomMenuManager::kArtifactPage;

  static std::string Tab(int page, const std::string& field) {
    return Format("bottomMenuButtons[{0}].{1}", page, field);
  }
  static std::string Page(int page, const std::string& field) {
    return Format("bottomMenuPages[{0}].{1}", page, field);
  }
  // A widget of a row that is in view.
  static std::string Row(int page, int row, const std::string& field) {
    // The row is looked up in the running menu, so the path is that of the widget showing it at
    // the time of the call.
    return Menu().ReturnRow(page, row)->Path() + "." + field;
  }

  void Open(int page) {
    // Feet and artifacts are reached through the guardian tab. The comparison relies on their page
    // numbers being the highest of all.
    Tap(Tab(page >= kFeet ? kGuardians : page, "myBtn"));
    // Lets the guardian page arrive before a button on it is tapped.
    Wait(0.4);
    if (page >= kFeet) Tap(page == kFeet ? "footBtn[0]" : "artifactBtn[0]");
  }

  // Touches the place of a widget, whatever covers it.
  void TapOver(const std::string& name) { Tap(Find(name).Pixels().Center()); }
};

}  // namespace gorvik
