#pragma once
// One row of a cable group: the cable names as a pattern ("C1-3"), the beam
// nodes the cables run between (by node sets, concatenated in order), the
// anchor points at both ends, the material and the areas. The main flag,
// main name and option are kept, stored and compared for the host.
#include <map>
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_CableNumber {
public:
    CVND_CableNumber() = default;
    CVND_CableNumber(const CVND_CableNumber&) = default;
    CVND_CableNumber& operator=(const CVND_CableNumber&) = default;
    virtual ~CVND_CableNumber() = default;

    // Version 2; the row id from version 2 on.
    virtual void Serialize(CArchive& ar);
    // The keys of the earlier form ("m_strNumber" to "m_dArea"), then every
    // other member under its name. An absent key of the earlier form reads
    // as empty or 0; any other absent key leaves its member as it is, so
    // that the earlier form reads as it always did.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member but the row id: the area within 1e-6, the area map's
    // values exactly, the rest exactly.
    bool IsDataSame(const CVND_CableNumber& other) const;

    // The area of cable number i of the row (from 1), else the row's area.
    double GetArea(int i) const;
    unsigned segment_id() const { return m_nSegmentID; }
    void set_segment_id(unsigned id) { m_nSegmentID = id; }

    CString m_strNumber;
    int m_bMain = 0;
    CString m_strMainName;
    std::vector<CVND_NodeSet> m_LeftNode;
    std::vector<CVND_NodeSet> m_RightNode;
    CString m_strLeftAnchorFlag;
    CString m_strRightAnchorFlag;
    VND_MatInfo m_Materail;
    double m_dArea = 0.0;
    std::map<int, double> m_mapArea;
    int m_nOption = 1;
    CString m_strGroupName;
    // Not 0: the cables become cable elements, else truss elements.
    int m_bCableElement = 0;
    // 0 and 0xFFFFFFFF: not given yet; the installation numbers the row.
    unsigned m_nSegmentID = 0;
};
