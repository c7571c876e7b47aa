#include "resulthub/records/steel/TendonStress.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

// The signed element id is not stored.
const auto& TendonStressFields() {
    using record_fields::Field;
    using Stress = TendonStress;
    static const auto table = record_fields::Fields(
        Field("m_dDistance", &Stress::m_dDistance), Field("m_dMaxStress", &Stress::m_dMaxStress),
        Field("m_dMinStress", &Stress::m_dMinStress), Field("m_dPermitStress", &Stress::m_dPermitStress),
        Field("m_nSignedElementID", &Stress::m_nSignedElementID).Without(record_fields::kBlock));
    return table;
}

const auto& ElementTendonFields() {
    using record_fields::Field;
    using Element = ElementTendonStress;
    static const auto table =
        record_fields::Fields(Field("m_nElementID", &Element::m_nElementID), Field("m_Left", &Element::m_Left),
                              Field("m_Right", &Element::m_Right));
    return table;
}

const auto& TendonCaseFields() {
    using record_fields::Field;
    using Case = TendonCaseStress;
    static const auto table =
        record_fields::Fields(Field("m_strCaseName", &Case::m_strCaseName), Field("m_strName", &Case::m_strName),
                              Field("m_vecElement", &Case::m_vecElement));
    return table;
}

}  // namespace

void TendonStress::Scale(double factor) {
    m_dMaxStress *= factor;
    m_dMinStress *= factor;
    m_dPermitStress *= factor;
}

void TendonStress::Print() const {
    VnPrint("<距离钢束起点>%10.6G</距离钢束起点>", m_dDistance);
    VnPrint("<最大应力>%10.6G</最大应力>", m_dMaxStress);
    VnPrint("<最小应力>%10.6G</最小应力>", m_dMinStress);
    VnPrint("<钢束拉应力的容许值>%10.6G</钢束拉应力的容许值>", m_dPermitStress);
}

void TendonStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, TendonStressFields());
}

// All or nothing: a short block leaves the stress as it was.
bool TendonStress::Read(CVnBlockFile* file) {
    TendonStress read = *this;
    if (!record_fields::ReadBlockFields(file, read, TendonStressFields())) return false;
    *this = read;
    return true;
}

void ElementTendonStress::GetMaxMin(TendonStress& max, TendonStress& min) const {
    const int id = static_cast<int>(m_nElementID);
    const bool leftMax = m_Left.m_dMaxStress > m_Right.m_dMaxStress;
    max = leftMax ? m_Left : m_Right;
    max.m_nSignedElementID = leftMax ? id : -id;
    const bool leftMin = m_Left.m_dMinStress < m_Right.m_dMinStress;
    min = leftMin ? m_Left : m_Right;
    min.m_nSignedElementID = leftMin ? id : -id;
}

void ElementTendonStress::Scale(double factor) {
    m_Left.Scale(factor);
    m_Right.Scale(factor);
}

void ElementTendonStress::Print() const {
    VnPrint("<左截面>");
    m_Left.Print();
    VnPrint("</左截面>");
    VnPrint("<右截面>");
    m_Right.Print();
    VnPrint("</右截面>");
}

void ElementTendonStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, ElementTendonFields());
}

bool ElementTendonStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, ElementTendonFields());
}

void TendonCaseStress::Print() const {
    VnPrint("<钢束工况应力 工况名=\"%s\" 名称=\"%s\">\n", m_strCaseName.GetString(), m_strName.GetString());
    for (const ElementTendonStress& element : m_vecElement) {
        VnPrint("<单元钢束应力 ID=\"%d\">\n", static_cast<int>(element.m_nElementID));
        element.Print();
        VnPrint("</单元钢束应力>\n");
    }
    VnPrint("</钢束工况应力>\n");
}

void TendonCaseStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, TendonCaseFields());
}

bool TendonCaseStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, TendonCaseFields());
}

}  // namespace VnData
