#pragma once
// Where a foundation stands: its point in metres, its first horizontal axis
// and the definition row of its one component node. The second axis is
// the direction x (0, 0, 1).
#include <json/forwards.h>

#include "modelkeeper/component/base/VnCompNodeData.h"
#include "platform/afx/CString.h"
#include "platform/calcpack/CQVMathLib2.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class CVND_Fdn_Location {
public:
    virtual ~CVND_Fdn_Location() = default;

    void Serialize(CArchive& ar);
    // Every field, by the rules of the foundation records.
    bool IsDataSame(const CVND_Fdn_Location& other) const;
    // Every field under its member name; a missing name keeps its field.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);

    CDblPoint3 m_ptPoint;
    CQVMathLib2::Vector3d m_vDirection;
    VnCompNodeData m_NodeData;
};
