#include "modelkeeper/component/general/CVND_ConstructSet.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include <json/value.h>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/general/CVND_Segment.h"
#include "modelkeeper/component/general/ConsElements.h"
#include "modelkeeper/component/general/SetExpressionForms.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "platform/afx/CArchive.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kConstructSetArchiveVersion = 1;
// Ids 0 and 0xFFFFFFFF name no segment and no component.
constexpr unsigned kConstructSetNoId = 0xFFFFFFFFu;

// In the archive's order. The JSON form holds the expression alone and
// is written by hand.
const auto& ConstructSetFields() {
    using record_fields::Field;
    using Set = CVND_ConstructSet;
    static const auto table = record_fields::Fields(
        Field("m_strExpression", &Set::m_strExpression), Field("m_strDisplay", &Set::m_strDisplay),
        Field("m_strComponentName", &Set::m_strComponentName), Field("m_nComponentID", &Set::m_nComponentID),
        Field("m_strSegmentName", &Set::m_strSegmentName), Field("m_nSegmentID", &Set::m_nSegmentID),
        Field("m_strElementList", &Set::m_strElementList), Field("m_bConsName", &Set::m_bConsName));
    return table;
}

bool IsRealId(unsigned id) { return id != 0 && id != kConstructSetNoId; }

// The owner's elements whose ids the list holds, in the owner's order.
std::vector<CVND_CompElement*> OwnedElements(const CVND_Component& component, const std::vector<unsigned>& ids) {
    const std::unordered_set<unsigned> wanted(ids.begin(), ids.end());
    std::vector<CVND_CompElement*> elements;
    for (const auto& element : component.m_vecCompElement) {
        if (element && wanted.contains(element->m_nID)) elements.push_back(element.get());
    }
    return elements;
}

std::vector<CVND_CompElement*> AllElements(const CVND_Component& component) {
    std::vector<CVND_CompElement*> elements;
    for (const auto& element : component.m_vecCompElement) {
        if (element) elements.push_back(element.get());
    }
    return elements;
}

// The candidates at the places (counted from 1) that the number list names,
// in their own order, each once.
std::vector<CVND_CompElement*> ElementsAtPlaces(const std::vector<CVND_CompElement*>& candidates,
                                                const CString& numbers) {
    std::vector<bool> chosen(candidates.size(), false);
    for (int number : string_tools::CalQVNumber(numbers)) {
        if (number >= 1 && static_cast<size_t>(number) <= candidates.size()) chosen[number - 1] = true;
    }
    std::vector<CVND_CompElement*> elements;
    for (size_t place = 0; place < candidates.size(); ++place) {
        if (chosen[place]) elements.push_back(candidates[place]);
    }
    return elements;
}

}  // namespace

const char* const CVND_ConstructSet::kSilentPrefix = "清除无效";

bool CVND_ConstructSet::Reports(const CString& prefix) { return prefix != kSilentPrefix; }

void CVND_ConstructSet::ToJsonValue(Json::Value& value) const { WriteExpressionJson(value, m_strExpression); }

void CVND_ConstructSet::FromJsonValue(const Json::Value& value) {
    *this = CVND_ConstructSet();
    m_strExpression = ReadExpressionJson(value);
}

bool CVND_ConstructSet::IsDataSame(const CVND_ConstructSet& other) const {
    return record_fields::SameFields(*this, other, ConstructSetFields());
}

void CVND_ConstructSet::Serialize(CArchive& ar) {
    SerializeVersion(ar, kConstructSetArchiveVersion);
    record_fields::ArchiveFields(ar, *this, ConstructSetFields());
}

void CVND_ConstructSet::SetExpression(const CString& component, const CString& segment, const CString& elements,
                                      int elementKind) {
    m_strExpression.Format("%s@%s@%s|%d", component.GetString(), segment.GetString(), elements.GetString(),
                           elementKind);
    m_strDisplay.Format("构件\"%s\"段\"%s\"单元[%s(%s)]", component.GetString(), segment.GetString(),
                        elements.GetString(), elementKind == 1 ? "施工段" : "序号");
    m_strComponentName = component;
    m_strSegmentName = segment;
    m_strElementList = elements;
    m_bConsName = elementKind;
}

void CVND_ConstructSet::SplitExpression(CString& component, CString& segment, CString& elements,
                                        int& elementKind) const {
    if (!m_strComponentName.IsEmpty()) {
        component = m_strComponentName;
        segment = m_strSegmentName;
        elements = m_strElementList;
        elementKind = m_bConsName;
        return;
    }
    const std::vector<CString> pieces = string_tools::split_string(m_strExpression, "@");
    component = PieceAt(pieces, 0);
    segment = PieceAt(pieces, 1);
    const std::vector<CString> flagged = string_tools::split_string(PieceAt(pieces, 2), "|");
    elements = PieceAt(flagged, 0);
    elementKind = std::atoi(PieceAt(flagged, 1).GetString());
}

CString CVND_ConstructSet::GetComponentName() const {
    if (!m_strComponentName.IsEmpty()) return m_strComponentName;
    return PieceAt(string_tools::split_string(m_strExpression, "@"), 0);
}

CString CVND_ConstructSet::GetUserExpression() const { return UserExpressionText(m_strDisplay, m_strExpression); }

CVNM_Component* CVND_ConstructSet::GetComponent(const CVNM_ComponentTable* table, const CString& prefix) const {
    if (!table) return nullptr;
    CString component, segment, elements;
    int elementKind = 0;
    SplitExpression(component, segment, elements, elementKind);
    const bool reports = Reports(prefix);
    if (component.IsEmpty() && segment.IsEmpty() && elements.IsEmpty()) {
        if (reports) VnHostMessage(hostlink::kMessageError, "%s,单元为空，请检查输入。", prefix.GetString());
        return nullptr;
    }
    if (component.IsEmpty() && elements.IsEmpty()) {
        if (reports)
            VnHostMessage(hostlink::kMessageError, "%s,%s不正确。", prefix.GetString(),
                          GetUserExpression().GetString());
        return nullptr;
    }
    CVNM_Component* entry = table->GetComponent(component, m_nComponentID);
    if (!entry && reports)
        VnHostMessage(hostlink::kMessageError, "%s：构件\"%s\"不存在", prefix.GetString(), component.GetString());
    return entry;
}

void CVND_ConstructSet::Func_GetElementList(std::vector<CVND_CompElement*>& elements, const CVNM_ComponentTable* table,
                                            int kind, const CString& prefix) const {
    elements.clear();
    const bool reports = Reports(prefix);
    const char* prefixText = prefix.GetString();
    if (!table) {
        if (reports) VnHostMessage(hostlink::kMessageError, "%s：构件表为空", prefixText);
        return;
    }
    CString componentName, segmentName, text;
    int elementKind = 0;
    SplitExpression(componentName, segmentName, text, elementKind);
    const CString user = GetUserExpression();
    if (componentName.IsEmpty()) {
        if (!reports) return;
        if (segmentName.IsEmpty() && text.IsEmpty())
            VnHostMessage(hostlink::kMessageError, "%s,单元为空，请检查输入。", prefixText);
        else if (text.IsEmpty())
            VnHostMessage(hostlink::kMessageError, "%s,%s不正确。", prefixText, user.GetString());
        else
            VnHostMessage(hostlink::kMessageError, "%s：构件名不能为空。", prefixText);
        return;
    }
    const CVNM_Component* entry = table->GetComponent(componentName, m_nComponentID);
    const CVND_Component* component = entry ? entry->GetComponent() : nullptr;
    if (!component) {
        if (!reports) return;
        if (entry)
            VnHostMessage(hostlink::kMessageError, "构件\"%s\"的数据不存在", componentName.GetString());
        else
            VnHostMessage(hostlink::kMessageError, "%s：构件\"%s\"不存在。", prefixText, componentName.GetString());
        return;
    }
    if (kind != 0 && kind != static_cast<int>(component->GetECompType())) return;
    const CVND_Segment* segment = nullptr;
    if (!segmentName.IsEmpty()) {
        segment = component->GetSegment(segmentName, m_nSegmentID);
        if (!segment) {
            if (reports)
                VnHostMessage(hostlink::kMessageError, "%s：表达式的\"%s\"构件\"%s\"的段\"%s\"不存在。", prefixText,
                              user.GetString(), componentName.GetString(), segmentName.GetString());
            return;
        }
    }
    SelectElements(*component, segment, text, elementKind, elements);
    if (elements.empty() && reports)
        VnHostMessage(hostlink::kMessageError, "%s：\"%s\"找不到对应的单元。", prefixText, user.GetString());
}

void CVND_ConstructSet::SelectElements(const CVND_Component& component, const CVND_Segment* segment,
                                       const CString& text, int elementKind,
                                       std::vector<CVND_CompElement*>& elements) const {
    const auto candidates = [&] {
        return segment ? OwnedElements(component, segment->m_ElemList) : AllElements(component);
    };
    if (text.IsEmpty() && !IsRealId(m_nSegmentID)) {
        elements = candidates();
    } else if (elementKind == 1) {
        // "L-R" spans the whole component: its construction segment is "R".
        const CString name = text == "L-R" ? CString("R") : text;
        if (segment) {
            segment->GetElementList_Cons(elements, name, m_nSegmentID);
        } else {
            component.GetElementList_Cons(elements, name, m_nSegmentID);
        }
    } else {
        elements = ElementsAtPlaces(candidates(), text);
    }
}

void CVND_ConstructSet::GetFemElementIdList(std::vector<unsigned>& ids, const CVNM_ComponentTable* table,
                                            const CVNF_Model& model, const CString& prefix) const {
    ids.clear();
    std::vector<CVND_CompElement*> elements;
    Func_GetElementList(elements, table, 0, prefix);
    for (const CVND_CompElement* element : elements) {
        if (element) ids.push_back(model.GetFemElementID(element->GetComponentName(), element->m_nID));
    }
}

int CVND_ConstructSet::IsContained(const CVNM_ComponentTable* table, unsigned femElementId, const CVNF_Model& model,
                                   const CString& prefix) const {
    std::vector<unsigned> ids;
    GetFemElementIdList(ids, table, model, prefix);
    return std::find(ids.begin(), ids.end(), femElementId) != ids.end() ? 1 : 0;
}

int CVND_ConstructSet::IsValidComponent(const CVNM_ComponentTable* table) const {
    if (!table) return 0;
    std::vector<CVND_CompElement*> elements;
    Func_GetElementList(elements, table, 0, kSilentPrefix);
    return elements.empty() ? 0 : 1;
}

bool CVND_ConstructSet::IsEqual(const CString& component, const CString& consName) const {
    return m_bConsName == 1 && m_strComponentName == component &&
           (m_strElementList.IsEmpty() || m_strElementList == consName);
}

void CVND_ConstructSet::ReplaceComponentName(const CString& oldName, const CString& newName, unsigned id) {
    CString component, segment, elements;
    int elementKind = 0;
    SplitExpression(component, segment, elements, elementKind);
    if (component != oldName) return;
    SetExpression(newName, segment, elements, elementKind);
    if (IsRealId(id)) m_nComponentID = id;
}

bool CVND_ConstructSet::ReplaceStageComponentConsNames(const CVNM_ComponentTable* table, const CString& component,
                                                       const CString& oldName, const CString& newName, unsigned id) {
    CString name, segment, elements;
    int elementKind = 0;
    SplitExpression(name, segment, elements, elementKind);
    if (name != component || elementKind != 1) return false;
    const auto rewrite = [&](const CString& text) {
        SetExpression(name, segment, text, 1);
        if (IsRealId(id)) m_nSegmentID = id;
        return true;
    };
    if (elements == oldName) return rewrite(newName);
    const CVNM_Component* entry = table ? table->GetComponent(component, 0) : nullptr;
    const CVND_Component* design = entry ? entry->GetComponent() : nullptr;
    if (!design || CString(design->GetRuntimeClass()->m_lpszClassName) != "CVND_CurveComponent") return false;
    std::vector<CString> pieces = string_tools::split_string(elements, ".");
    if (pieces.size() < 2) return false;
    const std::vector<CString> oldPieces = string_tools::split_string(oldName, ".");
    const std::vector<CString> newPieces = string_tools::split_string(newName, ".");
    if (oldPieces.size() == 1 && oldPieces[0] == pieces.back()) {
        pieces.back() = newName;
    } else if (oldPieces.size() == 2 && oldPieces[1] == pieces.back()) {
        pieces.back() = PieceAt(newPieces, 1);
    } else {
        return false;
    }
    return rewrite(string_tools::merge_string(pieces, "."));
}
