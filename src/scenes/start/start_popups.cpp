/*
 * Builds the four start-up dialogs: restore a saved game, skip the tutorial, update the game and
 * quit for want of a connection. AddNotice makes the common frame, and each builder adds its
 * buttons and binds the parts to the DatabaseManager or the RestoreDataPopup. The update dialog
 * wires its own clicks, while the others leave theirs to the objects that receive the buttons.
 */
#include "core/game_manager.h"
#include "data/text.h"
#include "scenes/kit/kit.h"
#include "scenes/main/layers.h"
#include "scenes/start/start_pieces.h"
#include "services/database_manager.h"
#include "services/restore_data_popup.h"

namespace gorvik {
namespace {

constexpr int kNoConnectionTitleText = 1030003;
constexpr int kQuitText = 1030004;
constexpr int kUpdateTitleText = 1030005;
constexpr int kUpdateNeededText = 1030006;
constexpr int kUpdateText = 1030007;
constexpr int kRestoreTitleText = 1030008;
constexpr int kRestoreQuestionText = 1030009;
constexpr int kRestoreText = 1030010;
constexpr int kKeepThisGameText = 1030011;
constexpr int kSkipTitleText = 1030012;
constexpr int kSkipQuestionText = 1030013;
constexpr int kSkipText = 1030014;
constexpr int kPlayTutorialText = 1030015;
constexpr int kServerCopyReplacedText = 1030020;

using kit::Tone;

// A dialog with a picture over its message.
struct Notice {
  // References into the scene's nodes, valid while the dialog lives. A const Notice can still set
  // backKey.button, since const does not reach through a reference.
  Node& root;
  Node& body;
  Text& message;
  BackKeyAnswer& backKey;

  // Index and count share out the button row: the defaults give one lone button, and 0 of 2 with 1
  // of 2 give a pair.
  Button& AddButton(int text, Tone tone, int index = 0, int count = 1) const {
    return kit::TextButton(body, kit::PopupButtonPlace(body, index, count), Tr(text), tone).button;
  }
};

// The picture takes the top 180 and the message runs from 186 to 330. Anything placed below that
// needs extraHeight, or it runs into the buttons.
Notice AddNotice(Node& parent, int title, Tone tone, const std::string& picture, const std::string& message,
                 float extraHeight = 0) {
  const kit::PopupView dialog = kit::Dialog(parent, Tr(title), {620, 560 + extraHeight}, tone);
  kit::Bob(kit::Icon(dialog.body, Place::Top(0, 0, 180, 180), picture).node(), {0, 4});
  // The values must follow the order of Notice's fields, since they are matched by position.
  return {dialog.root, dialog.body, kit::Label(dialog.body, Place::TopBar(186, 144), message, kit::kBody),
          dialog.backKey};
}

void BuildQuitPopup(Node& parent, DatabaseManager& client) {
  const Notice notice = AddNotice(parent, kNoConnectionTitleText, Tone::Red, "start_offline", "");
  BIND(client, closePopup, notice.root);
  // The message is built empty and bound, so one dialog can carry different texts.
  BIND(client, popupText, notice.message);
  // The game cannot go on behind it, so the back key quits.
  notice.backKey.button = &BIND(client, closeBtn, notice.AddButton(kQuitText, Tone::Red));
}

void BuildStorePopup(Node& parent, DatabaseManager& client) {
  // The listeners look up the hub at the moment of the click, so nothing here is captured. Quit is
  // also the back key's answer, while the update has to be chosen on purpose.
  const Notice notice =
      AddNotice(parent, kUpdateTitleText, Tone::Blue, "start_update", Tr(kUpdateNeededText));
  BIND(client, storePopup, notice.root);
  Button& quit = notice.AddButton(kQuitText, Tone::Red, 0, 2);
  quit.onClick.AddListener([] { Hub().QuitGame(); });
  notice.backKey.button = &quit;
  notice.AddButton(kUpdateText, Tone::Green, 1, 2).onClick.AddListener([] { Hub().OpenStore(); });
}

void BuildTutorialSkip(Node& parent, DatabaseManager& client) {
  const Notice notice = AddNotice(parent, kSkipTitleText, Tone::Blue, "start_skip", Tr(kSkipQuestionText));
  BIND(client, tutorialSkipPage, notice.root);
  // Cancel means that the tutorial is played, and okay that it is skipped.
  BIND(client, tutorialSkipCancelBtn, notice.AddButton(kPlayTutorialText, Tone::Blue, 0, 2));
  BIND(client, tutorialSkipOkayBtn, notice.AddButton(kSkipText, Tone::Green, 1, 2));
}

void BuildRestoreOffer(Node& parent, RestoreDataPopup& offer) {
  // The extra 230 pays for two more blocks under the message: the summary from 338 to 458 and the
  // note from 474 to 550. That is 220 below the usual end at 330, with 10 to spare.
  const Notice notice =
      AddNotice(parent, kRestoreTitleText, Tone::Blue, "start_restore", Tr(kRestoreQuestionText), 230);
  BIND(offer, popup, notice.root);
  Node& summary = kit::Well(notice.body, Place::TopBar(338, 120, 20)).node();
  // Level and theme start empty and describe the saved copy once the offer fills them, so that the
  // player can compare before choosing.
  BIND(offer, level,
       kit::Label(summary, Place::TopBar(10, 52, 16), "", kit::kHeading.Sized(36).Colored(kit::kDeepOrange)));
  BIND(offer, theme, kit::Label(summary, Place::BottomBar(14, 42, 16), "", kit::kHeading));
  // The game uploads itself as it goes on, so keeping it loses the copy on offer.
  kit::Label(notice.body, Place::TopBar(474, 76, 24), Tr(kServerCopyReplacedText), kit::kNote.Wrapped());
  // Cancel keeps the game on this device and restore takes the saved copy, so swapping the two
  // bindings would reverse the player's choice.
  BIND(offer, cancelButton, notice.AddButton(kKeepThisGameText, Tone::Blue, 0, 2));
  BIND(offer, restoreButton, notice.AddButton(kRestoreText, Tone::Green, 1, 2));
}

}  // namespace

void BuildStartPopups(OnPlayScene& scene, DatabaseManager& client) {
  // The pointer must be set first, as the next line follows it.
  client.restoreDataPopup = &AddManager<RestoreDataPopup>(scene);
  BuildRestoreOffer(scene.title, *client.restoreDataPopup);
  BuildTutorialSkip(scene.title, client);
  BuildStorePopup(scene.title, client);
  // Built last, so it lies over the other three if more than one is open.
  BuildQuitPopup(scene.title, client);
}

}  // namespace gorvik
