#pragma once
// A run of equally spaced ribs as the user defines it: the first rib at
// Start, then the ribs of each item in turn, the position running on from
// item to item, growing along the plate (m_bForward 1) or shrinking (0).
#include <json/forwards.h>
#include <vector>

#include "modelkeeper/section/template/SectionCoorValue.h"
#include "modelkeeper/section/foldedplate/CVND_RibLay.h"
#include "modelkeeper/section/foldedplate/CVND_RibLayGroup_Item.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_RibLayGroup {
public:
    CVND_RibLayGroup() = default;
    CVND_RibLayGroup(const CVND_RibLayGroup&) = default;
    CVND_RibLayGroup& operator=(const CVND_RibLayGroup&) = default;
    virtual ~CVND_RibLayGroup() = default;

    bool operator==(const CVND_RibLayGroup& other) const;
    bool IsDataSame(const CVND_RibLayGroup& other) const { return *this == other; }

    // Appends the group's rib lays, positions as numbers, each with the
    // group's rib name, side and direction. Run after the group's formulas
    // are evaluated. An item whose count would give more ribs than a project
    // holds records is reported with the plate's name and expands to none.
    void Expand(std::vector<CVND_RibLay>& lays, const CString& plateName) const;

    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    SectionCoorValue m_Start;
    std::vector<CVND_RibLayGroup_Item> m_vecItem;
    CString m_strRibName;
    int m_nSide = 0;
    int m_bForward = 1;
};
