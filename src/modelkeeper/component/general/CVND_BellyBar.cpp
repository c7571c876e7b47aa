#include "modelkeeper/component/general/CVND_BellyBar.h"

#include <json/value.h>

#include "codes/rules/CGuiFanP0.h"
#include "modelkeeper/cases/VnModelLink.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/base/CheckComponentKinds.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"

IMPLEMENT_SERIAL(CVND_BellyBar, CVND_Component, 1)

namespace {

constexpr int kBellyBarVersion = 3;
constexpr int kBellyBarCacheVersion = 1;
constexpr double kBellyBarValueTolerance = 1e-6;

// The bar's own fields in the archive's order with the version that added
// each; a document without the bar numbers has none. The section ranges are
// working data, in no form.
const auto& BellyBarFields() {
    using record_fields::Field;
    using Bar = CVND_BellyBar;
    static const auto table = record_fields::Fields(
        Field("m_vecBarNumber", &Bar::m_vecBarNumber).AbsentReadsNull(), Field("m_strCheckType", &Bar::m_strCheckType),
        Field("m_dSelfWeightCoeff", &Bar::m_dSelfWeightCoeff).Since(2), Field("m_dBeta", &Bar::m_dBeta).Since(2),
        Field("m_strTemplate", &Bar::m_strTemplate).Since(3));
    return table;
}

// The entry of the chord component the node set names, found without a
// message: a missing entry only means that nothing depends on it.
const CVNM_Component* ChordEntry(const CVNM_ComponentTable& table, const CVND_NodeSet& set) {
    return table.GetComponent(set.GetComponentName(), set.m_nComponentID);
}

}  // namespace

CVND_BellyBar::CVND_BellyBar() = default;

CVND_BellyBar::~CVND_BellyBar() = default;

void CVND_BellyBar::Serialize(CArchive& ar) {
    CVND_Component::Serialize(ar);
    const int version = SerializeVersion(ar, kBellyBarVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, BellyBarFields(), version);
}

void CVND_BellyBar::SerializeCacheData(CArchive& ar) {
    CVND_Component::SerializeCacheData(ar);
    SerializeVersion(ar, kBellyBarCacheVersion);
}

void CVND_BellyBar::Copy(const CVND_Component& other) {
    CVND_Component::Copy(other);
    if (&other == this) return;
    const auto* bar = dynamic_cast<const CVND_BellyBar*>(&other);
    if (bar) record_fields::CopyFields(*this, *bar, BellyBarFields());
}

void CVND_BellyBar::ToJsonValue(Json::Value& value) const {
    CVND_Component::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, BellyBarFields());
}

void CVND_BellyBar::FromJsonValue(const Json::Value& value) {
    // "m_strCheckType" names the bar's own check type, which hides the
    // component's: the component's member must not take it over.
    const CString componentCheckType = CVND_Component::check_type();
    CVND_Component::FromJsonValue(value);
    CVND_Component::set_check_type(componentCheckType);
    record_fields::ReadJsonFields(value, *this, BellyBarFields());
}

bool CVND_BellyBar::IsDataSame(const CVND_Component& other) const {
    const auto* bar = dynamic_cast<const CVND_BellyBar*>(&other);
    if (bar && !record_fields::SameFields(*this, *bar, BellyBarFields(),
                                          record_fields::RecordsAtMost{kBellyBarValueTolerance}))
        return false;
    return CVND_Component::IsDataSame(other);
}

int CVND_BellyBar::GetRelationMoFlag(CVNMObject* object) const {
    if (!object || !m_pModel) return 0;
    const CVNM_ComponentTable& table = m_pModel->GetComponentTable();
    const CVNM_SectionTable& sections = m_pModel->GetSectionTable();
    const auto depends = [&](const CVND_NodeSet& set) {
        const CVNM_Component* entry = ChordEntry(table, set);
        return entry && (entry == object || entry->GetModifiedFlag());
    };
    const auto names = [&](const CString& name) { return !name.IsEmpty() && sections.GetSection(name) == object; };
    for (const CVND_BellyBarNumber& bar : m_vecBarNumber) {
        if (depends(bar.m_LeftNodeSet) || depends(bar.m_RightNodeSet)) return 1;
        for (const VnCompNodeData& row : bar.m_vecNodeData) {
            if (names(row.m_strLeftSection) || names(row.m_strRightSection)) return 1;
        }
    }
    return 0;
}

namespace {

// The design code's kind of the check type; 0 without one, without a
// model, without a code or when the code has no such check type.
int CheckKind(const CVNM_SynModel* model, const CString& checkType) {
    if (checkType.IsEmpty() || !model) return 0;
    const CGuiFanP0* code = VnGetModelDesignCode(model);
    const CGuiFanYansuanCompRow* row = code ? code->m_YansuanComp.Get(checkType) : nullptr;
    return row ? static_cast<int>(row->m_eCompType) : 0;
}

}  // namespace

int CVND_BellyBar::IsPreSteel() const { return AllowsPrestress(CheckKind(m_pModel, m_strCheckType)) ? 1 : 0; }

bool CVND_BellyBar::CanReinforcingBar() const { return AllowsBars(CheckKind(m_pModel, m_strCheckType)); }

bool CVND_BellyBar::CanReinforcingRib() const { return AllowsRibs(CheckKind(m_pModel, m_strCheckType)); }

std::map<CString, std::unique_ptr<CVND_CurveComponent>> CVND_BellyBar::GetSubcomponents() const {
    std::map<CString, std::unique_ptr<CVND_CurveComponent>> out;
    const CString entryName = m_pMComponent ? m_pMComponent->GetName() : CString();
    for (const CVND_BellyBarNumber& bar : m_vecBarNumber) {
        auto sub = std::make_unique<CVND_CurveComponent>();
        sub->SetName(entryName + "-" + bar.m_strNumber);
        for (const auto& node : m_vecCompNode) {
            if (node && node->m_strCableName == bar.m_strNumber)
                sub->AddCompNode(std::make_unique<CVND_CompNode>(*node));
        }
        out[entryName + "-" + bar.m_strNumber] = std::move(sub);
    }
    return out;
}
