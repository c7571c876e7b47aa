#pragma once
// A graphic entity of a viewport, as the recording drawer sees it: the
// document id of the reference object it shows and the straight parts it is
// drawn with, in viewport coordinates.
#include <utility>
#include <vector>

#include "platform/numerics/CDblPoint.h"

class CDblRect;

namespace SV2 {

class CEntityBase {
public:
    virtual ~CEntityBase() = default;

    unsigned GetRefDataKey() const { return m_nRefDataKey; }
    void SetRefDataKey(unsigned key) { m_nRefDataKey = key; }
    void AddPart(const CDblPoint& start, const CDblPoint& end) { m_vecPart.emplace_back(start, end); }
    void ClearAllParts() { m_vecPart.clear(); }
    const std::vector<std::pair<CDblPoint, CDblPoint>>& GetParts() const { return m_vecPart; }

    // Whether some part passes within the tolerance of the point, by its true
    // distance from the part.
    virtual bool NearBy(const CDblPoint& point, double tolerance) const;
    // A window (crossing false) takes an entity whose every part lies wholly
    // inside the rectangle; a crossing takes one with any part touching it.
    // An entity without parts is never taken.
    virtual bool IsIntersect(const CDblRect& rect, bool crossing) const;

private:
    unsigned m_nRefDataKey = 0;
    std::vector<std::pair<CDblPoint, CDblPoint>> m_vecPart;
};

}  // namespace SV2
