// The stored forms of a steel entry and its copy.
#include "modelkeeper/core/CVNP1Obj.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "platform/afx/CArchive.h"

const int CVNM_Steel::m_sVersion = 4;

namespace {

// A present flag, then the object; loading deletes the held one first.
template <class Held, class Made = Held>
void SteelEntryOwned(CArchive& ar, std::unique_ptr<Held>& held) {
    if (ar.IsStoring()) {
        ar << (held ? 1 : 0);
        if (held) held->Serialize(ar);
        return;
    }
    held.reset();
    int present = 0;
    ar >> present;
    if (present != 1) return;
    held = std::make_unique<Made>();
    held->Serialize(ar);
}

// The first set in name order of a first-version name-to-set map.
template <class Set>
void SteelEntryOldMap(CArchive& ar, std::unique_ptr<Set>& held) {
    std::map<CString, std::unique_ptr<Set>> sets;
    const int count = ReadSteelCount(ar);
    for (int i = 0; i < count; ++i) {
        CString name;
        int present = 0;
        ar >> name >> present;
        std::unique_ptr<Set> set;
        if (present == 1) {
            set = std::make_unique<Set>();
            set->Serialize(ar);
        }
        sets.emplace(name, std::move(set));
    }
    held.reset();
    if (!sets.empty() && sets.begin()->second) held = std::move(sets.begin()->second);
}

void SteelEntryTextMap(CArchive& ar, std::map<CString, CString>& map) { SerializeSteelTextMap(ar, map); }

}  // namespace

void CVNM_Steel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    // The attachment is written with the header alone.
    CVNP1Obj* attachment = m_pP1Obj;
    m_pP1Obj = nullptr;
    struct Restore {
        CVNP1Obj*& slot;
        CVNP1Obj* value;
        ~Restore() { slot = value; }
    } restore{m_pP1Obj, attachment};
    if (ar.IsStoring()) {
        ar << m_sVersion << m_strAttachText << m_bInvalid;
        m_Basic.Serialize(ar);
        SteelEntryOwned<CVnSteel, CVnSteelBar>(ar, m_pSteelBar);
        SteelEntryOwned(ar, m_pGuJin);
        SteelEntryOwned(ar, m_pKangJian);
        SteelEntryOwned(ar, m_pJiaJinLei);
        ar << m_bAppliedJiaJin << static_cast<int>(m_vecSteelRatio.size());
        for (CVnSteelRatio& ratio : m_vecSteelRatio) ratio.Serialize(ar);
        return;
    }
    int version = 0;
    ar >> version;
    if (version < 1 || version > m_sVersion) ThrowUnknownVersion(ar);
    ar >> m_strAttachText >> m_bInvalid;
    m_Basic.Serialize(ar);
    SteelEntryOwned<CVnSteel, CVnSteelBar>(ar, m_pSteelBar);
    if (version == 1) {
        SteelEntryOldMap(ar, m_pGuJin);
        SteelEntryOldMap(ar, m_pKangJian);
        SteelEntryOldMap(ar, m_pJiaJinLei);
        return;
    }
    SteelEntryOwned(ar, m_pGuJin);
    SteelEntryOwned(ar, m_pKangJian);
    SteelEntryOwned(ar, m_pJiaJinLei);
    if (version >= 3) ar >> m_bAppliedJiaJin;
    if (version >= 4) {
        m_vecSteelRatio.assign(static_cast<std::size_t>(ReadSteelCount(ar)), CVnSteelRatio());
        for (CVnSteelRatio& ratio : m_vecSteelRatio) ratio.Serialize(ar);
    }
}

void CVNM_Steel::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    const int version = SerializeVersion(ar, 2);
    if (ar.IsStoring()) {
        ar << CString(m_pP1Obj ? "NOTNULL" : "NULL");
        if (m_pP1Obj) ar.WriteObject(m_pP1Obj);
        auto* bars = dynamic_cast<CVnSteelBar*>(m_pSteelBar.get());
        ar << (bars ? 1 : 0);
        if (bars) bars->SerializeCacheData(ar);
    } else {
        CString marker;
        ar >> marker;
        if (marker == "NOTNULL") SetP1Obj(static_cast<CVNP1Obj*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVNP1Obj))));
        int present = 0;
        ar >> present;
        if (present == 1) {
            // Without a bar object of its own the entry still reads the
            // cache through, so that the fields behind it stay in place.
            CVnSteelBar scratch;
            auto* bars = dynamic_cast<CVnSteelBar*>(m_pSteelBar.get());
            (bars ? *bars : scratch).SerializeCacheData(ar);
        }
    }
    if (version >= 2) {
        SteelEntryTextMap(ar, m_mapTreeNodePath);
        SteelEntryTextMap(ar, m_mapObjectTreeNode);
    }
}

namespace {

template <class Held>
std::unique_ptr<Held> SteelEntryDeepCopy(const std::unique_ptr<Held>& source) {
    return source ? std::make_unique<Held>(*source) : nullptr;
}

}  // namespace

void CVNM_Steel::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* source = dynamic_cast<const CVNM_Steel*>(&other);
    if (!source || source == this) return;
    Clear();
    m_Basic.SetName(source->m_Basic.GetName());
    if (source->m_pSteelBar) m_pSteelBar.reset(source->m_pSteelBar->Clone());
    m_pGuJin = SteelEntryDeepCopy(source->m_pGuJin);
    m_pKangJian = SteelEntryDeepCopy(source->m_pKangJian);
    m_pJiaJinLei = SteelEntryDeepCopy(source->m_pJiaJinLei);
    m_bInvalid = source->m_bInvalid;
    m_bAppliedJiaJin = source->m_bAppliedJiaJin;
    m_vecSteelRatio = source->m_vecSteelRatio;
    m_mapTreeNodePath = source->m_mapTreeNodePath;
    m_mapObjectTreeNode = source->m_mapObjectTreeNode;
}
