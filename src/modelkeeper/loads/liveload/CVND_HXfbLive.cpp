#include "modelkeeper/loads/liveload/CVND_HXfbLive.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/arcs/QVChainDistance.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/hostlink/HostLink.h"
#include "platform/routines/QVAlgorTempl.h"

namespace {

constexpr int HXfbLiveVersion = 1;
constexpr double HXfbLiveTolerance = 1e-6;
// How far from the deck chain a factor position may lie and still be
// placed on it, in mm.
constexpr double HXfbLiveChainTolerance = 1.0;

// A distribution factor is the share of lanes a member carries: never
// below none, and no deck carries 50 lanes.
constexpr model_record::FieldRange HXfbFactorRanges[] = {
    {"m_dFactor", 0, 50, ""},
};

}  // namespace

void CVND_HXfbFactor::Serialize(CArchive& ar) {
    int version = HXfbLiveVersion;
    SerializeFields(ar, version, m_Pos, m_dFactor);
}

void CVND_HXfbFactor::ToJsonValue(Json::Value& value) const {
    m_Pos.ToJsonValue(value["m_Pos"]);
    value["m_dFactor"] = m_dFactor;
}

void CVND_HXfbFactor::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("横向分布系数", value, HXfbFactorRanges);
    RecordFromJson(value, "m_Pos", m_Pos);
    DoubleFromJson(value, "m_dFactor", m_dFactor);
}

bool CVND_HXfbFactor::IsDataSame(const CVND_HXfbFactor& other) const {
    return m_Pos.IsDataSame(other.m_Pos) && IsSameDouble(m_dFactor, other.m_dFactor, HXfbLiveTolerance);
}

void CVND_HXfbLive::Serialize(CArchive& ar) {
    int version = HXfbLiveVersion;
    SerializeFields(ar, version, m_strLiveName, m_strLiveGuiFan, m_FactorList);
}

void CVND_HXfbLive::ToJsonValue(Json::Value& value) const {
    value["m_strLiveName"] = m_strLiveName.GetString();
    value["m_strLiveGuiFan"] = m_strLiveGuiFan.GetString();
    RecordList2JsonOrNull(value["m_FactorList"], m_FactorList);
}

void CVND_HXfbLive::FromJsonValue(const Json::Value& value) {
    TextFromJson(value, "m_strLiveName", m_strLiveName);
    TextFromJson(value, "m_strLiveGuiFan", m_strLiveGuiFan);
    Json2RecordList(value["m_FactorList"], m_FactorList);
}

bool CVND_HXfbLive::IsDataSame(const CVND_HXfbLive& other) const {
    if (m_strLiveName != other.m_strLiveName || m_strLiveGuiFan != other.m_strLiveGuiFan) return false;
    if (m_FactorList.size() != other.m_FactorList.size()) return false;
    for (size_t i = 0; i < m_FactorList.size(); ++i) {
        if (!m_FactorList[i].IsDataSame(other.m_FactorList[i])) return false;
    }
    return true;
}

void CVND_HXfbLive::GetDistributionCoefs(const CVNM_SynModel* model, const std::vector<CDblPoint3>& deckPoints,
                                         const CString& lineName, std::map<double, double>& coefs) const {
    coefs.clear();
    if (!model) return;
    std::map<double, int> seen;
    for (const CVND_HXfbFactor& factor : m_FactorList) {
        CDblPoint3 point;
        factor.m_Pos.GetCoordWithExtend(&model->m_ComponentTable, 1, point.x, point.y, point.z, CString());
        const double distance = CalcDistance3(point, deckPoints, HXfbLiveChainTolerance);
        if (distance >= 0 || std::fabs(distance) < QVAlgorTempl::GetQVAlgor_EPS()) {
            coefs[distance] = factor.m_dFactor;
            ++seen[distance];
            continue;
        }
        vn_print_info(hostlink::kMessageError, "横向影响线\"%s\"横向分布系数%f对应的位置\"%s\"求不到。",
                      lineName.GetString(), factor.m_dFactor, factor.m_Pos.m_strExpression.GetString());
    }
    for (const auto& [distance, count] : seen) {
        if (count < 2) continue;
        vn_print_info(hostlink::kMessageError, "横向影响线[%s]横向分布系数的位置存在重复。", lineName.GetString());
        break;
    }
}
