#pragma once
// The model's geology, its child "m_Geology": one geology record.
#include <vector>

#include "modelkeeper/component/substructure/CVND_Geology.h"
#include "modelkeeper/core/CVNMObject.h"

class CVNM_Geology : public CVNMObject {
    DECLARE_SERIAL(CVNM_Geology)

public:
    CVNM_Geology() = default;
    ~CVNM_Geology() override = default;

    void Serialize(CArchive& ar) override;
    bool IsDataSame(const CVNMObject* other) const override;
    void Copy(const CVNMObject& other) override;
    void ExportXml(CXmlFileWriter* writer) const override { m_Geology.ExportXmlFile(writer); }

    // The non-empty names of the soils, of the rocks, or of the soils
    // followed by the rocks, in order.
    void GetSoilNames(std::vector<CString>& names) const;
    void GetRockNames(std::vector<CString>& names) const;
    void GetSoilRockNames(std::vector<CString>& names) const;

    CVND_Geology m_Geology;
};
