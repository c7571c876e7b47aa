#include "resulthub/results/file/CVnDataIndex.h"

// The general operations, the model data, the single load-case effects of a
// stage, the live loads and the influence surfaces.

namespace {

bool IsOperationStage(unsigned stageNo, int stageCount) { return stageNo == static_cast<unsigned>(stageCount); }

}  // namespace

CVnDataIndex::CVnDataIndex() { push(kRoot); }

CVnDataIndex::CVnDataIndex(const CString& fullPath) { fromFullPath(fullPath, true); }

CVnDataIndex::~CVnDataIndex() = default;

void CVnDataIndex::Clear() {
    clear();
    push(kRoot);
}

bool CVnDataIndex::IsFilePropertyPath(const CString& text) { return text.Find("文件属性") == 0; }

void CVnDataIndex::AddTypedStage(Vn::STAGE_TYPE type, unsigned stageNo) {
    AddStageType(type);
    AddNumber(stageNo);
}

void CVnDataIndex::AddQuakeStage(unsigned quakeStage) {
    push("地震");
    AddNumber(quakeStage);
}

void CVnDataIndex::AddEffectKind(int kind) {
    static const char* const kWords[] = {"单元内力", "单元位移", "支座反力"};
    if (kind >= 0 && kind < 3) push(kWords[kind]);
}

void CVnDataIndex::SetFemStructurePath() {
    AddOperationStage();
    push("模型");
    push("有限元");
}

void CVnDataIndex::SetFemStructurePath(Vn::STAGE_TYPE type, int stageNo, int pushover) {
    if (type == Vn::STAGE_CONSTRUCTION || type == Vn::STAGE_OPERATION) {
        AddOperationStage();
    } else {
        AddStageType(type);
        AddField(stageNo);
    }
    push("模型");
    push("有限元");
    if (pushover > 0) {
        push("Push");
        AddField(pushover);
    }
}

void CVnDataIndex::SetCalcItem() {
    push("模型");
    push("验算项");
}

void CVnDataIndex::SetTendonInfo() {
    push("模型");
    push("钢束名称和长度");
}

void CVnDataIndex::SetSteelAndTendon() {
    push("模型");
    push("钢筋和钢束类型");
}

void CVnDataIndex::SetSelfWeightPath(int code, unsigned stageNo, const CString& name, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("单项");
    push(name.IsEmpty() ? CString("结构重力") : name);
    AddIncField(code);
}

void CVnDataIndex::SetShrinkPath(int code, unsigned stageNo, const CString& name, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("单项");
    if (!name.IsEmpty()) push(name);
    else push(IsOperationStage(stageNo, stageCount) ? "收缩_运营阶段" : "收缩_施工阶段");
    AddIncField(code);
}

void CVnDataIndex::SetCreepPath(int code, unsigned stageNo, const CString& name, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("单项");
    if (!name.IsEmpty()) push(name);
    else push(IsOperationStage(stageNo, stageCount) ? "徐变_运营阶段" : "徐变_施工阶段");
    AddIncField(code);
}

void CVnDataIndex::SetStageSumPath(unsigned stageNo, int code, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("单项");
    push("阶段累计");
    AddIncField(code);
}

void CVnDataIndex::SetEvenTemperaturePath(int code, const CString& name, unsigned stageNo, int withWord,
                                          int stageCount) {
    AddTemperatureCase(code, name, stageNo, withWord ? "整体温度" : nullptr, stageCount);
}

void CVnDataIndex::SetGradTemperaturePath(int code, const CString& name, unsigned stageNo, int withWord,
                                          int stageCount) {
    AddTemperatureCase(code, name, stageNo, withWord ? "梯度温度" : nullptr, stageCount);
}

void CVnDataIndex::AddTemperatureCase(int code, const CString& name, unsigned stageNo, const char* word,
                                      int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("单项");
    if (word != nullptr) push(word);
    push(name);
    AddIncField(code);
}

void CVnDataIndex::SetPreStressTotalPath(int code, unsigned stageNo, const CString& name, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("单项");
    if (name.IsEmpty()) {
        push("预应力");
        push(IsOperationStage(stageNo, stageCount) ? "预应力总效应_运营阶段" : "预应力总效应_施工阶段");
    } else {
        push(name);
    }
    AddIncField(code);
}

void CVnDataIndex::SetPreStressPSPath(int primary, int code, unsigned stageNo, const CString& name, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("单项");
    if (name.IsEmpty()) {
        const bool operation = IsOperationStage(stageNo, stageCount);
        push("预应力");
        if (primary) push(operation ? "预应力主效应_运营阶段" : "预应力主效应_施工阶段");
        else push(operation ? "预应力次效应_运营阶段" : "预应力次效应_施工阶段");
    } else {
        push(name);
    }
    AddIncField(code);
}

void CVnDataIndex::SetCableAdjustPath(int code, unsigned stageNo, const CString& name, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("单项");
    push(name.IsEmpty() ? CString("索力调整") : name);
    AddIncField(code);
}

void CVnDataIndex::SetUserDefinePath(const CString& name, int code, Vn::STAGE_TYPE type, unsigned stageNo,
                                     const CString& group) {
    AddTypedStage(type, stageNo);
    push("效应");
    push("单项");
    if (!group.IsEmpty()) push(group);
    push(name);
    AddIncField(code);
}

void CVnDataIndex::SetAnchorLoadPath(unsigned stageNo, int code, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("效应");
    push("锚固力");
    AddIncField(code);
}

void CVnDataIndex::SetTendonEffectPath(unsigned stageNo, int code, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("单元效应");
    push("钢束效应");
    AddIncField(code);
}

void CVnDataIndex::SetTendonEleStressPath(unsigned stageNo, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("钢束单元应力");
}

void CVnDataIndex::SetElementSectPropPath(unsigned stageNo, int stageCount) {
    AddStage(static_cast<int>(stageNo), static_cast<unsigned>(stageCount));
    push("单元截面特性");
}

void CVnDataIndex::SetSecondStageEffect(const Vn::LoadCase& loadCase, int force) {
    AddTypedStage(loadCase.m_eStageType, loadCase.m_nStageNo);
    push("截面组合后的效应");
    push("单项");
    push(force ? "内力" : "位移");
    push(loadCase.m_strName);
}

void CVnDataIndex::SetLiveLoadPath(Vn::STAGE_TYPE type, unsigned stageNo, const CString& liveLoad,
                                   const CString& secondName, int sameNameIndex) {
    AddTypedStage(type, stageNo);
    push("活载效应");
    push(liveLoad);
    push("单元截面");
    push(secondName);
    if (sameNameIndex > 0) {
        CString index;
        index.Format("第%d个", sameNameIndex);
        push("同名");
        push(index);
    } else if (sameNameIndex == 0) {
        push("汇总");
    }
}

void CVnDataIndex::SetSameNameLiveLoadPath(Vn::STAGE_TYPE type, unsigned stageNo, const CString& liveLoad,
                                           const CString& secondName, int sameNameIndex) {
    AddTypedStage(type, stageNo);
    push("活载效应");
    push(liveLoad);
    push("单元截面");
    push(secondName);
    CString index;
    index.Format("第%d个", sameNameIndex);
    push("同名");
    push(index);
}

void CVnDataIndex::SetLiveLoadPartPath_Lattice(Vn::STAGE_TYPE type, unsigned stageNo, const CString& liveLoad,
                                               const CString& secondName) {
    AddTypedStage(type, stageNo);
    push("活载效应");
    push(liveLoad);
    push("格构截面");
    push(secondName);
}

void CVnDataIndex::SetLiveLoadDistrubute(Vn::STAGE_TYPE type, int kind, unsigned stageNo, bool maximum,
                                         int component, bool left, const CString& liveLoad,
                                         const CString& secondName) {
    static const char* const kComponents[] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};
    AddTypedStage(type, stageNo);
    push("活载对应布置");
    push(liveLoad);
    push(secondName);
    AddEffectKind(kind);
    push(maximum ? "MAX" : "MIN");
    push(left ? "L" : "R");
    push(component >= 0 && component < 6 ? kComponents[component] : "Unkown");
}

void CVnDataIndex::SetLiveLoadLine(Vn::STAGE_TYPE type) {
    if (type == Vn::STAGE_OPERATION) AddOperationStage();
    else AddStageType(type);
    push("活载加载线");
}

void CVnDataIndex::SetInfluenceDataPath(Vn::STAGE_TYPE type, unsigned stageNo, const CString& name, int kind,
                                        unsigned id) {
    AddTypedStage(type, stageNo);
    push("影响面");
    push(name);
    AddEffectKind(kind);
    AddNumber(id);
}

void CVnDataIndex::SetInfluenceNodeDataPath(Vn::STAGE_TYPE type, unsigned stageNo, const CString& name, int kind,
                                            unsigned id, unsigned secondId) {
    SetInfluenceDataPath(type, stageNo, name, kind, id);
    AddNumber(secondId);
}

void CVnDataIndex::SetInfluenceMomentDataPath(Vn::STAGE_TYPE type, unsigned stageNo, const CString& name,
                                              const CString& secondName) {
    AddTypedStage(type, stageNo);
    push("影响面");
    push(name);
    push("倾覆弯矩");
    if (!secondName.IsEmpty()) push(secondName);
}
