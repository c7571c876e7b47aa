// The stored properties of a section instance, whole and per construction
// stage, and whether its sub-sections keep their meshes.
#include <utility>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

bool CVND_SectionInst::IsNeedMesh() const {
    if (!m_pModel || !m_pComponent) return false;
    // The hinge marks are kept under the component table's ids.
    const CVNM_Component* entry = m_pComponent->GetComponent();
    return m_pModel->HasPlasticHinge(entry ? entry->id() : m_pComponent->id(), 0);
}

const CVND_SectionalProperties* CVND_SectionInst::GetConstructStageSectionalProperties(int i) const {
    if (i < 0 || i >= static_cast<int>(construct_stage_sectional_properties_.size())) return nullptr;
    return &construct_stage_sectional_properties_[static_cast<size_t>(i)];
}

void CVND_SectionInst::AddStressPointTorsion(const CVND_StressPointTorsion& torsion) {
    sectional_properties_.m_vecStressPointTorsion.push_back(torsion);
}

void CVND_SectionInst::SerializeSectionalProperties(CArchive& ar) {
    if (ar.IsStoring()) {
        sectional_properties_.Serialize(ar);
        SerializeRecordList(ar, construct_stage_sectional_properties_);
        return;
    }
    // Both are replaced only once both have been read.
    CVND_SectionalProperties whole = sectional_properties_;
    std::vector<CVND_SectionalProperties> stages;
    whole.Serialize(ar);
    SerializeRecordList(ar, stages);
    sectional_properties_ = std::move(whole);
    construct_stage_sectional_properties_ = std::move(stages);
}
