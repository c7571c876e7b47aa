#include "modelkeeper/fem/links/CVND_FemLinks.h"

#include <type_traits>

#include <json/value.h>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "modelkeeper/cases/records/VnStressPoint.h"

namespace {

constexpr int FemLinksVersion = 1;

// The design component of the name (any id) in the model's table.
CVND_Component* FemLinksComponent(const CVNM_SynModel* model, const CString& name) {
    if (!model) return nullptr;
    const CVNM_Component* entry = model->m_ComponentTable.GetComponent(name, 0);
    return entry ? entry->GetComponent() : nullptr;
}

// Every document field reads as from null where the document lacks it, and
// a text takes a number or a flag as its text.
template <class Owner, class Member>
auto LinkField(const char* name, Member Owner::*member) {
    auto field = record_fields::Field(name, member).AbsentReadsNull();
    if constexpr (std::is_same_v<Member, CString>) {
        return field.TextConverted();
    } else {
        return field;
    }
}

// In stored order; the JSON keys are the members' names.
const auto& FemElementFields() {
    using E = CVND_FemElement;
    static const auto table = record_fields::Fields(
        LinkField("m_nFemID", &E::m_nFemID), LinkField("m_strComponent", &E::m_strComponent),
        LinkField("m_nCompElementID", &E::m_nCompElementID), LinkField("m_nFemLeftNode", &E::m_nFemLeftNode),
        LinkField("m_nFemRightNode", &E::m_nFemRightNode), LinkField("m_nElementType", &E::m_nElementType));
    return table;
}

const auto& FemNodeFields() {
    using N = CVND_FemNode;
    static const auto table = record_fields::Fields(
        LinkField("m_nFemID", &N::m_nFemID), LinkField("m_strJointFlag", &N::m_strJointFlag),
        LinkField("m_strComponent", &N::m_strComponent), LinkField("m_nCompNodeID", &N::m_nCompNodeID),
        LinkField("m_point", &N::m_point));
    return table;
}

}  // namespace

void CVND_FemElement::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FemElementFields());
}

void CVND_FemElement::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FemElementFields());
}

void CVND_FemElement::Serialize(CArchive& ar) {
    SerializeVersion(ar, FemLinksVersion);
    record_fields::ArchiveFields(ar, *this, FemElementFields());
}

CVND_Component* CVND_FemElement::GetComponent(const CVNM_SynModel* model) const {
    return FemLinksComponent(model, m_strComponent);
}

CVND_CompElement* CVND_FemElement::GetCompElement() const {
    const CVND_Component* component = GetComponent(m_pModel);
    return component ? component->GetCompElement(m_nCompElementID) : nullptr;
}

void CVND_FemElement::GetSectionInst(CVND_SectionInst*& start, CVND_SectionInst*& end,
                                     const CVNM_SynModel* /*model*/) const {
    start = nullptr;
    end = nullptr;
    if (const CVND_CompElement* element = GetCompElement()) {
        start = element->GetSectionInst(1);
        end = element->GetSectionInst(0);
    }
}

double CVND_FemElement::GetLength() const {
    const CVND_CompElement* element = GetCompElement();
    return element ? element->m_dRightPos - element->m_dLeftPos : 0.0;
}

bool CVND_FemElement::GetSteelBars(const CVNM_SynModel*, unsigned, bool, std::vector<Vn::VnBar>& out) const {
    out.clear();
    return false;
}

bool CVND_FemElement::GetStressPoints(const CVNM_SynModel*, unsigned, bool, Vn::PointType,
                                      std::vector<Vn::VnStressPoint>& out) const {
    out.clear();
    return false;
}

bool CVND_FemElement::GetTendons(const CVNM_SynModel*, unsigned, bool, std::vector<Vn::VnTendon>& out) const {
    out.clear();
    return false;
}

CVND_FemNode* CVND_FemElement::GetLeftFemNode(const CVNM_SynModel*) const { return nullptr; }

CVND_FemNode* CVND_FemElement::GetRightFemNode(const CVNM_SynModel*) const { return nullptr; }

CVND_SectionInst* CVND_FemElement::GetSection(const CVNM_SynModel*, bool) const { return nullptr; }

void CVND_FemNode::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FemNodeFields());
}

void CVND_FemNode::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FemNodeFields());
}

void CVND_FemNode::Serialize(CArchive& ar) {
    SerializeVersion(ar, FemLinksVersion);
    record_fields::ArchiveFields(ar, *this, FemNodeFields());
}

CVND_Component* CVND_FemNode::GetComponent(const CVNM_SynModel* model) const {
    return FemLinksComponent(model, m_strComponent);
}

CVND_CompNode* CVND_FemNode::GetCompNode(const CVNM_SynModel* model) const {
    const CVND_Component* component = GetComponent(model);
    return component ? component->GetCompNode(m_nCompNodeID) : nullptr;
}

CVND_SectionInst* CVND_FemNode::GetSectionInst(const CVNM_SynModel* model, int side) const {
    const CVND_CompNode* node = GetCompNode(model);
    return node ? node->GetSectionInst(side) : nullptr;
}
