#pragma once
// A local axis system: an origin and the three directions X, Y and Z. A new
// one is the global system.
#include "platform/shapes/CVnPoint3D.h"

class CVnAxis3D {
public:
    friend bool operator==(const CVnAxis3D&, const CVnAxis3D&) = default;

    CVnPoint3D m_ptOrigin;
    CVnPoint3D m_ptAxisX{1, 0, 0};
    CVnPoint3D m_ptAxisY{0, 1, 0};
    CVnPoint3D m_ptAxisZ{0, 0, 1};
};
