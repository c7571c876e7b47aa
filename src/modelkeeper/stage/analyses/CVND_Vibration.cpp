#include "modelkeeper/stage/analyses/CVND_Vibration.h"

#include "modelkeeper/component/base/VnArchiveLists.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/afx/CArchive.h"

void CVND_VibrationLoad::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strName;
    } else {
        ar >> m_strName;
    }
    ArchiveSerializeVector(ar, m_vecNodeQuality);
    ArchiveSerializeVector(ar, m_vecComponentQuality);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_nID);
        return;
    }
    int id = 0;
    ar >> id;
    m_nID = static_cast<unsigned>(id);
}

bool CVND_VibrationLoad::IsDataSame(const CVND_VibrationLoad& other) const {
    return m_strName == other.m_strName && IsDataSameVector(m_vecNodeQuality, other.m_vecNodeQuality) &&
           IsDataSameVector(m_vecComponentQuality, other.m_vecComponentQuality);
}

void CVND_Vibration::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_nVibrationFlag;
    } else {
        ar >> m_nVibrationFlag;
    }
    ArchiveSerializeVector(ar, m_vecVibrationLoad);
    SerializeTextList(ar, m_vecText);
}

bool CVND_Vibration::IsDataSame(const CVND_Vibration& other) const {
    return m_nVibrationFlag == other.m_nVibrationFlag && IsDataSameVector(m_vecVibrationLoad, other.m_vecVibrationLoad) &&
           m_vecText == other.m_vecText;
}

void CVND_Vibration::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned id) {
    for (CVND_VibrationLoad& load : m_vecVibrationLoad) {
        for (CVND_NodeQuality& mass : load.m_vecNodeQuality) mass.m_Pos.ReplaceComponentName(oldName, newName, id);
        for (CVND_CompQuality& mass : load.m_vecComponentQuality) {
            mass.m_sComponent.ReplaceComponentName(oldName, newName, id);
            mass.m_StartPos.ReplaceComponentName(oldName, newName, id);
            mass.m_EndPos.ReplaceComponentName(oldName, newName, id);
        }
    }
}

void CVND_Vibration::ReplaceStageComponentConsNames(const CVNM_SynModel* model, const CString& component,
                                                    const CString& oldName, const CString& newName, unsigned id) {
    const CVNM_ComponentTable* table = model ? &model->m_ComponentTable : nullptr;
    for (CVND_VibrationLoad& load : m_vecVibrationLoad) {
        for (CVND_CompQuality& mass : load.m_vecComponentQuality)
            mass.m_sComponent.ReplaceStageComponentConsNames(table, component, oldName, newName, id);
    }
}

void CVND_Vibration::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                      const CString& newName) {
    for (CVND_VibrationLoad& load : m_vecVibrationLoad) {
        for (CVND_NodeQuality& mass : load.m_vecNodeQuality)
            mass.m_Pos.ReplaceComponentNodeFeature(component, oldName, newName);
        for (CVND_CompQuality& mass : load.m_vecComponentQuality) {
            mass.m_StartPos.ReplaceComponentNodeFeature(component, oldName, newName);
            mass.m_EndPos.ReplaceComponentNodeFeature(component, oldName, newName);
        }
    }
}
