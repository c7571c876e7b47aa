#pragma once
// What the exhaustive method finds for one section, whichever it checks:
// the forces of every enumerated combination of the single load cases, the
// single-case forces, and the convex hull of the force points with its
// vertices and faces. The blocks of the normal strength and of the crack
// widths add their own results. The stored forms belong to the exhaustive
// method and are not built yet: writing or reading a block fails it.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/containers/Polygon.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/Point3D.h"

class CGEBody;

namespace VnData {

class EnumCheckRes : public DataBlock {
public:
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    // Adds the block's graphics to a body of the drawing port; the base adds
    // none.
    virtual void AppendDraw(CGEBody* body);

    // In enumeration order.
    std::vector<Force> m_vecCombForce;
    std::vector<Force> m_vecHullForce;
    // By load-case name.
    std::map<CString, Force> m_mapSingleForce;
    std::map<int, Point3D> m_mapVertex;
    std::vector<Polygon> m_vecFace;
};

}  // namespace VnData
