#pragma once
// One base curve of a spatial curve (its plan or its elevation), reached as
// a plane curve through the arrow operator.
#include "platform/arcs/CQVCurve.h"

class CQVProjectCurve {
public:
    CQVCurve* operator->() { return &m_curve; }
    const CQVCurve* operator->() const { return &m_curve; }
    CQVCurve& Curve() { return m_curve; }
    const CQVCurve& Curve() const { return m_curve; }

private:
    CQVCurve m_curve;
};
