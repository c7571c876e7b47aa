#pragma once
#include <cstddef>

// How many threads the caller's parallel work may use: the process-wide
// limit or the caller's arena, whichever is smaller.
std::size_t AllowedThreads();
