#pragma once
// One component's share of a filtered stage model: the component, its
// elements that a check walks, and the check type they are checked as.
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

namespace Vn {
struct ShearConnector;
}

class CMechanicsResult;
class CVND_Component;
class CVND_CurveComponent;
class CVNF_Element;
class CVNF_Model;
class CVnResultHub;

// The places of a component's elements along it, built once on the first
// look-up. A copy starts empty: it builds its own for its own elements.
class CompFemPositionCache {
public:
    struct Place {
        double start = 0.0;  // mm along the component
        double end = 0.0;    // mm along the component
        unsigned id = 0;
    };
    struct Places {
        const CVnResultHub* hub = nullptr;
        const void* elements = nullptr;  // the element list they were built from
        std::size_t count = 0;
        // In element order, null elements left out.
        std::vector<Place> places;
        // True when the places follow one another without overlap, so that
        // a binary search finds the first that holds a position.
        bool ordered = false;
    };

    CompFemPositionCache() = default;
    CompFemPositionCache(const CompFemPositionCache&) {}
    // Not while another thread looks up places in this cache.
    CompFemPositionCache& operator=(const CompFemPositionCache&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current.store(nullptr, std::memory_order_release);
        m_built.clear();
        return *this;
    }
    // The places of the elements, built on the first call for this list
    // and hub; the list must not change in between. They live as long as
    // the cache: the check points of every element loop look them up, so
    // a look-up of places already built takes no lock and touches no count
    // another thread writes.
    const Places& Get(const CVnResultHub& hub, const std::vector<CVNF_Element*>& elements) const;

private:
    static bool Fits(const Places& places, const CVnResultHub& hub, const std::vector<CVNF_Element*>& elements);

    mutable std::mutex m_mutex;  // guards building
    mutable std::vector<std::unique_ptr<const Places>> m_built;
    mutable std::atomic<const Places*> m_current{nullptr};
};

struct _CompFemModel {
    CVND_Component* m_pComponent = nullptr;  // borrowed from the model
    std::vector<CVNF_Element*> m_vecElement;  // borrowed from the stage model
    CString m_strCheckType;
    int m_nGJType = 0;
    CVNF_Model* m_pFemModel = nullptr;  // the stage model, borrowed
    // The places of m_vecElement, built on the first position look-up: the
    // list is filled before and kept as it is after.
    CompFemPositionCache m_positions;

    // The component's own check type, for a curve or belly-bar component;
    // empty for other kinds.
    CString GetName(CString& out) const;
    // The component as a curve component, or null.
    CVND_CurveComponent* GetCurveComponent() const;
    // The curve component's shear connectors at the position; false for
    // other components.
    bool GetConnector(double position, std::map<CString, Vn::ShearConnector>& out) const;
    // The non-empty check type of every element, each once, in element
    // order; the list is replaced.
    void GetCheckTypeList(std::vector<CString>& out) const;
    // The sub-section check types of the check sections of the elements at
    // the stage, each once, then the component's check type when absent.
    // An element without a left check section is skipped, whatever its
    // right one; the list is replaced.
    void GetElementCheckTypes(const CMechanicsResult* result, unsigned stage, std::vector<CString>& out) const;
    // The check-type name of every element, element by element, for the
    // passes that run before the check sections exist; the list is replaced.
    void GetElementCheckTypes(const CVnResultHub* hub, int stage, std::vector<CString>& out) const;
    // The relative position in the first element that holds x along the
    // component: 1 at an element's end when atEnd, 0 at its start when not,
    // (x - start) / (end - start) strictly inside. -1 and id -1 when no
    // element holds it.
    double FindElementAtPosition(bool atEnd, const CVnResultHub* hub, double x, unsigned& id) const;
    // (true, start) and (false, start) of every element that starts below x
    // (after) or above it (not after), appended.
    void GetPositionsBeyond(const CVnResultHub* hub, double x, bool after,
                            std::vector<std::pair<bool, double>>& out) const;
};

// True for the element kinds that the checks treat as main elements: beam
// and truss.
bool IsMainElementKind(const CVNF_Element* element);

// The keys of the map in order; the list is replaced.
template <class Map, class Key>
void CopyMapKeys(const Map& map, std::vector<Key>& out) {
    out.clear();
    out.reserve(map.size());
    for (const auto& entry : map) out.push_back(entry.first);
}
