#include "modelkeeper/loads/liveload/CVND_HXfbLive.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/loads/liveload/LiveFactorFields.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/arcs/QVChainDistance.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/hostlink/HostLink.h"
#include "platform/routines/QVAlgorTempl.h"

namespace {

constexpr double HXfbLiveTolerance = 1e-6;
// How far from the deck chain a factor position may lie and still be
// placed on it, in mm.
constexpr double HXfbLiveChainTolerance = 1.0;

// A distribution factor is the share of lanes a member carries: never
// below none, and no deck carries 50 lanes.
constexpr model_record::FieldRange HXfbFactorRanges[] = {
    {"m_dFactor", 0, 50, ""},
};

// The position, then the factor; a missing key keeps its field.
const auto& HXfbFactorFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_Pos", &CVND_HXfbFactor::m_Pos), Field("m_dFactor", &CVND_HXfbFactor::m_dFactor));
    return table;
}

}  // namespace

void CVND_HXfbFactor::Serialize(CArchive& ar) {
    int version = live_factor_fields::kLiveVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, *this, HXfbFactorFields());
}

void CVND_HXfbFactor::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, HXfbFactorFields());
}

void CVND_HXfbFactor::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("横向分布系数", value, HXfbFactorRanges);
    record_fields::ReadJsonFields(value, *this, HXfbFactorFields());
}

bool CVND_HXfbFactor::IsDataSame(const CVND_HXfbFactor& other) const {
    return record_fields::SameFields(*this, other, HXfbFactorFields(), record_fields::RecordsAtMost{HXfbLiveTolerance});
}

void CVND_HXfbLive::Serialize(CArchive& ar) { live_factor_fields::ArchiveLive(ar, *this); }

void CVND_HXfbLive::ToJsonValue(Json::Value& value) const { live_factor_fields::WriteLiveJson(value, *this); }

void CVND_HXfbLive::FromJsonValue(const Json::Value& value) { live_factor_fields::ReadLiveJson(value, *this); }

bool CVND_HXfbLive::IsDataSame(const CVND_HXfbLive& other) const { return live_factor_fields::SameLive(*this, other); }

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
