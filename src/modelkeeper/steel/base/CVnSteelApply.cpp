// Applying a bar or tendon object to other components: the maps that tell
// each layout which reference line of the new components stands for the
// line it used before. Frame lines (ends and supports across, edges along)
// open groups; groups are matched one to one, or by nearest start when
// their counts differ, and within a matched pair the member lines are
// matched by name and distance from their frame line.
#include <algorithm>
#include <cmath>
#include <set>

#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/common/CompareTools.h"
#include "platform/routines/QVAlgorTempl.h"

namespace {

// A group start farther than this from every other is no candidate.
constexpr double kNoCandidate = 1e8;

struct Member {
    CString name;
    double value = 0;   // key less the group's start
    std::size_t position = 0;
};

struct Cluster {
    std::vector<Member> lines;
    std::size_t first = 0;
    double start = 0;
};

double Tolerance() { return QVAlgorTempl::GetQVAlgor_EPS(); }

std::vector<Member> Members(const ReflineGroup& group) {
    std::vector<Member> members;
    for (const auto& [key, names] : group.m_mapMember) {
        for (const CString& name : names) members.push_back({name, key - group.m_dStart, 0});
    }
    return members;
}

Cluster MakeCluster(const std::vector<Member>& list, std::size_t from, std::size_t to) {
    Cluster cluster;
    for (std::size_t k = from; k < to && k < list.size(); ++k) {
        Member member = list[k];
        member.position = k;
        cluster.lines.push_back(member);
    }
    if (!cluster.lines.empty()) {
        cluster.first = cluster.lines.front().position;
        cluster.start = cluster.lines.front().value;
    }
    return cluster;
}

double Distance(const Cluster& cluster, const Member& member) { return member.value - cluster.start; }

// The lines of the cluster in name order.
std::vector<const Member*> ByName(const Cluster& cluster) {
    std::vector<const Member*> lines;
    for (const Member& member : cluster.lines) lines.push_back(&member);
    std::stable_sort(lines.begin(), lines.end(), [](const Member* a, const Member* b) { return a->name < b->name; });
    return lines;
}

void RemoveNamed(Cluster& cluster, const std::set<CString>& names) {
    cluster.lines.erase(std::remove_if(cluster.lines.begin(), cluster.lines.end(),
                                       [&names](const Member& member) { return names.count(member.name) > 0; }),
                        cluster.lines.end());
}

// The first line of the cluster in name order at the distance from its
// start; null when none is.
const Member* AtDistance(const Cluster& cluster, double distance) {
    for (const Member* line : ByName(cluster)) {
        if (IsEqualEps(Distance(cluster, *line), distance, Tolerance())) return line;
    }
    return nullptr;
}

void MatchClusters(Cluster oldCluster, Cluster newCluster, const ReflineGroup& newGroup, NameMap& map) {
    const Cluster newBefore = newCluster;
    // Unchanged: same name, same distance from the cluster's start.
    std::set<CString> unchanged;
    for (const Member& line : oldCluster.lines) {
        for (const Member& other : newCluster.lines) {
            if (other.name == line.name &&
                IsEqualEps(Distance(oldCluster, line), Distance(newCluster, other), Tolerance()))
                unchanged.insert(line.name);
        }
    }
    RemoveNamed(oldCluster, unchanged);
    RemoveNamed(newCluster, unchanged);
    // Moved: another name at the same distance.
    for (const Member* line : ByName(oldCluster)) {
        if (const Member* other = AtDistance(newCluster, Distance(oldCluster, *line))) map.emplace(line->name, other->name);
    }
    std::set<CString> oldMapped, newMapped;
    for (const auto& [from, to] : map) {
        oldMapped.insert(from);
        newMapped.insert(to);
    }
    RemoveNamed(oldCluster, oldMapped);
    RemoveNamed(newCluster, newMapped);
    // As many on both sides: pair them by their place in the cluster.
    if (oldCluster.lines.size() == newCluster.lines.size()) {
        std::vector<std::pair<CString, CString>> pairs;
        std::set<CString> usedNew;
        for (const Member* line : ByName(oldCluster)) {
            for (const Member* other : ByName(newCluster)) {
                if (usedNew.count(other->name)) continue;
                if (other->position - newCluster.first != line->position - oldCluster.first) continue;
                pairs.emplace_back(line->name, other->name);
                usedNew.insert(other->name);
                break;
            }
        }
        std::set<CString> oldPaired, newPaired;
        for (const auto& [from, to] : pairs) {
            oldPaired.insert(from);
            newPaired.insert(to);
        }
        RemoveNamed(oldCluster, oldPaired);
        RemoveNamed(newCluster, newPaired);
        for (const auto& [from, to] : pairs) map.emplace(from, to);
    }
    // The rest: a line of the new cluster at its distance, or the place at
    // its offset from the new frame line.
    for (const Member* line : ByName(oldCluster)) {
        if (const Member* other = AtDistance(newBefore, Distance(oldCluster, *line))) {
            map.emplace(line->name, other->name);
        } else {
            map.emplace(line->name, FormatText("%s%s%f", newGroup.m_strName.GetString(), curve_line_tools::kRenameMarker,
                                               line->value));
        }
    }
}

void MatchGroup(const ReflineGroup& oldGroup, const ReflineGroup& newGroup, bool reverse, NameMap& map) {
    if (oldGroup.m_strName != newGroup.m_strName) map.emplace(oldGroup.m_strName, newGroup.m_strName);
    const std::vector<Member> oldList = Members(oldGroup);
    std::vector<Member> newList = Members(newGroup);
    if (reverse) std::reverse(newList.begin(), newList.end());
    std::vector<std::pair<std::size_t, std::size_t>> anchors;
    for (std::size_t i = 0; i < oldList.size(); ++i) {
        for (std::size_t j = 0; j < newList.size(); ++j) {
            if (oldList[i].name == newList[j].name && oldList[i].value == newList[j].value) anchors.emplace_back(i, j);
        }
    }
    std::size_t oldCut = 0, newCut = 0;
    const auto use = [&](std::size_t oldTo, std::size_t newTo) {
        Cluster oldCluster = MakeCluster(oldList, oldCut, oldTo);
        Cluster newCluster = MakeCluster(newList, newCut, newTo);
        if (!oldCluster.lines.empty() || !newCluster.lines.empty())
            MatchClusters(std::move(oldCluster), std::move(newCluster), newGroup, map);
    };
    for (const auto& [i, j] : anchors) {
        use(i, j);
        oldCut = i;
        newCut = j;
    }
    use(oldList.size(), newList.size());
}

void MatchXGroups(const std::vector<ReflineGroup>& oldGroups, const std::vector<ReflineGroup>& newGroups, bool reverse,
                  NameMap& map) {
    if (oldGroups.empty() || newGroups.empty()) return;
    if (oldGroups.size() == newGroups.size()) {
        for (std::size_t i = 0; i < oldGroups.size(); ++i) MatchGroup(oldGroups[i], newGroups[i], reverse, map);
        return;
    }
    const bool oldLonger = oldGroups.size() > newGroups.size();
    const std::vector<ReflineGroup>& a = oldLonger ? oldGroups : newGroups;
    const std::vector<ReflineGroup>& b = oldLonger ? newGroups : oldGroups;
    if (b.size() < 2) return;
    std::vector<int> pairOfA(a.size(), -1);
    pairOfA.front() = 0;
    pairOfA.back() = static_cast<int>(b.size()) - 1;
    struct Note {
        std::size_t b;
        std::size_t a;
        double distance;
    };
    std::vector<Note> notes;
    for (std::size_t j = 1; j + 1 < b.size(); ++j) {
        const double start = b[j].m_dStart - b.front().m_dStart;
        double best = kNoCandidate;
        int nearest = -1;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const double distance = std::fabs(a[i].m_dStart - a.front().m_dStart - start);
            if (distance < best) {
                best = distance;
                nearest = static_cast<int>(i);
            }
        }
        if (nearest >= 0) notes.push_back({j, static_cast<std::size_t>(nearest), best});
    }
    std::stable_sort(notes.begin(), notes.end(), [](const Note& x, const Note& y) { return x.distance < y.distance; });
    for (const Note& note : notes) {
        if (pairOfA[note.a] < 0) pairOfA[note.a] = static_cast<int>(note.b);
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (pairOfA[i] < 0) continue;
        const ReflineGroup& fromA = a[i];
        const ReflineGroup& fromB = b[static_cast<std::size_t>(pairOfA[i])];
        MatchGroup(oldLonger ? fromA : fromB, oldLonger ? fromB : fromA, reverse, map);
    }
}

void MatchEqualCounts(const std::vector<ReflineGroup>& oldGroups, const std::vector<ReflineGroup>& newGroups,
                      NameMap& map) {
    if (oldGroups.empty() || oldGroups.size() != newGroups.size()) return;
    for (std::size_t i = 0; i < oldGroups.size(); ++i) MatchGroup(oldGroups[i], newGroups[i], false, map);
}

ReflineGroup Produced(const ReflineGroup& from, const CString& name) {
    ReflineGroup group;
    group.m_strName = name;
    group.m_dStart = from.m_dEnd;
    group.m_dEnd = from.m_dStart;
    return group;
}

// The new groups as a mirrored layout along the component meets them: each
// frame line's members move to the group that the next frame line opens.
std::vector<ReflineGroup> MirroredXGroups(const std::vector<ReflineGroup>& groups) {
    std::vector<ReflineGroup> produced;
    const std::size_t n = groups.size();
    if (n < 2) return produced;
    ReflineGroup atStart = Produced(groups[0], groups[0].m_strName);
    ReflineGroup rest = Produced(groups[0], groups[1].m_strName);
    for (const auto& [key, names] : groups[0].m_mapMember) {
        (key == groups[0].m_dStart ? atStart : rest).m_mapMember[key] = names;
    }
    produced.push_back(std::move(atStart));
    produced.push_back(std::move(rest));
    for (std::size_t i = 1; i + 2 < n; ++i) {
        ReflineGroup group = Produced(groups[i], groups[i + 1].m_strName);
        group.m_mapMember = groups[i].m_mapMember;
        produced.push_back(std::move(group));
    }
    if (n >= 3) {
        ReflineGroup group = Produced(groups[n - 2], groups[n - 1].m_strName);
        group.m_mapMember = groups[n - 1].m_mapMember;
        group.m_mapMember.insert(groups[n - 2].m_mapMember.begin(), groups[n - 2].m_mapMember.end());
        produced.push_back(std::move(group));
    }
    std::reverse(produced.begin(), produced.end());
    return produced;
}

}  // namespace

void CVnSteel::ApplyComp(CVnSteel* source, const RefComList& components, int) {
    if (!source) return;
    m_bRefDataDirty = 1;
    SetModel(source->GetModel());
    m_RefComList = components;
    const std::vector<CString> names = m_RefComList.m_vecCompName;
    m_RefComList.SetComponentList(m_pModel, names);
    if (m_pModel) m_RefComList.UpdateFrameRefLines(m_pModel);
    RefComList& old = source->m_RefComList;
    if (old.m_mapRefLineLM.empty() && source->m_pModel) old.UpdateFrameRefLines(source->m_pModel);

    if (m_RefComList.m_mapOldRefLineNameLM.empty()) {
        NameMap& map = m_RefComList.m_mapOldRefLineNameLM;
        std::vector<ReflineGroup> oldGroups, newGroups;
        old.GetOrderlyRefLineX(oldGroups, kPlaneElevation);
        m_RefComList.GetOrderlyRefLineX(newGroups, kPlaneElevation);
        if (m_RefComList.IsAlongMirror())
            MatchXGroups(oldGroups, MirroredXGroups(newGroups), true, map);
        else
            MatchXGroups(oldGroups, newGroups, false, map);
        old.GetOrderlyRefLineY(oldGroups, kPlaneElevation);
        m_RefComList.GetOrderlyRefLineY(newGroups, kPlaneElevation);
        MatchEqualCounts(oldGroups, newGroups, map);
    }
    if (m_RefComList.m_mapOldRefLineNamePM.empty()) {
        NameMap& map = m_RefComList.m_mapOldRefLineNamePM;
        std::vector<ReflineGroup> oldGroups, newGroups;
        old.GetOrderlyRefLineX(oldGroups, kPlanePlan);
        m_RefComList.GetOrderlyRefLineX(newGroups, kPlanePlan);
        MatchXGroups(oldGroups, newGroups, false, map);
        std::vector<CString> oldNames, newNames;
        old.GetOrderlyRefLineY(oldNames, kPlanePlan);
        m_RefComList.GetOrderlyRefLineY(newNames, kPlanePlan);
        std::sort(oldNames.begin(), oldNames.end());
        std::sort(newNames.begin(), newNames.end());
        if (oldNames == newNames) return;
        old.GetOrderlyRefLineY(oldGroups, kPlanePlan);
        m_RefComList.GetOrderlyRefLineY(newGroups, kPlanePlan);
        if (m_RefComList.IsHorMirror()) std::reverse(newGroups.begin(), newGroups.end());
        MatchEqualCounts(oldGroups, newGroups, map);
    }
}
