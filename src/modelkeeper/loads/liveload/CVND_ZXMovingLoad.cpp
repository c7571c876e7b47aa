#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <json/value.h>

#include "curveworks/curves/CVND_Curve.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/liveload/LiveFactorFields.h"
#include "modelkeeper/loads/liveload/LiveLoadElements.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/QVChainDistance.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/common/StringReaders.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/routines/QVAlgorTempl.h"

namespace {

constexpr int ZXMovingLoadVersion = 5;
constexpr int ZXMovingLoadLaneVersion = 1;
constexpr double ZXMovingLoadTolerance = 1e-6;
// Lane texts are in m, lanes in mm.
constexpr double ZXMovingLoadLaneScale = 1000.0;
// A lane narrower than this counts for no edge.
constexpr double ZXMovingLoadLaneMinWidth = 0.001;
// Plan points closer than this to the next are thinned out.
constexpr double ZXMovingLoadPlanPointGap = 1.0;
// How far from the deck chain a factor position may lie, in mm.
constexpr double ZXMovingLoadChainTolerance = 1.0;
// Beyond this the plan length along the chain replaces the 3-D distance.
constexpr double ZXMovingLoadPlanLengthGap = 100.0;
constexpr size_t ZXMovingLoadLaneParts = 3;

// The impact factors are μ itself, which no design code takes above 1;
// the span and the lane widths are lengths in mm (the span 0 where the
// deck's own longest span is taken), no deck being wider than 200 m;
// the factors are scales of the live load.
constexpr model_record::FieldRange ZXMovingLoadRanges[] = {
    {"m_dImpactFactor", 0, 1, ""},
    {"m_dImpactFactor_Ne", 0, 1, ""},
    {"m_fSpan", 0, 1e7, "mm"},
    {"m_dSingleLane", 0, 2e5, "mm"},
    {"m_dFactor1", 0, 100, ""},
    {"m_dFactor2", 0, 100, ""},
};
// A lane's edges across the deck in mm, either side of its line.
constexpr model_record::FieldRange ZXMovingLoadLaneRanges[] = {
    {"m_dStart", -1e5, 1e5, "mm"},
    {"m_dEnd", -1e5, 1e5, "mm"},
};

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;
using record_fields::kJson;

// Numbers within the tolerance, lists of records entry by entry.
const record_fields::RecordsAtMost ZXMovingLoadSame{ZXMovingLoadTolerance};

const auto& ZXMovingLoadLaneFields() {
    using Lane = CVND_Translane;
    static const auto table =
        Fields(Field("m_dStart", &Lane::m_dStart), Field("m_dEnd", &Lane::m_dEnd), Field("m_nValue", &Lane::m_nValue));
    return table;
}

// The archive's order, the fields each version added at its end. The id
// is neither in the JSON form nor compared; the deck sets and the live
// loads are written null when empty and read empty when their keys are
// missing, where every other missing key keeps its field.
const auto& ZXMovingLoadFields() {
    using Load = CVND_ZXMovingLoad;
    static const auto table = Fields(
        Field("m_strName", &Load::m_strName),
        Field("m_DeckElement", &Load::m_DeckElement).EmptyListAsNull().AbsentReadsNull(),
        Field("m_dLongDiscountMode", &Load::m_dLongDiscountMode),
        Field("m_vecHxfbLive", &Load::m_vecHxfbLive).EmptyListAsNull().AbsentReadsNull(),
        Field("m_dImpactFactor", &Load::m_dImpactFactor), Field("m_dImpactFactor_Ne", &Load::m_dImpactFactor_Ne),
        Field("m_fSpan", &Load::m_fSpan), Field("m_strRefLine", &Load::m_strRefLine),
        Field("m_dSingleLane", &Load::m_dSingleLane), Field("m_dSpare", &Load::m_dSpare),
        Field("m_nID", &Load::m_nID).Without(kJson | kCompare), Field("m_nRefLineID", &Load::m_nRefLineID).Since(2),
        Field("m_vecTransLane", &Load::m_vecTransLane).Since(3).EmptyListAsNull(),
        Field("m_dFactor1", &Load::m_dFactor1).Since(4), Field("m_dFactor2", &Load::m_dFactor2).Since(5));
    return table;
}

// The plan length from the chain's start to the point's plan position,
// along the chain's straight segments.
double ZXMovingLoadPlanLength(const std::vector<CDblPoint3>& chain, const CDblPoint3& point) {
    CQVCurve curve;
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        if (Distance(chain[i].XY(), chain[i + 1].XY()) <= 0) continue;
        curve.AddCurveSegment(new CQVCSLine2(CString(), chain[i].XY(), chain[i + 1].XY()), CString(), 1);
    }
    return curve.IsEmpty() ? -1.0 : curve.LengthFromPointWithoutPointCheck(point.XY());
}

}  // namespace

void CVND_ZXfbLive::Serialize(CArchive& ar) { live_factor_fields::ArchiveLive(ar, *this); }

void CVND_ZXfbLive::ToJsonValue(Json::Value& value) const { live_factor_fields::WriteLiveJson(value, *this); }

void CVND_ZXfbLive::FromJsonValue(const Json::Value& value) { live_factor_fields::ReadLiveJson(value, *this); }

bool CVND_ZXfbLive::IsDataSame(const CVND_ZXfbLive& other) const { return live_factor_fields::SameLive(*this, other); }

void CVND_ZXfbLive::GetTransverseDistributionCoefs(const CVNM_SynModel* model,
                                                   const std::vector<CDblPoint3>& deckPoints,
                                                   const CString& lineName, std::map<double, double>& coefs) const {
    coefs.clear();
    if (!model) return;
    std::map<double, int> seen;
    int row = 0;
    for (const CVND_HXfbFactor& factor : m_FactorList) {
        ++row;
        CString context;
        context.Format("纵向加载活载系数第%d行", row);
        CDblPoint3 point;
        factor.m_Pos.GetCoord(&model->m_ComponentTable, 1, point.x, point.y, point.z, context);
        double distance = CalcDistance3(point, deckPoints, ZXMovingLoadChainTolerance);
        const double planLength = ZXMovingLoadPlanLength(deckPoints, point);
        if (std::fabs(distance - planLength) > ZXMovingLoadPlanLengthGap) distance = planLength;
        if (distance >= 0 || std::fabs(distance) < QVAlgorTempl::GetQVAlgor_EPS()) {
            coefs[distance] = factor.m_dFactor;
            ++seen[distance];
            continue;
        }
        vn_print_info(hostlink::kMessageError, "纵向影响线\"%s\"横向分布系数%f对应的位置\"%s\"求不到。",
                      lineName.GetString(), factor.m_dFactor, factor.m_Pos.m_strExpression.GetString());
    }
    for (const auto& [distance, count] : seen) {
        if (count < 2) continue;
        vn_print_info(hostlink::kMessageError, "纵向影响线[%s]横向分布系数的位置存在重复。", lineName.GetString());
        break;
    }
}

void CVND_Translane::Serialize(CArchive& ar) {
    // The version is written, never looked at on reading.
    int version = ZXMovingLoadLaneVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFieldsInPlace(ar, *this, ZXMovingLoadLaneFields());
}

void CVND_Translane::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ZXMovingLoadLaneFields());
}

void CVND_Translane::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("横向车道", value, ZXMovingLoadLaneRanges);
    record_fields::ReadJsonFields(value, *this, ZXMovingLoadLaneFields());
}

bool CVND_Translane::IsDataSame(const CVND_Translane& other) const {
    return record_fields::SameFields(*this, other, ZXMovingLoadLaneFields(), ZXMovingLoadSame);
}

void CVND_ZXMovingLoad::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, ZXMovingLoadVersion);
    record_fields::ArchiveFields(ar, *this, ZXMovingLoadFields(), version);
}

void CVND_ZXMovingLoad::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ZXMovingLoadFields());
}

void CVND_ZXMovingLoad::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("纵向移动荷载", value, ZXMovingLoadRanges);
    record_fields::ReadJsonFields(value, *this, ZXMovingLoadFields());
}

bool CVND_ZXMovingLoad::IsDataSame(const CVND_ZXMovingLoad& other) const {
    return record_fields::SameFields(*this, other, ZXMovingLoadFields(), ZXMovingLoadSame);
}

void CVND_ZXMovingLoad::SetTransLanes(const CString& text) {
    if (text.IsEmpty()) return;
    m_vecTransLane.clear();
    if (text.Find(',') < 0) {
        m_dSingleLane = CStringToDouble(text) * ZXMovingLoadLaneScale;
        return;
    }
    for (const CString& laneText : string_tools::split_string(text, ";", true)) {
        std::vector<CString> parts = string_tools::split_string2(laneText, ",");
        parts.resize(ZXMovingLoadLaneParts);
        CVND_Translane lane;
        lane.m_dStart = CStringToDouble(parts[0]) * ZXMovingLoadLaneScale;
        lane.m_dEnd = CStringToDouble(parts[1]) * ZXMovingLoadLaneScale;
        lane.m_nValue = std::atoi(parts[2].GetString());
        m_vecTransLane.push_back(lane);
    }
}

void CVND_ZXMovingLoad::GetLaneOutside(double& lower, double& upper) const {
    std::vector<double> edges;
    for (const CVND_Translane& lane : m_vecTransLane) {
        if (std::fabs(lane.m_dEnd - lane.m_dStart) < ZXMovingLoadLaneMinWidth) continue;
        edges.push_back(lane.m_dStart);
        edges.push_back(lane.m_dEnd);
    }
    lower = 0.0;
    upper = 0.0;
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end());
    lower = edges.front();
    upper = edges.back();
}

int CVND_ZXMovingLoad::GetRefCurve(CQVCurve& curve, const CVNM_SynModel* model) const {
    if (!model) return 0;
    CString name = m_strRefLine;
    unsigned id = m_nRefLineID;
    if (name.IsEmpty() && !m_DeckElement.empty()) {
        const CVNM_Component* entry = m_DeckElement.front().GetComponent(&model->m_ComponentTable, CString());
        const auto* component = entry ? dynamic_cast<const CVND_CurveComponent*>(entry->GetComponent()) : nullptr;
        if (component) {
            name = component->m_CtrlLine.m_strName;
            id = 0;
        }
    }
    return model->m_CtrlLineTable.GetCtrlCurve(curve, name, id);
}

void CVND_ZXMovingLoad::GetDeckElements(const CVNF_Model& model, std::vector<unsigned>& ids) const {
    CString context;
    context.Format("纵向影响线\"%s\"的桥面单元", m_strName.GetString());
    LiveLoadDeckElements(m_DeckElement, model, context, ids);
}

void CVND_ZXMovingLoad::GetBeamElements(const CVNF_Model& model, std::vector<unsigned>& ids) const {
    GetDeckElements(model, ids);
}

void CVND_ZXMovingLoad::GetAnalysisElements(const CVNF_Model& model, std::vector<unsigned>& ids) const {
    LiveLoadAnalysisElements(model, ids);
}

void CVND_ZXMovingLoad::GetDeckLongitudePoints(const CVNM_SynModel* model, std::vector<CDblPoint3>& points) const {
    points.clear();
    if (!model) return;
    if (!m_strRefLine.IsEmpty()) {
        CVND_Curve curve;
        if (model->m_CtrlLineTable.GetCtrlCurve(curve, m_strRefLine, m_nRefLineID)) points = curve.GetDrawPoints();
        return;
    }
    bool first = true;
    for (const CVND_ConstructSet& set : m_DeckElement) {
        std::vector<CVND_CompElement*> elements;
        set.GetElementList(elements, &model->m_ComponentTable, CString());
        for (const CVND_CompElement* element : elements) {
            if (!element) continue;
            if (first) {
                if (const CVND_CompNode* left = element->GetLeftCompNode()) points.push_back(left->GetPoint());
                first = false;
            }
            if (const CVND_CompNode* right = element->GetRightCompNode()) points.push_back(right->GetPoint());
        }
    }
}

void CVND_ZXMovingLoad::GetDeckLongitudePoints(const CVNM_SynModel* model, std::vector<CDblPoint>& points) const {
    std::vector<CDblPoint3> chain;
    GetDeckLongitudePoints(model, chain);
    points.clear();
    for (size_t i = 0; i < chain.size(); ++i) {
        const bool end = i == 0 || i + 1 == chain.size();
        if (end || Distance(chain[i].XY(), chain[i + 1].XY()) > ZXMovingLoadPlanPointGap) points.push_back(chain[i].XY());
    }
}

double CVND_ZXMovingLoad::GEtDeckLongitudePointsZ(const CVNM_SynModel* model) const {
    std::vector<CDblPoint3> chain;
    GetDeckLongitudePoints(model, chain);
    if (chain.empty()) return 0.0;
    return std::min_element(chain.begin(), chain.end(),
                            [](const CDblPoint3& a, const CDblPoint3& b) { return a.z < b.z; })
        ->z;
}
