#pragma once
// The check items a model's content keeps: a torsion check only with a
// torsion section, and the fatigue and cable items of the design code
// turned into those the model's steel, cables, connectors, tendons and
// bars call for.
#include <vector>

#include "platform/afx/CString.h"

struct QueryCheckItemFlags {
    bool torsionSection = false;
    // Composite or steel components are checked.
    bool steelItems = false;
    bool tendonFatigue = false;
    bool barFatigue = false;
    bool mainCable = false;
    bool stayCable = false;
    bool connectors = false;
};

// The items in order, item 152 dropped without a torsion section; an item
// of the fatigue and cable group (210, 227, 292, 293, 310 to 313) becomes
// the first of its replacements that applies, or none, followed by the
// tendon and the bar fatigue items where they apply. Each item once, the
// first in place.
std::vector<CString> FilterCheckItemsByContent(const std::vector<CString>& items, const QueryCheckItemFlags& flags);
