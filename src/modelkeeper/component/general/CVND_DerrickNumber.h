#pragma once
// The cable-number record of a stay-cable component: the cable names, where
// the two ends of each cable lie (user-placed points or nodes of other
// components selected by node sets), the anchor points looked up on the
// sections there, the cable material and areas, and per-cable overrides.
#include <map>
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class CVND_DerrickNumber {
public:
    CVND_DerrickNumber() = default;
    virtual ~CVND_DerrickNumber() = default;
    CVND_DerrickNumber(const CVND_DerrickNumber&) = default;
    CVND_DerrickNumber& operator=(const CVND_DerrickNumber&) = default;

    // Version 4: the start distances from version 2, the end distances from
    // 3, the stored anchor points from 4; members a version lacks keep their
    // values on reading.
    virtual void Serialize(CArchive& ar);
    // The keys of the record's first JSON form ("m_strNumber" to "m_dArea"),
    // then every other member under its name. A key of the first form that
    // is absent reads as empty or 0; any other absent key leaves its member
    // as it is, so the first form reads as it always did.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member but the stored anchor points: doubles m_dArea and m_dL2
    // within 1e-6, the maps and distances exactly, the rest exactly.
    bool IsDataSame(const CVND_DerrickNumber& other) const;

    // The area of the cable at that 1-based place among the expanded names,
    // else m_dArea.
    double GetArea(int index) const;
    // The L2 of the cable of that name (case-sensitive), else m_dL2.
    double GetL2(const CString& name) const;

    // The cable names, with number ranges ("S1-10/2").
    CString m_strNumber;
    // Kept for the host: stored, compared and copied.
    int m_bMain = 0;
    CString m_strMainName;
    // Not 0: the left ends are the user nodes, else the nodes of the sets.
    int m_bLeftUserNode = 0;
    std::vector<CVND_CompNode> m_vecLeftUserNode;
    std::vector<CVND_NodeSet> m_LeftNode;
    int m_bRightUserNode = 0;
    std::vector<CVND_CompNode> m_vecRightUserNode;
    std::vector<CVND_NodeSet> m_RightNode;
    // The anchor points looked up on the sections at the beam ends.
    CString m_strLeftAnchorFlag;
    CString m_strRightAnchorFlag;
    VND_MatInfo m_Materail;
    double m_dArea = 0;
    // Areas by the 1-based place of the cable among the expanded names.
    std::map<int, double> m_mapArea;
    // Handed on with a cable by the cable-force lookup of the stages.
    int m_nCableForceFlag = 1;
    CString m_strCableGroup;
    // The element type of the cables: 3 gives 4, 2 gives 12, else 3.
    int m_nCableType = 0;
    double m_dL2 = 0;
    std::map<CString, double> m_mapL2;
    // Per cable, along the straight anchor line from its left end point:
    // where the installed cable begins and ends.
    std::vector<double> m_vecStartDist;
    std::vector<double> m_vecEndDist;
    // Anchor points the host stores, one per end, in metres.
    std::vector<CDblPoint3> m_vecLeftAnchorPoint;
    std::vector<CDblPoint3> m_vecRightAnchorPoint;
};
