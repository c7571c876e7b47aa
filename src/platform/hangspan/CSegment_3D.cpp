#include "platform/hangspan/CSegment_3D.h"

CSegment_3D::CSegment_3D(const span_direction& direction, int number, double modulus, double weight, double area,
                         int startPoint, int endPoint)
    : m_Direction(direction),
      m_nNumber(number),
      m_dModulus(modulus),
      m_dWeight(weight),
      m_dArea(area),
      m_nStartPoint(startPoint),
      m_nEndPoint(endPoint) {}

CSegment_3D::~CSegment_3D() = default;
