#pragma once
// The principal stresses of one element: per end and sub-section those of
// every named stress point, and the points that govern the sub-section's
// largest compression and smallest tension.
#include <array>
#include <map>
#include <vector>

#include "platform/afx/CString.h"

namespace VnData {

class CMainStress {
public:
    double m_dTensile = 0.0;
    double m_dCompressive = 0.0;
    double m_dAngle = 0.0;
    // Per quantity 0 to 4, its maximum then its minimum: the five quantities
    // of the combination state in which that quantity reaches the extreme.
    std::array<std::vector<double>, 10> m_vecComponent;
};

// Point name to its principal stresses: the points of one sub-section at one
// element end.
class VnSectStress {
public:
    // False, out untouched, for a name that is not there.
    bool Find(const CString& name, CMainStress& out) const;

    std::map<CString, CMainStress> m_mapPoint;
};

class EnvelopMainStressItem {
public:
    CString m_strName;
    CMainStress m_Stress;
};

class VnEnvelopMainStress {
public:
    // The point of the largest principal compression.
    EnvelopMainStressItem m_Compressive;
    // The point of the smallest principal tension.
    EnvelopMainStressItem m_Tensile;
};

struct MainStressPair;
struct MainStressPairWithName;

// The maps are keyed by the sub-section id of the points.
class VnElementMainStress {
public:
    // The named point of the sub-section at the left end into first, at the
    // right end into second; an end without it leaves its half untouched.
    // True when either end has it.
    bool Find(int subSection, const CString& point, MainStressPair& out) const;
    // The sub-section's governing record of each end with its point name:
    // that of the largest principal compression (compressive set) or of the
    // smallest principal tension. True when either end has the sub-section.
    bool FindAll(int subSection, bool compressive, MainStressPairWithName& out) const;

    std::map<int, VnSectStress> m_mapLeft;
    std::map<int, VnSectStress> m_mapRight;
    std::map<int, VnEnvelopMainStress> m_mapLeftEnvelop;
    std::map<int, VnEnvelopMainStress> m_mapRightEnvelop;
};

}  // namespace VnData
