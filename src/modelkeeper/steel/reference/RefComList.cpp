// The applied components of a bar or tendon object: the list itself, its
// reference-line lookups and orderings, the circle layouts, rows and the
// stored form.
#include "modelkeeper/steel/reference/RefComList.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"

const unsigned RefComList::m_sVersion = 3;

namespace {

constexpr double kRefComListFullTurn = 6.283185307179586;
// Without a spacing a circle takes this many bars.
constexpr int kDefaultCircleCount = 4;
// The sentinel frame lines of the Y groups.
constexpr int kTopSentinelKey = -2147483647;
constexpr int kBottomSentinelKey = 2147483647;

int LineKey(const CConstructionLine& line, bool alongX) {
    const CDblPoint start = line.m_Curve.StartPoint();
    return static_cast<int>(alongX ? start.x : start.y);
}

// The lines of the direction by integer key; of equal keys the first in
// name order.
std::map<int, CString> KeyedLines(const ConstructionLineMap& lines, int direction, bool alongX) {
    std::map<int, CString> keyed;
    for (const auto& [name, line] : lines) {
        if (line.m_nDirection == direction) keyed.emplace(LineKey(line, alongX), name);
    }
    return keyed;
}

bool IsFrameLine(const CConstructionLine& line, bool alongX) {
    if (alongX) return line.m_nKind == kLineLeftEnd || line.m_nKind == kLineRightEnd || line.m_nKind == kLineSupport;
    static const char* const frames[] = {"PCL", "PHT", "PHB", "顶缘线", "底缘线"};
    return std::any_of(std::begin(frames), std::end(frames), [&](const char* name) { return line.m_strName == name; });
}

void OrderedGroups(const ConstructionLineMap& lines, bool alongX, std::vector<ReflineGroup>& groups) {
    groups.clear();
    const int direction = alongX ? kDirectionAcross : kDirectionHeight;
    std::map<int, CString> frames;
    std::vector<std::pair<int, CString>> members;
    for (const auto& [name, line] : lines) {
        if (line.m_nDirection != direction) continue;
        const int key = LineKey(line, alongX);
        // A frame line at a key already taken opens no group and is no
        // member either.
        if (IsFrameLine(line, alongX))
            frames.emplace(key, name);
        else
            members.emplace_back(key, name);
    }
    if (!alongX) {
        frames.emplace(kTopSentinelKey, "#T#");
        frames.emplace(kBottomSentinelKey, "#B#");
    }
    for (const auto& [key, name] : frames) {
        if (!groups.empty()) groups.back().m_dEnd = key;
        ReflineGroup group;
        group.m_strName = name;
        group.m_dStart = key;
        group.m_dEnd = key;
        groups.push_back(group);
    }
    for (ReflineGroup& group : groups) {
        const bool point = IsEqualEps(group.m_dStart, group.m_dEnd);
        for (const auto& [key, name] : members) {
            const bool inside = point ? IsEqualEps(key, group.m_dStart)
                                      : IsGreaterEqualEps(key, group.m_dStart) && IsLessEps(key, group.m_dEnd);
            if (inside) group.m_mapMember[key].push_back(name);
        }
    }
}

}  // namespace

bool RefComList::SetComponentList(CVNM_SynModel* model, const std::vector<CString>& names) {
    m_vecCompName = names;
    m_vecCompPath.clear();
    if (!model) return false;
    std::vector<CVNM_Component*> found;
    model->m_ComponentTable.GetComponentList(found, names);
    for (const CVNM_Component* component : found) m_vecCompPath.push_back(component->GetPath());
    return true;
}

int RefComList::UpdateCompnentNameAndPath(CVNM_SynModel* model) {
    CVNDataBase* database = GetWorkingDataBase();
    const CVnManager* project = database ? database->DirectGetProject() : nullptr;
    if (m_vecCompName.empty() || !project) return 0;
    m_vecCompPath.resize(m_vecCompName.size());
    int resolved = 1;
    for (std::size_t i = 0; i < m_vecCompName.size(); ++i) {
        const CVNM_Component* byName = model ? model->m_ComponentTable.GetComponent(m_vecCompName[i], 0) : nullptr;
        if (byName) {
            if (byName->GetPath() != m_vecCompPath[i]) m_vecCompPath[i] = byName->GetPath();
            continue;
        }
        const auto* byPath = dynamic_cast<const CVNM_Component*>(project->FindObject(m_vecCompPath[i]));
        if (!byPath) {
            resolved = 0;
            continue;
        }
        if (byPath->GetName() != m_vecCompName[i]) m_vecCompName[i] = byPath->GetName();
    }
    return resolved;
}

CString RefComList::GetName() const {
    CString joined;
    for (std::size_t i = 0; i < m_vecCompName.size(); ++i) {
        if (i > 0) joined += "-";
        joined += m_vecCompName[i];
    }
    return joined;
}

int RefComList::IsContainCompnent(const CString& name) const {
    return std::find(m_vecCompName.begin(), m_vecCompName.end(), name) != m_vecCompName.end() ? 1 : 0;
}

const ConstructionLineMap& RefComList::GetRefLineMap(int plane) const {
    if (plane == kPlaneElevation) return m_mapRefLineLM;
    if (plane == kPlanePlan) return m_mapRefLinePM;
    return m_mapRefLineDM;
}

int RefComList::FindRefLine(const CString& name, int plane, CConstructionLine& line) const {
    const ConstructionLineMap& lines = GetRefLineMap(plane);
    const auto found = lines.find(name);
    if (found == lines.end()) return 0;
    line = found->second;
    return 1;
}

void RefComList::GetOrderlyRefLineX(std::vector<CString>& names, int plane) const {
    names.clear();
    for (const auto& [key, name] : KeyedLines(GetRefLineMap(plane), kDirectionAcross, true)) names.push_back(name);
}

void RefComList::GetOrderlyRefLineY(std::vector<CString>& names, int plane) const {
    names.clear();
    for (const auto& [key, name] : KeyedLines(GetRefLineMap(plane), kDirectionHeight, false)) names.push_back(name);
}

void RefComList::GetOrderlyRefLineX(std::vector<ReflineGroup>& groups, int plane) const {
    OrderedGroups(GetRefLineMap(plane), true, groups);
}

void RefComList::GetOrderlyRefLineY(std::vector<ReflineGroup>& groups, int plane) const {
    OrderedGroups(GetRefLineMap(plane), false, groups);
}

void RefComList::GetZhiZuoList(std::map<int, CString>& supports) const {
    supports.clear();
    for (const auto& [name, line] : m_mapRefLineLM) {
        if (line.m_nDirection == kDirectionAcross && line.m_nKind == kLineSupport)
            supports.emplace(LineKey(line, true), name);
    }
}

// A missing edge counts as a line through the origin.
static double CircleCircumference(const ConstructionLineMap& lines, double cover) {
    const auto height = [&lines](const char* name) {
        const auto found = lines.find(name);
        return found == lines.end() ? 0.0 : found->second.m_Curve.StartPoint().y;
    };
    const double radius = std::fabs(height("顶缘线") - height("底缘线")) / 2 - std::fabs(cover);
    return radius * kRefComListFullTurn;
}

int RefComList::CalcCircleLayoutSteelCount(double cover, double spacing) const {
    if (!IsGreaterEps(spacing, 0)) return kDefaultCircleCount;
    return static_cast<int>(CircleCircumference(m_mapRefLineLM, cover) / spacing + 0.5);
}

double RefComList::CalcCircleLayoutSteelSpace(double cover, int count) const {
    const double circumference = CircleCircumference(m_mapRefLineLM, cover);
    return count > 0 ? circumference / count : circumference;
}

CString RefComList::GetExtendInfo(const CString& key) const {
    const auto found = m_mapExtendInfo.find(key);
    return found == m_mapExtendInfo.end() ? CString() : found->second;
}

void RefComList::AddEleSecLine(const CConstructionLine& line, const CString& section) {
    m_vecEleSecLine.emplace_back(line, section);
}

void RefComList::MergeToRow(std::vector<RefComList>& lists) {
    std::vector<RefComList> merged;
    for (const RefComList& list : lists) {
        const CString row = list.GetExtendInfo("rowNO");
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&row](const RefComList& kept) { return kept.GetExtendInfo("rowNO") == row; });
        if (same == merged.end()) {
            merged.push_back(list);
            continue;
        }
        const std::size_t common = std::min(same->m_vecCompName.size(), list.m_vecCompName.size());
        for (std::size_t i = 0; i < common; ++i) same->m_vecCompName[i] += "," + list.m_vecCompName[i];
    }
    lists = std::move(merged);
}

// An entry that splits into no parts (an empty name, or commas only) stays
// empty in every column.
void RefComList::ExtendMulRow(const RefComList& list, std::vector<RefComList>& out) {
    std::vector<std::vector<CString>> parts;
    std::size_t columns = 0;
    for (const CString& name : list.m_vecCompName) {
        parts.push_back(string_tools::split_string(name, ","));
        columns = std::max(columns, parts.back().size());
    }
    for (std::size_t column = 0; column < columns; ++column) {
        RefComList copy = list;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::vector<CString>& entry = parts[i];
            copy.m_vecCompName[i] = entry.empty() ? CString() : entry[std::min(column, entry.size() - 1)];
        }
        out.push_back(std::move(copy));
    }
}

namespace {

// In the archive's order; an older version empties the maps it lacks.
const auto& ComponentListFields() {
    using record_fields::Field;
    using steel_entry_forms::SteelCounted;
    static const auto table = record_fields::Fields(
        Field("m_nMirror", &RefComList::m_nMirror),
        Field("m_vecCompName", &RefComList::m_vecCompName).StoredAs<SteelCounted>(),
        Field("m_vecInstallID", &RefComList::m_vecInstallID).StoredAs<SteelCounted>(),
        Field("m_vecCompPath", &RefComList::m_vecCompPath).StoredAs<SteelCounted>(),
        Field("m_mapExtendInfo", &RefComList::m_mapExtendInfo).StoredAs<SteelCounted>().Since(2, NameMap()),
        Field("m_mapStiffenerReplace", &RefComList::m_mapStiffenerReplace).StoredAs<SteelCounted>().Since(3, NameMap()),
        Field("m_mapLayoutReplace", &RefComList::m_mapLayoutReplace).StoredAs<SteelCounted>(),
        Field("m_mapOldRefLineNameLM", &RefComList::m_mapOldRefLineNameLM).StoredAs<SteelCounted>(),
        Field("m_mapOldRefLineNamePM", &RefComList::m_mapOldRefLineNamePM).StoredAs<SteelCounted>());
    return table;
}

}  // namespace

void RefComList::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeEntryVersion(ar, static_cast<int>(m_sVersion));
    record_fields::ArchiveFieldsInPlace(ar, *this, ComponentListFields(), version);
}
