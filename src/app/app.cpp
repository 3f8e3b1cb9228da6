/*
 * Builds one run of the game and takes it down in order. The constructor finds the assets, then
 * makes the platform, the embedded server if no other is named, the engine and the data, and loads
 * the first scene last. After that the caller drives it with Step and SetFocus. Quit ends the run
 * once, and from then on those calls do nothing.
 */
#include "app/app.h"

#include <stdexcept>

#include "data/data_manager.h"
#include "data/pool_manager.h"
#include "data/stored_copies.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/platform.h"
#include "scenes/scenes.h"
#include "server/server.h"
#include "ui/font_manager.h"

namespace gorvik {
namespace {

namespace fs = std::filesystem;

// As far as from build/<preset>/bin up to the checkout.
constexpr int kLevelsAboveProgram = 3;

// The overload with an error code makes a folder that cannot be examined count as no asset folder,
// where the other one would throw.
bool IsAssetFolder(const fs::path& folder) {
  std::error_code ignored;
  return fs::is_directory(folder / "01.DataTable", ignored);
}

// Later sources win: the file first, then the single values by path, then the server's URL.
Settings LoadSettings(const AppOptions& options, const fs::path& assets) {
  Settings settings =
      Settings::Load(options.settingsFile.empty() ? assets / "settings.json" : options.settingsFile);
  for (const auto& [path, value] : options.settings) settings.Set(path, value);
  if (!options.serverUrl.empty()) settings.SetServerHost(options.serverUrl);
  return settings;
}

}  // namespace

fs::path FindAssetFolder(const fs::path& requested) {
  // An empty path would make the test look in the working directory, so it must not count as a
  // match.
  if (IsAssetFolder(requested) && !requested.empty()) return requested;
  if (!requested.empty()) throw std::runtime_error("cannot find the asset folder " + requested.string());
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  fs::path folder = programFolder;
  // Four folders are tried. For a program in /a/build/x/bin these are bin, x, build and a, each
  // with "assets" added.
  for (int level = 0; level <= kLevelsAboveProgram; ++level, folder = folder.parent_path()) {
    if (IsAssetFolder(folder / "assets")) return folder / "assets";
  }
  throw std::runtime_error("cannot find the asset folder in or above " + programFolder.string());
}

App::App(const AppOptions& options) {
  const fs::path assets = FindAssetFolder(options.assetFolder);
  platform_ = std::make_unique<Platform>(PlatformOptions{.dataFolder = options.dataFolder,
                                                         .settings = LoadSettings(options, assets),
                                                         .clock = options.clock,
                                                         .fileSystem = options.fileSystem,
                                                         .language = options.language,
                                                         .offline = options.offline});
  // The platform has to exist by now, since its settings tell whether a server is needed. The
  // embedded one takes any free port, so its URL is known only once it runs and is then written
  // back to the settings. Its time comes from the game's own clock, which the lambda keeps alive
  // by sharing it.
  if (platform_->settings.ServerHost().empty()) {
    server_ =
        std::make_unique<Server>(ServerOptions{.dataFolder = options.dataFolder / "Server",
                                               .settingsFile = assets / "server.json",
                                               .now = [clock = options.clock] { return clock->UtcNow(); },
                                               .setsUnusableDatabaseAside = true});
    platform_->settings.SetServerHost(server_->Url());
  }
  engine_ = std::make_unique<Engine>(assets, options.seed);
  const Settings& settings = platform_->settings;
  data_ = std::make_unique<DataManager>(DataOptions{.assetsFolder = assets,
                                                    .countrySetting = settings.Text("countrySetting"),
                                                    .dataCheckMode = settings.Flag("dataCheckMode")});
  engine_->persistent().AddChild().Add<PoolManager>();
  FontManager::SetBaseTexts();
  engine_->RegisterScene("Splash", BuildSplash);
  engine_->RegisterScene("OnPlay", BuildOnPlay);
  engine_->LoadScene("Splash");
}

// Defined here, where the classes that the header only declares are complete, as unique_ptr needs
// to delete them.
App::~App() = default;

// Time moves by a fixed frame, whatever the real time was, and before the engine steps, so that
// the frame sees the new time. A request to quit is honoured only after the frame is finished.
void App::Step() {
  if (hasQuit_) return;
  platform_->clock->Advance(1.0 / kFramesPerSecond);
  platform_->Pump();
  engine_->Step();
  if (engine_->quitRequested()) Quit();
}

void App::SetFocus(bool focused) {
  if (!hasQuit_) engine_->SetFocus(focused);
}

void App::Wake() {
  SetFocus(false);
  SetFocus(true);
}

void App::Quit() {
  if (hasQuit_) return;
  // The game notes the time of leaving when it loses focus. If it has been running without, that is stale.
  SetFocus(true);
  // Must come before hasQuit_ is set, because SetFocus is ignored from then on. The flag in turn
  // is set before onQuit, so a handler that calls Quit again returns at once.
  SetFocus(false);
  hasQuit_ = true;
  engine_->onQuit.Invoke();
  platform_->http.waitsForReplies = true;
  platform_->http.Pump();
  platform_->preferences.Flush();
  platform_->files.Drain();
  // Read after the flush and the drain, so that a failure in these last writes is counted too.
  lostSave_ = LastSaveFailure();
  if (lostProgress())
    LogError("the game could not save as it quit, and the progress since its last save is lost");
}

}  // namespace gorvik
