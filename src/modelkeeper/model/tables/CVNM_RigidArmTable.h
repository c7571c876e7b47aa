#pragma once
// The model's table of rigid arms, its child "m_RigidArmTable".
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_RigidArm;

class CVNM_RigidArmTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_RigidArmTable)

public:
    CVNM_RigidArmTable() = default;
    ~CVNM_RigidArmTable() override = default;

    // The table form, then its version.
    void Serialize(CArchive& ar) override;
    // The first rigid arm of that exact name; null when none.
    CVNM_RigidArm* GetRigidArm(const CString& name) const;
};
