#pragma once
// The table entry of one construction stage: its name, its design object and,
// for a stage of the analysis, the path of the defined stage it was made
// from.
#include <memory>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/stage/CVND_ConstructStage.h"

class CVNM_ConstructStage : public CVNMObject {
    DECLARE_SERIAL(CVNM_ConstructStage)

public:
    CVNM_ConstructStage();
    ~CVNM_ConstructStage() override = default;

    // Copies the name, the stage data and the reference path.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }

    CVND_ConstructStage& GetConstructStage() { return m_ConstructStage; }
    const CVND_ConstructStage& GetConstructStage() const { return m_ConstructStage; }
    // Empty for a stage the user defines.
    const CString& GetRefPath() const { return m_strRefPath; }
    void SetRefPath(const CString& path) { m_strRefPath = path; }

    CVNM_Basic m_Basic;

private:
    CVND_ConstructStage m_ConstructStage;
    CString m_strRefPath;
};
