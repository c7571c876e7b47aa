#include "resulthub/records/strengths/StageTorsionStrength.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

constexpr const char* kTorsionEffects[] = {"MAX_FZ", "MIN_FZ", "MAX_T", "MIN_T"};
constexpr std::size_t kTorsionElementBytes = sizeof(unsigned) + 2 * SectTorsionStrength::kStoredBytes;

// In the block's order, the flags as ints; the detail file is not stored.
const auto& TorsionFields() {
    using record_fields::Field;
    using Sect = SectTorsionStrength;
    static const auto table = record_fields::Fields(
        Field("m_dLowerLimit", &Sect::m_dLowerLimit), Field("m_dUpperLimit", &Sect::m_dUpperLimit),
        Field("m_dTorsionStress", &Sect::m_dTorsionStress), Field("m_dShearCapacity", &Sect::m_dShearCapacity),
        Field("m_dTorsionCapacity", &Sect::m_dTorsionCapacity), Field("m_bShearOK", &Sect::m_bShearOK).StoredAs<int>(),
        Field("m_bTorsionOK", &Sect::m_bTorsionOK).StoredAs<int>(), Field("m_dStrengthRatio", &Sect::m_dStrengthRatio),
        Field("m_bRatioOK", &Sect::m_bRatioOK).StoredAs<int>(), Field("m_bLowerOK", &Sect::m_bLowerOK).StoredAs<int>(),
        Field("m_bUpperOK", &Sect::m_bUpperOK).StoredAs<int>(),
        Field("m_bStandardValue", &Sect::m_bStandardValue).StoredAs<int>(), Field("m_dShear", &Sect::m_dShear),
        Field("m_strText", &Sect::m_strText).Without(record_fields::kBlock));
    return table;
}

}  // namespace

void SectTorsionStrength::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, TorsionFields());
}

bool SectTorsionStrength::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, TorsionFields());
}

void SectTorsionStrength::Print() const {
    VnPrint("<剪力值>%.6E</剪力值>\n", m_dShear);
    VnPrint("<抗剪承载力>%.6E</抗剪承载力>\n", m_dShearCapacity);
    VnPrint("<抗扭承载力>%.6E</抗扭承载力>\n", m_dTorsionCapacity);
    VnPrint("<抗扭上限>%.6E</抗扭上限>\n", m_dUpperLimit);
    VnPrint("<抗扭下限>%.6E</抗扭下限>\n", m_dLowerLimit);
    VnPrint("<抗扭应力>%.6E</抗扭应力>\n", m_dTorsionStress);
    VnPrint("<抗扭上限OK>%d</抗扭上限OK>\n", static_cast<int>(m_bUpperOK));
    VnPrint("<抗扭下限OK>%d</抗扭下限OK>\n", static_cast<int>(m_bLowerOK));
    VnPrint("<用标准值计算强度>%s</用标准值计算强度>\n", m_bStandardValue != 0 ? "是" : "否");
    VnPrint("<剪力承载力是否OK>%d</剪力承载力是否OK>\n", static_cast<int>(m_bShearOK));
    VnPrint("<扭转承载力是否OK>%d</扭转承载力是否OK>\n", static_cast<int>(m_bTorsionOK));
    VnPrint("<配筋强度比例>%.3f</配筋强度比例>\n", m_dStrengthRatio);
    VnPrint("<配筋强度比例OK>%d</配筋强度比例OK>\n", static_cast<int>(m_bRatioOK));
}

bool SectTorsionStrength::HoldsNoResult() const {
    for (double value : {m_dLowerLimit, m_dUpperLimit, m_dTorsionStress, m_dShearCapacity, m_dTorsionCapacity}) {
        if (value != kNoResult) return false;
    }
    return true;
}

void ElementTorsionStrength::Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, m_Left, m_Right); }

bool ElementTorsionStrength::Read(CVnBlockFile* file) { return vncontainer::ReadBothSides(file, m_Left, m_Right); }

void ElementTorsionStrength::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

void StageTorsionStrength::Write(CVnBlockFile* file) const {
    for (const auto& table : m_mapElement) {
        vncontainer::WriteValueMap(file, table, [file](const ElementTorsionStrength& record) { record.Write(file); });
    }
}

void StageTorsionStrength::Read(CVnBlockFile* file) {
    for (auto& table : m_mapElement) {
        table.clear();
        if (!vncontainer::ReadValueMap(file, table, kTorsionElementBytes,
                                       [file](ElementTorsionStrength& record) { return record.Read(file); })) {
            file->MarkFailed();
            return;
        }
    }
}

void StageTorsionStrength::Print() const {
    for (std::size_t effect = 0; effect < m_mapElement.size(); ++effect) {
        VnPrint("<%s>\n", kTorsionEffects[effect]);
        for (const auto& [element, record] : m_mapElement[effect]) {
            VnPrint("<Element ID=\"%d\">\n", static_cast<int>(element));
            record.Print();
            VnPrint("</Element>\n");
        }
        VnPrint("</%s>\n", kTorsionEffects[effect]);
    }
}

bool StageTorsionStrength::Find(int selector, int element, ElementTorsionStrength& out) const {
    if (selector < 5 || selector > 8 || element < 0) return false;
    const auto& table = m_mapElement[static_cast<std::size_t>(selector - 5)];
    const auto found = table.find(static_cast<unsigned>(element));
    if (found == table.end()) return false;
    out = found->second;
    return true;
}

void StageTorsionStrength::Save(CVnResultHub* hub, const CString& stage, const CString& comb) const {
    if (!hub) return;
    CVnDataIndex path;
    path.SetTorsionStrengthPath(stage, comb, static_cast<unsigned>(m_nStage));
    hub->WriteObject(path, this);
    VnPrintTrace("   %s\n", path.GetPathString().GetString());
}

void SectTorsionStrength::Fill(NodeSimpleEffect& effect) const {
    constexpr int kPassRow = 4;
    effect.Resize(6, true);
    const double values[] = {m_dTorsionCapacity, m_dShearCapacity, m_dUpperLimit,
                             m_dLowerLimit,      m_dTorsionStress, m_dStrengthRatio};
    for (int column = 0; column < 6; ++column) effect.SetEffectData(column, values[column]);
    effect.SetData(kPassRow, 0, m_bTorsionOK);
    effect.SetData(kPassRow, 1, m_bShearOK);
    effect.SetData(kPassRow, 4, m_bUpperOK);
    effect.SetData(kPassRow, 5, m_bRatioOK == 1 ? 1.0 : 0.0);
    effect.SetData(2, 5, 0.6);
}

void ElementTorsionStrength::Fill(ElementSimpleEffect& effect) const {
    m_Left.Fill(effect.m_Left);
    m_Right.Fill(effect.m_Right);
}

}  // namespace VnData
