/*
 * Builds everything outside the game in the order the members are declared, as later ones use
 * earlier ones, and registers the one instance. Pump passes the frame on to the parts that have
 * replies to deliver.
 */
#include "platform/platform.h"

#include <stdexcept>

#include "platform/stand_ins/stand_ins.h"

namespace gorvik {

Platform* Platform::instance = nullptr;

Platform::Platform(PlatformOptions options)
    : clock(std::move(options.clock)),
      settings(std::move(options.settings)),
      files(std::move(options.dataFolder), std::move(options.fileSystem)),
      preferences(files),
      device(*clock, files, options.language, clock->IsVirtual()),
      standIns(std::make_unique<StandIns>(*this)),
      services(standIns->services) {
  // Throwing here destroys the new members but does not run ~Platform, so the instance already
  // registered stays.
  if (instance) throw std::logic_error("only one Platform may live at a time");
  instance = this;
  device.internetReachable = !options.offline;
  http.waitsForReplies = clock->IsVirtual();
}

Platform::~Platform() {
  preferences.Flush();
  instance = nullptr;
}

Platform& Platform::current() {
  if (!instance) throw std::logic_error("there is no Platform");
  return *instance;
}

void Platform::Pump() {
  http.Pump();
  device.Pump();
  standIns->Pump();
}

}  // namespace gorvik
