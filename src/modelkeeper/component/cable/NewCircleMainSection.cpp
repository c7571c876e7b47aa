#include "modelkeeper/component/cable/NewCircleMainSection.h"

#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"

std::unique_ptr<CVND_SubSection_Circle> NewCircleMainSection(double radius, const VND_MatInfo& material) {
    auto circle = std::make_unique<CVND_SubSection_Circle>();
    circle->m_strName = "主截面";
    circle->m_Center.m_X.SetValue(0.0);
    circle->m_Center.m_Y.SetValue(0.0);
    circle->m_r.SetValue(radius);
    circle->m_bMainSection = 1;
    circle->m_MatInfo = material;
    return circle;
}
