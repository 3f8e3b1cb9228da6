/*
 * Checks that files, preferences and device details survive restarts and a disk that fails. The
 * test disk can be stopped after a chosen number of steps, and Restart builds the platform again
 * on the same folder, so what is read afterwards had to reach the disk.
 */
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace gorvik {
namespace {

TEST(Files, AWriteStoppedAtAnyStepLeavesTheOldContentOrTheNew) {
  TestPlatform platform;
  // A write takes three steps, so a stop after 0, 1 or 2 must report failure and leave the old
  // content whole.
  for (int steps = 0; steps <= 3; ++steps) {
    platform->files.Write("a.txt", "the old content");
    platform.disk->StopAfter(steps);
    const bool written = platform->files.Write("a.txt", "the new content");
    platform.Restart();
    EXPECT_EQ(written, steps == 3);
    EXPECT_EQ(platform->files.Read("a.txt"), written ? "the new content" : "the old content");
  }
}

TEST(Files, WhatIsWrittenSoonIsReadBackAtOnceAndTheLastOfItReachesTheDisk) {
  TestPlatform platform;
  for (const char* content : {"one", "two", "three"}) platform->files.WriteSoon("a.txt", content);
  // The read sees the newest pending content, even if the disk has not got it yet.
  EXPECT_EQ(platform->files.Read("a.txt"), "three");
  platform->files.WriteSoon("a.txt", "four");
  platform->files.WriteSoon("b.txt", "five");
  // Restarting must first write out whatever is still pending.
  platform.Restart();
  EXPECT_EQ(platform->files.Read("a.txt"), "four");
  EXPECT_EQ(platform->files.Read("b.txt"), "five");
}

TEST(Files, RefusesAFolderThatIsInUseOrCannotBeMade) {
  TestPlatform platform;
  platform->files.Write("plain", "");
  // The running platform already holds this folder.
  EXPECT_THROW(Files(platform.folder.path, platform.disk), std::runtime_error);
  // A plain file stands where a parent folder is needed, so the folder can't be created.
  EXPECT_THROW(Files(platform.folder.path / "plain/inside", platform.disk), std::runtime_error);
  // With the reason that the system gives.
  try {
    Files(platform.folder.path / "plain/inside", platform.disk);
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(std::string(error.what()).ends_with(": Not a directory")) << error.what();
  }
}

TEST(Files, AJournalStaysBounded) {
  TestPlatform platform;
  // Each line takes 10 bytes with its line end, so five fill the limit of 50 and the full journal
  // becomes log.old.
  for (int line = 0; line < 100; ++line) platform->files.AppendLine("log", "123456789", 50);
  EXPECT_LE(platform->files.Read("log")->size(), 50u);
  EXPECT_EQ(platform->files.Read("log.old")->size(), 50u);
}

TEST(Preferences, KeepTheirTypesOverARestartAndRetryAFailedFlush) {
  TestPlatform platform;
  platform->preferences.SetInt("int", -3);
  platform->preferences.SetFloat("float", 2);
  platform->preferences.SetString("text", "\"한글\"");
  platform.disk->StopAfter(0);
  EXPECT_FALSE(platform->preferences.Flush());
  platform.disk->Recover();
  // Nothing flushes again by hand, so the values from the failed flush must still be pending and
  // be written here.
  platform.Restart();

  EXPECT_EQ(platform->preferences.GetInt("int"), -3);
  EXPECT_EQ(platform->preferences.GetFloat("float"), 2);
  EXPECT_EQ(platform->preferences.GetString("text"), "\"한글\"");
  // Asking for another type than the stored one gives the fallback, not a conversion.
  EXPECT_EQ(platform->preferences.GetInt("text", 7), 7);

  // A damaged file must lead to empty preferences and not stop the start.
  platform->files.Write(Preferences::kFileName, "{\"int\": ");
  platform.Restart();
  EXPECT_FALSE(platform->preferences.HasKey("int"));
}

TEST(Device, ReadsItsLocaleAndKeepsItsId) {
  TestPlatform platform;
  const std::string id = platform->device.uniqueId;
  // A suffix may be a script instead of a region, as in zh_hans. An unsupported language such as
  // French gives an empty name but keeps its region, in capitals.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"pt_BR", "pt", "BR"},      {"ja_JP", "jp", "JP"}, {"jp", "jp", ""},   {"zh_TW", "zh_hant", "TW"},
      {"zh_hans", "zh_hans", ""}, {"id", "idn", ""},     {"fr-fr", "", "FR"}};
  for (const auto& [locale, language, region] : cases) {
    platform.options.language = locale;
    platform.Restart();
    EXPECT_EQ(platform->device.language, language) << locale;
    EXPECT_EQ(platform->device.region, region);
    EXPECT_EQ(platform->device.uniqueId, id);
  }
}

}  // namespace
}  // namespace gorvik
