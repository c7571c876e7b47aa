#pragma once
// The process-wide locks of the post-processor's caches that more than one
// of its sources touches: each cache is filled and emptied under its own.
// Internal to the post-processor's sources.
#include "resulthub/log/ShardedSharedMutex.h"

namespace resulthub_locks {

// The load-case lists by stage: look-ups share it, a fill or the clearing
// holds it alone.
ShardedSharedMutex& LoadCaseBuffer();
// The prestressing-steel grades by name: look-ups share it, an addition
// or the clearing holds it alone.
ShardedSharedMutex& PreStressSteel();

}  // namespace resulthub_locks
