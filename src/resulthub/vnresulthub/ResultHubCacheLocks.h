#pragma once
// The process-wide locks of the post-processor's caches that more than one
// of its sources touches: each cache is filled and emptied under its own.
// Internal to the post-processor's sources.
#include <mutex>

#include <boost/thread/shared_mutex.hpp>

namespace resulthub_locks {

// The load-case lists by stage: look-ups share it, a fill or the clearing
// holds it alone.
boost::shared_mutex& LoadCaseBuffer();
// The prestressing-steel grades by name.
std::mutex& PreStressSteel();

}  // namespace resulthub_locks
