/*
 * Replaces the scheduled reminders at the start and whenever the game regains focus, so that their
 * delays count from the latest return.
 */
#include "services/local_notification_manager.h"

#include "data/text.h"
#include "engine/date_time.h"
#include "platform/platform.h"
#include "platform/services.h"

namespace gorvik {
namespace {

struct Reminder {
  // Delay from the moment of scheduling; title and body are text ids for Tr.
  double hours;
  int title;
  int body;
};

constexpr Reminder kReminders[] = {{24, 900058, 900059}, {48, 900060, 900061}, {72, 900062, 900063}};

}  // namespace

void LocalNotificationManager::OnApplicationFocus(bool focused) {
  if (focused) AddLocalNotification();
}

void LocalNotificationManager::AddLocalNotification() {
  Notifications& notifications = Platform::current().services.notifications;
  // Otherwise each return would add three more reminders to those still waiting.
  notifications.CancelAll();
  for (const Reminder& reminder : kReminders) {
    notifications.Schedule(reminder.hours * DateTime::kSecondsPerHour, Tr(reminder.title), Tr(reminder.body));
  }
}

}  // namespace gorvik
