#pragma once
// The model's drill holes, its child "m_DrillHole", in input order.
#include <vector>

#include "modelkeeper/component/substructure/CVND_DrillHole.h"
#include "modelkeeper/core/CVNMObject.h"

class CVNM_DrillHole : public CVNMObject {
    DECLARE_SERIAL(CVNM_DrillHole)

public:
    CVNM_DrillHole() = default;
    ~CVNM_DrillHole() override = default;

    void Serialize(CArchive& ar) override;
    bool IsDataSame(const CVNMObject* other) const override;
    void Copy(const CVNMObject& other) override;
    // The table "钻孔表" with one element "钻孔" per drill hole.
    void ExportXml(CXmlFileWriter* writer) const override;

    // The non-empty names of the drill holes, in order.
    void GetDrillHoleNames(std::vector<CString>& names) const;

    std::vector<CVND_DrillHole> m_vecDrillHole;
};
