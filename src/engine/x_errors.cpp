/*
 * Replaces Xlib's process-wide error handler with one that logs the first error and lets the
 * program run on, leaving a flag to poll.
 */
#include "engine/x_errors.h"

#include <X11/Xlib.h>

#include <array>
#include <atomic>
#include <string>

#include "engine/log.h"

namespace gorvik {
namespace {

std::atomic<bool> hadError{false};
bool catching = false;

int NoteError(Display* display, XErrorEvent* error) {
  // Only the first error is logged; later ones end here.
  if (hadError.exchange(true)) return 0;
  std::array<char, 256> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  LogWarning(std::string("the window is gone (") + text.data() + ")");
  return 0;
}

}  // namespace

void CatchXErrors() {
  XSetErrorHandler(NoteError);
  catching = true;
}

void KeepCatchingXErrors() {
  if (catching) CatchXErrors();
}

bool HadXError() {
  return hadError;
}

}  // namespace gorvik
