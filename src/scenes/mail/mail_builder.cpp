/*
 * Builds the mail popup and the rows of its list, and binds their widgets to the fields of
 * PostManager and PostItem. BuildMail makes no rows itself: it registers BuildPostItem with the
 * pool under the item's key. PoolManager::inst must therefore be set before it runs.
 */
#include "data/pool_manager.h"
#include "data/text.h"
#include "scenes/builders.h"
#include "scenes/kit/kit.h"
#include "services/post_item.h"
#include "services/post_manager.h"

namespace gorvik {
namespace {

using kit::Tone;

constexpr int kMailText = 1060301;
constexpr int kTakeText = 1060302;
constexpr int kTakeAllText = 1060303;
constexpr int kNoMailText = 1060304;
constexpr int kKeptText = 1060305;

// The title comes from the server and may be long, so it has the whole width.
void BuildPostItem(Node& row) {
  // Comes first, because the card and the slot below choose their pictures by sizes that depend on
  // the row's.
  row.SetPlace(Place::Sized(596, 196));
  auto& item = row.Add<PostItem>();
  kit::Card(row, Place::Fill());
  BIND(item, title, kit::Label(row, Place::TopBar(10, 60, 20), "", kit::kHeading.Sized(27).Left().Wrapped()));

  Node& line = kit::Group(row, Place::BottomBar(20, 104, 18));
  BIND(item, icon, kit::Slot(line, Place::Left(0, 0, 104, 104), "", "", Tone::Purple).icon);
  BIND(item, rewardCount,
       kit::Label(line, Place::TopLeft(118, 6, 190, 52), "",
                  kit::kHeading.Sized(36).Colored(kit::kDeepOrange).Left().Wrapped()));
  kit::Icon(line, Place::BottomLeft(118, 10, 30, 30), "clock");
  BIND(item, descript, kit::Label(line, Place::BottomLeft(154, 8, 154, 34), "", kit::kNote.Left()));
  // Stands 158 from the right, which clears the take button, 150 wide, by 8.
  BIND(item, getRVButton, kit::IconButton(line, Place::Right(158, 0, 88, 88), "video").button);
  BIND(item, getButton, kit::TextButton(line, Place::Right(0, 0, 150, 88), Tr(kTakeText)).button);
}

Node& AddEmptySign(Node& list) {
  Node& sign = kit::Group(list, Place::Sized(520, 400));
  kit::Icon(sign, Place::Top(0, 0, 320, 300), "mail_empty");
  kit::Label(sign, Place::BottomBar(0, 80), Tr(kNoMailText), kit::kBody.Sized(30));
  return kit::PopIn(sign);
}

}  // namespace

void BuildMail(OnPlayScene& scene) {
  auto& mail = AddManager<PostManager>(scene);
  scene.hub.postManager = &mail;
  PoolManager::inst->Register(PostItem::kPoolKey, BuildPostItem);

  const kit::PopupView popup = kit::Popup(scene.popups, Tr(kMailText), {676, 960});
  BIND(mail, popup, popup.root);
  BIND(mail, closeBtn, *popup.close);
  // The 156 left free at the bottom hold the note, from 110 to 144, and the button below it.
  ScrollView& list = kit::ScrollList(popup.body, Place::Fill(0, 0, 0, 156));
  BIND(mail, contentsParent, list.content());
  // The sign goes beside the scroll view, not into its content, so it is neither lined up with the
  // letters nor scrolled.
  BIND(mail, noPostSign, AddEmptySign(*list.node().parent()));
  kit::Label(popup.body, Place::BottomBar(110, 34), Tr(kKeptText), kit::kNote);

  const Place all = kit::PopupButtonPlace(popup.body);
  BIND(mail, allGetButton, kit::PriceButton(popup.body, all, "check", Tr(kTakeAllText), Tone::Gold).button);
  // Has the same place as the gold button and is added after it, so it covers that button while
  // shown.
  BIND(mail, unableButton, kit::PriceCover(popup.body, all, "check", Tr(kTakeAllText)).root);
}

}  // namespace gorvik
