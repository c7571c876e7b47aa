#include "modelkeeper/component/substructure/CVND_Geology.h"

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"

namespace {

constexpr double kGeologyTolerance = 1e-6;

// One field of a record in the archive, in either direction; a list of
// values as its count and the values.
class FieldArchive {
public:
    explicit FieldArchive(CArchive& ar) : m_ar(ar) {}

    template <class Value>
    void operator()(Value& value) {
        if (m_ar.IsStoring()) {
            m_ar << value;
        } else {
            m_ar >> value;
        }
    }
    void operator()(std::vector<double>& values) {
        if (m_ar.IsStoring()) {
            m_ar << static_cast<int>(values.size());
        } else {
            values.resize(static_cast<size_t>(ReadStoredCount(m_ar)));
        }
        for (double& value : values) (*this)(value);
    }

private:
    CArchive& m_ar;
};

// Compares field by field as the record's equality asks: texts and
// integers exactly, numbers within the tolerance, lists exactly.
class FieldCompare {
public:
    void operator()(const CString& a, const CString& b) { m_bSame = m_bSame && a == b; }
    void operator()(int a, int b) { m_bSame = m_bSame && a == b; }
    void operator()(unsigned a, unsigned b) { m_bSame = m_bSame && a == b; }
    void operator()(double a, double b) { m_bSame = m_bSame && IsSameDouble(a, b, kGeologyTolerance); }
    void operator()(const std::vector<double>& a, const std::vector<double>& b) { m_bSame = m_bSame && a == b; }
    bool same() const { return m_bSame; }

private:
    bool m_bSame = true;
};

// The fields of a soil in stored order, of one record or of two in step.
template <class Visit, class... Soil>
void VisitSoil(Visit&& visit, Soil&... soil) {
    visit(soil.m_strName...);
    visit(soil.m_nSoilValue...);
    visit(soil.m_dBearingCapacity...);
    visit(soil.m_dBaseFriction...);
    visit(soil.m_dValue1...);
    visit(soil.m_dValue2...);
    visit(soil.m_nPermeability...);
    visit(soil.m_dWidthCorrection...);
    visit(soil.m_dDepthCorrection1...);
    visit(soil.m_dDepthCorrection2...);
    visit(soil.m_dNaturalWeight...);
    visit(soil.m_dSaturatedWeight...);
    visit(soil.m_nModulusGiven...);
    visit(soil.m_dCompressionModulus...);
    visit(soil.m_vecE...);
    visit(soil.m_vecP...);
    visit(soil.m_dLateralResistance...);
    visit(soil.m_dVerticalResistance...);
    visit(soil.m_dFrictionAngle...);
    visit(soil.m_dSideFriction...);
    visit(soil.m_dBearingCapacityLimit...);
    visit(soil.m_dValue3...);
    visit(soil.m_dValue4...);
    visit(soil.m_dValue5...);
    visit(soil.m_dValue6...);
    visit(soil.m_dValue7...);
    visit(soil.m_strHatch...);
    visit(soil.m_nColor...);
    visit(soil.m_id...);
}

template <class Visit, class... Rock>
void VisitRock(Visit&& visit, Rock&... rock) {
    visit(rock.m_strName...);
    visit(rock.m_nRockValue...);
    visit(rock.m_dBearingCapacity...);
    visit(rock.m_dBaseFriction...);
    visit(rock.m_dValue1...);
    visit(rock.m_dValue2...);
    visit(rock.m_dCompressiveStrength...);
    visit(rock.m_dSubgradeResistance...);
    visit(rock.m_dEndResistance...);
    visit(rock.m_dSideResistance...);
    visit(rock.m_bRelativelyIntact...);
    visit(rock.m_strHatch...);
    visit(rock.m_nColor...);
    visit(rock.m_id...);
}

template <class Record>
void SerializeList(CArchive& ar, std::vector<Record>& records) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(records.size());
    } else {
        records.resize(static_cast<size_t>(ReadStoredCount(ar)));
    }
    for (Record& record : records) record.Serialize(ar);
}

template <class Record>
bool SameList(const std::vector<Record>& a, const std::vector<Record>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].IsDataSame(b[i])) return false;
    return true;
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
    VisitSoil(FieldArchive(ar), *this);
}

bool CVND_Soil::IsDataSame(const CVND_Soil& other) const {
    FieldCompare compare;
    VisitSoil(compare, *this, other);
    return compare.same();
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
    VisitRock(FieldArchive(ar), *this);
}

bool CVND_Rock::IsDataSame(const CVND_Rock& other) const {
    FieldCompare compare;
    VisitRock(compare, *this, other);
    return compare.same();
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
    SerializeList(ar, m_vecSoil);
    SerializeList(ar, m_vecRock);
}

bool CVND_Geology::IsDataSame(const CVND_Geology& other) const {
    return SameList(m_vecSoil, other.m_vecSoil) && SameList(m_vecRock, other.m_vecRock);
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
