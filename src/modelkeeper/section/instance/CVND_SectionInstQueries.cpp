// What a section instance answers about itself: its sub-sections, its
// section values (from the whole-section properties of a composite section,
// else from the main sub-section), its alignment values and its points.
#include <algorithm>
#include <cmath>
#include <set>

#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "platform/hostlink/HostLink.h"

namespace {

const char* const kOffsetMethod = "偏位法";
const char* const kInterceptMethod = "截取法";
const char* const kSectionInstQueriesBuiltinReferPoints[] = {"PHT", "PHB", "PCL", "LHT", "LHB"};
constexpr int kBuiltinReferPointCount = 5;

}  // namespace

CVND_SubSection* CVND_SectionInst::GetFirstSubSection() const {
    return m_vecSubSection.empty() ? nullptr : m_vecSubSection.front().get();
}

CVND_SubSection* CVND_SectionInst::GetSubSection(const CString& name) const {
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (subSection && subSection->m_strName == name) return subSection.get();
    }
    return nullptr;
}

bool CVND_SectionInst::GetCoordSection(int index, CVND_SubSection* target, bool) const {
    const CVND_SubSection* source = GetSubSection(index);
    if (!source || !target) return false;
    target->Copy(*source);
    return true;
}

bool CVND_SectionInst::PointInSection(double x, double y, int& index) const {
    index = -1;
    for (size_t i = 0; i < m_vecSubSection.size(); ++i) {
        const CVND_SubSection* subSection = m_vecSubSection[i].get();
        if (subSection && subSection->PointInSection(x, y, true)) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

CVND_Rib* CVND_SectionInst::GetLongiRib(const CString& name) const {
    for (const std::unique_ptr<CVND_Rib>& rib : m_vecRib) {
        if (rib && rib->m_strName == name) return rib.get();
    }
    return nullptr;
}

bool CVND_SectionInst::UsesWholeSection() const { return shape_ == 1 && sectional_properties_.m_fArea > 0; }

double CVND_SectionInst::GetArea(bool whole) const {
    if (UsesWholeSection() && whole) return sectional_properties_.m_fArea;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetArea(whole) : 0;
}

double CVND_SectionInst::GetArea_M_K(bool whole) const {
    if (UsesWholeSection() && whole) return sectional_properties_.m_fAreaM;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetArea_M_K(whole) : 0;
}

double CVND_SectionInst::GetIx(bool whole) const {
    if (UsesWholeSection() && whole) return sectional_properties_.m_fIy;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetIx(true, whole) : 0;
}

double CVND_SectionInst::GetIy() const {
    if (UsesWholeSection()) return sectional_properties_.m_fIz;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetIy(true) : 0;
}

double CVND_SectionInst::GetJ() const {
    if (UsesWholeSection()) return sectional_properties_.m_fJ;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetJ() : 0;
}

double CVND_SectionInst::GetShearAreaY() const {
    if (UsesWholeSection()) return sectional_properties_.m_fShearAreaY;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetShearAreaX() : 0;
}

double CVND_SectionInst::GetShearAreaZ() const {
    if (UsesWholeSection()) return sectional_properties_.m_fShearAreaZ;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetShearAreaY() : 0;
}

double CVND_SectionInst::GetIww() const {
    if (UsesWholeSection()) return sectional_properties_.m_fIww;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetIww() : 0;
}

double CVND_SectionInst::GetXs() const {
    if (UsesWholeSection()) return -sectional_properties_.m_fXs;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetXs() : 0;
}

double CVND_SectionInst::GetYs() const {
    if (UsesWholeSection()) return sectional_properties_.m_fYs;
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetYs() : 0;
}

void CVND_SectionInst::GetCentroid(double& x, double& y, bool whole) const {
    if (UsesWholeSection() && whole) {
        x = sectional_properties_.m_fxC;
        y = sectional_properties_.m_fyC;
        return;
    }
    if (const CVND_SubSection* main = GetMainSubSection()) main->GetCentroid(x, y, whole);
}

double CVND_SectionInst::GetIw() const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetIw() : 0;
}

double CVND_SectionInst::GetUpDistance() const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetUpDistance() : 0;
}

double CVND_SectionInst::GetDownDistance() const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetDownDistance() : 0;
}

double CVND_SectionInst::GetLeftDistance() const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetLeftDistance() : 0;
}

double CVND_SectionInst::GetRightDistance() const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetRightDistance() : 0;
}

double CVND_SectionInst::GetCoreDistance(bool upper) const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetCoreDistance(upper) : 0;
}

double CVND_SectionInst::GetRou() const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetRou() : 0;
}

double CVND_SectionInst::GetXTurningRadius() const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetXTurningRadius() : 0;
}

double CVND_SectionInst::GetYTurningRadius() const {
    const CVND_SubSection* main = GetMainSubSection();
    return main ? main->GetYTurningRadius() : 0;
}

void CVND_SectionInst::GetPseudoCenter(double& x, double& y) const {
    if (const CVND_SubSection* main = GetMainSubSection()) main->GetPseudoCenter(x, y);
}

double CVND_SectionInst::GetHeight(bool all, double x) const {
    const CVND_SubSection* main = GetMainSubSection();
    double height = 0;
    if (main) main->GetHeight(height, all, x, 1);
    return height;
}

double CVND_SectionInst::GetWidth(bool all, double y) const {
    const CVND_SubSection* main = GetMainSubSection();
    double width = 0;
    if (main) main->GetWidth(width, all, y, 1, nullptr);
    return width;
}

void CVND_SectionInst::GetHeights(std::vector<std::pair<double, double>>& heights) const {
    if (const CVND_SubSection* main = GetMainSubSection()) main->GetHeights(heights);
}

void CVND_SectionInst::GetWidths(std::vector<std::pair<double, double>>& widths) const {
    if (const CVND_SubSection* main = GetMainSubSection()) main->GetWidths(widths);
}

void CVND_SectionInst::GetCentroidX(double& x, double& y, bool) const {
    x = sectional_properties_.m_fxC;
    y = sectional_properties_.m_fyC;
}

void CVND_SectionInst::GetAlignUpDistanceX(double& dx, double& dy, bool) const {
    dx = m_Basic.m_X.GetValue() - sectional_properties_.m_fxC;
    dy = m_Basic.m_Y.GetValue() - sectional_properties_.m_fyC;
}

void CVND_SectionInst::GetAlignUpDistance(double& dx, double& dy, bool whole) const {
    dx = 0;
    dy = 0;
    const CVND_SubSection* main = GetMainSubSection();
    if (!main) return;
    double x = 0;
    double y = 0;
    main->GetCentroid(x, y, whole);
    dx = m_Basic.m_X.GetValue() - x;
    dy = m_Basic.m_Y.GetValue() - y;
}

bool CVND_SectionInst::GetArea2(double& a, double& b) const {
    const CVND_SubSection* main = GetMainSubSection();
    double first = 0;
    double second = 0;
    if (main && main->GetArea2(first, second)) {
        a += first;
        b += second;
    }
    return false;
}

double CVND_SectionInst::GetTheoryThickness() const {
    double thickness = 0;
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (!subSection) continue;
        const CVND_Material* material = subSection->GetMaterial(m_pModel);
        if (material && material->IsKindOf(RUNTIME_CLASS(CVND_Concrete))) thickness += subSection->GetTheoryThickness();
    }
    return thickness;
}

double CVND_SectionInst::GetPipeDiameter() const {
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        if (const auto* ring = dynamic_cast<const CVND_SubSection_Ring*>(subSection.get()))
            return 2 * ring->m_r.GetValue();
    }
    return 0;
}

double CVND_SectionInst::GetFlangeWidth(bool top, bool) const {
    if (m_vecValidWidth.size() < 2) return 0;
    const CVND_SectionValidWidth& first = m_vecValidWidth.front();
    const CVND_SectionValidWidth& last = m_vecValidWidth.back();
    return top ? std::fabs(last.GetTopPos() - first.GetTopPos()) : std::fabs(last.GetBotPos() - first.GetBotPos());
}

int CVND_SectionInst::GetAnchorPoint(double& x, double& y, int& method, double& height, const CString& name) const {
    x = 0;
    y = 0;
    method = 0;
    height = 0;
    for (const CVND_SectionCableAnchorPoint& anchor : m_vecAnchorPoint) {
        if (anchor.m_Identi != name) continue;
        x = anchor.m_X.GetValue();
        y = anchor.m_Y.GetValue();
        height = y - m_Basic.m_Y.GetValue();
        if (anchor.m_YMethod == kOffsetMethod) {
            method = 0;
        } else if (anchor.m_YMethod == kInterceptMethod) {
            method = 1;
        } else {
            method = 2;
        }
        return 1;
    }
    return 0;
}

void CVND_SectionInst::GetNonSameNameSteelReferPoint(std::vector<CVND_SectionSteelReferPoint>& points) const {
    points.clear();
    points.reserve(m_vecSteelReferPoint.size());
    std::set<CString> taken;
    const CString section = m_Basic.GetName();
    for (const CVND_SectionSteelReferPoint& point : m_vecSteelReferPoint) {
        if (point.m_Name.IsEmpty()) {
            vn_print_info(hostlink::kMessageWarning, "截面\"%s\"的钢束参考点的名称不能为空，已被删除。",
                          section.GetString());
            continue;
        }
        if (!taken.insert(point.m_Name).second) {
            vn_print_info(hostlink::kMessageWarning, "%s,截面\"%s\"的钢束参考点\"%s\"重复定义，已被删除。",
                          GetCompElementPrefix().GetString(), section.GetString(), point.m_Name.GetString());
            continue;
        }
        points.push_back(point);
    }
}

// Each name counts once: a repeated point, which the layout drops, must not
// stand in for a missing one.
bool CVND_SectionInst::IsWholeBuiltinSteelReferPoint() const {
    std::set<CString> found;
    for (const CVND_SectionSteelReferPoint& point : m_vecSteelReferPoint) {
        const bool builtin = std::any_of(std::begin(kSectionInstQueriesBuiltinReferPoints), std::end(kSectionInstQueriesBuiltinReferPoints),
                                         [&](const char* name) { return point.m_Name == name; });
        if (builtin) found.insert(point.m_Name);
    }
    return static_cast<int>(found.size()) >= kBuiltinReferPointCount;
}
