#include "platform/shapes/CVnRect2D.h"

CVnRect2D::CVnRect2D(double minX, double minY, double maxX, double maxY)
    : m_Corners{CVnPoint2D(minX, maxY), CVnPoint2D(minX, minY), CVnPoint2D(maxX, maxY), CVnPoint2D(maxX, minY)} {}

CVnPoint2D CVnRect2D::GetMidPoint() const {
    return CVnPoint2D((GetMinX() + GetMaxX()) / 2, (GetMinY() + GetMaxY()) / 2);
}
