#pragma once
// One entry of a model's section table: the name in its basic data and the
// section template it owns. A new entry holds a default template; an entry
// read without one has none.
#include <memory>

#include "modelkeeper/core/CVNMObject.h"
#include "modelkeeper/core/CVNM_Basic.h"

class CVND_Section;

class CVNM_Section : public CVNMObject {
    DECLARE_SERIAL(CVNM_Section)

public:
    CVNM_Section();
    ~CVNM_Section() override;
    CVNM_Section(const CVNM_Section&) = delete;
    CVNM_Section& operator=(const CVNM_Section&) = delete;

    // The basic data, then a presence flag and the template's own form.
    void Serialize(CArchive& ar) override;
    // Entries without a template are never the same.
    bool IsDataSame(const CVNMObject* other) const override;
    // The other entry's basic data and a clone of its template, or none.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    // The template takes the name as well.
    void SetName(const CString& name) override;
    // Binds the template to the entry and gives it the entry's name.
    void SetRelationPointer() override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // An element "截面" with the name as its attribute; nothing without a
    // template.
    void ExportXml(CXmlFileWriter* writer) const override;

    CVND_Section* GetSectionData() const { return m_pSection.get(); }
    // The entry takes the template over; null leaves it without one.
    void SetSectionData(std::unique_ptr<CVND_Section> section);

    CVNM_Basic m_Basic;

private:
    std::unique_ptr<CVND_Section> m_pSection;
};
