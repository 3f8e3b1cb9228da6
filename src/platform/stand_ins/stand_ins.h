#pragma once

#include "platform/services.h"
#include "platform/stand_ins/house_ads.h"
#include "platform/stand_ins/journal.h"
#include "platform/stand_ins/local_consent.h"
#include "platform/stand_ins/local_games_service.h"
#include "platform/stand_ins/local_remote_config.h"
#include "platform/stand_ins/notification_list.h"
#include "platform/stand_ins/push_inbox.h"

namespace gorvik {

// The desktop's version of every outside service. None of them uses the network.
class StandIns {
 public:
  explicit StandIns(Platform& platform)
      : journal(platform),
        remoteConfig(platform),
        push(platform),
        notifications(platform),
        games(platform),
        ads(platform),
        consent(platform) {}

  // The push inbox is polled for files instead of pumped, and notifications need no turn because
  // they do their work at once.
  void Pump() {
    journal.Pump();
    remoteConfig.Pump();
    push.Poll();
    games.Pump();
    ads.Pump();
    consent.Pump();
  }

  Journal journal;
  LocalRemoteConfig remoteConfig;
  PushInbox push;
  NotificationList notifications;
  LocalGamesService games;
  HouseAds ads;
  LocalConsent consent;

  // Declared after the members it refers to, so that they are constructed first. One journal fills
  // four roles, which therefore share its health and its request queue.
  const Services services{.app = journal,
                          .analytics = journal,
                          .remoteConfig = remoteConfig,
                          .push = push,
                          .database = journal,
                          .attribution = journal,
                          .notifications = notifications,
                          .games = games,
                          .ads = ads,
                          .consent = consent};
};

}  // namespace gorvik
