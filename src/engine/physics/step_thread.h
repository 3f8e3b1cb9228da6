#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace gorvik {

// Runs one task at a time on a thread of its own, which is made for the first task and then waits for the
// next.
class StepThread {
 public:
  StepThread() = default;
  StepThread(const StepThread&) = delete;
  StepThread& operator=(const StepThread&) = delete;
  // Finishes the task in hand.
  ~StepThread();

  // Begins after the task in hand.
  void Start(std::function<void()> task);
  // Until the task in hand is done.
  void Wait();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> task_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace gorvik
