#pragma once
// Materials of a model's material table for the section tests, and the
// references that sub-sections take to them.
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"

namespace model_materials {

// A material of the type with the modulus in MPa and its design-code grade
// name; concrete is of the concrete class.
inline void AddMaterial(CVNM_SynModel& model, const char* name, unsigned id, VND_MatType type, double modulus,
                        const char* codeName = "") {
    CVND_Material* material = type == VND_MAT_CONCRETE ? new CVND_Concrete : new CVND_Material;
    material->m_MatInfo = VND_MatInfo(name, type);
    material->m_MatInfo.set_id(id);
    material->set_id(id);
    material->m_fE = modulus;
    material->m_strCodeName = codeName;
    model.m_Material.AddMaterial(material);
}

inline void UseMaterial(CVND_SubSection& part, const char* name, unsigned id, VND_MatType type) {
    part.m_MatInfo = VND_MatInfo(name, type);
    part.m_MatInfo.set_id(id);
}

}  // namespace model_materials
