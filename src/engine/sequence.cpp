/*
 * Runs coroutines as timed flows. Start runs one up to its first wait, which notes the innermost
 * coroutine and the frame to wake in, and Step resumes those that are due. An awaited sequence
 * shares its caller's run and hands control back when it finishes. Ended runs stay listed until
 * Sweep frees them.
 */
#include "engine/sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/engine.h"

namespace gorvik {

struct SequenceRun {
  SequenceRun(Node& owner, Sequence root)
      : owner(&owner), deactivations(owner.deactivations_), root(std::move(root)), next(this->root.handle_) {
    // The member is meant here, since the parameter of the same name was emptied by the move. It
    // is declared before `next`, so it is already built.
    next.promise().run = this;
  }

  bool HasEnded() const {
    // A changed count ends the run even if the owner is active again by the time this is asked.
    return stopped || root.handle_.done() || !owner || owner->deactivations_ != deactivations;
  }

  Ref<Node> owner;
  unsigned deactivations;
  Sequence root;
  // The innermost coroutine, which is the one that waits.
  Sequence::Handle next;
  std::int64_t wakeFrame = 0;
  bool stopped = false;
};

Sequence::~Sequence() {
  // Destroying the outer frame also destroys the sequences it is awaiting, as they live in that
  // frame.
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::ResumeCaller::await_suspend(Handle finished) const noexcept {
  return finished.promise().caller;
}

Sequence::Handle Sequence::await_suspend(Handle caller) const {
  // The run must be set before the awaited sequence starts, for its first Wait reads it. Returning
  // the handle starts it at once, in the same frame.
  handle_.promise().run = caller.promise().run;
  handle_.promise().caller = caller;
  return handle_;
}

void Wait::await_suspend(Sequence::Handle waiting) const {
  // The slack keeps 0.1f, which is a hair more than six frames, from taking seven.
  constexpr double kSlack = 1e-3;
  constexpr double kForever = 1e15;
  const double frames = std::ceil(seconds * kFramesPerSecond - kSlack);
  SequenceRun& run = *waiting.promise().run;
  run.next = waiting;
  // NextFrame asks for 0 seconds and still gets 1 frame. The cap keeps a huge wait within the
  // range of the cast.
  run.wakeFrame =
      Engine::current().frame() + (frames > 1 ? static_cast<std::int64_t>(std::min(frames, kForever)) : 1);
}

Sequence WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

bool SequenceHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->HasEnded();
}

void SequenceHandle::Stop() {
  // Just a mark, because the sequence may be the one running now, and its frame must last until it
  // suspends.
  if (const auto run = run_.lock()) run->stopped = true;
}

SequenceHandle Sequences::Start(Node& owner, Sequence sequence) {
  if (!owner.activeInHierarchy()) return {};
  const auto run = std::make_shared<SequenceRun>(owner, std::move(sequence));
  runs_.push_back(run);
  run->next.resume();
  return SequenceHandle(run);
}

void Sequences::Step() {
  const std::int64_t frame = Engine::current().frame();
  // A resumed sequence may start others and so make the list reallocate, hence the index. Those
  // have already run to their first wait, which ends in a later frame, so they are not resumed
  // twice.
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const SequenceRun& run = *runs_[i];
    if (run.wakeFrame <= frame && !run.HasEnded()) run.next.resume();
  }
}

void Sequences::Sweep() {
  // A frame's locals may start other sequences as they die, so they die after the list is whole again.
  std::vector<std::shared_ptr<SequenceRun>> ended;
  for (auto& run : runs_) {
    if (run->HasEnded()) ended.push_back(std::move(run));
  }
  std::erase(runs_, nullptr);
}

}  // namespace gorvik
