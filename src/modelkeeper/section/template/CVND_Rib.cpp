#include "modelkeeper/section/template/CVND_Rib.h"

#include <memory>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVND_Rib, CObject, 1)
IMPLEMENT_SERIAL(CVND_PlateRib, CVND_Rib, 1)
IMPLEMENT_SERIAL(CVND_LShapeRib, CVND_Rib, 1)
IMPLEMENT_SERIAL(CVND_TShapeRib, CVND_Rib, 1)
IMPLEMENT_SERIAL(CVND_UShapeRib, CVND_Rib, 1)

namespace {

using record_fields::Field;
using record_fields::Fields;

// No rib has a JSON form: the names are the members'.
const auto& RibBaseFields() {
    static const auto table = Fields(Field("m_strName", &CVND_Rib::m_strName),
                                     Field("m_nShapeType", &CVND_Rib::m_nShapeType),
                                     Field("m_bRigid", &CVND_Rib::m_bRigid));
    return table;
}

// Each kind's dimensions in stored order, found by the kind.
const auto& RibDimensionFields(const CVND_PlateRib*) {
    using R = CVND_PlateRib;
    static const auto table = Fields(Field("m_hs", &R::m_hs), Field("m_ts", &R::m_ts));
    return table;
}

const auto& RibDimensionFields(const CVND_LShapeRib*) {
    using R = CVND_LShapeRib;
    static const auto table =
        Fields(Field("m_hs", &R::m_hs), Field("m_ts", &R::m_ts), Field("m_bs0", &R::m_bs0), Field("m_ts0", &R::m_ts0));
    return table;
}

const auto& RibDimensionFields(const CVND_TShapeRib*) {
    using R = CVND_TShapeRib;
    static const auto table =
        Fields(Field("m_hs", &R::m_hs), Field("m_ts", &R::m_ts), Field("m_bs0", &R::m_bs0), Field("m_ts0", &R::m_ts0));
    return table;
}

const auto& RibDimensionFields(const CVND_UShapeRib*) {
    using R = CVND_UShapeRib;
    static const auto table =
        Fields(Field("m_hs", &R::m_hs), Field("m_ts", &R::m_ts), Field("m_bs", &R::m_bs), Field("m_bsTop", &R::m_bsTop));
    return table;
}

template <class Kind>
const auto& RibDimensionFields() {
    return RibDimensionFields(static_cast<const Kind*>(nullptr));
}

}  // namespace

void CVND_Rib::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, RibBaseFields());
}

void CVND_Rib::Copy(const CVND_Rib& other) {
    if (&other != this) record_fields::CopyFields(*this, other, RibBaseFields());
}

bool CVND_Rib::IsDataSame(const CVND_Rib& other) const {
    return GetRuntimeClass() == other.GetRuntimeClass() && record_fields::SameFields(*this, other, RibBaseFields());
}

void CVND_Rib::DoEval(CVND_Section*, const CString&) {}

CVND_Rib* CVND_Rib::Clone() const {
    std::unique_ptr<CObject> created(GetRuntimeClass()->CreateObject());
    if (!created || !created->IsKindOf(RUNTIME_CLASS(CVND_Rib))) return nullptr;
    auto* clone = static_cast<CVND_Rib*>(created.release());
    clone->Copy(*this);
    return clone;
}

template <class Kind>
void CVND_RibKind<Kind>::Serialize(CArchive& ar) {
    CVND_Rib::Serialize(ar);
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, static_cast<Kind&>(*this), RibDimensionFields<Kind>());
}

template <class Kind>
void CVND_RibKind<Kind>::Copy(const CVND_Rib& other) {
    if (&other == this) return;
    CVND_Rib::Copy(other);
    if (const auto* rib = dynamic_cast<const Kind*>(&other))
        record_fields::CopyFields(static_cast<Kind&>(*this), *rib, RibDimensionFields<Kind>());
}

template <class Kind>
bool CVND_RibKind<Kind>::IsDataSame(const CVND_Rib& other) const {
    const auto* rib = dynamic_cast<const Kind*>(&other);
    return rib && CVND_Rib::IsDataSame(other) &&
           record_fields::SameFields(static_cast<const Kind&>(*this), *rib, RibDimensionFields<Kind>());
}

// In the order of the table.
template <class Kind>
void CVND_RibKind<Kind>::DoEval(CVND_Section* section, const CString& name) {
    Kind& rib = static_cast<Kind&>(*this);
    record_fields::ForEachField(RibDimensionFields<Kind>(),
                                [&](const auto& field) { field.Of(rib).DoEval(section, name); });
}

template class CVND_RibKind<CVND_PlateRib>;
template class CVND_RibKind<CVND_LShapeRib>;
template class CVND_RibKind<CVND_TShapeRib>;
template class CVND_RibKind<CVND_UShapeRib>;

CVND_PlateRib::CVND_PlateRib() : m_hs(120.0), m_ts(10.0) {
    m_strName = "板肋";
    m_nShapeType = 0;
}

CVND_LShapeRib::CVND_LShapeRib() : m_hs(140.0), m_ts(12.0), m_bs0(128.0), m_ts0(12.0) {
    m_strName = "L肋";
    m_nShapeType = 1;
}

CVND_TShapeRib::CVND_TShapeRib() : m_hs(280.0), m_ts(20.0), m_bs0(100.0), m_ts0(20.0) {
    m_strName = "T肋";
    m_nShapeType = 2;
}

CVND_UShapeRib::CVND_UShapeRib() : m_hs(287.445647), m_ts(8.0), m_bs(170.0), m_bsTop(300.0) {
    m_strName = "U肋";
    m_nShapeType = 3;
}
