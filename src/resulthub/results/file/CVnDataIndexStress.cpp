#include "resulthub/results/file/CVnDataIndex.h"

// Combined effects, check sections, stresses and strength checks.

namespace {

bool IsLiveLoadCode(int typeCode) { return typeCode == Vn::LOAD_LIVE_EFFECT || typeCode == Vn::LOAD_LIVE_EFFECT_IMPACT; }

// Impact live loads are known to the combination engine by their second name.
const CString& StressCaseName(const Vn::LoadCase& loadCase) {
    return loadCase.m_eLoadProp == Vn::LOAD_LIVE_EFFECT_IMPACT ? loadCase.m_strSubName : loadCase.m_strName;
}

}  // namespace

void CVnDataIndex::SetElementCombEffectPath(const CString& stageWord, const CString& comb, int force,
                                            unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("单元效应");
    push("组合");
    push(comb);
    push(force ? "内力" : "位移");
}

void CVnDataIndex::SetSubSectCombForcePath(const CString& stageWord, const CString& comb, unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("子截面内力");
    push(comb);
}

void CVnDataIndex::SetLatticeCombForcePath(const CString& stageWord, const CString& comb, unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("格构截面组合内力");
    push(comb);
}

void CVnDataIndex::SetSupportCombEffectPath(const CString& stageWord, const CString& comb, int force,
                                            unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("支座效应");
    push("组合");
    push(comb);
    push(force ? "作用" : "位移");
}

void CVnDataIndex::SetSecondStageCombEffect(Vn::STAGE_TYPE type, int force, const CString& comb, unsigned stageNo) {
    AddTypedStage(type, stageNo);
    push("截面组合后的效应");
    push("组合");
    push(force ? "内力" : "位移");
    push(comb);
}

void CVnDataIndex::SetCheckSectionPath(unsigned stageNo) {
    AddStageID(stageNo);
    push("验算截面");
    push("截面特性");
}

void CVnDataIndex::SetStressSectionPath(unsigned stageNo) {
    AddStageID(stageNo);
    push("验算截面");
    push("应力点");
}

void CVnDataIndex::SetVerticalTendonLayout(unsigned stageNo) {
    AddStageID(stageNo);
    push("验算截面");
    push("竖向预应力");
}

void CVnDataIndex::SetSingleStress(int typeCode, int incremental, const CString& name, unsigned stageNo) {
    AddStageID(stageNo);
    push("截面应力");
    push("单项");
    push(name);
    AddSimpleIncField(IsLiveLoadCode(typeCode) ? 0 : incremental);
}

void CVnDataIndex::SetSingleStress(const Vn::LoadCase& loadCase) {
    SetSingleStress(loadCase.m_eLoadProp, loadCase.m_nSubIndex, StressCaseName(loadCase), loadCase.m_nStageNo);
}

void CVnDataIndex::SetCombStress(const CString& comb, unsigned stageNo) {
    AddStageID(stageNo);
    push("截面应力");
    push("组合");
    push(comb);
}

void CVnDataIndex::SetElementCombMainStressPath(const CString& comb, unsigned stageNo) {
    AddStageID(stageNo);
    push("截面主应力");
    push("组合");
    push(comb);
}

void CVnDataIndex::SetElementCrackStress(Vn::STAGE_TYPE type, const CString& comb, unsigned stageNo) {
    push(Vn::GetStageName(type));
    AddNumber(stageNo);
    push("单元应力");
    push("组合");
    push("开裂");
    push(comb);
}

void CVnDataIndex::SetTendonCrackStress(const CString& comb, unsigned stageNo) {
    AddStageID(stageNo);
    push("钢束应力");
    push("组合");
    push(comb);
    push("开裂");
}

void CVnDataIndex::AddStressCase(const Vn::LoadCase& loadCase) {
    push(StressCaseName(loadCase));
    AddSimpleIncField(IsLiveLoadCode(loadCase.m_eLoadProp) ? 0 : loadCase.m_nSubIndex);
}

void CVnDataIndex::AddAuxiliaryStress(const Vn::LoadCase& loadCase, const char* word) {
    AddStageID(loadCase.m_nStageNo);
    push("辅助应力");
    push(word);
    push("单项");
    AddStressCase(loadCase);
}

void CVnDataIndex::SetElementWrapStress(const Vn::LoadCase& loadCase) { AddAuxiliaryStress(loadCase, "翘曲应力"); }

void CVnDataIndex::SetElementSelfStress(const Vn::LoadCase& loadCase) { AddAuxiliaryStress(loadCase, "自应力"); }

void CVnDataIndex::SetElementTorsionStress(const Vn::LoadCase& loadCase) {
    AddAuxiliaryStress(loadCase, "扭转剪应力");
}

void CVnDataIndex::SetNeturalStress(const CString& stageWord, const CString& comb, unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("中性轴剪应力");
    push(comb);
}

void CVnDataIndex::SetStageEnvelopStressPath(int effect, int comb) {
    push("汇总");
    push("应力");
    if (effect == kElasticStressEffect) push("弹性");
    else if (effect == kCrackedStressEffect) push("开裂");
    else if (effect == kNeutralShearEffect) push("中性轴");
    push(comb ? "组合应力" : "累计应力");
}

void CVnDataIndex::SetStageEnvelopDisplace() {
    push("汇总");
    push("位移");
}

void CVnDataIndex::SetNormalStrengthPath(const CString& stageWord, const CString& comb, unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("正截面强度");
    push(comb);
}

void CVnDataIndex::SetShearStrengthPath(const CString& stageWord, const CString& comb, unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("斜截面强度");
    push(comb);
}

void CVnDataIndex::SetTorsionStrengthPath(const CString& stageWord, const CString& comb, unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("抗扭强度");
    push(comb);
}

void CVnDataIndex::SetCrackWidthPath(const CString& stageWord, const CString& comb, unsigned stageNo) {
    push(stageWord);
    AddNumber(stageNo);
    push("裂缝宽度");
    push(comb);
}
