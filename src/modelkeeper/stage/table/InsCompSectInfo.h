#pragma once
// The installation state of the sub-sections of one part of a component up
// to a stage: by sub-section name, those of installations before, at and
// after the part's current one (the A maps of kinds 0, 2 and 3, the B maps
// of kinds 0 and 1, each with its installation number) and those removed
// (1 in an earlier stage, 2 in the queried one).
#include <map>

#include "platform/afx/CString.h"

struct InsCompSectInfo {
    void clear() {
        for (std::map<CString, int>* each : {&m_mapEarlierA, &m_mapEarlierB, &m_mapCurrentA, &m_mapCurrentB,
                                             &m_mapLaterA, &m_mapLaterB, &m_mapRemovedNow, &m_mapRemovedBefore})
            each->clear();
        m_bAllInstalled = 0;
        m_nInstallCount = 0;
        m_nInstallStage = 0;
        m_nRemoveStage = 0;
    }

    std::map<CString, int> m_mapEarlierA;
    std::map<CString, int> m_mapEarlierB;
    std::map<CString, int> m_mapCurrentA;
    std::map<CString, int> m_mapCurrentB;
    std::map<CString, int> m_mapLaterA;
    std::map<CString, int> m_mapLaterB;
    std::map<CString, int> m_mapRemovedNow;
    std::map<CString, int> m_mapRemovedBefore;
    int m_bAllInstalled = 0;
    int m_nInstallCount = 0;
    int m_nInstallStage = 0;
    int m_nRemoveStage = 0;
};
