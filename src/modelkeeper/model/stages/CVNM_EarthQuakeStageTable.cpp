#include "modelkeeper/model/stages/CVNM_EarthQuakeStageTable.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"

IMPLEMENT_SERIAL(CVNM_EarthQuakeStageTable, CVNMTableObject, 1)

CVNM_EarthQuakeStageTable::CVNM_EarthQuakeStageTable() { AttachStageMember(*this, m_Setting, "m_Setting"); }

void CVNM_EarthQuakeStageTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Setting.Serialize(ar);
}

void CVNM_EarthQuakeStageTable::Copy(const CVNM_EarthQuakeStageTable& other) {
    CVNMTableObject::Copy(other);
    if (&other != this) m_Setting.Copy(other.m_Setting);
}

CVNM_EarthQuakeStage* CVNM_EarthQuakeStageTable::GetEarthQuakeStage(const CString& name) const {
    for (int position = 0; position < size(); ++position) {
        CVNMObject* entry = (*this)[position];
        if (entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_EarthQuakeStage)) && entry->GetName() == name)
            return static_cast<CVNM_EarthQuakeStage*>(entry);
    }
    return nullptr;
}

bool CVNM_EarthQuakeStageTable::GetStageID(std::vector<unsigned>& ids) const {
    ids.clear();
    for (int position = 0; position < size(); ++position) ids.push_back(static_cast<unsigned>(position + 1));
    return true;
}
