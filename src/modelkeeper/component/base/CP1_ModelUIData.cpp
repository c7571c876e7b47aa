#include "modelkeeper/component/base/CP1_ModelUIData.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CP1_ModelUIData, CVNP1Obj, 1)

namespace {

constexpr int kEleVersion = 4;

using record_fields::Field;

// Two of the element's four point-run lists, from the first given: a
// version before 3 holds the first two alone.
template <std::size_t First>
struct TwoRunLists {
    static void Archive(CArchive& ar, std::array<std::vector<VnPointRun>, 4>& runs) {
        SerializePointRuns(ar, runs[First]);
        SerializePointRuns(ar, runs[First + 1]);
    }
};

// In the archive's order, each field with the version that added it; the
// 64-bit values as their raw 8 bytes.
const auto& ElementFields() {
    using E = ModelUIEleInfo;
    static const auto table = record_fields::Fields(
        Field("m_vecText1", &E::m_vecText1).Since(2), Field("m_vecText2", &E::m_vecText2).Since(2),
        Field("m_vecInt1", &E::m_vecInt1), Field("m_vecInt2", &E::m_vecInt2),
        Field("m_arrRuns", &E::m_arrRuns).StoredAs<TwoRunLists<0>>(),
        Field("m_arrRuns", &E::m_arrRuns).StoredAs<TwoRunLists<2>>().Since(3), Field("m_arrTriple", &E::m_arrTriple),
        Field("m_strText1", &E::m_strText1), Field("m_strText2", &E::m_strText2),
        Field("m_nValue1", &E::m_nValue1).StoredAs<LONGLONG>(), Field("m_nValue2", &E::m_nValue2).StoredAs<LONGLONG>(),
        Field("m_strText3", &E::m_strText3).Since(4));
    return table;
}

const auto& NodeFields() {
    static const auto table = record_fields::Fields(Field("m_arrTriple", &ModelUINodeInfo::m_arrTriple));
    return table;
}

const auto& ComponentFields() {
    using C = ModelUIComponentInfo;
    static const auto table =
        record_fields::Fields(Field("m_strText", &C::m_strText), Field("m_nValue", &C::m_nValue),
                              Field("m_vecEle", &C::m_vecEle), Field("m_vecNode", &C::m_vecNode));
    return table;
}

}  // namespace

void ModelUIEleInfo::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kEleVersion);
    // Reading on past a layout this build does not know would take every
    // later record from the wrong place.
    if (version < 1 || version > kEleVersion) ThrowUnknownVersion(ar);
    record_fields::ArchiveFields(ar, *this, ElementFields(), version);
}

void ModelUINodeInfo::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, NodeFields());
}

void ModelUIComponentInfo::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, ComponentFields());
}

// A name stored twice keeps the later record.
void CP1_ModelUIData::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_mapComponent.size());
        for (auto& [name, info] : m_mapComponent) {
            ar << name;
            info.Serialize(ar);
        }
        return;
    }
    std::map<CString, ModelUIComponentInfo> loaded;
    for (int count = ReadStoredCount(ar); count > 0; --count) {
        CString name;
        ar >> name;
        ModelUIComponentInfo info;
        info.Serialize(ar);
        loaded[name] = std::move(info);
    }
    m_mapComponent = std::move(loaded);
}

CVNP1Obj* CP1_ModelUIData::Clone() {
    auto* copy = new CP1_ModelUIData;
    copy->m_mapComponent = m_mapComponent;
    return copy;
}
