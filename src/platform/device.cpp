/*
 * Connects the game to the desktop through SDL and child processes: locale, battery, clipboard,
 * links and system names. The constructor settles the language, the region and the stored id.
 * OpenLink starts a program and notes it in openings_; Pump later collects its exit status and
 * reports failures, so it has to be called regularly.
 */
#include "platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <utility>

#include "engine/languages.h"
#include "engine/log.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace gorvik {
namespace {

// Two 32-bit values of eight hex digits each, as LoadOrCreateId writes them.
constexpr size_t kIdLength = 16;
constexpr std::chrono::seconds kOpenerPatience{10};

std::string DesktopLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name = "en";
  if (locales && locales->language) {
    name = locales->language;
    if (locales->country) name.append("_").append(locales->country);
  }
  // SDL hands out the whole list as one block, so one call frees it; null is accepted.
  SDL_free(locales);
  return name;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

Device::Device(const Clock& clock, Files& files, std::string_view locale, bool headless)
    : uniqueId(LoadOrCreateId(files, "DeviceId.txt")), clock_(clock), headless_(headless) {
  const std::string name = !locale.empty() ? std::string(locale) : headless ? "en" : DesktopLocale();
  // "pt_BR" splits into "pt" and "BR", which is also the region. "zh_hant" gives the variant
  // "HANT", too long for a region, so that stays empty.
  const size_t separator = name.find_first_of("_-");
  std::string variant = separator == std::string::npos ? "" : name.substr(separator + 1);
  std::ranges::transform(variant, variant.begin(), [](unsigned char letter) { return std::toupper(letter); });
  const Language* known = LanguageOfLocale(name.substr(0, separator), variant);
  language = known != nullptr ? std::string(known->code) : "";
  if (variant.size() == 2) region = variant;
  if (!headless) linkOpener = "xdg-open";
}

DateTime Device::UtcNow() const {
  return clock_.UtcNow().AddSeconds(clockError);
}
DateTime Device::LocalNow() const {
  return UtcNow().AddSeconds(clock_.ZoneOffset());
}

Battery Device::ReadBattery() const {
  if (headless_) return {};
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  // SDL leaves a negative percentage when it cannot tell the charge; the defaults of Battery then
  // stand.
  if (percent < 0) return {};
  // Any state but running on battery counts as charging, an unknown one included.
  return {.level = static_cast<float>(percent) / 100, .charging = state != SDL_POWERSTATE_ON_BATTERY};
}

void Device::CopyToClipboard(const std::string& text) {
  lastCopiedText_ = text;
  if (!headless_ && SDL_SetClipboardText(text.c_str()) != 0) LogWarning(SDL_GetError());
}

void Device::OpenLink(const std::string& url, std::function<void()> failed) {
  lastOpenedLink_ = url;
  if (linkOpener.empty()) return;
  // SDL's own opener does not wait to hear whether the desktop could open the link.
  std::string program = linkOpener;
  // The argument list takes pointers to writable characters, hence the copies.
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    LogWarning("cannot start " + linkOpener + " to open a link");
    if (failed) failed();
    return;
  }
  // Kept even without a callback, since Pump must still wait for the child or it would stay behind
  // as a zombie.
  openings_.push_back({.pid = pid, .started = std::chrono::steady_clock::now(), .failed = std::move(failed)});
}

void Device::Pump() {
  // Told afterwards, as whoever is told may open another link.
  std::vector<std::function<void()>> failures;
  // Drops each opener that has ended. One still running stays listed, and after ten seconds loses
  // its callback, so that closing a browser hours later is not taken for a failure.
  std::erase_if(openings_, [&failures](Opening& opening) {
    int status = 0;
    if (waitpid(opening.pid, &status, WNOHANG) != opening.pid) {
      // A browser that the opener becomes may run for hours; by now it has shown the page.
      if (std::chrono::steady_clock::now() - opening.started > kOpenerPatience) opening.failed = nullptr;
      return false;
    }
    // Being killed by a signal counts as a failure, just like a nonzero exit code.
    const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!opened) LogWarning("the desktop could not open a link");
    if (!opened && opening.failed) failures.push_back(std::move(opening.failed));
    return true;
  });
  for (const std::function<void()>& failed : failures) failed();
}

std::string Device::AppVersion() {
  return GORVIK_APP_VERSION;
}
std::string Device::Model() {
  return fmt::format("PC ({})", SystemNames().machine);
}
std::string Device::OperatingSystem() {
  return fmt::format("{} {}", SystemNames().sysname, SystemNames().release);
}

std::string LoadOrCreateId(Files& files, const std::string& fileName) {
  std::string id = files.Read(fileName).value_or("");
  const auto isDigit = [](unsigned char letter) { return std::isxdigit(letter) != 0; };
  // A file that is missing, of another length or not purely hex digits is replaced by a new id.
  if (id.size() == kIdLength && std::ranges::all_of(id, isDigit)) return id;

  std::random_device source;
  id = fmt::format("{:08x}{:08x}", source(), source());
  files.Write(fileName, id);
  return id;
}

}  // namespace gorvik
