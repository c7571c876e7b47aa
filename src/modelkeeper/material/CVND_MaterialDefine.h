#pragma once
// A material definition as the user edits it: a name, a type, the grade in
// the model's design code and a few user values. The material table builds
// one material from each.
#include <json/forwards.h>

#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_MaterialDefine {
public:
    CVND_MaterialDefine() = default;
    CVND_MaterialDefine(const CString& name, VND_MatType type, const CString& codeName, const CString& remarks);
    CVND_MaterialDefine(const CVND_MaterialDefine&) = default;
    CVND_MaterialDefine& operator=(const CVND_MaterialDefine&) = default;
    virtual ~CVND_MaterialDefine() = default;

    // The id follows right after the texts, unlike a material's form.
    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_MaterialDefine& other) const;

    UINT id() const { return m_nID; }
    void set_id(UINT id) { m_nID = id; }

    VND_MatInfo m_MatInfo;
    CString m_strCodeName;
    CString m_strRemarks;
    double m_fExtraValue = 0.0;
    int m_nFactorSwitch = 1;
    double m_fFactor1 = -1.0;
    double m_fFactor2 = -1.0;

private:
    // The stored fields once, in the archive's order; each form is written
    // from it.
    static const auto& FieldTable();

    UINT m_nID = 0;
};
