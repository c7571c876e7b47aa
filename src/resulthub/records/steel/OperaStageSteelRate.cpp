#include "resulthub/records/steel/OperaStageSteelRate.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/checks/engine/CSectCheckerBase.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/SlotMaps.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

namespace {

constexpr int kMinimumRow = 1;
constexpr int kPassRow = 4;
constexpr int kSlotCount = 12;
// The stored size of one end's check and of one element entry.
constexpr std::size_t kCheckBytes = 192;
constexpr std::size_t kElementBytes = sizeof(unsigned) + sizeof(int) + 2 * kCheckBytes;
// What the query table shows where a prestressed side requires no ratio.
constexpr double kNoRequirement = 1e30;

// -1 for a ratio that was not computed or has no minimum the code gives,
// else whether it reaches its minimum.
double RatioCheck(double ratio, double minimum) {
    if (ratio < 0.0 || minimum < 0.0) return -1.0;
    return ratio >= minimum ? 1.0 : 0.0;
}

// In the block's order; the engine option and the code are not stored.
const auto& RateCheckFields() {
    using record_fields::Field;
    using Check = SteelRateCheck;
    static const auto table = record_fields::Fields(
        Field("m_Force", &Check::m_Force), Field("m_dTotalRate", &Check::m_dTotalRate),
        Field("m_dTopRate", &Check::m_dTopRate), Field("m_dBottomRate", &Check::m_dBottomRate),
        Field("m_dTensionRate", &Check::m_dTensionRate), Field("m_dReserved1", &Check::m_dReserved1),
        Field("m_dReserved2", &Check::m_dReserved2), Field("m_nReserved", &Check::m_nReserved),
        Field("m_nForceKindXOZ", &Check::m_nForceKindXOZ), Field("m_nForceKindXOY", &Check::m_nForceKindXOY),
        Field("m_dMinTotalRate", &Check::m_dMinTotalRate), Field("m_dMinTopRate", &Check::m_dMinTopRate),
        Field("m_dMinBottomRate", &Check::m_dMinBottomRate), Field("m_dMinTensionRate", &Check::m_dMinTensionRate),
        Field("m_nComponentType", &Check::m_nComponentType), Field("m_dModulusRatio", &Check::m_dModulusRatio),
        Field("m_dSafety", &Check::m_dSafety), Field("m_dLeftRate", &Check::m_dLeftRate),
        Field("m_dMinLeftRate", &Check::m_dMinLeftRate), Field("m_dRightRate", &Check::m_dRightRate),
        Field("m_dMinRightRate", &Check::m_dMinRightRate),
        Field("m_nEngineOption", &Check::m_nEngineOption).Without(record_fields::kBlock),
        Field("m_nCodeID", &Check::m_nCodeID).Without(record_fields::kBlock));
    return table;
}

const auto& ElementRateFields() {
    using record_fields::Field;
    using Element = ElementSteelRate;
    static const auto table = record_fields::Fields(
        Field("m_bValid", &Element::m_bValid), Field("m_Left", &Element::m_Left), Field("m_Right", &Element::m_Right));
    return table;
}

}  // namespace

void SteelRateCheck::Fill(NodeSimpleEffect& effect) const {
    effect.Resize(7, true);
    const double ratios[] = {m_dTotalRate, m_dTopRate, m_dBottomRate, m_dLeftRate, m_dRightRate, m_dTensionRate};
    const double minimums[] = {m_dMinTotalRate, m_dMinTopRate,   m_dMinBottomRate,
                               m_dMinLeftRate,  m_dMinRightRate, m_dMinTensionRate};
    for (int column = 0; column < 6; ++column) {
        const double minimum = 0.01 * minimums[column];
        effect.SetEffectData(column, ratios[column]);
        effect.SetData(kMinimumRow, column, minimum);
        effect.SetData(kPassRow, column, RatioCheck(ratios[column], minimum));
    }
    effect.SetEffectData(6, m_nForceKindXOZ);
}

void SteelRateCheck::Print() const {
    VnPrint("<XOZ平面内受力类型>%s</XOZ平面内受力类型>\n", CSectCheckerBase::GetForceStateName(m_nForceKindXOZ).GetString());
    VnPrint("<XOY平面内受力类型>%s</XOY平面内受力类型>\n", CSectCheckerBase::GetForceStateName(m_nForceKindXOY).GetString());
    VnPrint("<全部配筋率>%f</全部配筋率>\n", m_dTotalRate);
    VnPrint("<顶部配筋率>%f</顶部配筋率>\n", m_dTopRate);
    VnPrint("<底部配筋率>%f</底部配筋率>\n", m_dBottomRate);
    VnPrint("<左侧配筋率>%f</左侧配筋率>\n", m_dLeftRate);
    VnPrint("<右侧配筋率>%f</右侧配筋率>\n", m_dRightRate);
    VnPrint("<拉区配筋率>%f</拉区配筋率>\n", m_dTensionRate);
    VnPrint("<全截面最小配筋率>%f</全截面最小配筋率>\n", m_dMinTotalRate);
    VnPrint("<顶部最小配筋率>%f</顶部最小配筋率>\n", m_dMinTopRate);
    VnPrint("<底部最小配筋率>%f</底部最小配筋率>\n", m_dMinBottomRate);
    VnPrint("<拉区最小配筋率>%f</拉区最小配筋率>\n", m_dMinTensionRate);
    VnPrint("<变形模量之比>%f</变形模量之比>\n", m_dModulusRatio);
    VnPrint("<安全系数>%f</安全系数>\n", m_dSafety);
}

void SteelRateCheck::UpdateMin() {
    const std::pair<double, double*> pairs[] = {{m_dTotalRate, &m_dMinTotalRate},   {m_dLeftRate, &m_dMinLeftRate},
                                                {m_dTopRate, &m_dMinTopRate},       {m_dRightRate, &m_dMinRightRate},
                                                {m_dBottomRate, &m_dMinBottomRate}, {m_dTensionRate, &m_dMinTensionRate}};
    for (const auto& [ratio, minimum] : pairs) {
        if (ratio < 0.0) *minimum = -1.0;
    }
}

void SteelRateCheck::SetCompType(char kind) {
    switch (kind) {
        case 'A': m_nComponentType = 2; break;
        case 'B': m_nComponentType = 3; break;
        case 'F': m_nComponentType = 4; break;
        default: m_nComponentType = 1; break;
    }
}

void SteelRateCheck::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, RateCheckFields());
}

bool SteelRateCheck::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, RateCheckFields()); }

void ElementSteelRate::Fill(ElementSimpleEffect& effect) const {
    m_Left.Fill(effect.m_Left);
    m_Right.Fill(effect.m_Right);
}

void ElementSteelRate::Print() const {
    if (!m_bValid) {
        VnPrint("<提示>数据无效</提示>");
        return;
    }
    vncontainer::PrintBothSides(m_Left, m_Right);
}

void ElementSteelRate::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, ElementRateFields());
}

bool ElementSteelRate::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, ElementRateFields());
}

bool StructSteelRate::Find(int selector, unsigned element, ElementSteelRate& out) const {
    if (selector < 1 || selector > kSlotCount) return false;
    const auto& elements = m_mapElement[static_cast<std::size_t>(selector - 1)];
    const auto found = elements.find(element);
    if (found == elements.end()) return false;
    out = found->second;
    return true;
}

void StructSteelRate::Print(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return;
    for (const auto& [id, element] : m_mapElement[static_cast<std::size_t>(slot)]) PrintElement(id, element);
}

void StructSteelRate::PrintElement(unsigned id, const ElementSteelRate& element) {
    VnPrint("<单元 ID=\"%d\">\n", static_cast<int>(id));
    element.Print();
    VnPrint("</单元>\n");
}

void StructSteelRate::Write(CVnBlockFile* file) const { vncontainer::WriteSlotMaps(file, m_mapElement); }

bool StructSteelRate::Read(CVnBlockFile* file) { return vncontainer::ReadSlotMaps(file, m_mapElement, kElementBytes); }

void OperaStageSteelRate::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapComb, [file](const StructSteelRate& stage) { stage.Write(file); });
}

void OperaStageSteelRate::Read(CVnBlockFile* file) {
    // A combination holds at least its name's length and twelve counts.
    constexpr std::size_t kCombinationBytes = 13 * sizeof(unsigned long long);
    if (!vncontainer::ReadValueMap(file, m_mapComb, kCombinationBytes,
                                   [file](StructSteelRate& stage) { return stage.Read(file); })) {
        file->MarkFailed();
    }
}

void OperaStageSteelRate::Print() const {
    std::vector<PrintStep> steps;
    PrintSteps(steps);
    for (const PrintStep& step : steps) step();
}

void OperaStageSteelRate::PrintSteps(std::vector<PrintStep>& steps) const {
    for (const auto& [comb, stage] : m_mapComb) {
        const CString* name = &comb;
        steps.push_back([name] { VnPrint("<组合 Name=\"%s\">\n", name->GetString()); });
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (stage.m_mapElement[static_cast<std::size_t>(slot)].empty()) continue;
            steps.push_back([slot] { VnPrint("<Data MaxIndex=\"%d\">\n", slot + 1); });
            for (const auto& [id, element] : stage.m_mapElement[static_cast<std::size_t>(slot)]) {
                steps.push_back([shown = id, record = &element] { StructSteelRate::PrintElement(shown, *record); });
            }
            steps.push_back([] { VnPrint("</Data>\n"); });
        }
        steps.push_back([] { VnPrint("</组合>\n"); });
    }
}

bool OperaStageSteelRate::Find(const CString& comb, int selector, unsigned element, ElementSteelRate& out) const {
    const auto combEntry = m_mapComb.find(comb);
    if (combEntry == m_mapComb.end()) return false;
    return combEntry->second.Find(selector, element, out);
}

void PcSteelRate::UpdateCheck() {
    m_bOK1 = UpdateCheck(m_dStress1, m_dRate1);
    m_bOK2 = UpdateCheck(m_dStress2, m_dRate2);
}

bool PcSteelRate::UpdateCheck(double stress, double ratio) const {
    if (stress >= 0.0) return stress < 0.7 * m_dStrength1;
    const double tension = -stress;
    const double lower = 0.7 * m_dStrength2;
    const double upper = 1.15 * m_dStrength2;
    if (tension < lower) return ratio >= 0.002;
    if (tension > upper) return false;
    return ratio >= VnMath::Interploate(lower, 0.002, upper, 0.004, tension);
}

void PcSteelRate::Fill(NodeSimpleEffect& effect) const {
    effect.Resize(4, true);
    const double lower = 0.7 * m_dStrength2;
    const double upper = 1.15 * m_dStrength2;
    const struct Side {
        double ratio;
        double stress;
        bool pass;
    } sides[] = {{m_dRate1, m_dStress1, m_bOK1}, {m_dRate2, m_dStress2, m_bOK2}};
    for (int side = 0; side < 2; ++side) {
        const auto& [ratio, stress, pass] = sides[side];
        const double tension = -stress;
        bool free = stress >= 0.0;
        double required = 0.0;
        if (!free && tension < lower) {
            required = 0.002;
        } else if (!free && tension > upper) {
            required = 0.004;
            free = true;
        } else if (!free) {
            required = VnMath::Interploate(lower, 0.002, upper, 0.004, tension);
        }
        if (ratio < 0.0) free = true;
        effect.SetEffectData(side, ratio < 0.0 ? -kNoRequirement : ratio);
        effect.SetData(kMinimumRow, side, free ? kNoRequirement : required);
        effect.SetData(kPassRow, side, free ? kNoRequirement : (pass ? 1.0 : 0.0));
        const int column = side + 2;
        effect.SetEffectData(column, stress);
        effect.SetData(kMinimumRow, column, m_dStrength2 * (stress < 0.0 ? -1.15 : 0.7));
        const bool within = stress >= 0.0 ? stress <= 0.7 * m_dStrength1 : tension <= upper;
        effect.SetData(kPassRow, column, within ? 1.0 : 0.0);
    }
}

}  // namespace VnData
