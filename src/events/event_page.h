#pragma once

#include <optional>
#include <string>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/date_time.h"
#include "events/event_rules.h"
#include "ui/lock_cover.h"

namespace gorvik {

class EventContentsBox : public Component {
 public:
  Text* title = nullptr;
  Text* timer = nullptr;
  Button* guideBtn = nullptr;
  Button* openBtn = nullptr;
  Node* notice = nullptr;
};

// Reads from the remote schedule which event runs, starts each new one afresh, and shows the event page.
class EventPage : public Component {
 public:
  static constexpr const char* kAttendanceKey = "is_eventAttendance";

  void Start() override;

  void OnStart();
  void OnPage();
  void ExitPage();
  void UpdatePage();
  void NoticeCheck();

  // Whether the event is live: "1" to "4", or kAttendanceKey.
  bool ReturnNowEventState(const std::string& key);
  std::string ReturnEventShopKey() const { return RulesOf(eventState).key; }
  EventContentsBox& BoxOf(EventState event) const;

  // The last game event that was found live; it stays after that event has ended.
  EventState eventState = EventState::None;

  Node* popup = nullptr;
  Button* joinBtn = nullptr;
  LockCover joinLock;
  Button* exitBtn = nullptr;
  Node* notice_Main = nullptr;
  Node* eventShopParents = nullptr;
  EventContentsBox* trash2048 = nullptr;
  EventContentsBox* trashSuika = nullptr;
  EventContentsBox* snakeGame = nullptr;
  EventContentsBox* bookGame = nullptr;
  EventContentsBox* eventShop = nullptr;
  EventContentsBox* eventDaily = nullptr;

 private:
  struct Schedule {
    EventState event;
    DateTime end;

    double SecondsLeft() const;
  };

  static std::optional<Schedule> ReadSchedule();
  void ShowGame(const Schedule& schedule);
  void ShowAttendance(bool live) const;
  void ShowTimeLeft(const Schedule& schedule) const;
  Sequence EventTimer(Schedule schedule);

  // The game event that was live at the last refresh.
  EventState running_ = EventState::None;
};

}  // namespace gorvik
