/*
 * Exercises the local replacements for remote configuration, push messages, ads and consent, all
 * driven by a test clock and disk. Answers arrive through callbacks when the platform is pumped,
 * so each test starts a request, advances the clock where time matters, pumps, and then looks at
 * the result. Faults are brought in by setting a service's health or stopping the disk.
 */
#include "platform/stand_ins/stand_ins.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_platform.h"

namespace gorvik {
namespace {

// Stands in for the ad and consent screens: it draws nothing, and answers each form with no at
// once while counting it.
struct Screens : AdPresenter, ConsentPresenter {
  void ShowCard(AdKind /*kind*/) override {}
  void HideCard() override {}
  void SetBannerVisible(bool /*visible*/) override {}
  void ShowForm(std::function<void(bool)> answer) override {
    ++formsShown;
    answer(false);
  }

  int formsShown = 0;
};

TEST(RemoteConfig, EveryEventHasItsWeekAndEndsOnAMonday) {
  std::set<std::string> types;
  for (int week = 0; week < 4; ++week) {
    // 9 March 2025 is a Sunday, so one second later is Monday at midnight, when that week's event
    // must end. Four successive weeks must give four different types.
    const DateTime now = DateTime(2025, 3, 9, 23, 59, 59).AddDays(week * 7);
    ConfigValues schedule = DefaultSchedule(now);
    types.insert(schedule["event_type"]);
    EXPECT_EQ(schedule["event_date"], now.AddSeconds(1).ToText());
  }
  EXPECT_EQ(types, (std::set<std::string>{"1", "2", "3", "4"}));
}

TEST(RemoteConfig, ServesFromItsCacheAndKeepsItsValuesWhenAFetchFails) {
  TestPlatform platform;
  RemoteConfig& config = platform->services.remoteConfig;
  const auto refresh = [&] {
    // Activate runs whether or not the fetch succeeded, so a failed fetch must leave the earlier
    // values in place.
    config.Fetch(60, [&](bool /*ok*/) { config.Activate(); });
    platform->Pump();
    return config.Value("event_type");
  };
  platform->settings.Set("remoteConfig.event_type", "first");
  EXPECT_EQ(refresh(), "first");
  platform->settings.Set("remoteConfig.event_type", "second");
  EXPECT_EQ(refresh(), "first");
  // Passes the cache age of 60 seconds, so the next fetch asks the service again. That one fails
  // without renewing the cache, and the one after it gets "second" with no further wait.
  platform->clock->Advance(61);
  platform->standIns->remoteConfig.health = Health::Failing;
  EXPECT_EQ(refresh(), "first");
  platform->standIns->remoteConfig.health = Health::Working;
  EXPECT_EQ(refresh(), "second");
}

TEST(PushInbox, DeliversEachWholeMessageOnceWithItsPairsInOrder) {
  TestPlatform platform;
  platform->files.Write("Inbox/a.json", R"({"201": "5", "101": 7})");
  // Cut off in the middle, so no part of it may be delivered.
  platform->files.Write("Inbox/b.json", R"({"201": )");
  // Well formed, but its padding takes it past one MiB, and it is not delivered either.
  platform->files.Write("Inbox/c.json",
                        R"({"201": "5", "padding": ")" + std::string(std::size_t{1} << 20, ' ') + "\"}");
  std::vector<NamedValues> received;
  platform->services.push.SetHandler(
      [&](const std::string& /*id*/, const NamedValues& data) { received.push_back(data); });
  for (int second = 0; second < 3; ++second) {
    platform->clock->Advance(1);
    platform->Pump();
  }
  // The pairs keep the order of the file, 201 before 101, and the number 7 arrives as text.
  EXPECT_EQ(received, (std::vector<NamedValues>{{{"201", "5"}, {"101", "7"}}}));
}

// As if the game had ended between keeping the message and its removal.
TEST(PushInbox, AMessageThatCouldNotBeRemovedComesAgainWithTheSameId) {
  TestPlatform platform;
  platform->files.Write("Inbox/a.json", R"({"201": "5"})");
  std::vector<std::string> ids;
  platform->services.push.SetHandler(
      [&](const std::string& id, const NamedValues& /*data*/) { ids.push_back(id); });
  platform.disk->StopAfter(1);
  for (int second = 0; second < 3; ++second) {
    if (second == 1) platform.disk->Recover();
    platform->clock->Advance(1);
    platform->Pump();
  }
  ASSERT_EQ(ids.size(), 2U);
  // The equal id is what lets a receiver recognise the repeated message.
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_TRUE(ids[0].starts_with("a-")) << ids[0];
  EXPECT_TRUE(platform->files.List("Inbox").empty());
}

TEST(HouseAds, RewardOnlyAVideoWatchedToTheEnd) {
  TestPlatform platform;
  Screens screens;
  HouseAds& ads = platform->standIns->ads;
  ads.presenter = &screens;
  // Five seconds is the least that counts as watched, and the bound itself is included.
  for (const double watched : {4.9, 5.0}) {
    std::string events;
    std::shared_ptr<Ad> ad;
    ads.Load(AdKind::Rewarded, "", [&](const std::shared_ptr<Ad>& loaded) { ad = loaded; });
    platform->Pump();
    ad->Show({.rewarded = [&] { events += "rewarded "; }, .closed = [&] { events += "closed"; }});
    platform->Pump();
    platform->clock->Advance(watched);
    ads.CloseCard();
    // A second close must not report the reward or the closing again.
    ads.CloseCard();
    EXPECT_EQ(events, watched < 5 ? "closed" : "rewarded closed");
  }
}

TEST(Consent, IsAskedOnceAndOnlyInEurope) {
  TestPlatform platform;
  Screens screens;
  // The form counts are running totals: the second German start adds none, because the answer was
  // kept over the restart.
  for (const auto& [locale, forms] : {std::pair{"en_US", 0}, {"de_DE", 1}, {"de_DE", 1}}) {
    platform.options.language = locale;
    platform.Restart();
    LocalConsent& consent = platform->standIns->consent;
    consent.presenter = &screens;
    consent.Update(false, [&](bool /*ok*/) { consent.ShowFormIfRequired([](bool ok) { EXPECT_TRUE(ok); }); });
    platform->Pump();
    // The first pump delivers the update, whose callback asks for the form; the second lets that
    // request finish.
    platform->Pump();
    EXPECT_EQ(screens.formsShown, forms);
    // Holds even though Screens answered no.
    EXPECT_TRUE(consent.CanRequestAds());
  }
}

}  // namespace
}  // namespace gorvik
