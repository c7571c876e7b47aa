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
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/loads/liveload/LiveLoadElements.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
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

bool ZXMovingLoadNear(double a, double b) { return IsSameDouble(a, b, ZXMovingLoadTolerance); }

template <class Record>
bool ZXMovingLoadSameList(const std::vector<Record>& a, const std::vector<Record>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const Record& x, const Record& y) { return x.IsDataSame(y); });
}

// The transverse form of the same factors, whose store, compare and JSON
// routines the longitudinal form shares.
CVND_HXfbLive ZXMovingLoadAsTransverse(const CVND_ZXfbLive& live) {
    CVND_HXfbLive transverse;
    transverse.m_strLiveName = live.m_strLiveName;
    transverse.m_strLiveGuiFan = live.m_strLiveGuiFan;
    transverse.m_FactorList = live.m_FactorList;
    return transverse;
}

void ZXMovingLoadFromTransverse(CVND_HXfbLive&& transverse, CVND_ZXfbLive& live) {
    live.m_strLiveName = transverse.m_strLiveName;
    live.m_strLiveGuiFan = transverse.m_strLiveGuiFan;
    live.m_FactorList = std::move(transverse.m_FactorList);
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

void CVND_ZXfbLive::Serialize(CArchive& ar) {
    CVND_HXfbLive transverse = ZXMovingLoadAsTransverse(*this);
    transverse.Serialize(ar);
    if (!ar.IsStoring()) ZXMovingLoadFromTransverse(std::move(transverse), *this);
}

void CVND_ZXfbLive::ToJsonValue(Json::Value& value) const { ZXMovingLoadAsTransverse(*this).ToJsonValue(value); }

void CVND_ZXfbLive::FromJsonValue(const Json::Value& value) {
    CVND_HXfbLive transverse = ZXMovingLoadAsTransverse(*this);
    transverse.FromJsonValue(value);
    ZXMovingLoadFromTransverse(std::move(transverse), *this);
}

bool CVND_ZXfbLive::IsDataSame(const CVND_ZXfbLive& other) const {
    return ZXMovingLoadAsTransverse(*this).IsDataSame(ZXMovingLoadAsTransverse(other));
}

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
    int version = ZXMovingLoadLaneVersion;
    SerializeFields(ar, version, m_dStart, m_dEnd, m_nValue);
}

void CVND_Translane::ToJsonValue(Json::Value& value) const {
    value["m_dStart"] = m_dStart;
    value["m_dEnd"] = m_dEnd;
    value["m_nValue"] = m_nValue;
}

void CVND_Translane::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("横向车道", value, ZXMovingLoadLaneRanges);
    DoubleFromJson(value, "m_dStart", m_dStart);
    DoubleFromJson(value, "m_dEnd", m_dEnd);
    IntFromJson(value, "m_nValue", m_nValue);
}

bool CVND_Translane::IsDataSame(const CVND_Translane& other) const {
    return ZXMovingLoadNear(m_dStart, other.m_dStart) && ZXMovingLoadNear(m_dEnd, other.m_dEnd) &&
           m_nValue == other.m_nValue;
}

void CVND_ZXMovingLoad::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, ZXMovingLoadVersion);
    SerializeFields(ar, m_strName, m_DeckElement, m_dLongDiscountMode, m_vecHxfbLive, m_dImpactFactor,
                    m_dImpactFactor_Ne, m_fSpan, m_strRefLine, m_dSingleLane, m_dSpare, m_nID);
    if (version >= 2) SerializeField(ar, m_nRefLineID);
    if (version >= 3) SerializeField(ar, m_vecTransLane);
    if (version >= 4) SerializeField(ar, m_dFactor1);
    if (version >= 5) SerializeField(ar, m_dFactor2);
}

void CVND_ZXMovingLoad::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    RecordList2JsonOrNull(value["m_DeckElement"], m_DeckElement);
    value["m_dLongDiscountMode"] = m_dLongDiscountMode;
    RecordList2JsonOrNull(value["m_vecHxfbLive"], m_vecHxfbLive);
    value["m_dImpactFactor"] = m_dImpactFactor;
    value["m_dImpactFactor_Ne"] = m_dImpactFactor_Ne;
    value["m_fSpan"] = m_fSpan;
    value["m_strRefLine"] = m_strRefLine.GetString();
    value["m_nRefLineID"] = m_nRefLineID;
    value["m_dSingleLane"] = m_dSingleLane;
    value["m_dSpare"] = m_dSpare;
    RecordList2JsonOrNull(value["m_vecTransLane"], m_vecTransLane);
    value["m_dFactor1"] = m_dFactor1;
    value["m_dFactor2"] = m_dFactor2;
}

void CVND_ZXMovingLoad::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("纵向移动荷载", value, ZXMovingLoadRanges);
    TextFromJson(value, "m_strName", m_strName);
    Json2RecordList(value["m_DeckElement"], m_DeckElement);
    DoubleFromJson(value, "m_dLongDiscountMode", m_dLongDiscountMode);
    Json2RecordList(value["m_vecHxfbLive"], m_vecHxfbLive);
    DoubleFromJson(value, "m_dImpactFactor", m_dImpactFactor);
    DoubleFromJson(value, "m_dImpactFactor_Ne", m_dImpactFactor_Ne);
    DoubleFromJson(value, "m_fSpan", m_fSpan);
    TextFromJson(value, "m_strRefLine", m_strRefLine);
    UnsignedFromJson(value, "m_nRefLineID", m_nRefLineID);
    DoubleFromJson(value, "m_dSingleLane", m_dSingleLane);
    DoubleFromJson(value, "m_dSpare", m_dSpare);
    if (value.isMember("m_vecTransLane")) Json2RecordList(value["m_vecTransLane"], m_vecTransLane);
    DoubleFromJson(value, "m_dFactor1", m_dFactor1);
    DoubleFromJson(value, "m_dFactor2", m_dFactor2);
}

bool CVND_ZXMovingLoad::IsDataSame(const CVND_ZXMovingLoad& other) const {
    return m_strName == other.m_strName && ZXMovingLoadSameList(m_DeckElement, other.m_DeckElement) &&
           ZXMovingLoadNear(m_dLongDiscountMode, other.m_dLongDiscountMode) &&
           ZXMovingLoadSameList(m_vecHxfbLive, other.m_vecHxfbLive) &&
           ZXMovingLoadNear(m_dImpactFactor, other.m_dImpactFactor) &&
           ZXMovingLoadNear(m_dImpactFactor_Ne, other.m_dImpactFactor_Ne) && ZXMovingLoadNear(m_fSpan, other.m_fSpan) &&
           m_strRefLine == other.m_strRefLine && m_nRefLineID == other.m_nRefLineID &&
           ZXMovingLoadNear(m_dSingleLane, other.m_dSingleLane) && ZXMovingLoadNear(m_dSpare, other.m_dSpare) &&
           ZXMovingLoadSameList(m_vecTransLane, other.m_vecTransLane) &&
           ZXMovingLoadNear(m_dFactor1, other.m_dFactor1) && ZXMovingLoadNear(m_dFactor2, other.m_dFactor2);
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
