#include "engine/platform/main_loop_queue.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace {
struct Entry {
    uint64_t frame;  ///< frame that posted it; delivered in a later one
    std::weak_ptr<const void> owner;
    std::function<void()> call;
};

std::vector<Entry>& Queue() {
    static std::vector<Entry> queue;
    return queue;
}

// One hook for the whole process, added on first use: adding or removing hooks while the input hooks
// run would disturb the pass in progress.
void EnsureHook() {
    static const int hook = World::AddHook(World::Hook::Input, [] { MainLoopQueue::DeliverDue(); });
    (void)hook;
}
}  // namespace

namespace MainLoopQueue {
void Post(std::weak_ptr<const void> owner, std::function<void()> call) {
    EnsureHook();
    if (call) Queue().push_back({World::FramesBegun(), std::move(owner), std::move(call)});
}

void DeliverDue() {
    const uint64_t now = World::FramesBegun();
    std::vector<Entry>& queue = Queue();
    std::size_t due = 0;
    while (due < queue.size() && queue[due].frame < now) ++due;
    if (due == 0) return;
    // Take the due calls out first: a call may post more, which must wait for a later frame.
    std::vector<Entry> batch(std::make_move_iterator(queue.begin()),
                             std::make_move_iterator(queue.begin() + static_cast<std::ptrdiff_t>(due)));
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(due));
    for (Entry& e : batch)
        if (!e.owner.expired()) e.call();
}

std::size_t Pending() {
    return Queue().size();
}

void Clear() {
    Queue().clear();
}
}  // namespace MainLoopQueue
