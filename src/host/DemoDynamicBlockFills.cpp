#include "host/DemoBlockFills.h"

#include "resulthub/records/BuckEffect.h"
#include "resulthub/records/HingeYieldSurface.h"
#include "resulthub/records/ModalEffect.h"
#include "resulthub/records/StagePlasticRotation.h"
#include "resulthub/records/StageTimeEffect.h"
#include "resulthub/results/ElementEffect.h"

namespace host {

namespace {

// One sample per block; each says whether it knew the block.
bool FillSeismicBlock(DataBlock& block) {
    if (auto* surface = dynamic_cast<VnData::HingeYieldSurface*>(&block)) {
        VnData::PMCurve& curve = surface->m_mapPushover[1]["墩底"];
        curve.m_vecPM0 = {{-12000.0, 0.0}, {0.0, 8500.0}, {45000.0, 0.0}};
        curve.m_dP0 = 45000.0;
        return true;
    }
    if (auto* rotations = dynamic_cast<VnData::StagePlasticRotation*>(&block)) {
        VnData::PlasticRotationData& rotation = rotations->m_vecRotation.emplace_back();
        rotation.m_nElementID = 3;
        rotation.m_bLeft = 1;
        rotation.m_Rotation.m_dMaxRotY = 0.0042;
        return true;
    }
    if (auto* history = dynamic_cast<VnData::StageTimeEffect*>(&block)) {
        history->m_nStage = 1;
        history->m_ElementResults.SetEffect(1, new VnData::ElementEffect, "");
        return true;
    }
    if (auto* modal = dynamic_cast<VnData::ModalEffect*>(&block)) {
        modal->m_dFrequency = 1.85;
        return true;
    }
    if (auto* buckling = dynamic_cast<VnData::BuckEffect*>(&block)) {
        buckling->m_dFactor = 12.4;
        return true;
    }
    if (auto* stage = dynamic_cast<VnData::StageEffect*>(&block)) {
        stage->m_Forces.SetEffect(1, new VnData::ElementEffect, "");
        return true;
    }
    return false;
}

}  // namespace

bool FillDemoDynamicBlock(DataBlock& block) { return FillSeismicBlock(block); }

}  // namespace host
