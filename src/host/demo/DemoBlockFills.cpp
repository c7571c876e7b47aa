#include "host/demo/DemoBlockFills.h"

#include <memory>

#include "resulthub/calcitems/VnCalcModelItem.h"
#include "resulthub/mainstress/VnStructElasticMainStress.h"
#include "resulthub/records/strengths/LengthWayShear.h"
#include "resulthub/records/stresses/NeturalShearStress.h"
#include "resulthub/records/containers/ResultFlags.h"
#include "resulthub/records/steel/StageTendonResult.h"
#include "resulthub/records/steel/SteelStageRes.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/records/steel/TendonStageRst.h"
#include "resulthub/records/stresses/VnAmplitueStruct.h"
#include "resulthub/records/effects/VnCableShape.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/records/stresses/VnStressAmplitudeStruct.h"
#include "resulthub/records/stresses/VnStructSelfStress.h"
#include "resulthub/records/stresses/VnStructTorsionStress.h"
#include "resulthub/records/stresses/VnSubStageCrackStress.h"
#include "resulthub/records/stresses/VnStructWrapStress.h"
#include "resulthub/records/effects/VnWrapStageEffect.h"
#include "resulthub/results/forces/DisplaceSummary.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/structure/FemStructure.h"
#include "resulthub/results/effects/Infp_ElementValue.h"
#include "resulthub/results/effects/Infp_MomentValue.h"
#include "resulthub/results/forces/LatticeSectionCombForces.h"
#include "resulthub/results/forces/LatticeStructForce.h"
#include "resulthub/results/forces/LiveLoadLines.h"
#include "resulthub/results/structure/LongiSteelAndTendonData.h"
#include "resulthub/results/effects/NodeEffectResults.h"
#include "resulthub/results/forces/ReactionRsts.h"
#include "resulthub/results/structure/StageElementProp.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/forces/SubSectionCombForces.h"
#include "resulthub/results/structure/TendonBasicInfo.h"
#include "resulthub/stress/StressPair.h"
#include "resulthub/vnelasticstress/VnStructElasticSingleStress.h"

namespace host {

// A filled block of every type that is built, each under "\演示\" and its key.
bool FillDemoBlock(DataBlock& block) {
    if (auto* flags = dynamic_cast<VnData::ResultFlags*>(&block)) {
        flags->m_flag.Set(1);
        flags->m_flag.m_nSubstructure = 0;
        return true;
    }
    if (auto* properties = dynamic_cast<VnData::StageElementProp*>(&block)) {
        VnData::SectionPropBase full;
        full.p0 = 6.25;
        full.p3 = 2.5;
        VnData::ElementProp& element = properties->m_mapElementProp[12];
        element.m_LeftProp.m_strName = "腹板";
        element.m_LeftProp.SetSectionProp(true, full);
        element.m_RightProp.SetSectionProp(false, full);
        return true;
    }
    if (auto* structure = dynamic_cast<VnData::FemStructure*>(&block)) {
        structure->m_mapBeamSectID[1] = {1, 2};
        structure->m_mapElement[1] = {0, 1, 2, 0.0};
        structure->m_mapComponent["主梁"] = {1};
        structure->m_mapCreepModule[1].m_mapElementModule[1].m_Module = {3.45e4, 1.4e4};
        return true;
    }
    if (auto* lattice = dynamic_cast<VnData::LatticeStructForce*>(&block)) {
        lattice->m_mapComponent["拱肋"].m_mapForce[1] = {1200.0, 35.0, -8.0};
        lattice->m_mapComponent["拱肋"].m_mapLiveLoad[2].Add({300.0, 4.0, 1.0});
        return true;
    }
    if (auto* combined = dynamic_cast<VnData::LatticeSectionCombForces*>(&block)) {
        VnData::NodeEffect effect;
        effect.FromArray({1200.0, 35.0, -8.0}, 3);
        combined->m_mapComponent.AnyGet("拱肋").m_mapEffect.AnyGet(1).SetData(effect, "");
        return true;
    }
    if (auto* combined = dynamic_cast<VnData::SubSectionCombForces*>(&block)) {
        VnData::ElementEffect effect;
        effect.InitCombEffect(true, 3);
        effect.InitCombEffect(false, 3);
        combined->m_mapElement.AnyGet(1).m_mapEffect.AnyGet(2).SetData(effect, "");
        return true;
    }
    // Blocks of the 10 m beam under 10 kN/m on supports at nodes 1 and 3.
    if (auto* nodes = dynamic_cast<VnData::NodeEffectResults*>(&block)) {
        VnData::NodeEffect reaction;
        reaction.FromArray({0.0, 0.0, 50.0, 0.0, 0.0, 0.0}, 6);
        for (int node : {1, 3}) nodes->Set(node, reaction, "");
        return true;
    }
    if (auto* elements = dynamic_cast<VnData::ElementResults*>(&block)) {
        VnData::ElementSimpleEffect state;
        state.m_Left.SetEffectOnly({0.0, 0.0, 50.0, 0.0, 0.0, 0.0});
        state.m_Right.SetEffectOnly({0.0, 0.0, 0.0, 0.0, 125.0, 0.0});
        auto* effect = new VnData::ElementEffect;
        effect->SetSimpleEffect(state);
        elements->SetEffect(1, effect, "");
        return true;
    }
    if (auto* stage = dynamic_cast<VnData::StgBasicRst*>(&block)) {
        // Shear Qz and moment My at the ends of elements 1 (nodes 1, 2) and 2 (nodes 2, 3).
        const double ends[2][4] = {{50.0, 0.0, 0.0, 125.0}, {0.0, 125.0, -50.0, 0.0}};
        for (int element : {1, 2}) {
            VnData::EleRst& result = stage->m_mapElements[element];
            result.m_nID = element;
            const double* values = ends[element - 1];
            result.m_dForceLeft[2] = values[0];
            result.m_dForceLeft[4] = values[1];
            result.m_dForceRight[2] = values[2];
            result.m_dForceRight[4] = values[3];
        }
        for (int node : {1, 3}) {
            stage->m_mapReactions[node].m_nNodeID = node;
            stage->m_mapReactions[node].m_dForce[2] = 50.0;
        }
        return true;
    }
    if (auto* summary = dynamic_cast<VnData::DisplaceSummary*>(&block)) {
        // 5wL⁴/(384 EI) at mid-span, EI = 3.45e7 kN·m² (C50, I = 1 m⁴).
        VnData::Displace sag;
        sag[2] = -5 * 10.0 * 1e4 / (384 * 3.45e7);
        summary->Combine(1, 1, true, VnData::Displace());
        summary->Combine(1, 1, false, sag);
        return true;
    }
    if (auto* reactions = dynamic_cast<VnData::ReactionRsts*>(&block)) {
        for (int node : {1, 3}) {  // a 10 m beam under 10 kN/m on two supports
            reactions->m_mapReaction[node].m_nNodeID = node;
            reactions->m_mapReaction[node].m_dForce[2] = 50.0;
        }
        return true;
    }
    if (auto* warping = dynamic_cast<VnData::VnWrapStageEffect*>(&block)) {
        warping->m_mapElement[1].m_Left.T = 1.0;
        return true;
    }
    if (auto* warping = dynamic_cast<VnData::VnStructWrapStress*>(&block)) {
        warping->m_mapElement[1].m_Left.m_mapPoint[1] = {1.0, 0.0, 0.0, true};
        return true;
    }
    if (auto* tendons = dynamic_cast<VnData::TendonStageRst*>(&block)) {
        tendons->m_mapElement[1].m_mapLeft[1] = {1395.0, 1200.0};
        return true;
    }
    if (auto* tendons = dynamic_cast<VnData::StageTendonResult*>(&block)) {
        tendons->m_mapElement[1].m_LeftForce.m_dValue[0] = -1200.0;
        return true;
    }
    if (auto* items = dynamic_cast<VnData::VnCalcModelItem*>(&block)) {
        VnData::VnCalcStageItem stage;
        stage.m_eStageType = Vn::STAGE_OPERATION;
        Vn::VnCombItem comb;
        comb.m_strName = "频遇组合";
        stage.m_vecCombItem.push_back(comb);
        items->m_vecStageItem.push_back(stage);
        return true;
    }
    if (auto* lines = dynamic_cast<VnData::LiveLoadLines*>(&block)) {
        VnData::LiveLoadLine line;
        line.m_mapLine[1].m_vecLine.resize(2);
        line.m_mapLine[1].m_vecLine[0].m_vecPoint = {{0, 1.5}, {30, 1.5}};
        lines->AddData("公路-I级", line);
        return true;
    }
    if (auto* tables = dynamic_cast<VnData::LongiSteelAndTendonData*>(&block)) {
        tables->m_data.m_mapBar[1].m_strGrade = "HRB400";
        tables->m_data.m_mapTendon[1].m_strMatName = "钢绞线1860";
        return true;
    }
    if (auto* tendons = dynamic_cast<VnData::TendonBasicInfo*>(&block)) {
        tendons->m_mapName = {{7, "N1"}, {3, "N2"}};
        tendons->m_mapLength = {{7, 39.6}};
        return true;
    }
    if (auto* element = dynamic_cast<VnData::Infp_ElementValue*>(&block)) {
        element->m_leftSection.m_vecValue[2] = {{0, 0, -0.25, 3, 2}, {10, 0, 0.5, 4, 3}};
        element->m_rightSection.m_vecValue[4] = {{5, 0, 1.25, 4, 3}};
        return true;
    }
    if (auto* moment = dynamic_cast<VnData::Infp_MomentValue*>(&block)) {
        moment->m_vecValue = {{2.5, 1, 0.75, 7, 6}};
        return true;
    }
    if (auto* cables = dynamic_cast<VnData::VnCableShape*>(&block)) {
        VnData::CableShapeEleRes& element = cables->m_mapCable["主缆1"].m_vecElement.emplace_back();
        element.m_nNodeID = 12;
        element.m_ptNode = CDblPoint3(0, 0, 85.5);
        element.m_bFlag = true;
        return true;
    }
    if (auto* stresses = dynamic_cast<VnData::VnStructElasticSingleStress*>(&block)) {
        auto* element = new VnData::VnElementElasticSingleStress;
        element->m_LeftPoints.Init(1);
        auto* point = new VnData::VnPointElasticSingleStress;
        point->m_mapValue[1] = 2.5;
        element->m_LeftPoints.SetAt(1, point);
        stresses->SetAt(1, element);
        return true;
    }
    if (auto* principal = dynamic_cast<VnData::VnStructElasticMainStress*>(&block)) {
        principal->m_mapElement[1].m_mapLeft[1].m_mapPoint["上缘"].m_dCompressive = 2.5;
        return true;
    }
    if (auto* envelopes = dynamic_cast<VnData::VnStageEnvelopStress*>(&block)) {
        envelopes->m_mapComb[""].m_mapElement[1].m_Left.m_mapSubSect[1].m_mapMaxSigmaX[1] = {1, 2.5};
        return true;
    }
    if (auto* shear = dynamic_cast<VnData::StructNeturalShearStress*>(&block)) {
        shear->m_mapElement[1].m_dLeft[2] = 0.8;
        return true;
    }
    if (auto* envelopes = dynamic_cast<VnData::NeturalEnvelopStress*>(&block)) {
        VnData::SectNeturalEnvelopStress& left = envelopes->m_mapComb["基本组合"].m_mapElement[1].m_Left;
        left.m_dMaxValue = 0.8;
        left.m_nMaxIndex = 3;
        left.m_nMaxStage = 1;
        return true;
    }
    if (auto* shear = dynamic_cast<VnData::LengthWayShear*>(&block)) {
        shear->m_mapElement[1].AddRes(true, 1, 2, 35.0, -12.0);
        return true;
    }
    if (auto* sections = dynamic_cast<VnData::SubStageStressSection*>(&block)) {
        sections->Init(1);
        auto* element = new VnData::StressElementSection;
        element->m_pLeft = std::make_unique<CVnStressPointSection>();
        sections->SetAt(1, element);
        return true;
    }
    if (auto* amplitudes = dynamic_cast<VnData::VnStressAmplitudeStruct*>(&block)) {
        amplitudes->m_mapElement[0][1].m_Left.m_mapAmplitude[1] = 35.0;
        return true;
    }
    if (auto* amplitudes = dynamic_cast<VnData::VnAmplitueStruct*>(&block)) {
        VnData::StressPair pair;
        pair.first.SigmaX() = 42.5;
        pair.first.TaoZX() = 6.0;
        amplitudes->AddAmplitude("疲劳组合", 1, 1, "P1", pair);
        return true;
    }
    if (auto* cracked = dynamic_cast<VnData::VnSubStageCrackStress*>(&block)) {
        VnData::VnPointCrackStress& point = cracked->m_mapComb["标准组合"].m_mapElement[1].m_Left.m_vecPoint.emplace_back();
        point.m_strName = "P1";
        point.m_dMaxStress = 12.5;
        return true;
    }
    if (auto* steel = dynamic_cast<VnData::SteelStageRes*>(&block)) {
        steel->m_strCombName = "基本组合";
        steel->m_mapStruct[1].m_mapElement[1].m_resLeft.m_mapPointStress["上翼缘"].m_dNormal = 180.0;
        return true;
    }
    if (auto* self = dynamic_cast<VnData::VnStructSelfStress*>(&block)) {
        self->m_mapElement[1].m_Left.m_mapPoint[1] = VnData::VnPointSelfStress(-0.5);
        return true;
    }
    if (auto* torsion = dynamic_cast<VnData::VnStructTorsionStress*>(&block)) {
        torsion->m_mapElement[1].m_Left.m_mapPoint[1] = {0.0, 1.5};
        return true;
    }
    return FillDemoCheckBlock(block);
}

}  // namespace host
