#include "rebardesk/objects/CLMSteelRefDataObject.h"

#include <algorithm>

#include "platform/inputshell/PrintEx.h"

IMPLEMENT_SERIAL(CLMSteelRefDataObject, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CLMSteelRefDataObject::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* bar = dynamic_cast<const CLMSteelRefDataObject*>(source);
    if (!bar || bar == this) return;
    m_vecControlPoint = bar->m_vecControlPoint;
    m_vecSectionItemID = bar->m_vecSectionItemID;
    m_dDiameter = bar->m_dDiameter;
    m_strGrade = bar->m_strGrade;
    m_nItemTag = bar->m_nItemTag;
    m_nFirstAttribute = bar->m_nFirstAttribute;
    m_nSecondAttribute = bar->m_nSecondAttribute;
    m_nXieJin = bar->m_nXieJin;
    m_nSide = bar->m_nSide;
    m_nControlPointIndex = bar->m_nControlPointIndex;
    m_nIgnore = bar->m_nIgnore;
    m_nBentUp = bar->m_nBentUp;
    m_strTemplateName = bar->m_strTemplateName;
    m_nLinkState = bar->m_nLinkState;
    m_vecSpacing = bar->m_vecSpacing;
    m_nCircleLayout = bar->m_nCircleLayout;
    m_dCircleSpacing = bar->m_dCircleSpacing;
    m_nCircleCount = bar->m_nCircleCount;
}

void CLMSteelRefDataObject::GetXRange(double& left, double& right) const {
    left = right = 0;
    if (m_vecControlPoint.empty()) {
        printEx(0, "查询钢筋 %s 曲线X坐标范围失败", GetName().GetString());
        return;
    }
    const auto [low, high] = std::minmax_element(
        m_vecControlPoint.begin(), m_vecControlPoint.end(),
        [](const CRefLinePoint& a, const CRefLinePoint& b) { return a.m_ptPoint.x < b.m_ptPoint.x; });
    left = low->m_ptPoint.x;
    right = high->m_ptPoint.x;
}
