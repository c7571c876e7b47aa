#include "modelkeeper/resulthubcenter/CCodeSettings.h"

#include "modelkeeper/resulthubcenter/VnModelLink.h"

bool CCodeSettings::Initialize(CVNM_SynModel* model) {
    if (model != m_pModel) m_pModel = model;
    return GetGuifan() != nullptr;
}

CGuiFanP0* CCodeSettings::GetGuifan() const { return VnGetModelDesignCode(m_pModel); }
