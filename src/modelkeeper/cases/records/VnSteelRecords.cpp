#include "modelkeeper/cases/records/VnSteelRecords.h"

#include <utility>
#include <cmath>
#include <numbers>

#include "modelkeeper/cases/records/VnLongitudinalSteelAndTendon.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"

namespace Vn {

namespace {

// Values this close to zero count as zero.
constexpr double kZero = 1e-30;
// A quarter of pi, as the area of a bar of unit diameter.
constexpr double kSteelRecordQuarterPi = 0.7853981633974483;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kArchive;

// The fields of every bar and tendon, in their stored order after the
// bar's or the tendon's own.
const auto& SteelFields() {
    static const auto table = Fields(Field("m_nID", &VnSteel::m_nID),
                                     Field("m_nMatID", &VnSteel::m_nMatID).StoredAs<unsigned>(),
                                     Field("m_Pos", &VnSteel::m_Pos), Field("m_nCount", &VnSteel::m_nCount),
                                     Field("m_nSubSection", &VnSteel::m_nSubSection), Field("m_nRef", &VnSteel::m_nRef));
    return table;
}

const auto& BarFields() {
    static const auto table = std::tuple_cat(
        Fields(Field("m_bInSection", &VnBar::m_bInSection), Field("m_nBarValue2", &VnBar::m_nBarValue2)),
        SteelFields());
    return table;
}

const auto& TendonFields() {
    static const auto table = std::tuple_cat(
        Fields(Field("m_nTendonValue", &VnTendon::m_nTendonValue), Field("m_dValue", &VnTendon::m_dValue),
               Field("m_nStatus", &VnTendon::m_nStatus), Field("m_vecPrestress", &VnTendon::m_vecPrestress)),
        SteelFields());
    return table;
}

const auto& VerSteelFields() {
    static const auto table =
        Fields(Field("m_nMatValue", &VnVerSteel::m_nMatValue), Field("m_dSpacing", &VnVerSteel::m_dSpacing),
               Field("m_dArea", &VnVerSteel::m_dArea), Field("m_dLength", &VnVerSteel::m_dLength),
               Field("m_nFlag", &VnVerSteel::m_nFlag), Field("m_dDiameter", &VnVerSteel::m_dDiameter),
               Field("m_nLegs", &VnVerSteel::m_nLegs), Field("m_nOption", &VnVerSteel::m_nOption),
               Field("m_strMaterial", &VnVerSteel::m_strMaterial), Field("m_nValue", &VnVerSteel::m_nValue));
    return table;
}

// The block's order; the archive has an order of its own and leaves out the
// second reference and the index.
const auto& SteelTendonInfoFields() {
    using Info = VnSteelTendonInfo;
    static const auto table = Fields(
        Field("m_nType", &Info::m_nType).ArchivePlace(0), Field("m_dDiameter", &Info::m_dDiameter).ArchivePlace(1),
        Field("m_strMaterial", &Info::m_strMaterial).ArchivePlace(3), Field("m_nRef1", &Info::m_nRef1).ArchivePlace(4),
        Field("m_dArea", &Info::m_dArea).ArchivePlace(2), Field("m_nRef3", &Info::m_nRef3).ArchivePlace(5),
        Field("m_bBent", &Info::m_bBent).ArchivePlace(6), Field("m_dAngle", &Info::m_dAngle).ArchivePlace(7),
        Field("m_Pos", &Info::m_Pos).ArchivePlace(9), Field("m_nValue", &Info::m_nValue).ArchivePlace(8),
        Field("m_nRef2", &Info::m_nRef2).Without(kArchive), Field("m_nIndex", &Info::m_nIndex).Without(kArchive),
        Field("m_nKind", &Info::m_nKind).ArchivePlace(10));
    return table;
}

const auto& SectionTendonFields() {
    static const auto table =
        Fields(Field("m_nLegs", &SectionTendon::m_nLegs), Field("m_dSpacing", &SectionTendon::m_dSpacing),
               Field("m_dDiameter", &SectionTendon::m_dDiameter), Field("m_strMaterial", &SectionTendon::m_strMaterial),
               Field("m_dLength", &SectionTendon::m_dLength), Field("m_dControlStress", &SectionTendon::m_dControlStress),
               Field("m_bOverTension", &SectionTendon::m_bOverTension), Field("m_dArea", &SectionTendon::m_dArea),
               Field("m_nValue", &SectionTendon::m_nValue));
    return table;
}

}  // namespace

void VnBar::GetIDString(CString& out) const { out.Format("[%d]", m_nID); }

const VnLongitudinalSteel* VnBar::GetBarMat(const VnLongitudinalSteelAndTendon* table) const {
    return table ? table->GetBarMat(m_nMatID) : nullptr;
}

int VnBar::GetMatID(const VnLongitudinalSteelAndTendon* table) const {
    const VnLongitudinalSteel* material = GetBarMat(table);
    return material ? material->m_nMatConstID : 0;
}

CString VnBar::GetMatName(const VnLongitudinalSteelAndTendon* table, bool full) const {
    const VnLongitudinalSteel* material = GetBarMat(table);
    if (!material) return CString();
    return full ? material->m_strType : material->m_strGrade;
}

double VnBar::GetWholeArea(const VnLongitudinalSteelAndTendon* table) const {
    const VnLongitudinalSteel* material = GetBarMat(table);
    if (!material) return 0;
    return material->m_nBundle * (std::numbers::pi * material->m_dDiameter * material->m_dDiameter * 0.25) * m_nCount;
}

bool VnBar::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, BarFields()); }

void VnBar::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, BarFields()); }

bool VnBar::operator==(const VnBar& other) const { return record_fields::SameFields(*this, other, BarFields()); }

void VnTendon::GetIDString(CString& out) const { out.Format("{%d}", m_nID); }

const VnLongitudinalTendon* VnTendon::GetTendonMat(const VnLongitudinalSteelAndTendon* table) const {
    return table ? table->GetTendonMat(m_nMatID) : nullptr;
}

CString VnTendon::GetMatName(const VnLongitudinalSteelAndTendon* table, bool full) const {
    const VnLongitudinalTendon* material = GetTendonMat(table);
    if (!material) return CString();
    return full ? material->m_strCodeName : material->m_strTypeName;
}

double VnTendon::GetWholeArea(const VnLongitudinalSteelAndTendon* table) const {
    const VnLongitudinalTendon* material = GetTendonMat(table);
    return material ? material->m_nStrands * m_nCount * material->m_dArea : 0;
}

double VnTendon::GetHoleArea(const VnLongitudinalSteelAndTendon* table) const {
    const VnLongitudinalTendon* material = GetTendonMat(table);
    return material ? m_nCount * material->m_dDuctArea : 0;
}

void VnTendon::SetSigmaP0andEf(double initial, double effective) {
    if (std::fabs(initial) < kZero && std::fabs(effective) < kZero) {
        m_vecPrestress.clear();
    } else {
        m_vecPrestress = {initial, effective};
    }
}

double VnTendon::GetSigmaP0() const { return m_vecPrestress.size() == 2 ? m_vecPrestress[0] : 0; }

double VnTendon::GetSigmaEf() const { return m_vecPrestress.size() == 2 ? m_vecPrestress[1] : 0; }

void VnTendon::SetTendonsStatus(bool castEarlier, bool tensioned) {
    if (tensioned) {
        m_nStatus = static_cast<unsigned char>((castEarlier ? 1 : 0) + 2);
    } else {
        m_nStatus = castEarlier ? 0 : 1;
    }
}

bool VnTendon::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, TendonFields()); }

void VnTendon::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, TendonFields()); }

bool VnTendon::operator==(const VnTendon& other) const {
    return record_fields::SameFields(*this, other, TendonFields());
}

bool VnVerSteel::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, VerSteelFields()); }

void VnVerSteel::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, VerSteelFields()); }

double VnSteelTendonInfo::GetArea() const {
    return std::fabs(m_dDiameter) < kZero ? m_dArea : m_dDiameter * kSteelRecordQuarterPi * m_dDiameter;
}

bool VnSteelTendonInfo::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SteelTendonInfoFields());
}

void VnSteelTendonInfo::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SteelTendonInfoFields());
}

// Loading reads aside, so that a cut archive leaves the record as it was.
void VnSteelTendonInfo::Serialize(CArchive& ar) { record_fields::ArchiveFields(ar, *this, SteelTendonInfoFields()); }

void SectionTendon::Print() const {
    VnPrint("<材料>%s</材料>\n", m_strMaterial.GetString());
    VnPrint("<长度>%.0f</长度>\n", m_dLength);
    VnPrint("<肢数>%d</肢数>\n", m_nLegs);
    VnPrint("<纵向间距>%.0f</纵向间距>\n", m_dSpacing);
    VnPrint("<直径>%.0f</直径>\n", m_dDiameter);
    VnPrint("<面积>%G</面积>\n", m_dArea);
    VnPrint("<张拉控制应力>%.3f</张拉控制应力>\n", m_dControlStress);
    VnPrint("<超张拉>%d</超张拉>\n", m_bOverTension);
}

bool SectionTendon::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, SectionTendonFields());
}

void SectionTendon::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SectionTendonFields());
}

}  // namespace Vn
