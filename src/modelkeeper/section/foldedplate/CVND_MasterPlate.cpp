#include "modelkeeper/section/foldedplate/CVND_MasterPlate.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/core/RecordFields.h"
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

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;

// Every compared field by its own equality. Constrained, so that a field
// whose type has none (the effective-width ranges) can be listed without
// the comparison.
struct Equal {
    template <class Value>
        requires record_fields::kRecordsComparable<Value>
    bool operator()(const Value& a, const Value& b) const {
        return a == b;
    }
};

}  // namespace

const auto& CVND_MasterPlate::FieldTable() {
    using Plate = CVND_MasterPlate;
    // The groups count with their contents and the offset side counts too:
    // an edit of either changes the plate's ribs or its position. The
    // effective-width ranges, the stable reduction factor and the id are
    // copied and stored but never compared.
    static const auto table =
        Fields(Field("m_nType", &Plate::m_nType), Field("m_Thickness", &Plate::m_Thickness),
               Field("m_vecCoor", &Plate::m_vecCoor), Field("m_vecRibLayGroup", &Plate::m_vecRibLayGroup),
               Field("m_vecRibLay", &Plate::m_vecRibLay), Field("m_nAttribute", &Plate::m_nAttribute),
               Field("m_nLongiRibStiffType", &Plate::m_nLongiRibStiffType),
               Field("m_bStartConstrained", &Plate::m_bStartConstrained),
               Field("m_bEndConstrained", &Plate::m_bEndConstrained), Field("m_strName", &Plate::m_strName),
               Field("m_vecValidWidth", &Plate::m_vecValidWidth).Without(kCompare),
               Field("m_nStableReductionFactor", &Plate::m_nStableReductionFactor).Without(kCompare),
               Field("m_nAttribute2", &Plate::m_nAttribute2), Field("m_nAttribute3", &Plate::m_nAttribute3),
               // An older plate takes the defaults of the fields it does not
               // carry.
               Field("m_nId", &Plate::m_nId).Since(kVersionWithId, -1).Without(kCompare),
               Field("m_nOffsetSide", &Plate::m_nOffsetSide).Since(kVersionWithOffsetSide, 0));
    return table;
}

void CVND_MasterPlate::Copy(const CVND_MasterPlate& other) {
    if (&other == this) return;
    record_fields::CopyFields(*this, other, FieldTable());
}

void CVND_MasterPlate::Clear() {
    m_vecCoor.clear();
    m_vecRibLayGroup.clear();
    m_vecRibLay.clear();
}

bool CVND_MasterPlate::operator==(const CVND_MasterPlate& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), Equal());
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
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_MasterPlate::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

// The stable reduction factor is taken as stored, without the check the
// user's input gets: a message box has no place in reading a file.
void CVND_MasterPlate::FromJsonValue(const Json::Value& value) {
    curve_fields::RefuseListsThatAreNoArrays(value, FieldTable());
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
