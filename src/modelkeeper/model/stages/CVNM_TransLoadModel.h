#pragma once
// A transverse load distribution model: a named table of distribution
// tasks, one of the model kinds the project's model table holds.
#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_TransLoadMission;

class CVNM_TransLoadModel : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_TransLoadModel)

public:
    CVNM_TransLoadModel();
    ~CVNM_TransLoadModel() override = default;

    // The table form, its version, then the name.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // Appends one default task; existing tasks stay.
    void Init() override;

    // The first task of that exact name; null when none.
    CVNM_TransLoadMission* GetTransLoadMission(const CString& name) const;

    CVNM_Basic m_Basic;
};
