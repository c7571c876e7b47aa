#pragma once
// Where a foundation stands: its point in metres, its first horizontal axis
// and the definition row of its one component node. The second axis is
// the direction x (0, 0, 1).
#include "modelkeeper/component/base/VnCompNodeData.h"
#include "modelkeeper/component/substructure/FdnRecord.h"
#include "platform/afx/CString.h"
#include "platform/calcpack/CQVMathLib2.h"
#include "platform/numerics/CDblPoint.h"

class CVND_Fdn_Location : public FdnRecord<CVND_Fdn_Location> {
public:
    // The newest archive layout the record knows, and its field table.
    static constexpr int kArchiveVersion = 1;
    static const auto& Fields();

    CDblPoint3 m_ptPoint;
    CQVMathLib2::Vector3d m_vDirection;
    VnCompNodeData m_NodeData;
};

extern template class FdnRecord<CVND_Fdn_Location>;
