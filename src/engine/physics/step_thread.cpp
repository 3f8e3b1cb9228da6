/*
 * Hands tasks to a single worker through `task_`, which stays set until the task has returned, so
 * an empty one means idle.
 */
#include "engine/physics/step_thread.h"

#include <utility>

namespace gorvik {

StepThread::~StepThread() {
  if (!thread_.joinable()) return;
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void StepThread::Start(std::function<void()> task) {
  Wait();
  {
    const std::scoped_lock lock(mutex_);
    task_ = std::move(task);
  }
  changed_.notify_all();
  if (!thread_.joinable()) thread_ = std::thread(&StepThread::Run, this);
}

void StepThread::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !task_; });
}

void StepThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return task_ || stopping_; });
    // Stopping counts only when no task is left.
    if (!task_) return;
    // Unlocked, so that others can reach the mutex while the task runs.
    lock.unlock();
    task_();
    lock.lock();
    task_ = nullptr;
    changed_.notify_all();
  }
}

}  // namespace gorvik
