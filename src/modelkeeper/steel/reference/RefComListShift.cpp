// The sideways shift of an inclined layout at a point of its instance.
#include <cmath>
#include <numbers>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/steel/base/CVnLayoutItem.h"
#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/common/CompareTools.h"

namespace {

// The height the section gives the reference line: its steel reference
// point of that name.
bool LineHeight(const CVND_SectionInst& section, const CString& name, double& height) {
    for (const CVND_SectionSteelReferPoint& point : section.m_vecSteelReferPoint) {
        if (point.m_Name != name) continue;
        height = point.m_Y.GetValue();
        return true;
    }
    return false;
}

}  // namespace

int RefComList::GetItemPointOnElement(const CVnLayoutItem& layout, const CVND_CompElement* element, double x,
                                      const CDblPoint3& point, double& shift) const {
    shift = 0;
    if (IsEqualEps(layout.m_dInclination, 0)) return 0;
    CConstructionLine line;
    if (!FindRefLine(layout.m_strRefLineName, kPlaneSection, line)) return 0;
    double h = point.y - line.m_ptBase.y;
    const CVND_SectionInst* left = element ? element->GetSectionInst(1) : nullptr;
    const CVND_SectionInst* right = element ? element->GetSectionInst(0) : nullptr;
    double atLeft = 0, atRight = 0;
    if (left && right && LineHeight(*left, layout.m_strRefLineName, atLeft) &&
        LineHeight(*right, layout.m_strRefLineName, atRight)) {
        const double span = element->m_dRightPos - element->m_dLeftPos;
        const double fraction = span != 0 ? (x - element->m_dLeftPos) / span : 0;
        h = point.y - (atLeft + fraction * (atRight - atLeft));
    }
    shift = std::tan(layout.m_dInclination * std::numbers::pi / 180.0) * h;
    return 1;
}
