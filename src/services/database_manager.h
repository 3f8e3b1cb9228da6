#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "platform/http.h"
#include "services/server_replies.h"

namespace gorvik {

class Button;
class CheatCloser;
class Image;
class PlayerInitializeManager;
class RestoreDataPopup;
class Rig;
class Text;

// The client of the maker's server, and the start-up of the main scene, which hangs on its handshake.
// A request returns at once; its reply replaces the store of its kind, where the caller looks later.
class DatabaseManager : public Component {
 public:
  static inline DatabaseManager* inst = nullptr;

  ~DatabaseManager() override;
  void OnCreate() override;
  void Start() override;

  // Clears couponResult, which only the reply to this very coupon fills again.
  void PostDataBaseCoupon(const std::string& coupon);
  void PostDataBaseMailBoxCall();
  void PostDataBaseHandshake();
  void PostDataBaseSendSaveData();

  // Tells the server that the mail is taken and drops it from this and every later list. False if it had
  // been taken already, in which case it must not be granted.
  bool PostDataBaseGetMailCall(const PostBox::Post& mail);
  // Grants every mail of the stored list.
  void GetAllPostMail();
  // Credits the goods at once. An unknown id grants nothing.
  static void GetPostReward(int goodsId, double count);

  // The tap on the title page.
  void OnPage();

  bool liveMode = true;
  // The handshake has been accepted and the hub has been started.
  bool gameStarted = false;
  // The title page has been tapped.
  bool closeTitleCheck = false;

  HandshakeResult handshakeResult;
  PostBox postbox;
  Result couponResult;

  PlayerInitializeManager* player = nullptr;
  CheatCloser* closer = nullptr;
  RestoreDataPopup* restoreDataPopup = nullptr;
  Node* splash = nullptr;
  Image* loadingGauge = nullptr;
  Node* loading = nullptr;
  // Its parent is the title canvas.
  Node* mainPage = nullptr;
  Rig* guardian = nullptr;
  Node* closePopup = nullptr;
  Button* closeBtn = nullptr;
  Text* popupText = nullptr;
  Node* tutorialSkipPage = nullptr;
  Button* tutorialSkipOkayBtn = nullptr;
  Button* tutorialSkipCancelBtn = nullptr;
  Node* storePopup = nullptr;

 private:
  static constexpr double kPollSeconds = 0.1;

  enum class Command {
    Coupon = 1,
    MailBox = 2,
    GetMail = 3,
    GetAllMail = 4,
    Handshake = 5,
    SendSaveData = 10
  };

  void WWWPOST(Command command, const Form& fields, std::function<void(const std::string& body)> read = {});
  void AskToDelete(const PostBox::Post& mail);
  void PostDataBaseGetAllMailCall();
  static void UpdateData();

  Sequence NextSequence();
  Sequence AwaitHandshake();
  void ApplyHandshake();
  bool PlayerDataLoad();
  void OfferTutorialSkip();
  void SkipTutorial();
  Sequence PrepareStage();
  void ShowTitlePage();
  void ReportProgress();
  void ShowQuitPopup();
  void ShowStorePopup();

  Sequence LeaveTitlePage();
  void StartPlay();

  int couponsSent_ = 0;
  bool tutorialSkip_ = false;
};

}  // namespace gorvik
