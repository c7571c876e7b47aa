// The stored form and the tagged report of the steel results: the section
// result of one element end, the element and structure results and the
// stage block that holds them by envelope key.
#include <array>
#include <cstddef>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/steel/SteelStageRes.h"

namespace VnData {

namespace {

// The least bytes a section's results take (its form and thirteen empty
// counts), an element and a structure entry.
constexpr std::size_t kSteelSectResBytes = sizeof(int) + 13 * sizeof(unsigned long long);
constexpr std::size_t kSteelElementBytes = sizeof(unsigned) + 2 * kSteelSectResBytes;
constexpr std::size_t kSteelStructBytes = 1 + sizeof(unsigned long long);

// The envelope keys the block reports, in this order, with their names.
struct SteelStageKeyName {
    unsigned char key;
    const char* name;
};
constexpr SteelStageKeyName kSteelStageKeys[] = {{1, "σMax"}, {2, "σMin"}, {11, "τMax"}, {12, "τMin"}};

// A shear flag above this marks a web's shear as counting.
constexpr double kSteelShearCounts = 0.1;

template <class Record>
void WriteRecordMap(CVnBlockFile* file, const Record& map) {
    vncontainer::WriteValueMap(file, map, [file](const auto& value) { value.Write(file); });
}

template <class Record>
bool ReadRecordMap(CVnBlockFile* file, Record& map, std::size_t bytesEach) {
    return vncontainer::ReadValueMap(file, map, bytesEach, [file](auto& value) { return value.Read(file); });
}


const char* YesNo(bool yes) { return yes ? "是" : "否"; }

const auto& SteelPointFields() {
    using record_fields::Field;
    using Point = SteelPointStress;
    static const auto table = record_fields::Fields(
        Field("m_dNormal", &Point::m_dNormal), Field("m_dShear", &Point::m_dShear),
        Field("m_dEquivalent", &Point::m_dEquivalent), Field("m_dEquivNormal", &Point::m_dEquivNormal),
        Field("m_dEquivShear", &Point::m_dEquivShear), Field("m_dStabilityZ", &Point::m_dStabilityZ),
        Field("m_dStabilityY", &Point::m_dStabilityY), Field("m_dInitNormal", &Point::m_dInitNormal),
        Field("m_dInitShear", &Point::m_dInitShear));
    return table;
}

const auto& BarStressFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_mapStress", &CompBarSteelStress::m_mapStress));
    return table;
}

const auto& ConcreteStressFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_mapStress", &CompConcreteStress::m_mapStress));
    return table;
}

const auto& WebThicknessFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_dThickness", &WebThickness::m_dThickness),
                                                    Field("m_dMinThickness", &WebThickness::m_dMinThickness),
                                                    Field("m_dRatio", &WebThickness::m_dRatio));
    return table;
}

const auto& RibGapFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_dGap", &TransRibGap::m_dGap), Field("m_dMaxGap", &TransRibGap::m_dMaxGap));
    return table;
}

const auto& RibStiffnessFields() {
    using record_fields::Field;
    using Rib = WebRibStifness;
    static const auto table = record_fields::Fields(
        Field("m_dLongStiffness", &Rib::m_dLongStiffness), Field("m_dLongPermit", &Rib::m_dLongPermit),
        Field("m_dTransStiffness", &Rib::m_dTransStiffness), Field("m_dTransPermit", &Rib::m_dTransPermit));
    return table;
}

const auto& BlockCheckFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_dLongRibArea", &BlockCheck::m_dLongRibArea),
                                                    Field("m_dLongRibStiffness", &BlockCheck::m_dLongRibStiffness),
                                                    Field("m_dTransRibStiffness", &BlockCheck::m_dTransRibStiffness),
                                                    Field("m_dReduction", &BlockCheck::m_dReduction));
    return table;
}

const auto& BlockChecksFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_actual", &BlockChecks::m_actual), Field("m_required", &BlockChecks::m_required));
    return table;
}

// In the block's order: the slabs' bars, concrete, then tendons.
const auto& SteelSectionFields() {
    using record_fields::Field;
    using Sect = SteelSectRes;
    static const auto table = record_fields::Fields(
        Field("m_nWebCheckForm", &Sect::m_nWebCheckForm), Field("m_mapPointStress", &Sect::m_mapPointStress),
        Field("m_mapWebCheck", &Sect::m_mapWebCheck), Field("m_mapEffectSection", &Sect::m_mapEffectSection),
        Field("m_mapRibCheck", &Sect::m_mapRibCheck), Field("m_mapBlockCheck", &Sect::m_mapBlockCheck),
        Field("m_mapBarStress", &Sect::m_mapBarStress), Field("m_mapConcreteStress", &Sect::m_mapConcreteStress),
        Field("m_mapTendonStress", &Sect::m_mapTendonStress), Field("m_mapWebThickness", &Sect::m_mapWebThickness),
        Field("m_mapTransRibGap", &Sect::m_mapTransRibGap));
    return table;
}

}  // namespace

void SteelPointStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SteelPointFields());
}

bool SteelPointStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SteelPointFields());
}

void CompBarSteelStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, BarStressFields());
}

bool CompBarSteelStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, BarStressFields());
}

void CompBarSteelStress::Print() const {
    for (const auto& [position, stress] : m_mapStress) VnPrint("<position Type=\"%d\" stress=\"%G\"/>\n", position, stress);
}

void CompConcreteStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, ConcreteStressFields());
}

bool CompConcreteStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, ConcreteStressFields());
}

void CompConcreteStress::Print() const {
    for (const auto& [point, stress] : m_mapStress) VnPrint("<Point ID=\"%d\" stress=\"%G\"/>\n", point, stress);
}

void WebThickness::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, WebThicknessFields());
}

bool WebThickness::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, WebThicknessFields());
}

void TransRibGap::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, RibGapFields()); }

bool TransRibGap::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, RibGapFields()); }

void WebRibStifness::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, RibStiffnessFields());
}

bool WebRibStifness::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, RibStiffnessFields());
}

void WebRibStifness::Print(const CString& web) const {
    VnPrint("<肋板 名称=\"%s\" 类型=\"纵肋\" 刚度=\"%G\" 容许值=\"%G\"/>\n", web.GetString(), m_dLongStiffness,
            m_dLongPermit);
    VnPrint("<肋板 名称=\"%s\"  类型=\"横肋\" 刚度=\"%G\" 容许值=\"%G\"/>\n", web.GetString(), m_dTransStiffness,
            m_dTransPermit);
}

void BlockCheck::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, BlockCheckFields()); }

bool BlockCheck::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, BlockCheckFields()); }

void BlockChecks::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, BlockChecksFields()); }

bool BlockChecks::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, BlockChecksFields()); }

void BlockChecks::Print(const CString& plate) const {
    VnPrint("<板件 名称=\"%s\" 纵肋面积=\"%G\" 纵肋面积验算=\"%G\" 纵肋相对刚度=\"%G\" 纵肋相对刚度验算=\"%G\" "
            "横肋相对刚度=\"%G\"  横肋相对刚度验算=\"%G\"  局部稳定折减系数=\"%G\" 剪力滞与局稳最终折减系数=\"%G\"/>\n",
            plate.GetString(), m_actual.m_dLongRibArea, m_required.m_dLongRibArea, m_actual.m_dLongRibStiffness,
            m_required.m_dLongRibStiffness, m_actual.m_dTransRibStiffness, m_required.m_dTransRibStiffness,
            m_actual.m_dReduction, m_required.m_dReduction);
}

void SteelSectRes::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SteelSectionFields());
}

// Entries the block does not name keep what they held.
bool SteelSectRes::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SteelSectionFields());
}

void SteelSectRes::PrintWebStability() const {
    const auto& [coefficients, seconds, shears, flags] = m_mapWebCheck;
    const bool coefficientForm = m_nWebCheckForm == 1;
    for (const auto& [web, first] : coefficients) {
        const auto second = seconds.find(web);
        const auto shear = shears.find(web);
        const char* name = web.GetString();
        if (second == seconds.end()) {
            const double shearValue = shear != shears.end() ? shear->second : 0.0;
            if (coefficientForm) {
                VnPrint("<腹板 名称=\"%s\" 系数=\"%G\" 正应力=\"%G\" 剪应力=\"%G\"/>\n", name, first, 0.0, shearValue);
            } else {
                VnPrint("<腹板 名称=\"%s\" 容许间距=\"%G\" 横隔板间距=\"%G\" 剪应力=\"%G\"/>\n", name, first, 0.0,
                        shearValue);
            }
            continue;
        }
        if (shear == shears.end()) continue;
        if (coefficientForm) {
            VnPrint("<腹板 名称=\"%s\" 系数=\"%G\" 正应力=\"%G\" 剪应力=\"%G\" 剪应力有效=\"%s\" />\n", name, first,
                    second->second, shear->second, YesNo(shear->second > kSteelShearCounts));
            continue;
        }
        const auto flag = flags.find(web);
        if (flag == flags.end()) continue;
        VnPrint("<腹板 名称=\"%s\" 容许间距=\"%G\" 横隔板间距=\"%G\" 剪应力=\"%G\" 剪应力有效=\"%s\"/>\n", name, first,
                second->second, shear->second, YesNo(flag->second > kSteelShearCounts));
    }
}

void SteelSectRes::Print() const {
    const auto block = [](const auto& map, const char* tag, const auto& line) {
        if (map.empty()) return;
        VnPrint("<%s>\n", tag);
        for (const auto& [key, value] : map) line(key, value);
        VnPrint("</%s>\n", tag);
    };
    block(m_mapPointStress, "钢板应力", [](const CString& name, const SteelPointStress& s) {
        VnPrint("<应力点 名称=\"%s\" 正应力=\"%.6E\" 剪应力=\"%.6E\" 换算应力=\"%.6E\" 换算应力的正应力=\"%.6E\" "
                "换算应力的剪应力=\"%.6E\" Z向稳定应力=\"%.6E\" Y向稳定应力=\"%.6E\" 初始正应力=\"%G\" 初始剪应力=\"%G\"/>\n",
                name.GetString(), s.m_dNormal, s.m_dShear, s.m_dEquivalent, s.m_dEquivNormal, s.m_dEquivShear,
                s.m_dStabilityZ, s.m_dStabilityY, s.m_dInitNormal, s.m_dInitShear);
    });
    const auto slab = [](int id, const auto& record) {
        VnPrint("<桥面板 ID=\"%d\">\n", id);
        record.Print();
        VnPrint("</桥面板>\n");
    };
    block(m_mapBarStress, "钢筋应力", slab);
    block(m_mapTendonStress, "钢束应力", slab);
    block(m_mapConcreteStress, "混凝土板应力", slab);
    if (!m_mapWebCheck[0].empty()) {
        VnPrint("<腹板稳定>\n");
        PrintWebStability();
        VnPrint("</腹板稳定>\n");
    }
    block(m_mapWebThickness, "腹板厚度", [](const CString& web, const WebThickness& check) {
        VnPrint("<腹板 名称=\"%s\" 厚度=\"%G\" 最小厚度=\"%G\" 厚度比值=\"%G\"/>\n", web.GetString(), check.m_dThickness,
                check.m_dMinThickness, check.m_dRatio);
    });
    block(m_mapTransRibGap, "横肋间距", [](const CString& web, const TransRibGap& check) {
        VnPrint("<腹板 名称=\"%s\" 间距=\"%G\" 最大间距=\"%G\"/>\n", web.GetString(), check.m_dGap, check.m_dMaxGap);
    });
    block(m_mapEffectSection, "有效截面特征", [](const CString& point, const EffectSection& values) {
        VnPrint("<应力点 名称=\"%s\" A=\"%G\"  Iy=\"%G\" Iz=\"%G\"/>\n", point.GetString(), values[2], values[3],
                values[4]);
    });
    block(m_mapRibCheck, "腹板验算", [](const CString& web, const WebRibStifness& check) { check.Print(web); });
    block(m_mapBlockCheck, "板块验算", [](const CString& plate, const BlockChecks& check) { check.Print(plate); });
}

void SteelElementRes::Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, m_resLeft, m_resRight); }

bool SteelElementRes::Read(CVnBlockFile* file) { return vncontainer::ReadBothSides(file, m_resLeft, m_resRight); }

void SteelElementRes::Print() const { vncontainer::PrintBothSides(m_resLeft, m_resRight); }

void SteelStructRes::Write(CVnBlockFile* file) const { WriteRecordMap(file, m_mapElement); }

bool SteelStructRes::Read(CVnBlockFile* file) { return ReadRecordMap(file, m_mapElement, kSteelElementBytes); }

void SteelStructRes::Print() const {
    for (const auto& [id, element] : m_mapElement) {
        VnPrint("<单元 ID=\"%d\">", static_cast<int>(id));
        element.Print();
        VnPrint("</单元>\n");
    }
}

void SteelStageRes::Write(CVnBlockFile* file) const { WriteRecordMap(file, m_mapStruct); }

void SteelStageRes::Read(CVnBlockFile* file) {
    std::map<unsigned char, SteelStructRes> read;
    if (ReadRecordMap(file, read, kSteelStructBytes)) m_mapStruct = std::move(read);
}

void SteelStageRes::Print() const {
    for (const SteelStageKeyName& entry : kSteelStageKeys) {
        VnPrint("<%s>\n", entry.name);
        Print(entry.key);
        VnPrint("</%s>\n", entry.name);
    }
}

void SteelStageRes::Print(int key) const {
    const SteelStructRes* structure = Find(key);
    if (structure && structure->IsValid()) structure->Print();
}

void SteelStageRes::GetStressName(int kind, CString& name) {
    static const char* const kNames[] = {"正应力", "剪应力", "换算应力", "稳定验算", "腹板稳定检验"};
    if (kind >= STEEL_NORMAL && kind <= STEEL_WEB_STABILITY) name = kNames[kind];
}

}  // namespace VnData
