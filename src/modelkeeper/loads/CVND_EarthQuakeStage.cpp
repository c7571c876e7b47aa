#include "modelkeeper/loads/CVND_EarthQuakeStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnUnbuiltJson.h"

namespace {

constexpr int kEarthQuakeStageVersion = 2;
constexpr const char* kOwnerText = "地震分析";
// The seismic waves, time histories, supplementary seismic forces and
// push-over cases.
constexpr const char* kListKeys[] = {"m_vecSeismicWave", "m_vecTimeHistory", "m_vecSupplementSeismicForce",
                                     "m_vecPushOver"};

}  // namespace

std::vector<std::size_t> CVND_EarthQuakeStage::HeldRecordCounts() const {
    const bool settings = m_General.m_nModeNum != 0 || m_General.m_eNormSectCheck != 0 ||
                          !m_General.m_sDynAnalysisCheck.empty() || !m_ModelModify.m_vecPlasticHinge.empty() ||
                          !m_ModelModify.m_vecBendRigiRdjust.empty() || !m_ResponseSpectrum.m_eEqDir.empty() ||
                          m_ResponseSpectrum.m_eEffectNegativeRule != 0;
    return {settings ? 1u : 0u, m_vecTimeHistory.size(), m_vecSupplementSeismicForce.size(), m_vecPushOver.size()};
}

void CVND_EarthQuakeStage::Serialize(CArchive& ar) {
    const std::vector<std::size_t> held = HeldRecordCounts();
    const int version = SerializeVersion(ar, kEarthQuakeStageVersion);
    for (std::size_t list = 0; list < held.size(); ++list) SerializeUnbuiltList(ar, held[list], kOwnerText);
    // The expanded push-over cases.
    if (version >= 2) SerializeUnbuiltList(ar);
}

void CVND_EarthQuakeStage::ToJsonValue(Json::Value& value) const {
    const std::vector<std::size_t> held = HeldRecordCounts();
    for (std::size_t list = 0; list < held.size(); ++list)
        UnbuiltListToJson(value[kListKeys[list]], held[list], kListKeys[list]);
}

void CVND_EarthQuakeStage::FromJsonValue(const Json::Value& value) {
    for (const char* key : kListKeys) CheckUnbuiltListJson(value, key);
}
