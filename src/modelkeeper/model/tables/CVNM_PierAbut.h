#pragma once
// The model's piers and abutments, its child "m_PierAbut": one record of
// their arrangement, loads and temperatures.
#include "modelkeeper/component/substructure/CVND_PierAbut.h"
#include "modelkeeper/core/CVNMObject.h"

class CVNM_PierAbut : public CVNMObject {
    DECLARE_SERIAL(CVNM_PierAbut)

public:
    CVNM_PierAbut() = default;
    ~CVNM_PierAbut() override = default;

    void Serialize(CArchive& ar) override;
    bool IsDataSame(const CVNMObject* other) const override;
    void Copy(const CVNMObject& other) override;
    void ExportXml(CXmlFileWriter* writer) const override { m_PierAbut.ExportXmlFile(writer); }

    CVND_PierAbut& GetPierAbut() { return m_PierAbut; }
    const CVND_PierAbut& GetPierAbut() const { return m_PierAbut; }

private:
    CVND_PierAbut m_PierAbut;
};
