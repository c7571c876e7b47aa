#include "modelkeeper/model/tables/CVNM_RigidArmTable.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/tables/CVNM_RigidArm.h"

IMPLEMENT_SERIAL(CVNM_RigidArmTable, CVNMTableObject, 1)

void CVNM_RigidArmTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
}

CVNM_RigidArm* CVNM_RigidArmTable::GetRigidArm(const CString& name) const {
    for (int position = 0; position < size(); ++position) {
        auto* arm = dynamic_cast<CVNM_RigidArm*>((*this)[position]);
        if (arm && arm->GetName() == name) return arm;
    }
    return nullptr;
}
