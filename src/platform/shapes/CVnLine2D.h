#pragma once
// A plane segment of the shape library, from its start point to its end
// point.
#include "platform/shapes/CVnPoint2D.h"

class CVnLine2D {
public:
    CVnLine2D() = default;
    CVnLine2D(const CVnPoint2D& start, const CVnPoint2D& end) : m_ptStart(start), m_ptEnd(end) {}

    const CVnPoint2D& GetStartPoint() const { return m_ptStart; }
    const CVnPoint2D& GetEndPoint() const { return m_ptEnd; }

    friend bool operator==(const CVnLine2D&, const CVnLine2D&) = default;

    CVnPoint2D m_ptStart;
    CVnPoint2D m_ptEnd;
};
