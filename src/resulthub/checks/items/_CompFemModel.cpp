#include "resulthub/checks/items/_CompFemModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/cases/records/VnPlateDetailRecords.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/checks/sections/CVnCheckSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// Positions closer than this are one position.
constexpr double CompFemModelSamePosition = 1e-30;

void CompFemModelAddOnce(const CString& text, std::vector<CString>& out) {
    if (!text.IsEmpty() && std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
}

}  // namespace

CString _CompFemModel::GetName(CString& out) const {
    out.Empty();
    if (m_pComponent && (m_pComponent->IsKindOf(RUNTIME_CLASS(CVND_CurveComponent)) ||
                         m_pComponent->IsKindOf(RUNTIME_CLASS(CVND_BellyBar)))) {
        out = m_pComponent->check_type();
    }
    return out;
}

CVND_CurveComponent* _CompFemModel::GetCurveComponent() const {
    if (!m_pComponent || !m_pComponent->IsKindOf(RUNTIME_CLASS(CVND_CurveComponent))) return nullptr;
    return static_cast<CVND_CurveComponent*>(m_pComponent);
}

bool _CompFemModel::GetConnector(double position, std::map<CString, Vn::ShearConnector>& out) const {
    const CVND_CurveComponent* curve = GetCurveComponent();
    return curve && curve->GetConnector(position, out);
}

void _CompFemModel::GetCheckTypeList(std::vector<CString>& out) const {
    out.clear();
    for (const CVNF_Element* element : m_vecElement) {
        CString checkType;
        if (element && element->GetCheckType(checkType)) CompFemModelAddOnce(checkType, out);
    }
}

void _CompFemModel::GetElementCheckTypes(const CMechanicsResult* result, unsigned stage,
                                         std::vector<CString>& out) const {
    out.clear();
    if (result) {
        for (const CVNF_Element* element : m_vecElement) {
            if (!element) continue;
            const CVnCheckSection* left = result->GetCheckSection(element->GetFemID(), true, static_cast<int>(stage), false);
            if (!left) continue;
            std::vector<CString> types;
            left->GetSubSectionCheckTypes(types);
            if (const CVnCheckSection* right =
                    result->GetCheckSection(element->GetFemID(), false, static_cast<int>(stage), false)) {
                std::vector<CString> rightTypes;
                right->GetSubSectionCheckTypes(rightTypes);
                types.insert(types.end(), rightTypes.begin(), rightTypes.end());
            }
            for (const CString& type : types) CompFemModelAddOnce(type, out);
        }
    }
    CompFemModelAddOnce(m_strCheckType, out);
}

void _CompFemModel::GetElementCheckTypes(const CVnResultHub*, int, std::vector<CString>& out) const {
    out.clear();
    out.reserve(m_vecElement.size());
    for (const CVNF_Element* element : m_vecElement) {
        CString checkType;
        if (element) element->GetCheckType(checkType);
        out.push_back(checkType);
    }
}

bool CompFemPositionCache::Fits(const Places& places, const CVnResultHub& hub,
                                const std::vector<CVNF_Element*>& elements) {
    return places.hub == &hub && places.elements == elements.data() && places.count == elements.size();
}

const CompFemPositionCache::Places& CompFemPositionCache::Get(const CVnResultHub& hub,
                                                              const std::vector<CVNF_Element*>& elements) const {
    const Places* current = m_current.load(std::memory_order_acquire);
    if (current && Fits(*current, hub, elements)) return *current;
    std::lock_guard<std::mutex> lock(m_mutex);
    current = m_current.load(std::memory_order_relaxed);
    if (current && Fits(*current, hub, elements)) return *current;
    auto built = std::make_unique<Places>();
    built->hub = &hub;
    built->elements = elements.data();
    built->count = elements.size();
    built->places.reserve(elements.size());
    for (const CVNF_Element* element : elements) {
        if (!element) continue;
        built->places.push_back(
            {hub.GetElementPosition(element, true), hub.GetElementPosition(element, false), element->GetFemID()});
    }
    built->ordered = true;
    for (std::size_t k = 0; k < built->places.size() && built->ordered; ++k) {
        const Place& place = built->places[k];
        built->ordered = place.start <= place.end && (k == 0 || built->places[k - 1].end <= place.start);
    }
    current = built.get();
    // An earlier build stays: a thread may still be reading it.
    m_built.push_back(std::move(built));
    m_current.store(current, std::memory_order_release);
    return *current;
}

namespace {

// The relative position of x in the place, -1 when the place does not hold
// it: 1 at its end when atEnd, 0 at its start when not, inside by length.
double CompFemModelRelative(const CompFemPositionCache::Place& place, bool atEnd, double x) {
    if (atEnd && std::fabs(x - place.end) <= CompFemModelSamePosition) return 1;
    if (!atEnd && std::fabs(x - place.start) <= CompFemModelSamePosition) return 0;
    if (place.start < x && x < place.end) return (x - place.start) / (place.end - place.start);
    return -1;
}

// The index of the first place that holds x, or -1. Of places in order only
// the first whose end (atEnd) or start (not atEnd) is not below x, and the
// one before it, can hold x first.
std::ptrdiff_t CompFemModelFirstHolder(const CompFemPositionCache::Places& places, bool atEnd, double x) {
    const std::vector<CompFemPositionCache::Place>& all = places.places;
    if (!places.ordered) {
        for (std::size_t k = 0; k < all.size(); ++k)
            if (CompFemModelRelative(all[k], atEnd, x) >= 0) return static_cast<std::ptrdiff_t>(k);
        return -1;
    }
    const double low = x - CompFemModelSamePosition;
    const auto found = std::lower_bound(all.begin(), all.end(), low, [atEnd](const auto& place, double value) {
        return (atEnd ? place.end : place.start) < value;
    });
    const std::ptrdiff_t k = found - all.begin();
    for (std::ptrdiff_t candidate : {k - 1, k}) {
        if (candidate < 0 || candidate >= static_cast<std::ptrdiff_t>(all.size())) continue;
        if (CompFemModelRelative(all[static_cast<std::size_t>(candidate)], atEnd, x) >= 0) return candidate;
    }
    return -1;
}

}  // namespace

double _CompFemModel::FindElementAtPosition(bool atEnd, const CVnResultHub* hub, double x, unsigned& id) const {
    id = static_cast<unsigned>(-1);
    if (!hub) return -1;
    const CompFemPositionCache::Places& places = m_positions.Get(*hub, m_vecElement);
    const std::ptrdiff_t k = CompFemModelFirstHolder(places, atEnd, x);
    if (k < 0) return -1;
    const CompFemPositionCache::Place& place = places.places[static_cast<std::size_t>(k)];
    id = place.id;
    return CompFemModelRelative(place, atEnd, x);
}

void _CompFemModel::GetPositionsBeyond(const CVnResultHub* hub, double x, bool after,
                                       std::vector<std::pair<bool, double>>& out) const {
    if (!hub) return;
    for (const CVNF_Element* element : m_vecElement) {
        if (!element) continue;
        const double start = hub->GetElementPosition(element, true);
        if (after ? start < x : start > x) {
            out.emplace_back(true, start);
            out.emplace_back(false, start);
        }
    }
}

bool IsMainElementKind(const CVNF_Element* element) {
    return element && (element->GetKind() == 0 || element->GetKind() == 1);
}
