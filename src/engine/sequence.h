#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gorvik {

class Node;
struct SequenceRun;

// A timed flow, written as a coroutine that may await Wait, NextFrame, WaitUntil or another Sequence.
// Write it as a member or free function and take its arguments by value: a capturing lambda or a reference
// to a temporary is gone after the first wait.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ResumeCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    SequenceRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Sequence();

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const;
  void await_resume() const {}

 private:
  friend struct SequenceRun;

  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Resumes in the first later frame in which the time has passed.
struct Wait : std::suspend_always {
  explicit Wait(double seconds) : seconds(seconds) {}
  void await_suspend(Sequence::Handle waiting) const;

  double seconds;
};

inline Wait NextFrame() {
  return Wait(0);
}

// Tests the condition now and then once a frame.
Sequence WaitUntil(std::function<bool()> condition);

class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  // A sequence that stops itself goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<SequenceRun> run_;
};

class Sequences {
 public:
  SequenceHandle Start(Node& owner, Sequence sequence);
  void Step();
  // Frees the frames of the sequences that have ended.
  void Sweep();

 private:
  std::vector<std::shared_ptr<SequenceRun>> runs_;
};

}  // namespace gorvik
