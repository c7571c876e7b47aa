// Building, finding and maintaining the reinforcement of a steel entry.
#include "modelkeeper/steel/table/CVNM_Steel.h"

#include <algorithm>

#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/base/SteelEntryComponents.h"
#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/steel/reference/RefComponentManager.h"

IMPLEMENT_SERIAL(CVNM_Steel, CVNMObject, 1)

CVNM_Steel::CVNM_Steel() { m_Basic.AttachTo(this); }

CVNM_Steel::~CVNM_Steel() { Clear(); }

namespace {

template <class Set>
void SteelEntryAssignSet(std::unique_ptr<Set>& held, const Set& given) {
    if (!held) held = std::make_unique<Set>();
    if (held.get() != &given) *held = given;
}

template <class Set>
int SteelEntryItemCount(const std::unique_ptr<Set>& set) {
    return set ? static_cast<int>(set->m_vecItem.size()) : 0;
}

bool SteelEntryPassesFilter(const CString& label, const std::set<CString>* filter) {
    if (!filter || filter->empty()) return true;
    return filter->count(label.IsEmpty() ? CString("主截面") : label) > 0;
}

}  // namespace

void CVNM_Steel::AddGuJin(const CVnGuJin& set) { SteelEntryAssignSet(m_pGuJin, set); }
void CVNM_Steel::AddJiaJinLei(const CVnJiaJinLei& set) { SteelEntryAssignSet(m_pJiaJinLei, set); }
void CVNM_Steel::AddKangJian(const CVnKangJian& set) { SteelEntryAssignSet(m_pKangJian, set); }

void CVNM_Steel::Clear() {
    m_pSteelBar.reset();
    m_pGuJin.reset();
    m_pKangJian.reset();
    m_pJiaJinLei.reset();
    m_vecSteelRatio.clear();
}

void CVNM_Steel::SetReadOnly(int readOnly) {
    if (m_pSteelBar) m_pSteelBar->SetReadOnly(readOnly);
    if (m_pGuJin) m_pGuJin->m_bReadOnly = readOnly;
}

int CVNM_Steel::IsReadOnly() const { return m_pSteelBar ? m_pSteelBar->IsReadOnly() : 0; }

void CVNM_Steel::SetRelationPointer() {
    CVNM_SynModel* model = GetModel();
    if (!model) return;
    if (m_pSteelBar) m_pSteelBar->SetModel(model);
    if (m_pGuJin) m_pGuJin->SetModel(model);
    if (m_pKangJian) m_pKangJian->SetModel(model);
    if (m_pJiaJinLei) m_pJiaJinLei->SetModel(model);
}

int CVNM_Steel::IsEmpty(int kind) const {
    if (kind == 0) {
        const auto* bars = dynamic_cast<const CVnSteelBar*>(m_pSteelBar.get());
        return (!bars || bars->IsEmpty()) && SteelEntryItemCount(m_pGuJin) == 0 ? 1 : 0;
    }
    return SteelEntryItemCount(m_pKangJian) == 0 && SteelEntryItemCount(m_pJiaJinLei) == 0 ? 1 : 0;
}

int CVNM_Steel::FindGuJin(const CString& component, CVnGuJin& out, const std::set<CString>* subSections) const {
    out.m_vecItem.clear();
    if (!m_pGuJin || !m_pSteelBar) return 0;
    std::vector<CString> names;
    m_pSteelBar->GetComponentList(names);
    std::vector<CVnGuJinItem> items;
    if (names.size() == 1) {
        if (!subSections || subSections->empty()) {
            out = *m_pGuJin;
            return 1;
        }
        items = m_pGuJin->m_vecItem;
    } else {
        double start = 0.0, end = 0.0;
        if (!steel_entry_components::SliceOfComponent(*m_pSteelBar, component, start, end)) return 0;
        m_pGuJin->GetSubItem(start, end, items);
    }
    for (const CVnGuJinItem& item : items)
        if (SteelEntryPassesFilter(item.m_strLabel, subSections)) out.m_vecItem.push_back(item);
    return 1;
}

int CVNM_Steel::FindJiaJinLei(const CString& component, CVnJiaJinLei& out) const {
    out.m_vecItem.clear();
    if (!m_pJiaJinLei || !m_pSteelBar) return 0;
    std::vector<CString> names;
    m_pSteelBar->GetComponentList(names);
    if (names.size() == 1) {
        out = *m_pJiaJinLei;
        return 1;
    }
    double start = 0.0, end = 0.0;
    if (!steel_entry_components::SliceOfComponent(*m_pSteelBar, component, start, end)) return 0;
    m_pJiaJinLei->GetSubItem(start, end, out.m_vecItem);
    return 1;
}

int CVNM_Steel::FindKangJian(const CString& component, CVnKangJian& out) const {
    out.m_vecItem.clear();
    if (!m_pKangJian || !m_pSteelBar) return 0;
    std::vector<CString> names;
    m_pSteelBar->GetComponentList(names);
    if (names.size() == 1) {
        out = *m_pKangJian;
        return 1;
    }
    double start = 0.0, end = 0.0;
    if (!steel_entry_components::SliceOfComponent(*m_pSteelBar, component, start, end)) return 0;
    m_pKangJian->GetSubItem(start, end, out.m_vecItem);
    return 1;
}

int CVNM_Steel::FindJiaJinLei(const CString& component, const CString& subSection, CVnJiaJinLei& out) const {
    if (!FindJiaJinLei(component, out)) return 0;
    std::erase_if(out.m_vecItem, [&](const CVnJiaJinLeiItem& item) { return item.m_strLabel != subSection; });
    return 1;
}

int CVNM_Steel::FindKangJian(const CString& component, const CString& subSection, CVnKangJian& out) const {
    if (!FindKangJian(component, out)) return 0;
    std::erase_if(out.m_vecItem, [&](const CVnKangJianItem& item) { return item.m_strLabel != subSection; });
    return 1;
}

int CVNM_Steel::IsContainComponent(const CString& component) const {
    return steel_entry_components::HoldsComponent(m_pSteelBar.get(), component);
}

int CVNM_Steel::IsContainComponentEx(const CString& path) const {
    return steel_entry_components::HoldsComponentPath(m_pSteelBar.get(), path);
}

CDblPoint CVNM_Steel::GetStartPoint() const {
    CConstructionLine line;
    if (!m_pSteelBar || !m_pSteelBar->FindRefLine("左端线", 0, line)) return CDblPoint();
    return line.m_Curve.StartPoint();
}

double CVNM_Steel::GetSteelRatio(const CString&, std::vector<std::pair<double, double>>& out) const {
    out.clear();
    if (!m_pSteelBar) return 0.0;
    const ConstructionLineMap& lines = m_pSteelBar->GetLMRefPlaneList();
    for (const CVnSteelRatio& ratio : m_vecSteelRatio) {
        const auto line = lines.find(ratio.m_strRefLine);
        if (line == lines.end()) continue;
        out.emplace_back(line->second.m_Curve.StartPoint().x + ratio.m_dOffset, ratio.m_dRatio);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return 0.0;
}

std::vector<CString> CVNM_Steel::GetTemplateList(const CString& section) const {
    CVNM_SynModel* model = GetModel();
    if (!model || !m_pSteelBar) return {};
    std::vector<CString> names;
    m_pSteelBar->GetComponentList(names);
    return model->GetComponentTable().GetTemplateList(names, section);
}

int CVNM_Steel::UpdateComponentNameAndPath() {
    CVNM_SynModel* model = GetModel();
    return steel_entry_components::FollowComponents(*this, m_pSteelBar.get(),
                                                    {RefComponentManager::GetSteelRefComponentManager(model),
                                                     RefComponentManager::GetJiaJinRefComponentManager(model)});
}

namespace {

template <class Set>
void SteelEntryKeepOffsets(Set* set, const RefComList& list) {
    if (!set) return;
    std::map<CString, double> positions;
    for (const auto& item : set->m_vecItem) positions.emplace(item.GetName(), item.m_dStartPos);
    for (auto& item : set->m_vecItem) item.ApplyLocationOffset(list, positions);
}

}  // namespace

void CVNM_Steel::UpdateGJOrKJ() {
    if (!m_pSteelBar) return;
    const RefComList& list = m_pSteelBar->GetCurComponentInfo();
    SteelEntryKeepOffsets(m_pGuJin.get(), list);
    SteelEntryKeepOffsets(m_pKangJian.get(), list);
    SteelEntryKeepOffsets(m_pJiaJinLei.get(), list);
}

void CVNM_Steel::UpdateMatIDName() {
    if (auto* bars = dynamic_cast<CVnSteelBar*>(m_pSteelBar.get())) bars->UpdateMatIDName();
    if (m_pGuJin) m_pGuJin->UpdateMatNameID(GetModel());
}

void CVNM_Steel::UpdateSecMasterIDName() {
    CVNM_SynModel* model = GetModel();
    if (!m_pJiaJinLei || !m_pSteelBar || !model) return;
    m_pJiaJinLei->UpdateNameID(model->GetComponentTable().GetComponent(m_pSteelBar->GetCurComponentName(), 0));
}

void CVNM_Steel::ReplaceRefLine(const std::map<CString, CString>& renames) {
    if (m_pGuJin)
        for (auto& item : m_pGuJin->m_vecItem) item.ReplaceRefLine(renames);
    if (m_pKangJian)
        for (auto& item : m_pKangJian->m_vecItem) item.ReplaceRefLine(renames);
    if (m_pJiaJinLei)
        for (auto& item : m_pJiaJinLei->m_vecItem) item.ReplaceRefLine(renames);
}

int CVNM_Steel::IsRelationObject(const CVNMObject* other) const {
    auto* self = const_cast<CVNM_Steel*>(this);
    return steel_entry_components::RelationToEntry(m_pSteelBar.get(), other, self->m_bInvalid,
                                                   [self] { self->UpdateComponentNameAndPath(); });
}
