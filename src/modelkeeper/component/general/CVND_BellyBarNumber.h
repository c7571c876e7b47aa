#pragma once
// One bar of a belly bar (a truss web member): its name and id, the chord
// nodes it joins (by two node sets), the node definition rows along it and
// the construction-segment names of its elements. The spare values and the
// six coefficient tables are kept, stored and compared for the host; nothing
// here reads them.
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/base/CVND_Coeff.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/component/base/VnCompNodeData.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_BellyBarNumber {
public:
    CVND_BellyBarNumber() = default;
    CVND_BellyBarNumber(const CVND_BellyBarNumber&) = default;
    CVND_BellyBarNumber& operator=(const CVND_BellyBarNumber&) = default;
    virtual ~CVND_BellyBarNumber() = default;

    // Version 7. Before version 3 the chord nodes were lists of node sets,
    // of which the first of each list is taken; later fields of an older
    // version keep their values.
    virtual void Serialize(CArchive& ar);
    // "m_strNumber" as before, then every other member under its name; a
    // key that is absent leaves its member as it is, so that the older form,
    // which held the name alone, reads as it always did.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member: doubles within 1e-6, the rest exactly, lists pairwise.
    bool IsDataSame(const CVND_BellyBarNumber& other) const;

    CString m_strNumber;
    // 0 and -1: not given yet; the installation numbers the bar then.
    int m_nNumberID = 0;
    CVND_NodeSet m_LeftNodeSet;
    CVND_NodeSet m_RightNodeSet;
    std::vector<VnCompNodeData> m_vecNodeData;
    // Millimetres added to the first row's position and taken off the last's.
    double m_dLeftOffset = 0.0;
    double m_dRightOffset = 0.0;
    double m_dSpare1 = 0.0;
    double m_dSpare2 = 0.0;
    double m_dSpare3 = 0.0;
    std::vector<CVND_Coeff> m_vecCoeff1;
    std::vector<CVND_Coeff> m_vecCoeff2;
    std::vector<CVND_Coeff> m_vecCoeff3;
    std::vector<CVND_Coeff> m_vecCoeff4;
    std::vector<CVND_Coeff> m_vecCoeff5;
    std::vector<CVND_Coeff> m_vecCoeff6;
    // Degrees, given to every element of the bar.
    double m_dBeta = 0.0;
    // The default construction segment of the bar's elements.
    CString m_strSegmentName;
    // The segment of the element that starts at row i; empty: the default.
    std::vector<CString> m_vecSegmentName;
};
