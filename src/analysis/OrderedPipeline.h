#pragma once
// Items made apart on every thread of the task arena and handed on one by
// one in their order, as soon as each is ready, so that nothing a thread
// does waits for a whole batch and the results do not depend on the
// threads.
#include <cstddef>
#include <functional>

namespace solver {

// Makes items 0 to count - 1 and hands each to consume in order, one at a
// time, each as soon as it and those before it are made; at most window
// items are started and not yet consumed, which bounds the memory. make
// runs on any thread, several items at once; consume runs on one thread at
// a time, not always the same one (the calling thread among them), so that
// one thread alone does it all. Both may use parallel loops of their own.
// False as soon as a make or a consume answers false: then no item is
// started and consume is not called again.
bool RunOrdered(std::size_t count, std::size_t window, const std::function<bool(std::size_t)>& make,
                const std::function<bool(std::size_t)>& consume);

}  // namespace solver
