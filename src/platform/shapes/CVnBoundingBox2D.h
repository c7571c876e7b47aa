#pragma once
// An axis-aligned plane box that grows by merging points and boxes. A new box
// is empty: it holds no point, and merging into it takes the first point as
// both corners.
#include <algorithm>

#include "platform/numerics/CDblPoint.h"

class CVnBoundingBox2D {
public:
    bool IsEmpty() const { return m_bEmpty; }
    const CDblPoint& GetMinPoint() const { return m_ptMin; }
    const CDblPoint& GetMaxPoint() const { return m_ptMax; }
    double GetWidth() const { return m_bEmpty ? 0.0 : m_ptMax.x - m_ptMin.x; }
    double GetHeight() const { return m_bEmpty ? 0.0 : m_ptMax.y - m_ptMin.y; }

    void SetMinPoint(const CDblPoint& point) { m_ptMin = point; m_bEmpty = false; }
    void SetMaxPoint(const CDblPoint& point) { m_ptMax = point; m_bEmpty = false; }
    void Clear() { *this = CVnBoundingBox2D(); }

    void Merge(double x, double y) {
        if (m_bEmpty) {
            m_ptMin = m_ptMax = CDblPoint(x, y);
            m_bEmpty = false;
            return;
        }
        m_ptMin = CDblPoint(std::min(m_ptMin.x, x), std::min(m_ptMin.y, y));
        m_ptMax = CDblPoint(std::max(m_ptMax.x, x), std::max(m_ptMax.y, y));
    }
    void Merge(const CDblPoint& point) { Merge(point.x, point.y); }
    void Merge(const CVnBoundingBox2D& box) {
        if (box.m_bEmpty) return;
        Merge(box.m_ptMin);
        Merge(box.m_ptMax);
    }

private:
    CDblPoint m_ptMin;
    CDblPoint m_ptMax;
    bool m_bEmpty = true;
};
