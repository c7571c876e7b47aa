#pragma once
// One rib on a master plate: its distance from the start of the plate's
// polyline, measured along it, the rib type by name, the face (0 and 1 the
// two faces, 2 both) and the flange direction an L rib takes.
#include <json/forwards.h>
#include <vector>

#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_RibLay {
public:
    CVND_RibLay() = default;
    CVND_RibLay(const CVND_RibLay&) = default;
    CVND_RibLay& operator=(const CVND_RibLay&) = default;
    virtual ~CVND_RibLay() = default;

    bool operator==(const CVND_RibLay& other) const;
    bool IsDataSame(const CVND_RibLay& other) const { return *this == other; }

    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    SectionCoorValue m_Position;
    CString m_strRibName;
    int m_nSide = 0;
    int m_bForward = 1;
};

// Orders the lays by ascending position (the number, or the text read as a
// number) under the default tolerance. Lays whose positions agree within
// the tolerance keep the order they came in: the sort is a stable insertion
// sort, since a tolerant "less" is no strict ordering that a library sort
// could be given.
void SortRibLaysByPosition(std::vector<CVND_RibLay>& lays);
