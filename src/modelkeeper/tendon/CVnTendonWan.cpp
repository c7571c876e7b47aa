// The bend's records: editing flags, comparison, couplers, the order
// check, mirrors, renames and the stored forms.
#include "modelkeeper/tendon/CVnTendonWan.h"

#include <algorithm>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelArchive.h"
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

template <class T>
void TendonWanSerializeList(CArchive& ar, std::vector<T>& items) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(items.size());
        for (T& item : items) item.Serialize(ar);
        return;
    }
    items.assign(static_cast<std::size_t>(ReadSteelCount(ar)), T());
    for (T& item : items) item.Serialize(ar);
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

void CVnTendonWan::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_sVersion) << m_strName << static_cast<int>(m_nModifyFlag) << m_nAttribute
           << m_strText1 << m_nTensionEnd << m_strText2;
        m_Material.Serialize(ar);
    } else {
        int version = 0, flag = 0;
        ar >> version;
        if (version == 2) {
            ar >> m_strName >> flag >> m_nAttribute >> m_strText1 >> m_nTensionEnd >> m_strText2;
            m_Material.Serialize(ar);
        } else if (version == 1) {
            CString material;
            ar >> m_strName >> flag >> m_nAttribute >> m_strText1 >> material >> m_nTensionEnd >> m_strText2;
            m_Material = NameIDStruc(material, NameIDStruc::kNoID);
        } else {
            ThrowUnknownVersion(ar);
        }
        m_nModifyFlag = static_cast<unsigned>(flag);
    }
    TendonWanSerializeList(ar, m_vecSegment);
    TendonWanSerializeList(ar, m_vecLJQ);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecDxPoint.size());
        for (const CDblPoint& point : m_vecDxPoint) ar << point;
    } else {
        m_vecDxPoint.assign(static_cast<std::size_t>(ReadSteelCount(ar)), CDblPoint());
        for (CDblPoint& point : m_vecDxPoint) ar >> point;
    }
    qv::Serialize(ar, m_SysLine);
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
