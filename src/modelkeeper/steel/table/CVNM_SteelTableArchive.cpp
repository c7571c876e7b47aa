// The stored forms and the copy of the steel table.
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "platform/afx/CArchive.h"

const int CVNM_SteelTable::m_sVersion = 2;

void CVNM_SteelTable::Serialize(CArchive& ar) {
    CVNMTableObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_sVersion;
        m_SteelRefManager.Serialize(ar);
        ar << static_cast<int>(m_vecRib.size());
        for (CVn_Rib& rib : m_vecRib) rib.Serialize(ar);
        m_JiaJinRefManager.Serialize(ar);
        return;
    }
    int version = 0;
    ar >> version;
    if (version < 1 || version > m_sVersion) ThrowUnknownVersion(ar);
    m_SteelRefManager.Serialize(ar);
    m_vecRib.assign(static_cast<std::size_t>(ReadSteelCount(ar)), CVn_Rib());
    for (CVn_Rib& rib : m_vecRib) rib.Serialize(ar);
    if (version > 1)
        m_JiaJinRefManager.Serialize(ar);
    else
        m_JiaJinRefManager = RefComponentManager();
    UnifyName();
}

void CVNM_SteelTable::SerializeCacheData(CArchive& ar) {
    CVNMTableObject::SerializeCacheData(ar);
    int marker = 1;
    if (ar.IsStoring())
        ar << marker;
    else
        ar >> marker;
}

void CVNM_SteelTable::Copy(const CVNMObject& other) {
    CVNMTableObject::Copy(other);
    const auto* source = dynamic_cast<const CVNM_SteelTable*>(&other);
    if (!source || source == this) return;
    m_vecRib = source->m_vecRib;
    m_SteelRefManager = source->m_SteelRefManager;
    m_JiaJinRefManager = source->m_JiaJinRefManager;
    m_mapCopiedPathName.clear();
    for (int position = 0; position < source->size(); ++position)
        if (CVNMObject* entry = (*source)[position]) m_mapCopiedPathName[entry->GetPath()] = entry->GetName();
}

void CVNM_SteelTable::PostCopy() {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    std::map<CString, CString> names;
    for (int position = 0; position < size(); ++position) {
        if (CVNMObject* entry = (*this)[position]) {
            names[entry->GetPath()] = entry->GetName();
            entry->SetRelationPointer();
        }
    }
    m_SteelRefManager.ReplacePath(model->GetPath(), m_mapCopiedPathName, names);
    m_JiaJinRefManager.ReplacePath(model->GetPath(), m_mapCopiedPathName, names);
}
