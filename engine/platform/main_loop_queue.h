#pragma once
// Calls handed to the main loop by outside services (advertising events and the like). Each runs at
// the start of a later frame than the one that posted it, in posting order, never inside the call that
// posted it. A call tied to an owner is dropped when the owner is gone by then, so an event of a
// replaced or destroyed object never reaches anyone.
#include <cstddef>
#include <functional>
#include <memory>

namespace MainLoopQueue {
/// Queues `call`; it is dropped at delivery when `owner` has expired.
void Post(std::weak_ptr<const void> owner, std::function<void()> call);
/// Runs the due calls now (the input step does this every frame). Calls they post wait for a later frame.
void DeliverDue();
/// Calls waiting for delivery, dropped ones included until their turn.
std::size_t Pending();
/// Forgets every waiting call (tests).
void Clear();
}  // namespace MainLoopQueue
