#pragma once
// The project settings: the project's name, set from the project file's
// name after every new, open and save.
#include "modelkeeper/core/CVNM_Basic.h"

class CVNM_ManagerSetting : public CVNMObject {
    DECLARE_SERIAL(CVNM_ManagerSetting)

public:
    CVNM_ManagerSetting();
    ~CVNM_ManagerSetting() override = default;

    void Serialize(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    CVNM_Basic m_Basic;
};
