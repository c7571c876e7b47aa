#pragma once
// The installation history of component elements as the construction
// stages replay it: per element, its installations since it was last
// removed, each with the sub-sections it brings by kind.
#include <unordered_map>
#include <vector>

#include "platform/afx/CString.h"

class CVND_CompElement;

// One installation of one element.
struct EleInstallEvent {
    int m_nStage = 0;
    // Names of the sub-sections of kinds 2 and 3, of kind 1 and of kind 0;
    // each name once per list.
    std::vector<CString> m_vecSectOther;
    std::vector<CString> m_vecSect1;
    std::vector<CString> m_vecSect0;
};

struct EleStageTime {
    // In stage order.
    std::vector<EleInstallEvent> m_vecEvent;
    // Installations since the element was last removed, from 1.
    int m_nCount = 0;
};

// Removing an element erases its entry, so a later installation starts
// again at count 1.
using EleStageTimeMap = std::unordered_map<const CVND_CompElement*, EleStageTime>;
