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

  // Clears couponResult and couponEnded, which only the request of this very coupon sets again.
  void PostDataBaseCoupon(const std::string& coupon);
  // Returns the number of this request, which mailListEnded reaches when it is over.
  int PostDataBaseMailBoxCall();
  void PostDataBaseHandshake();
  void PostDataBaseSendSaveData();
  // For developers: ask for the server's copy of this player's record, into `playerDataResult`.
  void PostDataBaseSaveData();
  // For developers: upload a file of the data folder as the record of a test player.
  void PostCustomData(const std::string& fileName);

  // Takes a mail that was not taken before: `grant` credits it, the record is saved with the grant and the
  // mail's mark before this returns, and only then is the server told, so that a crash at any moment leaves
  // the mail either paid or still to take. The mail is dropped from this and every later list. False if it
  // had been taken already, in which case nothing is granted.
  bool PostDataBaseGetMailCall(const PostBox::Post& mail, const std::function<void()>& grant);
  // Grants every mail of the stored list that is still within its week, in the same way.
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
  // The reply to the latest request to drop a mail that was taken.
  PostBox singleMail;
  PlayerDataResult playerDataResult;
  Result couponResult;
  // The last coupon's request is over, and whether its reply came.
  bool couponEnded = false;
  bool couponAnswered = false;
  // The number of the latest mail list request that is over, and whether its reply came.
  int mailListEnded = 0;
  bool mailListAnswered = false;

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
    SaveData = 9,
    SendSaveData = 10
  };

  // `read` has the body of a reply, and `ended` hears whether one came at all.
  void WWWPOST(Command command, const Form& fields, std::function<void(const std::string& body)> read = {},
               std::function<void(bool answered)> ended = {});
  // As the player `userId` rather than this one.
  void WWWPOST(Command command, const std::string& userId, const Form& fields,
               std::function<void(const std::string& body)> read = {},
               std::function<void(bool answered)> ended = {});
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
  int mailListsSent_ = 0;
  bool tutorialSkip_ = false;
};

}  // namespace gorvik
