#include "services/base_loading_system.h"

#include "engine/engine.h"
#include "services/firebase_manager.h"

namespace gorvik {
namespace {

constexpr double kSplashSeconds = 3;
constexpr double kPollSeconds = 0.1;

}  // namespace

BaseLoadingSystem::~BaseLoadingSystem() {
  if (inst == this) inst = nullptr;
}

Sequence BaseLoadingSystem::Loading() {
  co_await Wait(kSplashSeconds);
  // After a restart of the game the service is still there from the first pass.
  if (FirebaseManager::inst->onNextSequence) {
    AfterFireBaseInit();
  } else {
    FirebaseManager::inst->Init();
  }
  while (!onFirebase_) co_await Wait(kPollSeconds);
  loadingPage->SetActive(true);
  Engine::current().LoadScene("OnPlay");
}

}  // namespace gorvik
