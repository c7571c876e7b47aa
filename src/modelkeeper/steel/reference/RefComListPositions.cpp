// Positions along the applied components joined end to end: the component
// records, the element at a distance, and the removal of installed bar and
// tendon instances from the elements' sections.
#include <algorithm>
#include <cmath>

#include "modelkeeper/component/base/COMP_LENGTH_TYPE.h"
#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/common/CompareTools.h"

// An element of a component is keyed in a generated finite-element model by
// its component's name and its own number (CVND_CompElement::GetID), so the
// records, the stations and the element lookups go by that number.

namespace {

// A distance this far outside a component's stations still finds its end
// element.
constexpr double kStationReach = 1.0;
// A station this close to the distance holds it.
constexpr double kOnStation = 0.0001;
// Longer station lists are halved before they are scanned.
constexpr std::size_t kHalvedScan = 10;

double RealDistance(const CVND_Component& design, const CVND_CompNode* node) {
    return node ? design.GetRealPos(node->m_xStart, node->GetPoint()) : 0.0;
}

template <class Record>
void RemoveInstances(std::vector<Record>& records, const std::vector<unsigned>& ids) {
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&ids](const Record& record) {
                                     return std::find(ids.begin(), ids.end(),
                                                      static_cast<unsigned>(record.m_nInstance)) != ids.end();
                                 }),
                  records.end());
}

}  // namespace

unsigned RefComList::StationElement(const std::vector<std::pair<double, unsigned>>& stations, double d,
                                    bool ascending) {
    std::size_t begin = 1;
    std::size_t end = stations.size();
    if (stations.size() > kHalvedScan) {
        const std::size_t middle = stations.size() / 2;
        if (stations[middle].first > d)
            end = middle + 1;
        else
            begin = middle;
    }
    const auto reached = [d](const std::pair<double, unsigned>& station) {
        return station.first >= d || std::fabs(station.first - d) < kOnStation;
    };
    if (begin >= end) return stations.back().second;
    // Over ascending stations "reached" turns from false to true once: the
    // first station reached is found by halving, as the walk finds it.
    const auto first = ascending ? std::partition_point(stations.begin() + static_cast<std::ptrdiff_t>(begin),
                                                        stations.begin() + static_cast<std::ptrdiff_t>(end),
                                                        [&](const auto& station) { return !reached(station); })
                                 : std::find_if(stations.begin() + static_cast<std::ptrdiff_t>(begin),
                                                stations.begin() + static_cast<std::ptrdiff_t>(end), reached);
    if (first == stations.begin() + static_cast<std::ptrdiff_t>(end)) return stations.back().second;
    return (first - 1)->second;
}

void RefComList::RebuildRecords(const CVNM_ComponentTable& table) {
    for (const CString& name : m_vecCompName) {
        CVNM_Component* entry = table.GetComponent(name, 0);
        CVND_Component* design = entry ? entry->GetComponent() : nullptr;
        if (!design) continue;
        if (design->IsCircleSection()) m_bCircleSection = 1;
        RefComRecord record;
        record.m_nID = entry->id();
        record.m_dLength = design->GetLength(COMP_LENGTH_CONTROL_LINE);
        std::vector<CVND_CompElement*> elements;
        design->GetElementList(elements);
        for (const CVND_CompElement* element : elements) {
            if (!element) continue;
            const double start = RealDistance(*design, element->GetLeftCompNode());
            const double end = RealDistance(*design, element->GetRightCompNode());
            const unsigned id = element->GetID();
            record.m_mapElement[id] = {start, end};
            record.m_vecStation.emplace_back(start, id);
            if (element == elements.back()) record.m_vecStation.emplace_back(end, id);
        }
        const auto& stations = record.m_vecStation;
        record.m_bStationsAscending =
            std::all_of(stations.begin(), stations.end(), [](const auto& station) { return std::isfinite(station.first); }) &&
            std::is_sorted(stations.begin(), stations.end(),
                           [](const auto& a, const auto& b) { return a.first < b.first; });
        m_vecCompRecord.push_back(std::move(record));
    }
}

void RefComList::GetCompLenVec(std::vector<double>& lengths) const {
    lengths.clear();
    for (const RefComRecord& record : m_vecCompRecord) lengths.push_back(record.m_dLength);
}

CString RefComList::GetCompNameAndRelativeXPosition(double x, double& local) const {
    if (m_vecCompName.empty()) return CString();
    if (m_vecCompName.size() == 1) {
        local = x;
        return m_vecCompName.front();
    }
    double start = 0;
    for (std::size_t i = 0; i < m_vecCompRecord.size(); ++i) {
        const double length = m_vecCompRecord[i].m_dLength;
        if (IsGreaterEqualEps(x, start) && IsLessEqualEps(x, start + length)) {
            local = x - start;
            return m_vecCompName[i % m_vecCompName.size()];
        }
        start += length;
    }
    return CString();
}

void RefComList::GetElementList(CVNM_SynModel* model, std::vector<CVND_CompElement*>& elements) const {
    elements.clear();
    if (!model) return;
    for (const CString& name : m_vecCompName) {
        CVNM_Component* entry = model->m_ComponentTable.GetComponent(name, 0);
        CVND_Component* design = entry ? entry->GetComponent() : nullptr;
        if (!design) continue;
        std::vector<CVND_CompElement*> own;
        design->GetElementList(own);
        own.erase(std::remove(own.begin(), own.end(), nullptr), own.end());
        std::stable_sort(own.begin(), own.end(), [](const CVND_CompElement* a, const CVND_CompElement* b) {
            return a->GetID() < b->GetID();
        });
        elements.insert(elements.end(), own.begin(), own.end());
    }
}

CVND_CompElement* RefComList::GetInElement(CVNM_SynModel* model, double& x) const {
    if (!model) return nullptr;
    double sum = 0;
    const std::size_t count = std::min(m_vecCompRecord.size(), m_vecCompName.size());
    for (std::size_t i = 0; i < count; ++i) {
        const RefComRecord& record = m_vecCompRecord[i];
        const auto& stations = record.m_vecStation;
        const double d = x - sum;
        if (!stations.empty() && !IsLessEps(d, stations.front().first, kStationReach) &&
            !IsGreaterEps(d, stations.back().first, kStationReach)) {
            const unsigned id = StationElement(stations, d, record.m_bStationsAscending);
            const CVNM_Component* entry = id ? model->m_ComponentTable.GetComponent(m_vecCompName[i], record.m_nID) : nullptr;
            CVND_CompElement* element = entry && entry->GetComponent() ? entry->GetComponent()->GetCompElement(id) : nullptr;
            if (element) {
                x = d;
                return element;
            }
        }
        sum += record.m_dLength;
    }
    return nullptr;
}

int RefComList::GetInElementStartEnd(const CVND_CompElement* element, std::pair<double, double>& range) const {
    if (!element) return 0;
    const auto named = std::find(m_vecCompName.begin(), m_vecCompName.end(), element->GetComponentName());
    const std::size_t index = static_cast<std::size_t>(named - m_vecCompName.begin());
    if (named == m_vecCompName.end() || index >= m_vecCompRecord.size()) return 0;
    const auto& elements = m_vecCompRecord[index].m_mapElement;
    const auto found = elements.find(element->GetID());
    if (found == elements.end()) return 0;
    range = found->second;
    return 1;
}

void RefComList::GetEleStartEndMap(const CString& componentName,
                                   std::map<unsigned, std::pair<double, double>>& out) const {
    out.clear();
    const auto named = std::find(m_vecCompName.begin(), m_vecCompName.end(), componentName);
    const std::size_t index = static_cast<std::size_t>(named - m_vecCompName.begin());
    if (named != m_vecCompName.end() && index < m_vecCompRecord.size()) out = m_vecCompRecord[index].m_mapElement;
}

void RefComList::ClearInstances(CVNM_SynModel* model, const std::vector<unsigned>& ids, int kind) const {
    std::vector<CVND_CompElement*> elements;
    GetElementList(model, elements);
    for (const CVND_CompElement* element : elements) {
        for (int side : {1, 0}) {
            CVND_SectionInst* section = element->GetSectionInst(side);
            if (!section) continue;
            for (const auto& sub : section->m_vecSubSection) {
                if (!sub) continue;
                if (kind == 0) {
                    RemoveInstances(sub->m_ThroughtSteels, ids);
                    RemoveInstances(sub->m_ThroughtSteels2, ids);
                } else {
                    RemoveInstances(sub->m_ThroughtTendons, ids);
                    RemoveInstances(sub->m_ThroughtTendons2, ids);
                }
            }
        }
    }
}

void RefComList::ClearElementInfo(CVNM_SynModel* model, int kind) const { ClearInstances(model, m_vecInstallID, kind); }

void RefComList::ClearElementInfoEx(CVNM_SynModel* model, unsigned id, int kind) {
    const auto found = std::find(m_vecInstallID.begin(), m_vecInstallID.end(), id);
    if (found == m_vecInstallID.end()) return;
    m_vecInstallID.erase(found);
    ClearInstances(model, {id}, kind);
}
