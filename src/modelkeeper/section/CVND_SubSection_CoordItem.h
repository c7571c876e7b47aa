#pragma once
// One piece of a sub-section's effective section: a small coordinate
// outline of its own (points and polygon edges over them), its gross
// properties, its mesh and the effective-width result that produced it.
// The item owns its edges.
#include <memory>
#include <vector>

#include "modelkeeper/resulthubcenter/records/CVnSectMesh.h"
#include "modelkeeper/section/CVND_SectionCoor.h"
#include "modelkeeper/section/CVND_SectionEdge.h"
#include "modelkeeper/section/ValidWidthResult.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/shapes/CVnPolygon2D.h"

class CXmlFileWriter;

class CVND_SubSection_CoordItem : public CObject {
    DECLARE_SERIAL(CVND_SubSection_CoordItem)

public:
    CVND_SubSection_CoordItem() = default;
    ~CVND_SubSection_CoordItem() override = default;
    CVND_SubSection_CoordItem(const CVND_SubSection_CoordItem& other);
    CVND_SubSection_CoordItem& operator=(const CVND_SubSection_CoordItem& other);

    void Serialize(CArchive& ar) override;
    // The points within element "顶点表", the edges within "边表".
    virtual void ExportXml(CXmlFileWriter& writer) const;

    // A new item of this one's class holding its values; the caller owns it.
    CVND_SubSection_CoordItem* Clone() const;
    // Points, clones of the edges, name, values, mesh, result, polygon cache
    // and triangle count.
    void Copy(const CVND_SubSection_CoordItem& other);
    // Removes the points, the edges and the polygon cache; the values stay.
    void Clear();

    std::vector<CVND_SectionCoor> m_CoorList;
    std::vector<std::unique_ptr<CVND_SectionEdge>> m_EdgeList;
    CString m_strName;
    double m_fArea = 0;
    double m_fAreaM = 0;
    double m_fIy = 0;
    double m_fIz = 0;
    double m_fJ = 0;
    double m_fShearAreaY = 0;
    double m_fShearAreaZ = 0;
    double m_fUpDistance = 0;
    double m_fDownDistance = 0;
    double m_fLeftDistance = 0;
    double m_fRightDistance = 0;
    double m_fKu = 0;
    double m_fKd = 0;
    double m_fRou = 0;
    double m_fxC = 0;
    double m_fyC = 0;
    int m_nTriangleNum = 0;
    CVnSectMesh m_Mesh;
    ValidWidthResult m_ValidWidthResult;

private:
    std::vector<CVnPolygon2D> m_vecPolygon;
};
