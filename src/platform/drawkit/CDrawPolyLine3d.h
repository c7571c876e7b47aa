#pragma once
// A polyline in space: written as a DXF 3-D polyline (POLYLINE with its
// VERTEX entities and SEQEND), so that every vertex keeps its z, which the
// light-weight polylines of plan drawings drop.
#include <vector>

#include "platform/drawkit/CDrawObj.h"

class CDrawPolyLine3d : public CDrawObj {
public:
    CDrawPolyLine3d(std::vector<CDblPoint3> vertices, bool closed, const CString& layer)
        : CDrawObj(layer), m_vecVertex(std::move(vertices)), m_bClosed(closed) {}

    void ExportToDXF(DL_Dxf& dxf, DL_WriterA& writer) const override;

    std::vector<CDblPoint3> m_vecVertex;
    bool m_bClosed;
};
