#include "modelkeeper/cases/records/VnLattice.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnRecordStreams.h"
#include "modelkeeper/core/RecordFields.h"

namespace Vn {

namespace {

constexpr double kLatticeQuarterPi = 0.7853981633974483;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kArchive;

// In the block's order. The archive leaves the name out, puts each
// material's name after its id and the radii of gyration just before the
// branch type.
const auto& LatticeElementSectionFields() {
    using Tube = LatticeElementSection;
    static const auto table = Fields(
        Field("m_strName", &Tube::m_strName).Without(kArchive), Field("m_nElement", &Tube::m_nElement),
        Field("m_dPosition", &Tube::m_dPosition), Field("m_dX", &Tube::m_dX), Field("m_dY", &Tube::m_dY),
        Field("m_bMainTube", &Tube::m_bMainTube), Field("m_dLx", &Tube::m_dLx), Field("m_dLy", &Tube::m_dLy),
        Field("m_dIx", &Tube::m_dIx).ArchivePlace(17), Field("m_dIy", &Tube::m_dIy).ArchivePlace(17),
        Field("m_dDiameter", &Tube::m_dDiameter), Field("m_dThickness", &Tube::m_dThickness),
        Field("m_bFilled", &Tube::m_bFilled), Field("m_nSteelMatID", &Tube::m_nSteelMatID),
        Field("m_nConcreteMatID", &Tube::m_nConcreteMatID), Field("m_strSteelMat", &Tube::m_strSteelMat).ArchivePlace(13),
        Field("m_strConcreteMat", &Tube::m_strConcreteMat).ArchivePlace(14),
        Field("m_nBranchType", &Tube::m_nBranchType));
    return table;
}

// In the block's order. The archive writes the tubes on their own, before
// or after the rest as its form has them, starts with the references and
// the axes and leaves the five length and area parameters out.
const auto& LatticeSectionFields() {
    using Section = LatticeSection;
    static const auto table = Fields(
        Field("m_mapTube", &Section::m_mapTube).Without(kArchive), Field("m_dDistance", &Section::m_dDistance),
        Field("m_dPointX", &Section::m_dPointX), Field("m_dPointY", &Section::m_dPointY),
        Field("m_dPointZ", &Section::m_dPointZ), Field("m_dXRef", &Section::m_dXRef).ArchivePlace(0),
        Field("m_dYRef", &Section::m_dYRef).ArchivePlace(0), Field("m_dLy", &Section::m_dLy).Without(kArchive),
        Field("m_dLz", &Section::m_dLz).Without(kArchive), Field("m_dAd", &Section::m_dAd).Without(kArchive),
        Field("m_dAb", &Section::m_dAb).Without(kArchive), Field("m_dPanel", &Section::m_dPanel).Without(kArchive),
        Field("m_Axis", &Section::m_Axis).ArchivePlace(0));
    return table;
}

}  // namespace

// ---- LatticeElementSection ----

double LatticeElementSection::GetConcreteArea() const {
    const double core = m_dDiameter - 2 * m_dThickness;
    return kLatticeQuarterPi * core * core;
}

double LatticeElementSection::GetSteelArea() const {
    return kLatticeQuarterPi * m_dDiameter * m_dDiameter - GetConcreteArea();
}

double LatticeElementSection::GetSteelRate() const {
    return GetSteelArea() / GetConcreteArea();
}

void LatticeElementSection::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, LatticeElementSectionFields());
}

bool LatticeElementSection::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, LatticeElementSectionFields());
}

void LatticeElementSection::SerializeX(CArchive& ar, int /*version*/) {
    record_fields::ArchiveFields(ar, *this, LatticeElementSectionFields());
}

void LatticeElementSection::Print() const {
    VnPrint("<名称>%s</名称>\n", m_strName.GetString());
    VnPrint("<单元>%d</单元>\n", m_nElement);
    VnPrint("<截面位置>%.3f</截面位置>\n", m_dPosition);
    VnPrint("<X>%.3f</X>\n", m_dX);
    VnPrint("<Y>%.3f</Y>\n", m_dY);
    VnPrint("<主管单元>%d</主管单元>\n", m_bMainTube);
    if (m_bMainTube == 0) {
        VnPrint("<支管类型>%d</支管类型>\n", m_nBranchType);
    }
    VnPrint("<计算长度Lx>%.3f</计算长度Lx>\n", m_dLx);
    VnPrint("<计算长度Ly>%.3f</计算长度Ly>\n", m_dLy);
    VnPrint("<iX>%.3f</iX>\n", m_dIx);
    VnPrint("<iY>%.3f</iY>\n", m_dIy);
    VnPrint("<钢管直径>%.0f</钢管直径>\n", m_dDiameter);
    VnPrint("<钢管壁厚>%.0f</钢管壁厚>\n", m_dThickness);
    VnPrint("<混凝土材料ID>%d</混凝土材料ID>\n", m_nConcreteMatID);
    VnPrint("<钢材材料ID>%d</钢材材料ID>\n", m_nSteelMatID);
    VnPrint("<是否填充混凝土>%d</是否填充混凝土>\n", m_bFilled);
}

// ---- LatticeSection ----

int LatticeSection::GetElementSectID(const CString& name) const {
    for (const auto& [key, tube] : m_mapTube) {
        if (tube.m_strName == name) {
            return key;
        }
    }
    return -1;
}

bool LatticeSection::GetElementSectName(int key, CString& name) const {
    const auto found = m_mapTube.find(key);
    if (found == m_mapTube.end()) {
        return false;
    }
    name = found->second.m_strName;
    return true;
}

void LatticeSection::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, LatticeSectionFields());
}

bool LatticeSection::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, LatticeSectionFields());
}

void LatticeSection::SerializeGeometry(CArchive& ar) { record_fields::ArchiveFields(ar, *this, LatticeSectionFields()); }

void LatticeSection::SerializeTubes(CArchive& ar, int version) {
    vnrecord::SerializeRecordMap(ar, m_mapTube, [version](CArchive& archive, LatticeElementSection& tube) {
        tube.SerializeX(archive, version);
    });
}

void LatticeSection::Serialize(CArchive& ar) {
    SerializeGeometry(ar);
    SerializeTubes(ar, 0);
}

void LatticeSection::SerializeX(CArchive& ar, int version) {
    SerializeTubes(ar, version);
    SerializeGeometry(ar);
}

void LatticeSection::Print() const {
    VnPrint("<xRef>%f</xRef>\n", m_dXRef);
    VnPrint("<yRef>%f</yRef>\n", m_dYRef);
    VnPrint("<Ly>%f</Ly>\n", m_dLy);
    VnPrint("<Lz>%f</Lz>\n", m_dLz);
    VnPrint("<Ad>%f</Ad>\n", m_dAd);
    VnPrint("<Ab>%f</Ab>\n", m_dAb);
    VnPrint("<节间距离>%f</节间距离>\n", m_dPanel);
    VnPrint("<距离构件起点坐标>%G</距离构件起点坐标>\n", m_dDistance);
    VnPrint("<距离拱脚水平距离 >%G</距离拱脚水平距离>\n", m_dPointX);
    VnPrint("<截面坐标系>\n");
    const CVnPoint3D& x = m_Axis.m_ptAxisX;
    const CVnPoint3D& y = m_Axis.m_ptAxisY;
    const CVnPoint3D& z = m_Axis.m_ptAxisZ;
    VnPrint("<AxisX x=\"%G\" y=\"%G\" z=\"%G\"\n/>\n", x.x, x.y, x.z);
    VnPrint("<AxisY x=\"%G\" y=\"%G\" z=\"%G\"\n/>\n", y.x, y.y, y.z);
    VnPrint("<AxisZ x=\"%G\" y=\"%G\" z=\"%G\"\n/>\n", z.x, z.y, z.z);
    VnPrint("</截面坐标系>\n");
    VnPrint("<单元参数 nCount=\"%d\">\n", static_cast<int>(m_mapTube.size()));
    for (const auto& [key, tube] : m_mapTube) {
        VnPrint("<Element ID=\"%d\">\n", key);
        tube.Print();
        VnPrint("</Element>\n");
    }
    VnPrint("</单元参数>\n");
}

// ---- LatticeComponent ----

void LatticeComponent::Write(CVnBlockFile* file) const {
    vnrecord::WriteRecordMap(file, static_cast<const std::map<int, LatticeSection>&>(*this));
}

bool LatticeComponent::Read(CVnBlockFile* file) {
    return vnrecord::ReadRecordMap(file, static_cast<std::map<int, LatticeSection>&>(*this));
}

void LatticeComponent::Serialize(CArchive& ar) {
    vnrecord::SerializeRecordMap(ar, static_cast<std::map<int, LatticeSection>&>(*this),
                                 [](CArchive& archive, LatticeSection& section) { section.Serialize(archive); });
}

void LatticeComponent::SerializeX(CArchive& ar, int version) {
    vnrecord::SerializeRecordMap(ar, static_cast<std::map<int, LatticeSection>&>(*this),
                                 [version](CArchive& archive, LatticeSection& section) {
                                     section.SerializeX(archive, version);
                                 });
}

void LatticeComponent::Print() const {
    for (const auto& [number, section] : *this) {
        VnPrint("<截面 ID=\"%d\">\n", number);
        section.Print();
        VnPrint("</截面>\n");
    }
}

// ---- LatticeStruct ----

void LatticeStruct::Write(CVnBlockFile* file) const {
    vnrecord::WriteRecordMap(file, static_cast<const std::map<CString, LatticeComponent>&>(*this));
}

bool LatticeStruct::Read(CVnBlockFile* file) {
    return vnrecord::ReadRecordMap(file, static_cast<std::map<CString, LatticeComponent>&>(*this));
}

void LatticeStruct::Serialize(CArchive& ar) {
    vnrecord::SerializeRecordMap(ar, static_cast<std::map<CString, LatticeComponent>&>(*this),
                                 [](CArchive& archive, LatticeComponent& component) { component.Serialize(archive); });
}

void LatticeStruct::SerializeX(CArchive& ar, int version) {
    vnrecord::SerializeRecordMap(ar, static_cast<std::map<CString, LatticeComponent>&>(*this),
                                 [version](CArchive& archive, LatticeComponent& component) {
                                     component.SerializeX(archive, version);
                                 });
}

void LatticeStruct::Print() const {
    VnPrint("<结构 nCount=\"%d\">\n", static_cast<int>(size()));
    for (const auto& [name, component] : *this) {
        VnPrint("<构件 Name=\"%s\">\n", name.GetString());
        component.Print();
        VnPrint("</构件>\n");
    }
    VnPrint("</结构>\n");
}

}  // namespace Vn
