#include "modelkeeper/component/substructure/CVND_Geology.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

using record_fields::Field;
using record_fields::Fields;

// Numbers within this of each other (inclusive, in their own units) count
// as the same; texts, whole numbers and the e-p lists only when equal.
constexpr double kGeologyTolerance = 1e-6;

// The fields of a soil in stored order; none has a JSON form.
const auto& SoilFields() {
    using S = CVND_Soil;
    static const auto table = Fields(
        Field("m_strName", &S::m_strName), Field("m_nSoilValue", &S::m_nSoilValue),
        Field("m_dBearingCapacity", &S::m_dBearingCapacity), Field("m_dBaseFriction", &S::m_dBaseFriction),
        Field("m_dValue1", &S::m_dValue1), Field("m_dValue2", &S::m_dValue2),
        Field("m_nPermeability", &S::m_nPermeability), Field("m_dWidthCorrection", &S::m_dWidthCorrection),
        Field("m_dDepthCorrection1", &S::m_dDepthCorrection1), Field("m_dDepthCorrection2", &S::m_dDepthCorrection2),
        Field("m_dNaturalWeight", &S::m_dNaturalWeight), Field("m_dSaturatedWeight", &S::m_dSaturatedWeight),
        Field("m_nModulusGiven", &S::m_nModulusGiven), Field("m_dCompressionModulus", &S::m_dCompressionModulus),
        Field("m_vecE", &S::m_vecE), Field("m_vecP", &S::m_vecP),
        Field("m_dLateralResistance", &S::m_dLateralResistance),
        Field("m_dVerticalResistance", &S::m_dVerticalResistance), Field("m_dFrictionAngle", &S::m_dFrictionAngle),
        Field("m_dSideFriction", &S::m_dSideFriction), Field("m_dBearingCapacityLimit", &S::m_dBearingCapacityLimit),
        Field("m_dValue3", &S::m_dValue3), Field("m_dValue4", &S::m_dValue4), Field("m_dValue5", &S::m_dValue5),
        Field("m_dValue6", &S::m_dValue6), Field("m_dValue7", &S::m_dValue7), Field("m_strHatch", &S::m_strHatch),
        Field("m_nColor", &S::m_nColor), Field("m_id", &S::m_id));
    return table;
}

const auto& RockFields() {
    using R = CVND_Rock;
    static const auto table = Fields(
        Field("m_strName", &R::m_strName), Field("m_nRockValue", &R::m_nRockValue),
        Field("m_dBearingCapacity", &R::m_dBearingCapacity), Field("m_dBaseFriction", &R::m_dBaseFriction),
        Field("m_dValue1", &R::m_dValue1), Field("m_dValue2", &R::m_dValue2),
        Field("m_dCompressiveStrength", &R::m_dCompressiveStrength),
        Field("m_dSubgradeResistance", &R::m_dSubgradeResistance), Field("m_dEndResistance", &R::m_dEndResistance),
        Field("m_dSideResistance", &R::m_dSideResistance), Field("m_bRelativelyIntact", &R::m_bRelativelyIntact),
        Field("m_strHatch", &R::m_strHatch), Field("m_nColor", &R::m_nColor), Field("m_id", &R::m_id));
    return table;
}

// The soils, then the rocks, each list compared record by record.
const auto& GeologyFields() {
    static const auto table =
        Fields(Field("m_vecSoil", &CVND_Geology::m_vecSoil), Field("m_vecRock", &CVND_Geology::m_vecRock));
    return table;
}

// A stored value outside 0 to 2 is written as it is, so that the export
// never loses it behind an empty text.
CString PermeabilityText(int permeability) {
    switch (permeability) {
        case 0: return "不透水";
        case 1: return "透水";
        case 2: return "不确定";
        default: {
            CString number;
            number.Format("%d", permeability);
            return number;
        }
    }
}

// A table element named name + "表" with one element per record, open for
// the record's attributes.
template <class Record>
void ExportTable(CXmlFileWriter* writer, const CString& name, const std::vector<Record>& records) {
    writer->BeginElement(name + "表", false);
    for (const Record& record : records) {
        writer->BeginElement(name, true);
        record.ExportXmlFile(writer);
        writer->EndElement();
    }
    writer->EndElement();
}

}  // namespace

void CVND_Soil::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, SoilFields());
}

bool CVND_Soil::IsDataSame(const CVND_Soil& other) const {
    return record_fields::SameFields(*this, other, SoilFields(), record_fields::RecordsAtMost{kGeologyTolerance});
}

void CVND_Soil::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("索引名称", m_strName);
    writer->WriteItem("土的天然重度", m_dNaturalWeight);
    writer->WriteItem("土的饱和重度", m_dSaturatedWeight);
    writer->WriteItem("是否透水", PermeabilityText(m_nPermeability));
    if (m_nModulusGiven != 0) {
        writer->WriteItem("压缩模量", m_dCompressionModulus);
    } else {
        writer->EndAttributes();
        writer->BeginElement("e-p曲线", false);
        for (size_t i = 0; i < m_vecE.size() && i < m_vecP.size(); ++i) {
            writer->BeginElement("EP", true);
            writer->WriteItem("e", m_vecE[i]);
            writer->WriteItem("p", m_vecP[i]);
            writer->EndElement();
        }
        writer->EndElement();
    }
    writer->WriteItem("侧向抗力弹性比例系数", m_dLateralResistance);
    writer->WriteItem("竖向抗力弹性比例系数", m_dVerticalResistance);
    writer->WriteItem("土内摩擦角", m_dFrictionAngle);
    writer->WriteItem("侧摩阻", m_dSideFriction);
    writer->WriteItem("承载力基本容许值", m_dBearingCapacity);
    writer->WriteItem("宽度修正系数", m_dWidthCorrection);
    writer->WriteItem("深度修正系数1", m_dDepthCorrection1);
    writer->WriteItem("深度修正系数2", m_dDepthCorrection2);
    writer->WriteItem("承载力容许值上限", m_dBearingCapacityLimit);
    writer->WriteItem("基底摩擦系数", m_dBaseFriction);
}

void CVND_Rock::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, RockFields());
}

bool CVND_Rock::IsDataSame(const CVND_Rock& other) const {
    return record_fields::SameFields(*this, other, RockFields(), record_fields::RecordsAtMost{kGeologyTolerance});
}

void CVND_Rock::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("名称", m_strName);
    writer->WriteItem("承载力基本容许值", m_dBearingCapacity);
    writer->WriteItem("饱和单轴抗压强度标准值", m_dCompressiveStrength);
    writer->WriteItem("地基抗力系数", m_dSubgradeResistance);
    writer->WriteItem("端阻发挥系数", m_dEndResistance);
    writer->WriteItem("侧阻发挥系数", m_dSideResistance);
    writer->WriteFlag("较完整岩石", m_bRelativelyIntact);
    writer->WriteItem("基底摩擦系数", m_dBaseFriction);
}

void CVND_Geology::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, GeologyFields());
}

bool CVND_Geology::IsDataSame(const CVND_Geology& other) const {
    return record_fields::SameFields(*this, other, GeologyFields(), record_fields::RecordsAtMost{});
}

int CVND_Geology::GetColor(const CString& name) const {
    for (const CVND_Soil& soil : m_vecSoil)
        if (soil.m_strName == name) return soil.m_nColor;
    for (const CVND_Rock& rock : m_vecRock)
        if (rock.m_strName == name) return rock.m_nColor;
    return 256;
}

CString CVND_Geology::GetHatch(const CString& name) const {
    for (const CVND_Soil& soil : m_vecSoil)
        if (soil.m_strName == name) return soil.m_strHatch;
    for (const CVND_Rock& rock : m_vecRock)
        if (rock.m_strName == name) return rock.m_strHatch;
    return "error";
}

void CVND_Geology::ExportXmlFile(CXmlFileWriter* writer) const {
    ExportTable(writer, "土层", m_vecSoil);
    ExportTable(writer, "岩层", m_vecRock);
}
