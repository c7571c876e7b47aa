#include "resulthub/records/strengths/ShearStrength.h"

#include <tuple>
#include <vector>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/strengths/LatticeShearStrength.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

namespace {

// What the query table shows for a value that has none.
constexpr double kShearStrengthNoValue = 1e30;
constexpr int kShearColumnCount = 11;
constexpr int kShearPassRow = 4;

}  // namespace

SectShearStrength::~SectShearStrength() = default;

void SectShearStrength::Fill(NodeSimpleEffect& effect) const {
    effect.Resize(kShearColumnCount, true);
    const bool sound = IsValid();
    const double values[kShearColumnCount] = {sound ? m_dUltimate : kShearStrengthNoValue,
                                         sound ? m_dShear : kShearStrengthNoValue,
                                         m_dMaxShearInCrack,
                                         m_dUpperLimit,
                                         m_dLowerLimit,
                                         m_dUpperLimit,
                                         m_dLowerLimit,
                                         m_dConcreteStirrup,
                                         m_dBar,
                                         m_dBentTendon,
                                         sound ? m_dSafety : kShearStrengthNoValue};
    for (int column = 0; column < kShearColumnCount; ++column) {
        effect.SetEffectData(column, values[column]);
        effect.SetData(kShearPassRow, column, 0.0);
    }
    if (m_bValid) {
        effect.SetData(kShearPassRow, 4, 1.0 - static_cast<double>(m_nLowerCheck));
        effect.SetData(kShearPassRow, 3, m_nUpperCheck);
        effect.SetData(kShearPassRow, 6, m_nUpperCheck);
        effect.SetData(kShearPassRow, 0, m_nResistCheck);
    } else {
        for (int column : {3, 6, 0, 4}) effect.SetData(kShearPassRow, column, -kShearStrengthNoValue);
    }
}

void ElementShearStrength::Fill(ElementSimpleEffect& effect) const {
    m_Left.Fill(effect.m_Left);
    m_Right.Fill(effect.m_Right);
}

namespace {

// The stored sizes of the records, for checking a count against the block.
constexpr std::size_t kShearSectBytes = SectShearStrength::kStoredBytes;
constexpr std::size_t kCheckSectBytes = kShearSectBytes + 4 * sizeof(double) + sizeof(int);
constexpr std::size_t kCheckPointBytes = sizeof(double) + 2 * kCheckSectBytes;
constexpr std::size_t kShearLatticeEntryBytes = sizeof(int) + kShearSectBytes;

// In the block's order, the check flags as ints. The continuity flag, the
// prestress degrees and the model are not stored.
const auto& SectShearFields() {
    using record_fields::Field;
    using Sect = SectShearStrength;
    static const auto table = record_fields::Fields(
        Field("m_dLowerLimit", &Sect::m_dLowerLimit), Field("m_dUpperLimit", &Sect::m_dUpperLimit),
        Field("m_dUltimate", &Sect::m_dUltimate), Field("m_dConcreteStirrup", &Sect::m_dConcreteStirrup),
        Field("m_dBar", &Sect::m_dBar), Field("m_dBentTendon", &Sect::m_dBentTendon),
        Field("m_dSafety", &Sect::m_dSafety), Field("m_nLowerCheck", &Sect::m_nLowerCheck).StoredAs<int>(),
        Field("m_strDetailPath", &Sect::m_strDetailPath), Field("m_dShear", &Sect::m_dShear),
        Field("m_nUpperCheck", &Sect::m_nUpperCheck).StoredAs<int>(),
        Field("m_nResistCheck", &Sect::m_nResistCheck).StoredAs<int>(),
        Field("m_dMaxShearInCrack", &Sect::m_dMaxShearInCrack), Field("m_bValid", &Sect::m_bValid),
        Field("m_bSpanLine", &Sect::m_bSpanLine), Field("m_bShearSignChange", &Sect::m_bShearSignChange),
        Field("m_dCompressHeight", &Sect::m_dCompressHeight), Field("m_bUpperCompressed", &Sect::m_bUpperCompressed),
        Field("m_dCrackAngle", &Sect::m_dCrackAngle), Field("m_dCrackRange", &Sect::m_dCrackRange),
        Field("m_bStandardValue", &Sect::m_bStandardValue));
    return table;
}

// The compressed end before the section's own fields. The force is not
// stored.
const auto& CheckSectShearFields() {
    using record_fields::Field;
    using Check = CheckSectShearStrength;
    static const auto table = std::tuple_cat(
        record_fields::Fields(Field("m_dCompXi", &Check::m_dCompXi), Field("m_nCompElement", &Check::m_nCompElement),
                              Field("m_dCompDistance", &Check::m_dCompDistance),
                              Field("m_dSectHeight", &Check::m_dSectHeight),
                              Field("m_dProjection", &Check::m_dProjection)),
        SectShearFields());
    return table;
}

const auto& CheckPointShearFields() {
    using record_fields::Field;
    using Point = CheckPointShearStrength;
    static const auto table = record_fields::Fields(Field("m_dXi", &Point::m_dXi), Field("m_Left", &Point::m_Left),
                                                    Field("m_Right", &Point::m_Right));
    return table;
}

bool ReadDoubles(CVnBlockFile* file, std::vector<double>& values) {
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, sizeof(double))) return false;
    values.resize(count);
    return count == 0 || file->ReadData(values.data(), static_cast<int>(count));
}

void WriteDoubles(CVnBlockFile* file, const std::vector<double>& values) {
    file->WriteData(static_cast<unsigned long long>(values.size()));
    file->WriteData(values.data(), static_cast<int>(values.size()));
}

void WriteCheckPoints(CVnBlockFile* file, const std::vector<CheckPointShearStrength>& points) {
    file->WriteData(static_cast<unsigned long long>(points.size()));
    for (const CheckPointShearStrength& point : points) point.Write(file);
}

bool ReadCheckPoints(CVnBlockFile* file, std::vector<CheckPointShearStrength>& points) {
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, kCheckPointBytes)) return false;
    points.assign(count, CheckPointShearStrength());
    for (CheckPointShearStrength& point : points) {
        if (!point.Read(file)) return false;
    }
    return true;
}

void PrintPositions(const char* tag, const std::vector<double>& positions) {
    if (positions.empty()) return;
    VnPrint("<%s>\n", tag);
    int id = 1;
    for (double position : positions) VnPrint("<point ID=\"%d\" x=\"%12.6G\"/>\n", id++, position);
    VnPrint("</%s>\n", tag);
}

void PrintCheckPoints(const std::vector<CheckPointShearStrength>& points) {
    for (const CheckPointShearStrength& point : points) {
        VnPrint("<截面 xi=\"%.3f\">\n", point.m_dXi);
        point.Print();
        VnPrint("</截面>\n");
    }
}

void PrintPlane(const char* plane, const std::vector<CheckPointShearStrength> (&points)[2]) {
    VnPrint("<%s>\n", plane);
    VnPrint("<单元计算>\n");
    VnPrint("<最大剪力>\n");
    PrintCheckPoints(points[0]);
    VnPrint("</最大剪力>\n");
    VnPrint("<最小剪力>\n");
    PrintCheckPoints(points[1]);
    VnPrint("</最小剪力>\n");
    VnPrint("</单元计算>\n");
    VnPrint("</%s>\n", plane);
}

}  // namespace

void SectShearStrength::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SectShearFields());
}

// In place: the fields not stored keep what the record held.
void SectShearStrength::Read(CVnBlockFile* file) {
    if (!record_fields::ReadBlockFields(file, *this, SectShearFields())) file->MarkFailed();
}

void SectShearStrength::Print() const {
    VnPrint("<有效计算结果>%d</有效计算结果>\n", m_bValid ? 1 : 0);
    VnPrint("<极限抗力>%10.6G</极限抗力>\n", m_dUltimate);
    VnPrint("<抗剪上限>%10.6G</抗剪上限>\n", m_dUpperLimit);
    VnPrint("<抗剪下限>%10.6G</抗剪下限>\n", m_dLowerLimit);
    VnPrint("<上限验算>%d</上限验算>\n", static_cast<int>(m_nUpperCheck));
    VnPrint("<下限验算>%d</下限验算>\n", static_cast<int>(m_nLowerCheck));
    VnPrint("<抗力验算>%d</抗力验算>\n", static_cast<int>(m_nResistCheck));
    VnPrint("<剪力值>%10.6G</剪力值>\n", m_dShear);
    VnPrint("<跨径线>%d</跨径线>\n", m_bSpanLine);
    VnPrint("<剪力异号突变>%d</剪力异号突变>\n", m_bShearSignChange);
    VnPrint("<受压端高度>%G</受压端高度>\n", m_dCompressHeight);
    VnPrint("<裂缝角度>%G</裂缝角度>\n", m_dCrackAngle);
    VnPrint("<裂缝范围>%G~%G</裂缝范围>\n", m_dCrackRange[0], m_dCrackRange[1]);
    VnPrint("<上端受压>%d</上端受压>\n", m_bUpperCompressed);
    VnPrint("<用标准值计算强度>%s</用标准值计算强度>\n", m_bStandardValue != 0 ? "是" : "否");
    VnPrint("<斜裂缝范围内的最大剪力值>%10.6G</斜裂缝范围内的最大剪力值>\n", m_dMaxShearInCrack);
    VnPrint("<安全系数>%10.6G</安全系数>\n", m_dSafety);
    VnPrint("<混凝土与箍筋的共同抗剪承载力>%10.3G</混凝土与箍筋的共同抗剪承载力>\n", m_dConcreteStirrup);
    VnPrint("<与斜截面相交的普通钢筋的抗剪承载力>%10.3G</与斜截面相交的普通钢筋的抗剪承载力>\n", m_dBar);
    VnPrint("<与斜截面相交的预应力弯起钢筋承载力>%10.3G</与斜截面相交的预应力弯起钢筋承载力>\n", m_dBentTendon);
}

void ElementShearStrength::Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, m_Left, m_Right); }

bool ElementShearStrength::Read(CVnBlockFile* file) {
    m_Left.Read(file);
    if (!file->IsFailed()) m_Right.Read(file);
    return !file->IsFailed();
}


void ElementShearStrength::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

void CheckSectShearStrength::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, CheckSectShearFields());
}

void CheckSectShearStrength::Read(CVnBlockFile* file) {
    if (!record_fields::ReadBlockFields(file, *this, CheckSectShearFields())) file->MarkFailed();
}

void CheckSectShearStrength::Print() const {
    VnPrint("<受压端位置xi>%10.6G</受压端位置xi>\n", m_dCompXi);
    VnPrint("<受压端所在单元>%d</受压端所在单元>\n", m_nCompElement);
    VnPrint("<受压端位置与所在单元左截面距离>%10.6G</受压端位置与所在单元左截面距离>\n", m_dCompDistance);
    VnPrint("<截面高度>%10.6G</截面高度>\n", m_dSectHeight);
    VnPrint("<投影区长度>%10.6G</投影区长度>\n", m_dProjection);
    SectShearStrength::Print();
}

void CheckPointShearStrength::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, CheckPointShearFields());
}

bool CheckPointShearStrength::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, CheckPointShearFields());
}

void CheckPointShearStrength::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

CheckPointShearStrengths::~CheckPointShearStrengths() = default;

void CheckPointShearStrengths::Write(CVnBlockFile* file) const {
    WriteCheckPoints(file, m_vecXOZ[0]);
    WriteCheckPoints(file, m_vecXOY[0]);
    WriteCheckPoints(file, m_vecXOZ[1]);
    WriteCheckPoints(file, m_vecXOY[1]);
    WriteDoubles(file, m_vecSectPos);
    WriteDoubles(file, m_vecSupport);
    WriteDoubles(file, m_vecSpanLine);
}

void CheckPointShearStrengths::Read(CVnBlockFile* file) {
    const bool read = ReadCheckPoints(file, m_vecXOZ[0]) && ReadCheckPoints(file, m_vecXOY[0]) &&
                      ReadCheckPoints(file, m_vecXOZ[1]) && ReadCheckPoints(file, m_vecXOY[1]) &&
                      ReadDoubles(file, m_vecSectPos) && ReadDoubles(file, m_vecSupport) &&
                      ReadDoubles(file, m_vecSpanLine);
    if (!read) file->MarkFailed();
}

void CheckPointShearStrengths::Print() const {
    if (!m_vecSectPos.empty() || !m_vecSupport.empty() || !m_vecSpanLine.empty()) {
        VnPrint("<构件参数>\n");
        PrintPositions("截面位置", m_vecSectPos);
        PrintPositions("竖向支座", m_vecSupport);
        PrintPositions("跨径线", m_vecSpanLine);
        VnPrint("</构件参数>\n");
    }
    if (!m_vecXOZ[0].empty() || !m_vecXOZ[1].empty()) PrintPlane("XOZ截面", m_vecXOZ);
    if (!m_vecXOY[0].empty() || !m_vecXOY[1].empty()) PrintPlane("XOY截面", m_vecXOY);
}

void LatticeShearStrength::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapStrength, [file](const SectShearStrength& record) { record.Write(file); });
}

bool LatticeShearStrength::Read(CVnBlockFile* file) {
    m_mapStrength.clear();
    return vncontainer::ReadValueMap(file, m_mapStrength, kShearLatticeEntryBytes, [file](SectShearStrength& record) {
        record.Read(file);
        return !file->IsFailed();
    });
}

void LatticeShearStrength::Print() const {
    for (const auto& [section, record] : m_mapStrength) {
        VnPrint("<格构截面 ID=\"%d\">\n", section);
        VnPrint("<极限抗力>%10.6G</极限抗力>", record.m_dUltimate);
        VnPrint("</格构截面>\n");
    }
}

}  // namespace VnData
