#include "modelkeeper/loads/earthquake/CVND_BendRigiRdjust.h"

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/common/CompareTools.h"
#include "platform/common/MathTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kBendRigiRdjustVersion = 2;
// The point lists' abscissas are in m, the node distances in mm.
constexpr double kBendRigiRdjustMetresPerMillimetre = 0.001;
// The section at an element's start and at its end.
constexpr int kBendRigiRdjustStartSide = 1;
constexpr int kBendRigiRdjustEndSide = 0;

// A key the document lacks reads as from null; the host node set has no
// JSON form and is not compared.
const auto& BendRigiRdjustFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using record_fields::kJson;
    using B = CVND_BendRigiRdjust;
    static const auto table = record_fields::Fields(
        Field("m_sComponent", &B::m_sComponent).AbsentReadsNull(),
        Field("m_IyFinitePointFunc", &B::m_IyFinitePointFunc).AbsentReadsNull().EmptyListAsNull(),
        Field("m_IzFinitePointFunc", &B::m_IzFinitePointFunc).AbsentReadsNull().EmptyListAsNull(),
        Field("m_AuxNodeSet", &B::m_AuxNodeSet).Since(2).Without(kJson | kCompare));
    return table;
}

std::vector<SubSectionBendRigiCoeff> BendRigiSubSectionCoeffs(const CVND_SectionInst& section, double coeffIy,
                                                              double coeffIz) {
    std::vector<SubSectionBendRigiCoeff> coeffs;
    for (const auto& subSection : section.m_vecSubSection) {
        if (subSection) coeffs.push_back({subSection->m_strName, coeffIy, coeffIz});
    }
    return coeffs;
}

}  // namespace

void CVND_BendRigiRdjust::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kBendRigiRdjustVersion);
    record_fields::ArchiveFields(ar, *this, BendRigiRdjustFields(), version);
}

void CVND_BendRigiRdjust::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, BendRigiRdjustFields());
}

void CVND_BendRigiRdjust::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, BendRigiRdjustFields());
}

bool CVND_BendRigiRdjust::IsDataSame(const CVND_BendRigiRdjust& other) const {
    return record_fields::SameFields(*this, other, BendRigiRdjustFields(), record_fields::RecordsAtMost{});
}

double CVND_BendRigiRdjust::GetCoeff(const CVND_Component* component, double distance,
                                     const std::vector<CVND_FinitePoint>& points) const {
    if (points.size() == 1) return points.front().m_dvalue;
    if (points.empty() || !component) return 1.0;
    // Beyond the points the end values hold: the straight line on would
    // reach zero or below, a rigidity the solver cannot take.
    if (IsLessEqualEps(distance, points.front().m_x)) return points.front().m_dvalue;
    if (IsGreaterEqualEps(distance, points.back().m_x)) return points.back().m_dvalue;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CVND_FinitePoint& left = points[i - 1];
        const CVND_FinitePoint& right = points[i];
        if (IsLessEqualEps(left.m_x, distance) && IsLessEqualEps(distance, right.m_x))
            return math_tools::GetValueByLinear(distance, left.m_x, right.m_x, left.m_dvalue, right.m_dvalue);
    }
    return 1.0;
}

void CVND_BendRigiRdjust::GetElementBRR(const CVNF_Model& model, std::vector<ElementBendRigiRdjust>& out) const {
    out.clear();
    const CVNM_SynModel* owner = model.GetModel();
    if (!owner) return;
    std::vector<CVND_CompElement*> elements;
    m_sComponent.GetElementList(elements, &owner->m_ComponentTable, CString());
    if (elements.empty()) {
        vn_print_info(hostlink::kMessageError, "抗弯刚度调整选择构件为空");
        return;
    }
    for (const CVND_CompElement* element : elements) {
        if (!element) continue;
        const CVND_CompNode* left = element->GetLeftCompNode();
        const CVND_CompNode* right = element->GetRightCompNode();
        const CVND_SectionInst* startSection = element->GetSectionInst(kBendRigiRdjustStartSide);
        const CVND_SectionInst* endSection = element->GetSectionInst(kBendRigiRdjustEndSide);
        const CVND_Component* component = element->GetComponent();
        if (!left || !right || !startSection || !endSection || !component) continue;
        const double start = kBendRigiRdjustMetresPerMillimetre * left->m_xStart;
        const double end = kBendRigiRdjustMetresPerMillimetre * right->m_xStart;
        ElementBendRigiRdjust record;
        record.m_nElementID = element->GetFemID(model);
        record.m_vecStartCoeff =
            BendRigiSubSectionCoeffs(*startSection, GetIx(component, start), GetIy(component, start));
        record.m_vecEndCoeff = BendRigiSubSectionCoeffs(*endSection, GetIx(component, end), GetIy(component, end));
        out.push_back(std::move(record));
    }
}
