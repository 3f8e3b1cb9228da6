/*
 * Lends out inactive nodes by key and takes them back, building new ones from the key's factory
 * when its queue runs dry or a theme is prepared ahead. Take, ReturnPoolObject and Grow keep
 * waiting_ in step with the queues, so a change to one needs the same change to the other. The end
 * of a scene drops the factories too, so a key must be registered again before it can be grown.
 */
#include "data/pool_manager.h"

#include <stdexcept>
#include <utility>

#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

constexpr int kBinsAtFirstRequest = 5;

// A theme's first kind falls most often, and each later one a little less.
constexpr int kItemsOfFirstKind = 100;
constexpr int kFewerItemsPerKind = 5;
constexpr int kItemsPerFrame = 20;

}  // namespace

PoolManager::~PoolManager() {
  // A duplicate that destroys itself in OnCreate must not clear the pointer to the first pool.
  if (inst == this) inst = nullptr;
}

void PoolManager::OnCreate() {
  if (inst) {
    node().Destroy();
    return;
  }
  inst = this;
  Engine::current().onSceneEnded.AddListener(Guard([this] { Clear(); }));
  poolCompleate = true;
}

void PoolManager::Register(const std::string& key, Factory factory) {
  pools_[key].factory = std::move(factory);
}

Node& PoolManager::Take(const std::string& key) {
  Pool& pool = pools_[key];
  if (pool.queue.empty()) {
    if (!pool.factory) throw std::logic_error("the pool has no template for " + key);
    // The first request for a bin makes five: one is handed out and four stay queued. Later
    // shortages add one at a time.
    const int count = key == "TrashCan" && pool.created == 0 ? kBinsAtFirstRequest : 1;
    for (int i = 0; i < count; ++i) Grow(pool);
  }
  Node& object = *pool.queue.front();
  pool.queue.pop_front();
  waiting_.erase(&object);
  return object;
}

void PoolManager::ReturnPoolObject(const std::string& key, Node& object) {
  // Marked first, because switching an object off may make it return itself.
  if (!waiting_.insert(&object).second) return;
  object.SetActive(false);
  object.SetParent(node());
  pools_[key].queue.push_back(&object);
}

void PoolManager::Grow(Pool& pool) {
  Node& object = node().AddChild();
  object.SetActive(false);
  pool.factory(object);
  ++pool.created;
  waiting_.insert(&object);
  pool.queue.push_back(&object);
}

void PoolManager::PoolStageObject(int themeIndex) {
  const auto& themes = Data().theme.listthemeRow;
  if (themeIndex < 0 || themeIndex >= Count(themes) || stages_.contains(themeIndex)) return;
  stages_[themeIndex] = StartSequence(PoolTrash(themes[themeIndex].using_trash));
}

// Taken by value, so that the coroutine keeps its own copy across frames.
Sequence PoolManager::PoolTrash(std::vector<int> trashIds) {
  for (int position = 0; position < Count(trashIds); ++position) {
    Pool& pool = pools_[TrashKey(trashIds[position])];
    // The third kind gets 100 - 5 * 2 = 90, made in five frames. Nodes that Take had already grown
    // count towards it.
    const int wanted = kItemsOfFirstKind - kFewerItemsPerKind * position;
    while (pool.factory && pool.created < wanted) {
      co_await NextFrame();
      for (int i = 0; i < kItemsPerFrame && pool.created < wanted; ++i) Grow(pool);
    }
  }
}

void PoolManager::Clear() {
  // Stopped before pools_ is emptied, because a suspended PoolTrash still holds a reference into
  // it.
  for (auto& [themeIndex, sequence] : stages_) sequence.Stop();
  stages_.clear();
  pools_.clear();
  waiting_.clear();
  for (Node* object : node().Children()) object->Destroy();
}

}  // namespace gorvik
