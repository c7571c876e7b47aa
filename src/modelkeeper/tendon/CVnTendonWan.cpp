// The bend's records: editing flags, comparison, couplers, the order
// check, mirrors, renames and the stored forms.
#include "modelkeeper/tendon/CVnTendonWan.h"

#include <algorithm>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCurveServices.h"
#include "platform/hostlink/HostLink.h"

const unsigned CVnTendonWan::m_sVersion = 2;

namespace {

// A later DX point this far left of the one before it turns back.
constexpr double kTendonWanTurnBack = 1e-4;
constexpr int kTendonWanCacheVersion = 2;

bool TendonWanSegmentsEqual(const std::vector<CVnTendonSegment>& a, const std::vector<CVnTendonSegment>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool TendonWanCouplersEqual(const std::vector<LJQInfo>& a, const std::vector<LJQInfo>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

void CVnTendonWan::SetName(const CString& name) {
    m_strName = name;
    m_nModifyFlag |= kModifiedData;
}

void CVnTendonWan::SetSegments(const std::vector<CVnTendonSegment>& segments) {
    m_vecSegment = segments;
    m_nModifyFlag |= kModifiedShape;
}

void CVnTendonWan::SetLJQInfo(const std::vector<LJQInfo>& couplers) {
    m_vecLJQ = couplers;
    m_nModifyFlag |= kModifiedData;
}

unsigned CVnTendonWan::GetMofifyFlag(const CVnTendonWan& a, const CVnTendonWan& b) {
    const bool shapeEqual =
        TendonWanSegmentsEqual(a.m_vecSegment, b.m_vecSegment) && a.m_SysLine.GetName() == b.m_SysLine.GetName();
    const bool dataEqual = a.m_strName == b.m_strName && TendonWanCouplersEqual(a.m_vecLJQ, b.m_vecLJQ) &&
                           a.m_nAttribute == b.m_nAttribute && a.m_strText1 == b.m_strText1 &&
                           a.m_Material == b.m_Material && a.m_nTensionEnd == b.m_nTensionEnd;
    return (shapeEqual ? 0u : kModifiedShape) | (dataEqual ? 0u : kModifiedData);
}

int CVnTendonWan::FindLJQInfo(CString name, LJQInfo& out, int& mirrored) const {
    const int marker = name.Find(kMirrorMarker);
    if (IsSymmetric() && marker >= 0) {
        mirrored = 1;
        name = name.Left(marker);
        int found = 0;
        for (const LJQInfo& coupler : m_vecLJQ) {
            if (coupler.m_strName != name) continue;
            out = coupler;
            found = 1;
            break;
        }
        out.m_nDirection = LJQInfo::SwapDirection(out.m_nDirection);
        return found;
    }
    mirrored = 0;
    for (const LJQInfo& coupler : m_vecLJQ) {
        if (coupler.m_strName != name) continue;
        out = coupler;
        return 1;
    }
    return 0;
}

void CVnTendonWan::DataCheck() const {
    CString list;
    for (std::size_t i = 1; i < m_vecDxPoint.size(); ++i) {
        if (m_vecDxPoint[i - 1].x - m_vecDxPoint[i].x <= kTendonWanTurnBack) continue;
        CString number;
        number.Format("%d,", static_cast<int>(i) + 1);
        list += number;
    }
    if (list.IsEmpty()) return;
    vn_print_info(hostlink::kMessageError, "名称为  %s的钢束 数据有误钢束:第%s段出现回头或打折，请检查数据！",
                  m_strName.GetString(), list.GetString());
}

void CVnTendonWan::DisposeMirrorPW() {
    for (CVnTendonSegment& segment : m_vecSegment) {
        segment.m_dAngle = -segment.m_dAngle;
        segment.m_dOffset2 = -segment.m_dOffset2;
        segment.m_dOffset3 = -segment.m_dOffset3;
    }
}

void CVnTendonWan::DisposeMirrorPWEx() {
    if (IsSymmetric()) return;
    const std::map<CString, CString> ends{{"TL", "TR"}, {"TR", "TL"}};
    for (CVnTendonSegment& segment : m_vecSegment) segment.ReplaceRefLine(ends);
    DisposeMirrorSW();
}

void CVnTendonWan::DisposeMirrorSW() {
    for (std::size_t k = 0; k < m_vecSegment.size(); ++k) {
        CVnTendonSegment& segment = m_vecSegment[k];
        if (k > 0 && segment.m_strKind == "R") {
            // The tie to the third line moves to the corner before, which
            // becomes the one the reversed run arrives at.
            CVnTendonSegment& before = m_vecSegment[k - 1];
            before.m_strKind = "R";
            before.m_strRefLine3 = segment.m_strRefLine3;
            before.m_dOffset3 = segment.m_dOffset3;
            segment.m_strKind = "LL";
            segment.m_strRefLine2 = segment.m_strRefLine3;
            segment.m_dOffset2 = segment.m_dOffset3;
        }
        segment.m_dAngle = -segment.m_dAngle;
        segment.m_dOffset1 = -segment.m_dOffset1;
    }
    std::reverse(m_vecSegment.begin(), m_vecSegment.end());
    m_nTensionEnd = LJQInfo::SwapDirection(m_nTensionEnd);
    for (LJQInfo& coupler : m_vecLJQ) {
        coupler.m_dOffset = -coupler.m_dOffset;
        coupler.m_nDirection = LJQInfo::SwapDirection(coupler.m_nDirection);
    }
}

void CVnTendonWan::ReplaceRefLine(const std::map<CString, CString>& names) {
    for (CVnTendonSegment& segment : m_vecSegment) segment.ReplaceRefLine(names);
    if (IsSymmetric()) {
        CString name = m_SysLine.GetName();
        double droppedOffset = 0;
        ReplaceRefLineName(name, droppedOffset, names);
        m_SysLine.SetName(name);
    }
    for (LJQInfo& coupler : m_vecLJQ) ReplaceRefLineName(coupler.m_strRefLine, coupler.m_dOffset, names);
}

void CVnTendonWan::UpdateMatIDName(CVNM_SynModel* model) { SyncMaterialNameID(m_Material, 1, model); }

// In the newest archive's order; the first version kept the material by
// name before the tensioning end.
const auto& CVnTendonWan::FieldTable() {
    using record_fields::Field;
    using steel_entry_forms::SteelCounted;
    static const auto table = record_fields::Fields(
        Field("m_strName", &CVnTendonWan::m_strName),
        Field("m_nModifyFlag", &CVnTendonWan::m_nModifyFlag).StoredAs<int>(),
        Field("m_nAttribute", &CVnTendonWan::m_nAttribute), Field("m_strText1", &CVnTendonWan::m_strText1),
        Field("m_nTensionEnd", &CVnTendonWan::m_nTensionEnd), Field("m_strText2", &CVnTendonWan::m_strText2),
        Field("m_Material", &CVnTendonWan::m_Material).Since(2),
        Field("m_vecSegment", &CVnTendonWan::m_vecSegment).StoredAs<SteelCounted>(),
        Field("m_vecLJQ", &CVnTendonWan::m_vecLJQ).StoredAs<SteelCounted>(),
        Field("m_vecDxPoint", &CVnTendonWan::m_vecDxPoint).StoredAs<SteelCounted>(),
        Field("m_SysLine", &CVnTendonWan::m_SysLine).StoredAs<steel_entry_forms::CurveForm>());
    return table;
}

void CVnTendonWan::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, m_sVersion);
    steel_entry_forms::ArchiveWithFirstVersionMaterial(ar, *this, FieldTable(), version, "m_nTensionEnd", m_Material);
}

void CVnTendonWan::SerializeCacheData(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kTendonWanCacheVersion;
    } else {
        int version = 0;
        ar >> version;
    }
    qv::Serialize(ar, m_Curve);
}
