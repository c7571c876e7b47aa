// The construction segments of a component: derived from the joints its
// nodes carry, numbered from the user's loading-age records, cached with the
// ids of their elements, and looked up by name and id.
#include <algorithm>
#include <map>
#include <string>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/general/ComponentConsSegments.h"
#include "modelkeeper/component/base/JointNameExpression.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr unsigned kComponentConsSegmentsNoId = 0xFFFFFFFFu;

bool IsValidId(unsigned id) { return id != 0 && id != kComponentConsSegmentsNoId; }

bool HasId(const CVND_ConsElements& segment, unsigned id) { return static_cast<unsigned>(segment.m_nID) == id; }

// The messages carry user-given names, so they go out as one finished text.
void Report(int level, const CString& text) { vn_print_info(level, "%s", text.GetString()); }

}  // namespace

void CVND_Component::GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& segments) const {
    segments.clear();
    if (m_vecCompNode.size() < 2) return;
    std::vector<const CVND_CompNode*> bounds;
    for (std::size_t index = 0; index < m_vecCompNode.size(); ++index) {
        const CVND_CompNode* node = m_vecCompNode[index].get();
        if (!node) continue;
        const bool end = index == 0 || index + 1 == m_vecCompNode.size();
        if (end || !node->m_data.m_sConsStageName.IsEmpty()) bounds.push_back(node);
    }
    for (std::size_t k = 1; k < bounds.size(); ++k) {
        const CString& name = bounds[k]->m_data.m_sConsStageName;
        if (name.IsEmpty()) {
            vn_print_info(hostlink::kMessageError, "构件\"%s\"第%u个节点的施工缝名称不能为空，请在结构建模窗口指定。",
                          m_strName.GetString(), bounds[k]->m_nID);
        }
        segments.emplace_back(name, bounds[k - 1]->m_nID, bounds[k]->m_nID);
    }
}

void CVND_Component::GetConsElement_Inner(std::vector<ConsElements>& segments) const {
    segments.clear();
    std::map<std::string, int> userIds;
    for (const CVND_ConsElementsLoadAge& record : m_vecConsElementsLoadAge) userIds[record.m_strName.str()] = record.m_nID;
    std::vector<std::tuple<CString, unsigned, unsigned>> stretches;
    GetConsStageName_Inner(stretches);
    int running = 0;
    for (const auto& [name, first, last] : stretches) {
        const auto sameName = [&stretchName = name](const ConsElements& segment) { return segment.m_strName == stretchName; };
        if (std::ranges::any_of(segments, sameName)) {
            vn_print_info(hostlink::kMessageError, "构件\"%s\"施工段\"%s\"名称有重复，请在结构建模窗口检查。",
                          m_strName.GetString(), name.GetString());
            continue;
        }
        ConsElements& segment = segments.emplace_back();
        segment.m_strName = name;
        segment.m_nID = ++running;
        const auto user = userIds.find(name.str());
        if (user == userIds.end()) {
            if (name != "R")
                Report(hostlink::kMessageError, "构件[" + m_strName + "]中不存在施工段[" + name +
                                                    "], 请在结构建模窗口检查并重新生成模型");
        } else if (user->second != 0) {
            segment.m_nID = user->second;
        } else {
            Report(hostlink::kMessageDetail,
                   "构件[" + m_strName + "]中" + "施工段[" + name + "]的ID为0, 请在结构建模窗口检查");
        }
        for (const auto& element : m_vecCompElement) {
            if (element && element->m_LeftNode >= first && element->m_RightNode <= last)
                segment.m_vecElement.push_back(element.get());
        }
    }
    std::ranges::stable_sort(segments, {}, &ConsElements::m_nID);
}

void CVND_Component::GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& elements, const CString& expression,
                                               unsigned id) const {
    (void)id;
    std::vector<CVND_CompNode*> nodes;
    GetNodeList(nodes);
    std::vector<CVND_CompElement*> all;
    for (const auto& element : m_vecCompElement) all.push_back(element.get());
    SelectElementsByJointExpression(expression, nodes, all, elements);
}

void CVND_Component::RefreshConsElements() const {
    // The segments are generated data: a modified component is rebuilt
    // before they are read, as every reader of generated data does.
    auto* self = const_cast<CVND_Component*>(this);
    self->Install(VnModelPreprocessingOptions());
    FillConsElementsCache();
}

void CVND_Component::FillConsElementsCache() const {
    if (!m_vecConsElements.empty()) return;
    RefillConsElements(const_cast<CVND_Component&>(*this));
}

void CVND_Component::CachedElements(const CVND_ConsElements& segment, std::vector<CVND_CompElement*>& elements) const {
    for (unsigned id : segment.m_vecElementID) {
        if (CVND_CompElement* element = GetCompElement(id)) elements.push_back(element);
    }
}

void CVND_Component::GetConsElement(std::vector<ConsElements>& segments) const {
    RefreshConsElements();
    segments.clear();
    for (const CVND_ConsElements& cached : m_vecConsElements) {
        ConsElements& segment = segments.emplace_back();
        segment.m_strName = cached.m_strName;
        segment.m_nID = cached.m_nID;
        CachedElements(cached, segment.m_vecElement);
        if (segment.m_vecElement.empty()) {
            vn_print_info(hostlink::kMessageError,
                          "构件\"%s\"施工段\"%s\"内的单元为空，请在结构建模窗口，检查节点上填写的施工方向。",
                          m_strName.GetString(), cached.m_strName.GetString());
        }
    }
}

int CVND_Component::GetConsElement(CVND_ConsElements& segment, const CVND_CompElement* element) const {
    if (m_vecConsElements.empty() || !element) return 0;
    for (const CVND_ConsElements& cached : m_vecConsElements) {
        if (std::ranges::find(cached.m_vecElementID, element->m_nID) == cached.m_vecElementID.end()) continue;
        segment = cached;
        return 1;
    }
    return 0;
}

void CVND_Component::GetConsStageName(std::vector<CString>& names, std::vector<unsigned>* ids) const {
    names.clear();
    if (ids) ids->clear();
    RefreshConsElements();
    for (const CVND_ConsElements& cached : m_vecConsElements) {
        names.push_back(cached.m_strName);
        if (ids) ids->push_back(static_cast<unsigned>(cached.m_nID));
    }
}

bool CVND_Component::GetConsStageIdByName(const CString& name, unsigned& id) const {
    for (const CVND_ConsElements& cached : m_vecConsElements) {
        if (cached.m_strName != name) continue;
        id = static_cast<unsigned>(cached.m_nID);
        return true;
    }
    return false;
}

bool CVND_Component::GetConsStageNameById(unsigned id, CString& name) const {
    if (!IsValidId(id)) return false;
    const auto named = [&name](const CVND_ConsElements& cached) { return cached.m_strName == name; };
    if (std::ranges::any_of(m_vecConsElements, named)) return true;
    for (const CVND_ConsElements& cached : m_vecConsElements) {
        if (!HasId(cached, id)) continue;
        name = cached.m_strName;
        return true;
    }
    return false;
}

void CVND_Component::GetElementList_Cons(std::vector<CVND_CompElement*>& elements, const CString& name,
                                         unsigned id) const {
    RefreshConsElements();
    elements.clear();
    const auto matches = [&](const CVND_ConsElements& cached) { return HasId(cached, id) && cached.m_strName == name; };
    const auto named = [](const CString& text) {
        return [&text](const CVND_ConsElements& cached) { return cached.m_strName == text; };
    };
    if (IsValidId(id)) {
        if (m_vecConsElements.size() >= id && matches(m_vecConsElements[id - 1])) {
            CachedElements(m_vecConsElements[id - 1], elements);
            return;
        }
        if (const auto found = std::ranges::find_if(m_vecConsElements, matches); found != m_vecConsElements.end()) {
            CachedElements(*found, elements);
            return;
        }
    }
    CString target = name;
    if (IsValidId(id) && std::ranges::none_of(m_vecConsElements, named(name))) {
        const auto byId = [id](const CVND_ConsElements& cached) { return HasId(cached, id); };
        if (const auto found = std::ranges::find_if(m_vecConsElements, byId); found != m_vecConsElements.end())
            target = found->m_strName;
    }
    if (target.IsEmpty()) return;
    if (const auto found = std::ranges::find_if(m_vecConsElements, named(target)); found != m_vecConsElements.end())
        CachedElements(*found, elements);
}

int CVND_Component::GetConsEleLoadAge(double& age, CString& checkType, const CVND_CompElement* element,
                                      int step) const {
    age = 0.0;
    CVND_ConsElements segment;
    if (!GetConsElement(segment, element)) return 0;
    const auto named = [&segment](const CVND_ConsElementsLoadAge& record) {
        return record.m_strName == segment.m_strName;
    };
    const auto record = std::ranges::find_if(m_vecConsElementsLoadAge, named);
    if (record == m_vecConsElementsLoadAge.end()) return 0;
    if (step < 0) return 1;
    const auto at = static_cast<std::size_t>(step);
    if (at < record->m_vecLoadAge.size()) age = record->m_vecLoadAge[at];
    if (!record->m_vecCheckType.empty())
        checkType = at < record->m_vecCheckType.size() ? record->m_vecCheckType[at] : record->m_vecCheckType.front();
    return 1;
}
