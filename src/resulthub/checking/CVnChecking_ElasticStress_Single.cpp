#include "resulthub/checking/CVnChecking_ElasticStress_Single.h"

#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/stress/VnSubStageElasticStress.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

CVnChecking_ElasticStress_Single::CVnChecking_ElasticStress_Single()
    : m_pEnvelope(std::make_unique<VnData::VnStageEnvelopStress>()) {}

CVnChecking_ElasticStress_Single::~CVnChecking_ElasticStress_Single() = default;

int CVnChecking_ElasticStress_Single::Run(int stageKind, int stageNumber) {
    if (!m_pHub || stageNumber < 0) return false;
    const auto kind = static_cast<Vn::STAGE_TYPE>(stageKind);
    VnData::VnStageEnvelopStress* envelope = nullptr;
    if (kind == Vn::STAGE_CONSTRUCTION || kind == Vn::STAGE_EARTHQUAKE) {
        envelope = m_pEnvelope.get();
    } else if (kind != Vn::STAGE_OPERATION || stageNumber != 0) {
        return false;
    }
    VnData::VnSubStageElasticStress driver;
    return driver.CalcSubStageStress_Single(m_pModel, m_pHub, static_cast<unsigned>(stageNumber), kind, envelope);
}

void CVnChecking_ElasticStress_Single::OnLastConsStageDone() {
    if (!m_pHub) return;
    CVnDataIndex path;
    path.SetStageEnvelopStressPath(CVnDataIndex::kElasticStressEffect, 0);
    m_pHub->WriteObject(path, m_pEnvelope.get());
}
