#pragma once
// The first load of each name a recalculation meets across its stages: its
// load type, its kind ("集中荷载", ...) and where it stands ("施工分析\"S1\"",
// "运营分析"). A later load of the name with another type is a clash that
// is reported with both loads: the stages' loads are solved by name and
// type, so either one would be lost.
#include <string>
#include <unordered_map>

#include "platform/afx/CString.h"

struct LoadNameUse {
    CString type;
    CString kind;
    CString place;
};

// Keyed by load name.
using LoadNameUses = std::unordered_map<std::string, LoadNameUse>;
