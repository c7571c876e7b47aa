#include "resulthub/results/file/CVnDataIndex.h"

// Buckling, modal, response-spectrum, time-history and pushover paths.

namespace {

// The selector text of a signed component index behind a prefix. An index
// outside 1 to 7 and -7 to -1 has no text of its own: the prefix alone.
CString SelectorText(const CString& prefix, int component) {
    CString text;
    Vn::LoadCase::GetLiveLoadFullName(prefix, component, text);
    return text;
}

}  // namespace

void CVnDataIndex::SetBucklingPath(int mode, unsigned stageNo) {
    AddStageID(stageNo);
    push("屈曲分析");
    AddField(mode);
}

void CVnDataIndex::SetModalPath(int mode, unsigned quakeStage) {
    if (quakeStage != 0) AddQuakeStage(quakeStage);
    else AddOperationStage();
    push("模态效应");
    AddField(mode);
}

void CVnDataIndex::SetSpectrumPath(int item, int spectrumCase, unsigned quakeStage) {
    AddQuakeStage(quakeStage);
    push("反应谱");
    AddField(item);
    if (item == 0 || item == 1) AddField(spectrumCase);
}

void CVnDataIndex::SetTimeHistoryPath(const CString& group, int step, unsigned quakeStage) {
    AddQuakeStage(quakeStage);
    push("时程效应");
    push("分组工况");
    push(group);
    push("时刻");
    AddField(step);
}

void CVnDataIndex::SetTimeEnvelopPath(int element, const CString& group, int component, unsigned quakeStage,
                                      int force) {
    AddQuakeStage(quakeStage);
    push("时程效应");
    push("分组工况");
    push(group);
    push("包络");
    push(element ? "单元" : "支座");
    push(component == 0 ? CString("ALL") : SelectorText(CString(), component));
    push(force ? "内力" : "位移");
}

void CVnDataIndex::SetTimeEnvelopAllPath(unsigned quakeStage, bool element, bool displacement) {
    AddQuakeStage(quakeStage);
    push("时程效应");
    push("包络工况");
    push("全部包络");
    push(element ? "单元" : "支座");
    push(displacement ? "位移" : "内力");
}

void CVnDataIndex::SetTimeAngleEnvelopPath(unsigned quakeStage, const CString& envelope, int step, bool element,
                                           bool displacement) {
    AddQuakeStage(quakeStage);
    push("时程效应");
    push("包络工况");
    push("角度包络");
    push(envelope);
    if (step != 0) {
        push("时刻");
        AddField(step);
    } else {
        push("包络");
    }
    push(element ? "单元" : "支座");
    push(displacement ? "位移" : "内力");
}

void CVnDataIndex::SetEarthQuakeSummaryPath(int component, bool maximum, bool element, bool force,
                                            unsigned quakeStage) {
    AddQuakeStage(quakeStage);
    push(element ? "单元效应" : "支座效应");
    push("单项");
    push("地震总作用");
    push(SelectorText("地震总作用", maximum ? component : -component));
    push(force ? "内力" : "位移");
}

void CVnDataIndex::SetHingeHistory(bool angleEnvelope, int quakeStage, const CString& name, bool force) {
    push("地震");
    AddField(quakeStage);
    push("塑性铰");
    push("时程历史");
    push(angleEnvelope ? "角度包络" : "分组工况");
    push(force ? "内力" : "位移");
    push(name);
}

void CVnDataIndex::SetPushOverPath(const CString& pushover, int step, unsigned quakeStage) {
    AddQuakeStage(quakeStage);
    push("Pushover");
    push(pushover);
    AddField(step);
}

void CVnDataIndex::SetPushOverStep(const CString& pushover, unsigned quakeStage) {
    AddQuakeStage(quakeStage);
    push("Pushover");
    push(pushover);
    AddField(0);
}

void CVnDataIndex::SetPushHinge(unsigned quakeStage, int kind) {
    AddQuakeStage(quakeStage);
    push("塑性铰");
    push(kind == 0 ? "转动能力" : kind == 2 ? "抗剪验算" : "状态验算");
}

void CVnDataIndex::SetHingeYieldSurface(unsigned quakeStage) {
    AddQuakeStage(quakeStage);
    push("塑性铰");
    push("屈服面");
}

void CVnDataIndex::SetPushComb(int quakeStage, const CString& pushover, const CString& comb) {
    push("地震");
    AddField(quakeStage);
    push("Pushover累计效应");
    push(pushover);
    push(comb);
}

void CVnDataIndex::SetPushNormalStrength(const CString& pushover, const CString& comb, unsigned quakeStage) {
    AddQuakeStage(quakeStage);
    push("Pushover强度");
    push("正截面");
    push(comb);
    push(pushover);
}

void CVnDataIndex::SetPushShearStrength(const CString&, const CString& pushover, const CString& comb,
                                        unsigned quakeStage) {
    AddQuakeStage(quakeStage);
    push("Pushover强度");
    push("斜截面");
    push(comb);
    push(pushover);
}
