#include "resulthub/results/file/CVnDataIndex.h"

// The paths of the remaining checks: reinforcement ratio, eccentricity,
// steel structures and connectors, cables, amplitudes, hoops, deflection
// factors, overturning, support uplift, exhaustive checks, longitudinal
// shear and vertical prestress.

void CVnDataIndex::SetSteelRatePath(Vn::STAGE_TYPE type, int stageNo) {
    AddStageType(type);
    // Only construction stages keep their number.
    AddField(type == Vn::STAGE_CONSTRUCTION ? stageNo : 0);
    push("截面配筋率");
}

void CVnDataIndex::SetEccentricity(unsigned stageNo, const CString& comb) {
    AddStageID(stageNo);
    push("偏心距");
    push(comb);
}

void CVnDataIndex::SetSteelSection(Vn::STAGE_TYPE type, unsigned stageNo, const CString& comb) {
    AddTypedStage(type, stageNo);
    push("钢结构验算");
    push(comb);
}

void CVnDataIndex::SetConnector(Vn::STAGE_TYPE type, unsigned stageNo, int kind, const CString& comb) {
    static const char* const kKinds[] = {"滑移验算", "抗剪承载力", "剪力钉应力"};
    AddTypedStage(type, stageNo);
    push("连接件");
    if (kind >= 0 && kind < 3) push(kKinds[kind]);
    push(comb);
}

void CVnDataIndex::SetCableAssist(int stageNo) {
    AddStageID(static_cast<unsigned>(stageNo));
    push("索单元辅助计算");
}

void CVnDataIndex::SetAmplitude() {
    AddOperationStage();
    push("应力幅");
}

void CVnDataIndex::SetSteelStressAmplitude(int stageNo, const CString& name) {
    AddStageID(static_cast<unsigned>(stageNo));
    push("钢筋应力幅");
    push(name);
}

void CVnDataIndex::SetSteelHoopGap(int stageNo, const CString& name) {
    AddStageID(static_cast<unsigned>(stageNo));
    push("箍筋间距");
    push(name);
}

void CVnDataIndex::SetFlexivity(Vn::STAGE_TYPE type, unsigned stageNo, int deflection) {
    AddTypedStage(type, stageNo);
    push("位移系数");
    push(deflection ? "挠度" : "构件预拱度");
}

void CVnDataIndex::SetOverTurnPath(Vn::STAGE_TYPE type, unsigned stageNo) {
    AddTypedStage(type, stageNo);
    push("倾覆验算");
    push("稳定系数");
}

void CVnDataIndex::SetOverTurnLiveLoadMoment(const CString& name) {
    AddOperationStage();
    push("倾覆验算");
    push("活载弯矩");
    push(name);
}

void CVnDataIndex::SetOverTurnLiveLoad() {
    AddOperationStage();
    push("倾覆验算");
    push("倾覆轴弯矩");
}

void CVnDataIndex::SetSupportDisEngaging(Vn::STAGE_TYPE type, unsigned stageNo) {
    AddTypedStage(type, stageNo);
    push("支座脱空");
}

void CVnDataIndex::SetEnumResult(int element, bool left, const CString& comb, bool crack) {
    AddOperationStage();
    push("穷举验算");
    push(crack ? "裂缝宽度" : "正截面承载力");
    AddField(element);
    push(left ? "L" : "R");
    push(comb);
}

void CVnDataIndex::SetLengthWayCombForce(Vn::STAGE_TYPE type, const CString& comb, unsigned stageNo) {
    AddTypedStage(type, stageNo);
    push("层间剪力");
    push("组合");
    push(comb);
}

void CVnDataIndex::SetLengthWayShearZone(int zone) {
    AddOperationStage();
    push("层间剪力");
    push("剪跨区");
    if (zone == 0) push("结构重力");
    else if (zone == -1) push("最小弯矩");
    else if (zone == 1) push("最大弯矩");
}

void CVnDataIndex::SetVerticalTendon(int stageNo, int code) {
    push(stageNo ? "施工" : "运营");
    AddField(stageNo);
    push("竖向预应力");
    AddIncField(code);
}

// Kept for callers of the interface; no block lives under it.
void CVnDataIndex::SetConcurrencyForce(Vn::STAGE_TYPE, unsigned) {}
