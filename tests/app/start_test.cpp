/*
 * Checks that bad arguments and broken settings end a program with one readable line and a nonzero
 * code, and that the frame pacer turns display refreshes into 60 steps a second. The pacer is fed
 * made-up clock times in seconds, so no test waits for real time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/frame_pacer.h"
#include "app/play.h"
#include "dev/drive.h"
#include "dev/temp_folder.h"

namespace gorvik {
namespace {

using testing::HasSubstr;

TEST(BadInput, GivesOneClearLineAndAFailingExit) {
  // With these unset, the case that gives nothing but a good --data finds no display to open and
  // has to say so.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const TempFolder folder;
  const std::string data = folder.path / "data";
  const std::string file = folder.path / "file";
  std::ofstream(file) << "{ not JSON";
  const std::string deep = folder.path / "deep";
  // The brackets balance but nest 200,000 deep, which could exhaust the stack of a parser that
  // recurses on each one.
  std::ofstream(deep) << "{\"remoteConfig\": " << std::string(200'000, '[') << std::string(200'000, ']')
                      << "}";

  const struct {
    int (*program)(const Arguments&);
    Arguments arguments;
    std::string complaint;
  } cases[] = {
      {RunGame, {"--fullscreen"}, "unknown option --fullscreen"},
      {RunGame, {"--data"}, "--data needs a value"},
      {RunGame, {"--data", data}, "no display"},
      {RunGame, {"--data", file + "/data"}, file + "/data"},
      {RunGame, {"--data", data, "--settings", data + "/none.json"}, "cannot read the settings file"},
      {RunGame, {"--data", data, "--settings", file}, "not a JSON object"},
      {RunGame, {"--data", data, "--settings", deep}, "not a JSON object"},
      {RunDrive, {}, "--data"},
      {RunDrive, {"--data", data, "--assets", data + "/none"}, "cannot find the asset folder"},
      {RunDrive, {"--data", data, "--size", "540"}, "--size"},
      {RunDrive, {"--data", data, "--now", "noon"}, "--now"},
      {RunDrive, {"--data", data, "--seed", "x"}, "--seed"},
      {RunDrive, {"--data", data, "--remote", "key"}, "--remote"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.complaint);
    testing::internal::CaptureStderr();
    const int code = RunProgram("gorvik", [&] { return bad.program(bad.arguments); });
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_THAT(output, HasSubstr(bad.complaint));
    // The first newline has to be the last character. Empty output would pass here, since npos
    // equals 0 - 1 in size_t, but the substring check above fails on it.
    EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
  }
}

TEST(FramePacer, GivesSixtyStepsASecondOnAnyMonitor) {
  for (const int hertz : {24, 50, 60, 75, 144, 240}) {
    FramePacer pacer(0);
    int steps = 0;
    // Ten seconds of refreshes. At 24 Hz a refresh owes 2.5 steps on average, at 240 Hz a quarter
    // of one.
    for (int refresh = 1; refresh <= 10 * hertz; ++refresh)
      steps += pacer.Advance(1.0 * refresh / hertz).steps;
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

TEST(FramePacer, KeepsOneStepAFrameOnAJitteryMonitor) {
  FramePacer pacer(0);
  for (int refresh = 1; refresh <= 100; ++refresh) {
    // Refreshes come 2 ms early and late in turn, so the gaps swing between about 12.7 and 20.7
    // ms, yet none may give 0 or 2 steps.
    ASSERT_EQ(pacer.Advance(refresh / 60.0 + (refresh % 2 == 0 ? 0.002 : -0.002)).steps, 1) << refresh;
  }
}

// Replaying an hour would take 216,000 steps; the two calls together may give just one.
TEST(FramePacer, ReportsASleepOnceAndDoesNotReplayIt) {
  FramePacer pacer(0);
  const FramePacer::Due waking = pacer.Advance(3600);
  const FramePacer::Due next = pacer.Advance(3600 + 1 / 60.0);
  EXPECT_TRUE(waking.slept);
  EXPECT_FALSE(next.slept);
  EXPECT_EQ(waking.steps + next.steps, 1);
}

}  // namespace
}  // namespace gorvik
