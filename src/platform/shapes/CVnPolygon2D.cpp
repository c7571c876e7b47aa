#include "platform/shapes/CVnPolygon2D.h"

#include "platform/shapes/PolygonServices.h"
#include "platform/shapes/ShapeClipping.h"

bool CVnPolygon2D::IsEqual(const CVnPolygon2D& other) const {
    return m_bSolid == other.m_bSolid && m_vecPoint == other.m_vecPoint;
}

bool CVnPolygon2D::IsPointInside(const CVnPoint2D& point) const { return IsPointInsidePolygon(*this, point); }

void CVnPolygon2D::NormalizeForVisualization() { shape_clipping::MakeCanonical(m_vecPoint, m_bSolid); }

void CVnPolygon2D::SelfOffset(double distance) {
    NormalizeForVisualization();
    if (m_vecPoint.empty()) return;
    m_vecPoint = shape_clipping::OffsetIntoMaterial(m_vecPoint, m_bSolid, distance);
}
