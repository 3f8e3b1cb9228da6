#pragma once

#include "platform/ads.h"
#include "platform/app_services.h"
#include "platform/games_service.h"

namespace gorvik {

// The outside services as the game sees them. Each completes on the main thread, in a later frame than
// the call, and possibly never.
struct Services {
  AppService& app;
  Analytics& analytics;
  RemoteConfig& remoteConfig;
  PushMessaging& push;
  RealtimeDatabase& database;
  Attribution& attribution;
  Notifications& notifications;
  GamesService& games;
  AdsService& ads;
  ConsentService& consent;
};

}  // namespace gorvik
