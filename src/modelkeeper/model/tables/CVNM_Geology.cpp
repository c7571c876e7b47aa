#include "modelkeeper/model/tables/CVNM_Geology.h"

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_Geology, CVNMObject, 1)

namespace {

template <class Layer>
void AppendNames(const std::vector<Layer>& layers, std::vector<CString>& names) {
    for (const Layer& layer : layers)
        if (!layer.m_strName.IsEmpty()) names.push_back(layer.m_strName);
}

}  // namespace

void CVNM_Geology::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Geology.Serialize(ar);
}

bool CVNM_Geology::IsDataSame(const CVNMObject* other) const {
    const auto* geology = dynamic_cast<const CVNM_Geology*>(other);
    return geology && m_Geology.IsDataSame(geology->m_Geology);
}

void CVNM_Geology::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* geology = dynamic_cast<const CVNM_Geology*>(&other);
    if (geology && geology != this) m_Geology = geology->m_Geology;
}

void CVNM_Geology::GetSoilNames(std::vector<CString>& names) const {
    names.clear();
    AppendNames(m_Geology.m_vecSoil, names);
}

void CVNM_Geology::GetRockNames(std::vector<CString>& names) const {
    names.clear();
    AppendNames(m_Geology.m_vecRock, names);
}

void CVNM_Geology::GetSoilRockNames(std::vector<CString>& names) const {
    names.clear();
    AppendNames(m_Geology.m_vecSoil, names);
    AppendNames(m_Geology.m_vecRock, names);
}
