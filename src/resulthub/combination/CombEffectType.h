#pragma once
// How the components that a combination engine works on sit in the full
// effect vector of one kind of effect (element forces, displacements,
// sub-section forces, support forces and others), known by the text of its
// component list.
#include <array>

#include "platform/afx/CString.h"

struct CombEffectType {
    CString m_strName;
    // The place in the full effect vector of the engine's first, second ...
    // component; -1 for a slot the engine does not use.
    std::array<int, 6> m_nComponentIndex{0, 1, 2, 3, 4, 5};
    // How many components the engine works on, and how many the full vector has.
    int m_nEngineCount = 6;
    int m_nFullCount = 6;
    CString m_strComponentList;
};
