#include "resulthub/records/BlockTypes.h"

#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/calcitems/VnCalcModelItem.h"
#include "resulthub/records/ResultFlags.h"
#include "resulthub/records/StageTendonResult.h"
#include "resulthub/records/SteelStageRes.h"
#include "resulthub/records/TendonStageRst.h"
#include "resulthub/records/VnAmplitueStruct.h"
#include "resulthub/records/VnCableShape.h"
#include "resulthub/records/VnSubStageCrackStress.h"
#include "resulthub/records/VnStressAmplitudeStruct.h"
#include "resulthub/records/VnStructSelfStress.h"
#include "resulthub/records/VnStructTorsionStress.h"
#include "resulthub/records/VnStructWrapStress.h"
#include "resulthub/records/VnWrapStageEffect.h"
#include "resulthub/results/DisplaceSummary.h"
#include "resulthub/results/ElementResults.h"
#include "resulthub/results/FemStructure.h"
#include "resulthub/results/Infp_ElementValue.h"
#include "resulthub/results/Infp_MomentValue.h"
#include "resulthub/results/LatticeSectionCombForces.h"
#include "resulthub/results/LatticeStructForce.h"
#include "resulthub/results/LiveLoadLines.h"
#include "resulthub/results/LongiSteelAndTendonData.h"
#include "resulthub/results/NodeEffectResults.h"
#include "resulthub/results/ReactionRsts.h"
#include "resulthub/results/StageElementProp.h"
#include "resulthub/results/StgBasicRst.h"
#include "resulthub/results/SubSectionCombForces.h"
#include "resulthub/results/TendonBasicInfo.h"

namespace {

const BlockType kBlockTypes[] = {
    {"SteelStageRes", VnData::SteelStageRes::createSteelStageRes},
    {"DLiveLoadDistribute", nullptr},
    {"Infp_ElementValue", VnData::Infp_ElementValue::createInfp_ElementValue},
    {"SubStageCheckSection", nullptr},
    {"VnStructElasticSingleStress", nullptr},
    {"VnStructElasticCombStress", nullptr},
    {"ElementResults", VnData::ElementResults::createElementResults},
    {"TendonBasicInfo", VnData::TendonBasicInfo::createTendonBasicInfo},
    {"SubSectionCombForces", VnData::SubSectionCombForces::createSubSectionCombForces},
    {"VnSteelTubeStability", nullptr},
    {"LatticeStructForce", VnData::LatticeStructForce::createLatticeStructForce},
    {"VnStageEnvelopStress", nullptr},
    {"LatticeSectionCombForces", VnData::LatticeSectionCombForces::createLatticeSectionCombForces},
    {"VnFlexIncreFactor", nullptr},
    {"StageTorsionStrength", nullptr},
    {"NeturalEnvelopStress", nullptr},
    {"ConnectorStrResult", nullptr},
    {"VnSubStageCrackStress", VnData::VnSubStageCrackStress::createVnSubStageCrackStress},
    {"StructNeturalShearStress", nullptr},
    {"AnchorLoadData", nullptr},
    {"ShearSpanZoneResult", nullptr},
    {"VnWrapStageEffect", VnData::VnWrapStageEffect::createVnWrapStageEffect},
    {"VnStructWrapStress", VnData::VnStructWrapStress::createVnStructWrapStress},
    {"ResultFlags", VnData::ResultFlags::createResultFlags},
    {"SubStageStressSection", nullptr},
    {"VnStructElasticMainStress", nullptr},
    {"StgBasicRst", VnData::StgBasicRst::createStgBasicRst},
    {"LiveLoadResult", nullptr},
    {"NodeEffectResults", VnData::NodeEffectResults::createNodeEffectResults},
    {"LiveLoadLines", VnData::LiveLoadLines::createLiveLoadLines},
    {"StageNormalStrength", nullptr},
    {"EnumNormalStrength", nullptr},
    {"StageShearStrength", nullptr},
    {"StageCrack", nullptr},
    {"OperaStageSteelRate", nullptr},
    {"ModalEffect", nullptr},
    {"StageTimeEffect", nullptr},
    {"ReactionRsts", VnData::ReactionRsts::createReactionRsts},
    {"StageTendonResult", VnData::StageTendonResult::createStageTendonResult},
    {"TendonStageRst", VnData::TendonStageRst::createTendonStageRst},
    {"StageElementProp", VnData::StageElementProp::createStageElementProp},
    {"FemStructure", VnData::FemStructure::createFemStructure},
    {"StageEffect", nullptr},
    {"VnLiveLoadOverTurnRst", nullptr},
    {"VnOverTurnStageRst", nullptr},
    {"StagePlasticRotation", nullptr},
    {"VnStageSupportDisEngaging", nullptr},
    {"BuckEffect", nullptr},
    {"StructVerticalTendon", nullptr},
    {"VnStageSectionTendons", nullptr},
    {"StructEccentricity", nullptr},
    {"VnCalcModelItem", VnData::VnCalcModelItem::createVnCalcModelItem},
    {"DisplaceSummary", VnData::DisplaceSummary::createDisplaceSummary},
    {"PushStep", nullptr},
    {"HingeStatus", nullptr},
    {"HingeYieldSurface", nullptr},
    {"NoneLinearTimeHistoryAngleChecks", nullptr},
    {"VnCableShape", VnData::VnCableShape::createVnCableShape},
    {"VnStructSelfStress", VnData::VnStructSelfStress::createVnStructSelfStress},
    {"VnStructTorsionStress", VnData::VnStructTorsionStress::createVnStructTorsionStress},
    {"LongiSteelAndTendonData", VnData::LongiSteelAndTendonData::createLongiSteelAndTendonData},
    {"LengthWayShear", nullptr},
    {"CableAssistResults", nullptr},
    {"VnOverTurnCheckRes", nullptr},
    {"VnStressAmplitudeStruct", VnData::VnStressAmplitudeStruct::createVnStressAmplitudeStruct},
    {"VnHoopGapStruct", nullptr},
    {"VnHingeResults", nullptr},
    {"AxisLoadMomentRes", nullptr},
    {"Infp_MomentValue", VnData::Infp_MomentValue::createInfp_MomentValue},
    {"VnAmplitueStruct", VnData::VnAmplitueStruct::createVnAmplitueStruct},
    {"EnumCrackWidth", nullptr},
};

}  // namespace

std::span<const BlockType> BlockTypes() { return kBlockTypes; }

void RegisterBlockTypes() {
    CVnBlockObjectManager& manager = CVnBlockObjectManager::Inst();
    for (const BlockType& type : kBlockTypes) manager.Register(type.key, type.create);
}
