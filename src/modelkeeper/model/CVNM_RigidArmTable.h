#pragma once
// The model's table of rigid arms, its child "m_RigidArmTable". Its entries and
// stored form come with the rigid arms.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_RigidArmTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_RigidArmTable)

public:
    CVNM_RigidArmTable() = default;
    ~CVNM_RigidArmTable() override = default;
};
