/*
 * Shows one line at a time and tells the board through onBox and the timer when idle talk has to
 * wait.
 */
#include "events/metal_collect/speech_box.h"

#include "core/game_manager.h"
#include "data/text.h"
#include "engine/ui.h"
#include "events/metal_collect/collect_game_board.h"
#include "events/metal_collect_manager.h"

namespace gorvik {

void SpeechBox::OnBox(int textId) {
  myText->SetText(Tr(textId));
  body->SetActive(true);
  Hub().metalCollectManager->board->timer = CollectGameBoard::kTalkPause;
  onBox = true;
  myAnim->SetTrigger("open");
  // Cancels the previous line's hiding. With lines at 0 and 1.5 seconds, the second would
  // otherwise vanish at 2 instead of 3.5.
  show_.Stop();
  show_ = After(2, [this] {
    myAnim->SetTrigger("hide");
    onBox = false;
  });
}

void SpeechBox::OnDisable() {
  // A flag left set would keep IdleTalk waiting.
  onBox = false;
}

}  // namespace gorvik
