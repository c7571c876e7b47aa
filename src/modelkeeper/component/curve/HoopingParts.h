#pragma once
// The parts of a curve component whose stirrups count, read off its section
// instances.
#include <set>

#include "platform/afx/CString.h"

struct HoopingParts {
    // The names of the original parts, "主截面" always among them.
    std::set<CString> originals;
    // The names of the strengthening parts added around them.
    std::set<CString> strengthening;
    // Some part of some section instance is circular.
    bool circular = false;
};
