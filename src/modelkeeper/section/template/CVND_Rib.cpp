#include "modelkeeper/section/template/CVND_Rib.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CVND_Rib, CObject, 1)
IMPLEMENT_SERIAL(CVND_PlateRib, CVND_Rib, 1)
IMPLEMENT_SERIAL(CVND_LShapeRib, CVND_Rib, 1)
IMPLEMENT_SERIAL(CVND_TShapeRib, CVND_Rib, 1)
IMPLEMENT_SERIAL(CVND_UShapeRib, CVND_Rib, 1)

namespace {

// The kind's block: its version, then its dimensions in order.
void SerializeDimensions(CArchive& ar, std::initializer_list<SectionCoorValue*> dimensions) {
    SerializeVersion(ar, 1);
    for (SectionCoorValue* dimension : dimensions) dimension->Serialize(ar);
}

void EvaluateDimensions(CVND_Section* section, const CString& name,
                        std::initializer_list<SectionCoorValue*> dimensions) {
    for (SectionCoorValue* dimension : dimensions) dimension->DoEval(section, name);
}

bool SameDimensions(std::initializer_list<std::pair<const SectionCoorValue*, const SectionCoorValue*>> pairs) {
    for (const auto& [mine, theirs] : pairs)
        if (!(*mine == *theirs)) return false;
    return true;
}

void CopyDimensions(std::initializer_list<std::pair<SectionCoorValue*, const SectionCoorValue*>> pairs) {
    for (const auto& [target, value] : pairs) *target = *value;
}

}  // namespace

void CVND_Rib::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strName << m_nShapeType << m_bRigid;
    } else {
        ar >> m_strName >> m_nShapeType >> m_bRigid;
    }
}

void CVND_Rib::Copy(const CVND_Rib& other) {
    if (&other == this) return;
    m_strName = other.m_strName;
    m_nShapeType = other.m_nShapeType;
    m_bRigid = other.m_bRigid;
}

bool CVND_Rib::IsDataSame(const CVND_Rib& other) const {
    return GetRuntimeClass() == other.GetRuntimeClass() && m_strName == other.m_strName &&
           m_nShapeType == other.m_nShapeType && m_bRigid == other.m_bRigid;
}

void CVND_Rib::DoEval(CVND_Section*, const CString&) {}

CVND_Rib* CVND_Rib::Clone() const {
    std::unique_ptr<CObject> created(GetRuntimeClass()->CreateObject());
    if (!created || !created->IsKindOf(RUNTIME_CLASS(CVND_Rib))) return nullptr;
    auto* clone = static_cast<CVND_Rib*>(created.release());
    clone->Copy(*this);
    return clone;
}

CVND_PlateRib::CVND_PlateRib() : m_hs(120.0), m_ts(10.0) {
    m_strName = "板肋";
    m_nShapeType = 0;
}

void CVND_PlateRib::Serialize(CArchive& ar) {
    CVND_Rib::Serialize(ar);
    SerializeDimensions(ar, {&m_hs, &m_ts});
}

void CVND_PlateRib::DoEval(CVND_Section* section, const CString& name) {
    EvaluateDimensions(section, name, {&m_hs, &m_ts});
}

void CVND_PlateRib::Copy(const CVND_Rib& other) {
    if (&other == this) return;
    CVND_Rib::Copy(other);
    const auto* rib = dynamic_cast<const CVND_PlateRib*>(&other);
    if (rib) CopyDimensions({{&m_hs, &rib->m_hs}, {&m_ts, &rib->m_ts}});
}

CVND_LShapeRib::CVND_LShapeRib() : m_hs(140.0), m_ts(12.0), m_bs0(128.0), m_ts0(12.0) {
    m_strName = "L肋";
    m_nShapeType = 1;
}

void CVND_LShapeRib::Serialize(CArchive& ar) {
    CVND_Rib::Serialize(ar);
    SerializeDimensions(ar, {&m_hs, &m_ts, &m_bs0, &m_ts0});
}

void CVND_LShapeRib::DoEval(CVND_Section* section, const CString& name) {
    EvaluateDimensions(section, name, {&m_hs, &m_ts, &m_bs0, &m_ts0});
}

void CVND_LShapeRib::Copy(const CVND_Rib& other) {
    if (&other == this) return;
    CVND_Rib::Copy(other);
    const auto* rib = dynamic_cast<const CVND_LShapeRib*>(&other);
    if (rib)
        CopyDimensions({{&m_hs, &rib->m_hs}, {&m_ts, &rib->m_ts}, {&m_bs0, &rib->m_bs0}, {&m_ts0, &rib->m_ts0}});
}

CVND_TShapeRib::CVND_TShapeRib() : m_hs(280.0), m_ts(20.0), m_bs0(100.0), m_ts0(20.0) {
    m_strName = "T肋";
    m_nShapeType = 2;
}

void CVND_TShapeRib::Serialize(CArchive& ar) {
    CVND_Rib::Serialize(ar);
    SerializeDimensions(ar, {&m_hs, &m_ts, &m_bs0, &m_ts0});
}

void CVND_TShapeRib::DoEval(CVND_Section* section, const CString& name) {
    EvaluateDimensions(section, name, {&m_hs, &m_ts, &m_bs0, &m_ts0});
}

void CVND_TShapeRib::Copy(const CVND_Rib& other) {
    if (&other == this) return;
    CVND_Rib::Copy(other);
    const auto* rib = dynamic_cast<const CVND_TShapeRib*>(&other);
    if (rib)
        CopyDimensions({{&m_hs, &rib->m_hs}, {&m_ts, &rib->m_ts}, {&m_bs0, &rib->m_bs0}, {&m_ts0, &rib->m_ts0}});
}

CVND_UShapeRib::CVND_UShapeRib() : m_hs(287.445647), m_ts(8.0), m_bs(170.0), m_bsTop(300.0) {
    m_strName = "U肋";
    m_nShapeType = 3;
}

void CVND_UShapeRib::Serialize(CArchive& ar) {
    CVND_Rib::Serialize(ar);
    SerializeDimensions(ar, {&m_hs, &m_ts, &m_bs, &m_bsTop});
}

void CVND_UShapeRib::DoEval(CVND_Section* section, const CString& name) {
    EvaluateDimensions(section, name, {&m_hs, &m_ts, &m_bs, &m_bsTop});
}

void CVND_UShapeRib::Copy(const CVND_Rib& other) {
    if (&other == this) return;
    CVND_Rib::Copy(other);
    const auto* rib = dynamic_cast<const CVND_UShapeRib*>(&other);
    if (rib)
        CopyDimensions({{&m_hs, &rib->m_hs}, {&m_ts, &rib->m_ts}, {&m_bs, &rib->m_bs}, {&m_bsTop, &rib->m_bsTop}});
}

bool CVND_PlateRib::IsDataSame(const CVND_Rib& other) const {
    const auto* rib = dynamic_cast<const CVND_PlateRib*>(&other);
    return rib && CVND_Rib::IsDataSame(other) && SameDimensions({{&m_hs, &rib->m_hs}, {&m_ts, &rib->m_ts}});
}

bool CVND_LShapeRib::IsDataSame(const CVND_Rib& other) const {
    const auto* rib = dynamic_cast<const CVND_LShapeRib*>(&other);
    return rib && CVND_Rib::IsDataSame(other) && SameDimensions({{&m_hs, &rib->m_hs}, {&m_ts, &rib->m_ts}, {&m_bs0, &rib->m_bs0}, {&m_ts0, &rib->m_ts0}});
}

bool CVND_TShapeRib::IsDataSame(const CVND_Rib& other) const {
    const auto* rib = dynamic_cast<const CVND_TShapeRib*>(&other);
    return rib && CVND_Rib::IsDataSame(other) && SameDimensions({{&m_hs, &rib->m_hs}, {&m_ts, &rib->m_ts}, {&m_bs0, &rib->m_bs0}, {&m_ts0, &rib->m_ts0}});
}

bool CVND_UShapeRib::IsDataSame(const CVND_Rib& other) const {
    const auto* rib = dynamic_cast<const CVND_UShapeRib*>(&other);
    return rib && CVND_Rib::IsDataSame(other) && SameDimensions({{&m_hs, &rib->m_hs}, {&m_ts, &rib->m_ts}, {&m_bs, &rib->m_bs}, {&m_bsTop, &rib->m_bsTop}});
}
