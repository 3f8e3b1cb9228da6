#include "data/save_failure_texts.h"

#include "data/text.h"

namespace gorvik {
namespace {

constexpr int kCannotSaveText = 2802001;
constexpr int kLostProgressText = 2802002;

// What the player can do about it, or at least what went wrong.
int CauseText(SaveFailure failure) {
  switch (failure) {
    case SaveFailure::NoRoom: return 2812001;
    case SaveFailure::NotAllowed: return 2812002;
    case SaveFailure::FolderGone: return 2812003;
    case SaveFailure::None:
    case SaveFailure::DiskError: break;
  }
  return 2812004;
}

}  // namespace

std::string CannotSaveText(SaveFailure failure) {
  return Tr(kCannotSaveText) + "\n" + Tr(CauseText(failure));
}

std::string LostProgressText(SaveFailure failure) {
  return Tr(kLostProgressText) + "\n" + Tr(CauseText(failure));
}

}  // namespace gorvik
