#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"

#include <cmath>
#include <utility>

#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageBox.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kMasterPlateVersion = 3;
// The first version that stores the id, and the first that stores the
// offset side.
constexpr int kVersionWithId = 2;
constexpr int kVersionWithOffsetSide = 3;

}  // namespace

void CVND_MasterPlate::Copy(const CVND_MasterPlate& other) {
    if (&other == this) return;
    Clear();
    m_nType = other.m_nType;
    m_Thickness = other.m_Thickness;
    m_vecCoor = other.m_vecCoor;
    m_vecRibLayGroup = other.m_vecRibLayGroup;
    m_vecRibLay = other.m_vecRibLay;
    m_nAttribute = other.m_nAttribute;
    m_nLongiRibStiffType = other.m_nLongiRibStiffType;
    m_bStartConstrained = other.m_bStartConstrained;
    m_bEndConstrained = other.m_bEndConstrained;
    m_strName = other.m_strName;
    m_vecValidWidth = other.m_vecValidWidth;
    m_nStableReductionFactor = other.m_nStableReductionFactor;
    m_nAttribute2 = other.m_nAttribute2;
    m_nAttribute3 = other.m_nAttribute3;
    m_nOffsetSide = other.m_nOffsetSide;
    m_nId = other.m_nId;
}

void CVND_MasterPlate::Clear() {
    m_vecCoor.clear();
    m_vecRibLayGroup.clear();
    m_vecRibLay.clear();
}

bool CVND_MasterPlate::operator==(const CVND_MasterPlate& other) const {
    // The groups count with their contents and the offset side counts too:
    // an edit of either changes the plate's ribs or its position.
    return m_nType == other.m_nType && m_Thickness == other.m_Thickness && m_vecCoor == other.m_vecCoor &&
           m_vecRibLayGroup == other.m_vecRibLayGroup && m_vecRibLay == other.m_vecRibLay &&
           m_nAttribute == other.m_nAttribute && m_nLongiRibStiffType == other.m_nLongiRibStiffType &&
           m_bStartConstrained == other.m_bStartConstrained && m_bEndConstrained == other.m_bEndConstrained &&
           m_strName == other.m_strName && m_nAttribute2 == other.m_nAttribute2 &&
           m_nAttribute3 == other.m_nAttribute3 && m_nOffsetSide == other.m_nOffsetSide;
}

void CVND_MasterPlate::GetPolyLine(std::vector<CDblPoint>& points) const {
    points.clear();
    for (const CVND_SectionCoor& coor : m_vecCoor) points.emplace_back(coor.m_X.GetValue(), coor.m_Y.GetValue());
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1].DistanceTo(points[i]) < kPointTolerance) {
            vn_print_info(hostlink::kMessageError, "折板[%s]的几何图形存在重合点", m_strName.GetString());
        }
    }
}

void CVND_MasterPlate::GetPolyLine(std::vector<CLine2>& lines) const {
    lines.clear();
    for (size_t i = 1; i < m_vecCoor.size(); ++i) {
        lines.emplace_back(m_vecCoor[i - 1].GetX(), m_vecCoor[i - 1].GetY(), m_vecCoor[i].GetX(), m_vecCoor[i].GetY());
    }
}

void CVND_MasterPlate::GetPolyLine(CQVCurve& curve) const {
    std::vector<CDblPoint> points;
    GetPolyLine(points);
    SetCurvePoints(curve, points, false);
}

void CVND_MasterPlate::MoveToMidLine(CQVCurve& polyline) const {
    if (m_nOffsetSide == 0) return;
    CQVCurve moved;
    polyline.Offset(m_nOffsetSide * std::fabs(m_Thickness.GetValue()) / 2, moved);
    if (!moved.IsEmpty()) polyline = std::move(moved);
}

void CVND_MasterPlate::GetStartEndPoint(CDblPoint& start, CDblPoint& end) const {
    if (m_vecCoor.size() < 2) return;
    start = CDblPoint(m_vecCoor.front().GetX(), m_vecCoor.front().GetY());
    end = CDblPoint(m_vecCoor.back().GetX(), m_vecCoor.back().GetY());
}

void CVND_MasterPlate::setStableReductionFactor(int factor) {
    if (factor != 1 && factor != 2 && factor != 4) {
        hostlink::ShowMessageBox("考虑局部稳定方法界面输入有误，请检查！", hostlink::kButtonsOk);
    }
    m_nStableReductionFactor = factor;
}

void CVND_MasterPlate::ExpandRibLayGroups() {
    std::vector<CVND_RibLay> lays;
    for (const CVND_RibLayGroup& group : m_vecRibLayGroup) group.Expand(lays, m_strName);
    m_vecRibLay = std::move(lays);
}

void CVND_MasterPlate::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kMasterPlateVersion);
    SerializeFields(ar, m_nType, m_Thickness, m_vecCoor, m_vecRibLayGroup, m_vecRibLay, m_nAttribute,
                    m_nLongiRibStiffType, m_bStartConstrained, m_bEndConstrained, m_strName, m_vecValidWidth,
                    m_nStableReductionFactor, m_nAttribute2, m_nAttribute3);
    // An older plate takes the defaults of the fields it does not carry.
    if (ar.IsLoading()) {
        m_nId = -1;
        m_nOffsetSide = 0;
    }
    if (ar.IsStoring() || version >= kVersionWithId) SerializeField(ar, m_nId);
    if (ar.IsStoring() || version >= kVersionWithOffsetSide) SerializeField(ar, m_nOffsetSide);
}

void CVND_MasterPlate::ToJsonValue(Json::Value& value) const {
    value["m_nType"] = m_nType;
    ValueToJson(value, "m_Thickness", m_Thickness);
    RecordListMemberToJson(value, "m_vecCoor", m_vecCoor);
    RecordListMemberToJson(value, "m_vecRibLayGroup", m_vecRibLayGroup);
    RecordListMemberToJson(value, "m_vecRibLay", m_vecRibLay);
    value["m_nAttribute"] = m_nAttribute;
    value["m_nLongiRibStiffType"] = m_nLongiRibStiffType;
    value["m_bStartConstrained"] = m_bStartConstrained;
    value["m_bEndConstrained"] = m_bEndConstrained;
    value["m_strName"] = m_strName.GetString();
    RecordListMemberToJson(value, "m_vecValidWidth", m_vecValidWidth);
    value["m_nStableReductionFactor"] = m_nStableReductionFactor;
    value["m_nAttribute2"] = m_nAttribute2;
    value["m_nAttribute3"] = m_nAttribute3;
    value["m_nOffsetSide"] = m_nOffsetSide;
    value["m_nId"] = m_nId;
}

// The stable reduction factor is taken as stored, without the check the
// user's input gets: a message box has no place in reading a file.
void CVND_MasterPlate::FromJsonValue(const Json::Value& value) {
    IntFromJson(value, "m_nType", m_nType);
    ValueFromJson(value, "m_Thickness", m_Thickness);
    RecordListMemberFromJson(value, "m_vecCoor", m_vecCoor);
    RecordListMemberFromJson(value, "m_vecRibLayGroup", m_vecRibLayGroup);
    RecordListMemberFromJson(value, "m_vecRibLay", m_vecRibLay);
    IntFromJson(value, "m_nAttribute", m_nAttribute);
    IntFromJson(value, "m_nLongiRibStiffType", m_nLongiRibStiffType);
    IntFromJson(value, "m_bStartConstrained", m_bStartConstrained);
    IntFromJson(value, "m_bEndConstrained", m_bEndConstrained);
    TextFromJson(value, "m_strName", m_strName);
    RecordListMemberFromJson(value, "m_vecValidWidth", m_vecValidWidth);
    IntFromJson(value, "m_nStableReductionFactor", m_nStableReductionFactor);
    IntFromJson(value, "m_nAttribute2", m_nAttribute2);
    IntFromJson(value, "m_nAttribute3", m_nAttribute3);
    IntFromJson(value, "m_nOffsetSide", m_nOffsetSide);
    IntFromJson(value, "m_nId", m_nId);
}
