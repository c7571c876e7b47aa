#pragma once
// The principal stresses of both ends of an element, left end first, and
// the same with the stress point each record belongs to.
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/mainstress/VnElementMainStress.h"

namespace VnData {

class ElementSimpleEffect;

struct MainStressPair {
    CMainStress first;
    CMainStress second;

    void Print() const;
    // Each end's record into the effect's node of that end.
    void Fill(ElementSimpleEffect& effect) const;
};

struct NamedMainStress {
    CMainStress m_Stress;
    CString m_strName;
};

struct MainStressPairWithName {
    NamedMainStress first;
    NamedMainStress second;
};

// The position of the governing record of the list: the largest principal
// compressive stress with compressive set, else the smallest principal
// tensile stress, the first of equal ones. out becomes a copy of it; -1 and
// out untouched for an empty list.
int PickEnvelopMainStress(NamedMainStress& out, const std::vector<NamedMainStress>& list, bool compressive);

}  // namespace VnData
