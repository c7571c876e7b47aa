#pragma once
// A plane affine transform: a point p maps to L p + offset.
#include "platform/numerics/CDblPoint.h"

class CTransformMatrix {
public:
    CTransformMatrix() { SetUnitary(); }
    CTransformMatrix(double m11, double m12, double m21, double m22, const CDblPoint& offset)
        : m_d11(m11), m_d12(m12), m_d21(m21), m_d22(m22), m_ptOffset(offset) {}

    void SetUnitary() {
        m_d11 = m_d22 = 1;
        m_d12 = m_d21 = 0;
        m_ptOffset = CDblPoint();
    }
    bool IsUnitaryLinear() const { return m_d11 == 1 && m_d22 == 1 && m_d12 == 0 && m_d21 == 0; }
    const CDblPoint& Offset() const { return m_ptOffset; }

    CDblPoint Apply(const CDblPoint& point) const { return ApplyVector(point) + m_ptOffset; }
    CDblPoint ApplyVector(const CDblPoint& vector) const {
        return {m_d11 * vector.x + m_d12 * vector.y, m_d21 * vector.x + m_d22 * vector.y};
    }

private:
    double m_d11 = 1;
    double m_d12 = 0;
    double m_d21 = 0;
    double m_d22 = 1;
    CDblPoint m_ptOffset;
};
