#pragma once
// One cable segment of the shape finder: its span direction, its number,
// its material (modulus, weight per length, area) and the numbers of the
// points it runs between.
#include "platform/hangspan/span_direction.h"

class CSegment_3D {
public:
    // The weight is the load per metre of unstressed length, negative when it
    // acts downwards (N/m); the modulus is in Pa and the area in m².
    CSegment_3D(const span_direction& direction, int number, double modulus, double weight, double area,
                int startPoint, int endPoint);
    CSegment_3D(const CSegment_3D&) = default;
    CSegment_3D& operator=(const CSegment_3D&) = default;
    ~CSegment_3D();

    span_direction direction() const { return m_Direction; }
    int number() const { return m_nNumber; }
    double modulus() const { return m_dModulus; }
    double weight() const { return m_dWeight; }
    double area() const { return m_dArea; }
    // E·A (N).
    double axial_stiffness() const { return m_dModulus * m_dArea; }
    int start_point() const { return m_nStartPoint; }
    int end_point() const { return m_nEndPoint; }

private:
    span_direction m_Direction;
    int m_nNumber;
    double m_dModulus;
    double m_dWeight;
    double m_dArea;
    int m_nStartPoint;
    int m_nEndPoint;
};
