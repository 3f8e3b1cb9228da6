/*
 * Builds the options popup and the windows that go with it: the cloud copy, a confirmation, the
 * coupon entry and the reaction to a coupon. They share one OptionManager, made first, and each
 * helper binds its nodes into that manager's fields. No click is wired here; the buttons are
 * merely handed over. All the windows go into the same popup layer, so one that opens from another
 * has to be built after it to lie on top.
 */
#include "data/shared_texts.h"
#include "data/text.h"
#include "engine/widgets/text_field.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "services/local_notification_manager.h"
#include "services/option_manager.h"

namespace gorvik {
namespace {

using kit::Tone;

// Far longer than any code that the server gives out.
constexpr int kLongestCoupon = 64;

constexpr int kMottoText = 1030002;
constexpr int kOptionsText = 1060200;
constexpr int kSoundText = 1060201;
constexpr int kMusicText = 1060202;
constexpr int kCloudText = 1060203;
constexpr int kCouponText = 1060204;
constexpr int kSupportText = 1060205;
constexpr int kPolicyText = 1060206;
constexpr int kMoreGamesText = 1060207;
constexpr int kPrivacyOptionsText = 1060208;
constexpr int kThisDeviceText = 1060210;
constexpr int kInTheCloudText = 1060211;
constexpr int kSaveText = 1060212;
constexpr int kLoadText = 1060213;
constexpr int kAreYouSureText = 1060214;
constexpr int kCancelText = 1060215;
constexpr int kCouponHelpText = 1060220;
constexpr int kCouponHintText = 1060221;
constexpr int kRedeemText = 1060222;

// Makes a row with a picture, a caption and a toggle, and returns the OptionButton that holds the
// toggle's button and its on and off nodes. The top is measured from the top of the body; rows are
// 104 tall, so the callers' 0 and 114 leave a gap of 10.
OptionButton& AddSwitch(Node& body, float top, const std::string& picture, int caption) {
  Node& row = kit::Card(body, Place::TopBar(top, 104)).node();
  kit::Icon(row, Place::Left(20, 3, 68, 68), picture);
  // The side margins keep the caption clear of its neighbours: the picture ends at 88 from the
  // left, and the toggle takes 158 from the right.
  kit::Label(row, Place::Fill(106, 10, 180, 16), Tr(caption), kit::kHeading.Left());
  const kit::ToggleView toggle = kit::Toggle(row, Place::Right(18, 3, 140, kit::kTouchSize));
  auto& button = row.Add<OptionButton>();
  BIND(button, myBtn, toggle.button);
  BIND(button, enablePanel, toggle.on);
  BIND(button, disablePanel, toggle.off);
  return button;
}

// Makes one of several equal tiles in a row; index counts from 0 and must be below count.
Button& AddTile(Node& row, int index, int count, const std::string& picture, int caption, Tone tone) {
  const kit::ButtonView tile = kit::BlankButton(row, Place::Column(index, count, 14), tone);
  // The picture is a square that takes the height left over by the caption. With a face 180 tall
  // the side is 96, so it runs from 14 to 110, and the caption's band starts at 112. The face must
  // be taller than 84, and its size is read once, here, so a later change of size would not reach
  // the picture.
  const float side = tile.face.size().y - 84;
  kit::Icon(tile.face, Place::Top(0, 14, side, side), picture);
  const TextStyle style = tone == Tone::White ? kit::kHeading.Sized(23) : kit::kBold;
  kit::Label(tile.face, Place::BottomBar(6, 62, 8), Tr(caption), style.Wrapped());
  return tile.button;
}

void BuildFoot(Node& body, OptionManager& options) {
  Node& well = kit::Well(body, Place::TopBar(634, 104)).node();
  // The right margin of 112 keeps a long text from running under the copy button, which takes the
  // last 98.
  BIND(options, playerID, kit::Label(well, Place::Fill(20, 8, 112, 8), "", kit::kNote.Sized(26).Left()));
  BIND(options, copyBtn, kit::IconButton(well, Place::Right(10, 0, 88, 88), "option_copy").button);

  // The privacy button and the motto are two fillings for this one line. They get the very same
  // place, so with both shown they would lie on top of each other.
  const Place line = Place::TopBar(750, kit::kTouchSize);
  Node& privacy = BIND(options, GDPRLine, kit::Group(body, line));
  BIND(options, _privacyButton,
       kit::PriceButton(privacy, Place::Sized(440, 80), "option_consent", Tr(kPrivacyOptionsText), Tone::Teal)
           .button);
  Node& motto = BIND(options, _nullLine, kit::Group(body, line));
  kit::Label(motto, Place::BottomBar(6, 44), Tr(kMottoText), kit::kHeading.Sized(26).Colored(kit::kSoftInk));
  BIND(options, version, kit::Label(body, Place::BottomBar(-6, 34), "", kit::kNote));
}

void BuildPage(Node& layer, OptionManager& options) {
  const kit::PopupView popup = kit::Popup(layer, Tr(kOptionsText), {650, 976});
  BIND(options, popup, popup.root);
  BIND(options, contentsParents, popup.body);
  BIND(options, closeBtn, *popup.close);
  BIND(options, sfx, AddSwitch(popup.body, 0, "option_sound", kSoundText));
  BIND(options, bgm, AddSwitch(popup.body, 114, "option_music", kMusicText));

  Node& account = kit::Group(popup.body, Place::TopBar(234, 196));
  BIND(options, dataSaveLoad, AddTile(account, 0, 2, "option_cloud", kCloudText, Tone::Blue));
  BIND(options, coupon, AddTile(account, 1, 2, "option_coupon", kCouponText, Tone::Gold));

  Node& links = kit::Group(popup.body, Place::TopBar(444, 174));
  BIND(options, sendMail, AddTile(links, 0, 3, "option_support", kSupportText, Tone::White));
  BIND(options, privatePolicy, AddTile(links, 1, 3, "option_policy", kPolicyText, Tone::White));
  BIND(options, moreGames, AddTile(links, 2, 3, "option_games", kMoreGamesText, Tone::White));
  BuildFoot(popup.body, options);
}

// The two labels of a card whose text changes. They are references into nodes of the popup, so
// they are good for as long as the card exists.
struct RecordCard {
  Text& level;
  Text& date;
};

// Builds a card with a fixed picture and caption, and returns its blank level and date labels. The
// caller binds them, which lets the cloud and the device share this code.
RecordCard AddRecordCard(Node& body, const Place& place, const std::string& picture, int caption, Tone tone) {
  Node& card = kit::Card(body, place).node();
  kit::Slot(card, Place::Left(18, 3, 130, 130), picture, "", tone);
  // In a card 174 tall this group is 136 high: the caption takes 0 to 36, the level 38 to 92 and
  // the date the last 34, from 102 on.
  Node& lines = kit::Group(card, Place::Fill(168, 16, 18, 22));
  kit::Label(lines, Place::TopBar(0, 36), Tr(caption), kit::kHeading.Sized(26).Left());
  return {
      kit::Label(lines, Place::TopBar(38, 54), "", kit::kHeading.Sized(38).Colored(kit::kDeepOrange).Left()),
      kit::Label(lines, Place::BottomBar(0, 34), "", kit::kNote.Sized(24).Left())};
}

// The cloud lies above the device, and the two buttons between them point the way that the record goes.
void BuildCloudCopy(Node& layer, OptionManager& options) {
  const kit::PopupView popup = kit::Popup(layer, Tr(kCloudText), {620, 606});
  BIND(options, dataBackupPopup, popup.root);
  BIND(options, backupCloseBtn, *popup.close);
  const RecordCard cloud =
      AddRecordCard(popup.body, Place::TopBar(4, 174), "option_cloud", kInTheCloudText, Tone::Blue);
  BIND(options, serverLevel, cloud.level);
  BIND(options, serverDate, cloud.date);
  const RecordCard device =
      AddRecordCard(popup.body, Place::BottomBar(0, 174), "option_device", kThisDeviceText, Tone::Teal);
  BIND(options, deviceLevel, device.level);
  BIND(options, deviceDate, device.date);

  // The upper card ends at 178 from the top, so this row starts 26 below it.
  Node& between = kit::Group(popup.body, Place::TopBar(204, 96));
  // Named because two things must share it: the load button and the cover that stands over it.
  const Place load = Place::Column(1, 2, 20);
  BIND(options, saveBtn,
       kit::PriceButton(between, Place::Column(0, 2, 20), "arrow_up", Tr(kSaveText)).button);
  BIND(options, loadBtn, kit::PriceButton(between, load, "arrow_down", Tr(kLoadText), Tone::Blue).button);
  // Repeats the button's picture and caption and is added after it, so it takes the button's place
  // to the eye while it is shown.
  BIND(options, unableBtn, kit::PriceCover(between, load, "arrow_down", Tr(kLoadText)).root);
}

// One dialog can serve several questions, because its text starts blank and is bound for the
// manager to fill in. It is built after the cloud copy so that it lies over that popup.
void BuildConfirmation(Node& layer, OptionManager& options) {
  const kit::PopupView dialog = kit::Dialog(layer, Tr(kAreYouSureText), {590, 440}, Tone::Orange);
  Node& body = dialog.body;
  BIND(options, checkPopup, dialog.root);
  BIND(options, descript, kit::Label(body, kit::AbovePopupButtons(), "", kit::kBody));
  // Ties the back key to Cancel, so backing out counts as a no. BIND gives back the bound button
  // itself, which is why its address can be taken here.
  dialog.backKey.button =
      &BIND(options, checkCancelBtn,
            kit::TextButton(body, kit::PopupButtonPlace(body, 0, 2), Tr(kCancelText), Tone::Blue).button);
  BIND(options, checkBtn, kit::TextButton(body, kit::PopupButtonPlace(body, 1, 2), Tr(kOkText)).button);
}

void BuildCoupon(Node& layer, OptionManager& options) {
  const kit::PopupView popup = kit::Popup(layer, Tr(kCouponText), {600, 600}, Tone::Gold);
  Node& body = popup.body;
  BIND(options, couponPopup, popup.root);
  BIND(options, couponCloseBtn, *popup.close);
  kit::Wiggle(kit::Icon(body, Place::Top(0, 0, 150, 150), "option_coupon").node());
  kit::Label(body, Place::TopBar(150, 110), Tr(kCouponHelpText), kit::kBody);
  BIND(options, couponInputSpace, kit::InputField(body, Place::TopBar(276, 92), Tr(kCouponHintText)));
  // Has to follow the BIND above, which sets the pointer that this line goes through.
  options.couponInputSpace->maxCharacters = kLongestCoupon;
  BIND(options, couponBtn, kit::TextButton(body, kit::PopupButtonPlace(body), Tr(kRedeemText)).button);

  // The answer to a coupon is a dialog of its own, built after the coupon popup so that it appears
  // over it. Its text starts blank.
  const kit::PopupView reaction = kit::Dialog(layer, Tr(kCouponText), {560, 400}, Tone::Gold);
  BIND(options, reactionPopup, reaction.root);
  BIND(options, reactionText, kit::Label(reaction.body, kit::AbovePopupButtons(), "", kit::kBody));
  // The single button also serves the back key, so both ways out of the dialog take the same path.
  reaction.backKey.button =
      &BIND(options, reactionBtn,
            kit::TextButton(reaction.body, kit::PopupButtonPlace(reaction.body), Tr(kOkText)).button);
}

}  // namespace

void BuildOptions(OnPlayScene& scene) {
  auto& options = AddManager<OptionManager>(scene);
  scene.hub.optionManager = &options;
  // This manager gets no page of its own here; it is just created and left in the hub.
  scene.hub.localNotificationManager = &AddManager<LocalNotificationManager>(scene);
  BuildPage(scene.popups, options);
  BuildCloudCopy(scene.popups, options);
  BuildConfirmation(scene.popups, options);
  BuildCoupon(scene.popups, options);
}

}  // namespace gorvik
