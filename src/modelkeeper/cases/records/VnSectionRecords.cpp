#include "modelkeeper/cases/records/VnSectionRecords.h"

#include <utility>
#include <cmath>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/fem/elements/CVNF_PlasticHingeElement.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/fem/model/CVNF_Node.h"
#include "modelkeeper/loads/earthquake/CVND_PlasticHinge.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnRecordStreams.h"
#include "modelkeeper/core/RecordFields.h"

namespace Vn {

namespace {

using record_fields::Field;
using record_fields::Fields;

// The warping constant sits between the torsion constant and the centroid in
// the block, as the stored files have it.
const auto& SectionPropFields() {
    using Prop = SectionProp;
    static const auto table = Fields(Field("p0", &Prop::p0), Field("p1", &Prop::p1), Field("p2", &Prop::p2),
                                     Field("p3", &Prop::p3), Field("p4", &Prop::p4), Field("p5", &Prop::p5),
                                     Field("p8", &Prop::p8), Field("p6", &Prop::p6), Field("p7", &Prop::p7),
                                     Field("p9", &Prop::p9), Field("p10", &Prop::p10), Field("p11", &Prop::p11));
    return table;
}

const auto& TorsionShearFactorFields() {
    static const auto table = Fields(Field("m_dFactor1", &TorsionShearFactor::m_dFactor1),
                                     Field("m_dFactor2", &TorsionShearFactor::m_dFactor2));
    return table;
}

const auto& ShearSpanZoneFields() {
    using Zone = ShearSpanZone;
    static const auto table = Fields(
        Field("m_nZoneKind", &Zone::m_nZoneKind), Field("m_vecElement", &Zone::m_vecElement),
        Field("m_nPosElement", &Zone::m_nPosElement), Field("m_nPosSection", &Zone::m_nPosSection),
        Field("m_nNegElement", &Zone::m_nNegElement), Field("m_nNegSection", &Zone::m_nNegSection),
        Field("m_dLength", &Zone::m_dLength), Field("m_nLeftMoment", &Zone::m_nLeftMoment),
        Field("m_nRightMoment", &Zone::m_nRightMoment));
    return table;
}

const auto& EarthquakeCaseFields() {
    static const auto table = Fields(Field("m_vecList1", &VnEarthquakeCase::m_vecList1),
                                     Field("m_vecList2", &VnEarthquakeCase::m_vecList2),
                                     Field("m_strName", &VnEarthquakeCase::m_strName));
    return table;
}

}  // namespace

void SectionProp::Write(CVnBlockFile* file) const { record_fields::WriteBlockFields(file, *this, SectionPropFields()); }

bool SectionProp::Read(CVnBlockFile* file) { return record_fields::ReadBlockFields(file, *this, SectionPropFields()); }

void TorsionShearFactor::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, TorsionShearFactorFields());
}

bool TorsionShearFactor::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, TorsionShearFactorFields());
}

void ShearSpanZone::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, ShearSpanZoneFields());
}

bool ShearSpanZone::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, ShearSpanZoneFields());
}

namespace {

const char* MomentSignText(int sign) {
    if (sign < 0) {
        return "负弯矩";
    }
    return sign == 0 ? "零" : "正弯矩";
}

}  // namespace

void ShearSpanZone::Print() const {
    CString elements;
    for (size_t i = 0; i < m_vecElement.size(); ++i) {
        elements.AppendFormat(i == 0 ? "%d" : ",%d", static_cast<int>(m_vecElement[i]));
    }
    VnPrint("<单元>%s</单元>\n", elements.GetString());
    VnPrint("<长度>%G</长度>\n", m_dLength);
    // Both signs carry the left-end tag, as the reports have always shown.
    VnPrint("<左侧弯矩>%s</左侧弯矩>\n", MomentSignText(m_nLeftMoment));
    VnPrint("<左侧弯矩>%s</左侧弯矩>\n", MomentSignText(m_nRightMoment));
    if (m_nZoneKind == 1 || m_nZoneKind == 3) {
        VnPrint("<正弯矩对应的单元>%d</正弯矩对应的单元>\n", static_cast<int>(m_nPosElement));
        VnPrint("<正弯矩对应的截面>%d</正弯矩对应的截面>\n", m_nPosSection);
    }
    if (m_nZoneKind == 2 || m_nZoneKind == 3) {
        VnPrint("<负弯矩对应的单元>%d</负弯矩对应的单元>\n", static_cast<int>(m_nNegElement));
        VnPrint("<负弯矩对应的截面>%d</负弯矩对应的截面>\n", m_nNegSection);
    }
}

void TransDiscountFactor::Serialize(CArchive& ar) {
    vnrecord::SerializeMap(ar, static_cast<std::map<int, double>&>(*this));
}

double FiberReinforcePolymer::GetC1(double a, double b) const {
    const double height = b - m_dB;
    if (height == 0) {
        VnTraceEx(__FILE__, __LINE__, "粘贴纤维复合材料的锚固高度=0");
        return 0;
    }
    return (m_dC + m_dA) * a / height;
}

// Loading reads aside, so that a cut archive leaves the case as it was.
void VnEarthquakeCase::Serialize(CArchive& ar) { record_fields::ArchiveFields(ar, *this, EarthquakeCaseFields()); }

void HingeID::Serialize(CArchive& ar) {
    vnrecord::SerializeMap(ar, static_cast<std::map<CString, int>&>(*this));
}

void HingeID::GetElementID(std::vector<int>& out) const {
    out.clear();
    for (const auto& entry : *this) {
        out.push_back(entry.second);
    }
}

namespace {

// The first plastic-hinge element, in id order, made from a hinge of that name.
const CVNF_PlasticHingeElement* FindHingeElement(const CVNF_Model& model, const CString& name) {
    std::map<unsigned, CVNF_Element*> elements;
    model.GetMapElement(elements);
    for (const auto& entry : elements) {
        const auto* hingeElement = dynamic_cast<const CVNF_PlasticHingeElement*>(entry.second);
        if (hingeElement != nullptr && hingeElement->GetHingeName() == name) {
            return hingeElement;
        }
    }
    return nullptr;
}

}  // namespace

int HingeID::GetHingeLinkElementID(const CVND_PlasticHinge& hinge, const CVNF_Model& model) {
    const CVNF_Element* element = model.GetFemElement(hinge.GetFemElementID(&model));
    if (element == nullptr) {
        return 0;
    }
    const CVNF_PlasticHingeElement* hingeElement = FindHingeElement(model, hinge.m_name);
    if (hingeElement == nullptr) {
        return 0;
    }
    const int elementId = static_cast<int>(element->GetFemID());
    const CVND_PlasticHinge* elementHinge = hingeElement->GetPlasticHinge();
    const CVNF_Node* hingeNode = model.GetFemNode(elementHinge->GetFemNodeID(&model));
    if (hingeNode == nullptr || element->GetNode(1) == nullptr) {
        return elementId;
    }
    return hingeNode->GetPoint() == element->GetPoint(1) ? -elementId : elementId;
}

}  // namespace Vn
