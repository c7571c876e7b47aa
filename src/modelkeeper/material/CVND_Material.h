#pragma once
// A material of a model: the values of one grade of the model's design code,
// built by the model's material table from the user's definition. Sections,
// components and elements never hold one; they hold a material reference and
// ask the table for the material when they need its values.
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CVNM_SynModel;

class CVND_Material : public CObject {
    // Creatable by class name.
    DECLARE_DYNCREATE(CVND_Material)

public:
    CVND_Material() = default;
    ~CVND_Material() override = default;
    CVND_Material(const CVND_Material&) = delete;
    CVND_Material& operator=(const CVND_Material&) = delete;

    // The grade name in the design code, such as "C50" or "HRB400".
    CString GetGuifanName() const { return m_strCodeName; }
    void SetGuifanName(const CString& name) { m_strCodeName = name; }
    VND_MatType GetEMatType() const { return m_MatInfo.m_MatType; }

    // The base stored form: reference, texts, the five values, the id and
    // the user values. Two factors of an archive before version 5 that are
    // still -1 become 1 or 0 by the factor switch.
    void Serialize(CArchive& ar) override;

    // The owning model; not owned.
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    // The id of the definition the material was built from.
    UINT id() const { return m_nID; }
    void set_id(UINT id) { m_nID = id; }

    // Name, type and id of the material.
    VND_MatInfo m_MatInfo;
    CString m_strCodeName;
    CString m_strRemarks;
    double m_fExtraValue = 0;
    int m_nFactorSwitch = -1;
    double m_fE = 0;
    double m_fG = 0;
    double m_fAlfa = 0;
    double m_fPossion = 0;
    double m_fGama = 0;
    // -1 stands for a factor not given.
    double m_fFactor1 = -1;
    double m_fFactor2 = -1;

private:
    CVNM_SynModel* m_pModel = nullptr;
    UINT m_nID = 0;
};
