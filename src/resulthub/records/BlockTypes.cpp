#include "resulthub/records/BlockTypes.h"

#include "platform/blockstore/CVnBlockObjectManager.h"
#include "resulthub/calcitems/VnCalcModelItem.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/records/BuckEffect.h"
#include "resulthub/records/EnumCrackWidth.h"
#include "resulthub/records/EnumNormalStrength.h"
#include "resulthub/records/HingeStatus.h"
#include "resulthub/records/HingeYieldSurface.h"
#include "resulthub/records/LengthWayShear.h"
#include "resulthub/records/ModalEffect.h"
#include "resulthub/records/NeturalShearStress.h"
#include "resulthub/records/NoneLinearTimeHistoryAngleChecks.h"
#include "resulthub/records/OperaStageSteelRate.h"
#include "resulthub/records/PushStep.h"
#include "resulthub/records/ResultFlags.h"
#include "resulthub/records/StageCrack.h"
#include "resulthub/records/StageEffect.h"
#include "resulthub/records/StageNormalStrength.h"
#include "resulthub/records/StagePlasticRotation.h"
#include "resulthub/records/StageShearStrength.h"
#include "resulthub/records/StageTendonResult.h"
#include "resulthub/records/StageTimeEffect.h"
#include "resulthub/records/StageTorsionStrength.h"
#include "resulthub/records/SteelStageRes.h"
#include "resulthub/records/StructEccentricity.h"
#include "resulthub/records/SubStageStressSection.h"
#include "resulthub/records/TendonStageRst.h"
#include "resulthub/records/VnAmplitueStruct.h"
#include "resulthub/records/VnCableShape.h"
#include "resulthub/records/VnFlexIncreFactor.h"
#include "resulthub/records/VnHoopGapStruct.h"
#include "resulthub/records/VnLiveLoadOverTurnRst.h"
#include "resulthub/records/VnOverTurnCheckRes.h"
#include "resulthub/records/VnOverTurnStageRst.h"
#include "resulthub/records/VnStageEnvelopStress.h"
#include "resulthub/records/VnStageSupportDisEngaging.h"
#include "resulthub/records/VnStressAmplitudeStruct.h"
#include "resulthub/records/VnStructSelfStress.h"
#include "resulthub/records/VnStructTorsionStress.h"
#include "resulthub/records/VnStructWrapStress.h"
#include "resulthub/records/VnSubStageCrackStress.h"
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
#include "resulthub/vnchecksection/SubStageCheckSection.h"
#include "resulthub/vnelasticstress/VnStructElasticCombStress.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

namespace {

const BlockType kBlockTypes[] = {
    {"SteelStageRes", VnData::SteelStageRes::createSteelStageRes},
    {"DLiveLoadDistribute", nullptr},
    {"Infp_ElementValue", VnData::Infp_ElementValue::createInfp_ElementValue},
    {"SubStageCheckSection", VnData::SubStageCheckSection::createSubStageCheckSection},
    {"VnStructElasticSingleStress", VnData::VnStructElasticSingleStress::createVnStructElasticSingleStress},
    {"VnStructElasticCombStress", VnData::VnStructElasticCombStress::createVnStructElasticCombStress},
    {"ElementResults", VnData::ElementResults::createElementResults},
    {"TendonBasicInfo", VnData::TendonBasicInfo::createTendonBasicInfo},
    {"SubSectionCombForces", VnData::SubSectionCombForces::createSubSectionCombForces},
    {"VnSteelTubeStability", nullptr},
    {"LatticeStructForce", VnData::LatticeStructForce::createLatticeStructForce},
    {"VnStageEnvelopStress", VnData::VnStageEnvelopStress::createVnStageEnvelopStress},
    {"LatticeSectionCombForces", VnData::LatticeSectionCombForces::createLatticeSectionCombForces},
    {"VnFlexIncreFactor", VnData::VnFlexIncreFactor::createVnFlexIncreFactor},
    {"StageTorsionStrength", VnData::StageTorsionStrength::createStageTorsionStrength},
    {"NeturalEnvelopStress", VnData::NeturalEnvelopStress::createNeturalEnvelopStress},
    {"ConnectorStrResult", nullptr},
    {"VnSubStageCrackStress", VnData::VnSubStageCrackStress::createVnSubStageCrackStress},
    {"StructNeturalShearStress", VnData::StructNeturalShearStress::createStructNeturalShearStress},
    {"AnchorLoadData", nullptr},
    {"ShearSpanZoneResult", nullptr},
    {"VnWrapStageEffect", VnData::VnWrapStageEffect::createVnWrapStageEffect},
    {"VnStructWrapStress", VnData::VnStructWrapStress::createVnStructWrapStress},
    {"ResultFlags", VnData::ResultFlags::createResultFlags},
    {"SubStageStressSection", VnData::SubStageStressSection::createSubStageStressSection},
    {"VnStructElasticMainStress", VnData::VnStructElasticMainStress::createVnStructElasticMainStress},
    {"StgBasicRst", VnData::StgBasicRst::createStgBasicRst},
    {"LiveLoadResult", nullptr},
    {"NodeEffectResults", VnData::NodeEffectResults::createNodeEffectResults},
    {"LiveLoadLines", VnData::LiveLoadLines::createLiveLoadLines},
    {"StageNormalStrength", VnData::StageNormalStrength::createStageNormalStrength},
    {"EnumNormalStrength", VnData::EnumNormalStrength::createEnumNormalStrength},
    {"StageShearStrength", VnData::StageShearStrength::createStageShearStrength},
    {"StageCrack", VnData::StageCrack::createStageCrack},
    {"OperaStageSteelRate", VnData::OperaStageSteelRate::createOperaStageSteelRate},
    {"ModalEffect", VnData::ModalEffect::createModalEffect},
    {"StageTimeEffect", VnData::StageTimeEffect::createStageTimeEffect},
    {"ReactionRsts", VnData::ReactionRsts::createReactionRsts},
    {"StageTendonResult", VnData::StageTendonResult::createStageTendonResult},
    {"TendonStageRst", VnData::TendonStageRst::createTendonStageRst},
    {"StageElementProp", VnData::StageElementProp::createStageElementProp},
    {"FemStructure", VnData::FemStructure::createFemStructure},
    {"StageEffect", VnData::StageEffect::createStageEffect},
    {"VnLiveLoadOverTurnRst", VnData::VnLiveLoadOverTurnRst::createVnLiveLoadOverTurnRst},
    {"VnOverTurnStageRst", VnData::VnOverTurnStageRst::createVnOverTurnStageRst},
    {"StagePlasticRotation", VnData::StagePlasticRotation::createStagePlasticRotation},
    {"VnStageSupportDisEngaging", VnData::VnStageSupportDisEngaging::createVnStageSupportDisEngaging},
    {"BuckEffect", VnData::BuckEffect::createBuckEffect},
    {"StructVerticalTendon", nullptr},
    {"VnStageSectionTendons", nullptr},
    {"StructEccentricity", VnData::StructEccentricity::createStructEccentricity},
    {"VnCalcModelItem", VnData::VnCalcModelItem::createVnCalcModelItem},
    {"DisplaceSummary", VnData::DisplaceSummary::createDisplaceSummary},
    {"PushStep", VnData::PushStep::createPushStep},
    {"HingeStatus", VnData::HingeStatus::createHingeStatus},
    {"HingeYieldSurface", VnData::HingeYieldSurface::createHingeYieldSurface},
    {"NoneLinearTimeHistoryAngleChecks", VnData::NoneLinearTimeHistoryAngleChecks::createNoneLinearTimeHistoryAngleChecks},
    {"VnCableShape", VnData::VnCableShape::createVnCableShape},
    {"VnStructSelfStress", VnData::VnStructSelfStress::createVnStructSelfStress},
    {"VnStructTorsionStress", VnData::VnStructTorsionStress::createVnStructTorsionStress},
    {"LongiSteelAndTendonData", VnData::LongiSteelAndTendonData::createLongiSteelAndTendonData},
    {"LengthWayShear", VnData::LengthWayShear::createLengthWayShear},
    {"CableAssistResults", nullptr},
    {"VnOverTurnCheckRes", VnData::VnOverTurnCheckRes::createVnOverTurnCheckRes},
    {"VnStressAmplitudeStruct", VnData::VnStressAmplitudeStruct::createVnStressAmplitudeStruct},
    {"VnHoopGapStruct", VnData::VnHoopGapStruct::createVnHoopGapStruct},
    {"VnHingeResults", nullptr},
    {"AxisLoadMomentRes", nullptr},
    {"Infp_MomentValue", VnData::Infp_MomentValue::createInfp_MomentValue},
    {"VnAmplitueStruct", VnData::VnAmplitueStruct::createVnAmplitueStruct},
    {"EnumCrackWidth", VnData::EnumCrackWidth::createEnumCrackWidth},
};

}  // namespace

std::span<const BlockType> BlockTypes() { return kBlockTypes; }

void RegisterBlockTypes() {
    CVnBlockObjectManager& manager = CVnBlockObjectManager::Inst();
    for (const BlockType& type : kBlockTypes) manager.Register(type.key, type.create);
}
