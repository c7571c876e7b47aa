#include "modelkeeper/stage/analyses/CVND_Vibration.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"

namespace {

using record_fields::Field;

// The mass lists archived in place; the id, stored as an int, is not
// compared.
const auto& VibrationLoadFields() {
    using L = CVND_VibrationLoad;
    static const auto table = record_fields::Fields(
        Field("m_strName", &L::m_strName), Field("m_vecNodeQuality", &L::m_vecNodeQuality).StoredAs<ArchivedLoadList>(),
        Field("m_vecComponentQuality", &L::m_vecComponentQuality).StoredAs<ArchivedLoadList>(),
        Field("m_nID", &L::m_nID).StoredAs<int>().Without(record_fields::kCompare));
    return table;
}

const auto& VibrationFields() {
    using V = CVND_Vibration;
    static const auto table = record_fields::Fields(
        Field("m_nVibrationFlag", &V::m_nVibrationFlag),
        Field("m_vecVibrationLoad", &V::m_vecVibrationLoad).StoredAs<ArchivedLoadList>(),
        Field("m_vecText", &V::m_vecText));
    return table;
}

}  // namespace

void CVND_VibrationLoad::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, VibrationLoadFields());
}

bool CVND_VibrationLoad::IsDataSame(const CVND_VibrationLoad& other) const {
    return record_fields::SameFields(*this, other, VibrationLoadFields(), record_fields::RecordsAtMost{});
}

void CVND_Vibration::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, VibrationFields());
}

bool CVND_Vibration::IsDataSame(const CVND_Vibration& other) const {
    return record_fields::SameFields(*this, other, VibrationFields(), record_fields::RecordsAtMost{});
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
