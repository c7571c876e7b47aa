// Section factors that rest on cutting the outline by a line: the part on
// one side, its static moment, the shear-flow coefficients at the centroid,
// the notional thickness and the torsion shear factors of the stress points.
#include <cstdlib>
#include <mutex>

#include "curveworks/section/SectionCalcProp.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/section/kinds/CVND_SubSection_VirtualCrossbeam.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/routines/QVAlgorTempl.h"
#include "codes/rules/CGuiFanP0.h"
#include "platform/shapes/PolygonServices.h"

namespace {

// Just off the centroid, so that the centroid's own fibre lies in the part.
constexpr double kLeverOffset = 1e-12;
// The kind code of a concrete masonry in the design code's masonry grades.
constexpr int kConcreteMasonry = 3;
const char* const kUserThickness = "理论厚度H";

// The four corners of the part of the rectangle on the chosen side of the
// line through the point.
CVnPolygon2D ClipPolygon(const CVnRect2D& rect, const CVnPoint2D& point, bool horizontal, bool side) {
    const double minX = rect.GetMinX(), maxX = rect.GetMaxX(), minY = rect.GetMinY(), maxY = rect.GetMaxY();
    std::vector<CVnPoint2D> corners;
    if (horizontal && side) {
        corners = {{minX, point.y}, {maxX, point.y}, {maxX, maxY}, {minX, maxY}};
    } else if (horizontal) {
        corners = {{minX, minY}, {maxX, minY}, {maxX, point.y}, {minX, point.y}};
    } else if (side) {
        corners = {{minX, minY}, {point.x, minY}, {point.x, maxY}, {minX, maxY}};
    } else {
        corners = {{point.x, minY}, {maxX, minY}, {maxX, maxY}, {point.x, maxY}};
    }
    return CVnPolygon2D(std::move(corners), true);
}

// A closed boundary of the polygon for the polygon integrals.
SectionCalcProp::Bound ToBound(const CVnPolygon2D& polygon) {
    SectionCalcProp::Bound bound;
    bound.m_bSolid = polygon.m_bSolid;
    for (const CVnPoint2D& point : polygon.m_vecPoint) bound.m_vecPoint.emplace_back(point.x, point.y);
    if (!bound.m_vecPoint.empty() && !(bound.m_vecPoint.front() == bound.m_vecPoint.back()))
        bound.m_vecPoint.push_back(bound.m_vecPoint.front());
    return bound;
}

}  // namespace

bool CVND_SubSection::GetPartPolygonList(bool whole, const CVnPoint2D& point, bool horizontal, bool side,
                                         std::vector<CVnPolygon2D>& part) const {
    part.clear();
    std::vector<CVnPolygon2D> outline;
    if (whole) {
        GetPolygon2DList(outline);
    } else {
        GetValidPolygon2DList(outline);
    }
    CVnRect2D rect;
    GetRect2D(rect);
    const std::vector<CVnPolygon2D> clip = {ClipPolygon(rect, point, horizontal, side)};
    if (!GetPartEdge(outline, clip, part) && bool_yu(outline, clip, part)) AddPartGeometry(outline, clip, part);
    return !part.empty();
}

const CVND_SubSection::StaticMomentAnswer* CVND_SubSection::FindStaticMoment(const StaticMomentAnswer& question) const {
    const double eps = QVAlgorTempl::GetQVAlgor_EPS();
    for (const StaticMomentAnswer& answer : m_vecStaticMoment) {
        if (IsEqualEps(answer.x, question.x, eps) && IsEqualEps(answer.y, question.y, eps) &&
            IsEqualEps(answer.level, question.level, eps) && answer.vertical == question.vertical &&
            answer.above == question.above && answer.whole == question.whole) {
            return &answer;
        }
    }
    return nullptr;
}

// The answers are kept per sub-section; the part's integration runs with no
// lock held, so that the element loops' threads do not wait for one
// another's questions. Two threads asking the same at once both compute
// it: the first answer stored stands, and both are the same.
bool CVND_SubSection::GetStaticMoment(bool whole, CVNM_SynModel*, const CVnPoint2D& point, double& moment,
                                      bool vertical, double reference) const {
    StaticMomentAnswer answer;
    answer.x = point.x;
    answer.y = point.y;
    answer.vertical = vertical;
    answer.above = vertical ? reference > point.x : reference < point.y;
    answer.whole = whole;
    answer.level = reference;
    {
        std::lock_guard<std::mutex> guard(m_cacheLocks.staticMoments);
        if (const StaticMomentAnswer* known = FindStaticMoment(answer)) {
            if (known->result) moment = known->moment;
            return known->result;
        }
    }
    std::vector<CVnPolygon2D> part;
    if (GetPartPolygonList(whole, point, !vertical, answer.above, part)) {
        std::vector<SectionCalcProp::Bound> bounds;
        for (const CVnPolygon2D& polygon : part) bounds.push_back(ToBound(polygon));
        double area = 0, xc = 0, yc = 0, aboutX = 0, aboutY = 0, ixx = 0, iyy = 0, ixy = 0;
        // Refused boundaries leave partial sums, which are no moment of the
        // part: the question fails instead.
        answer.result = SectionCalcProp::CalculateGenerSecProps(bounds, area, xc, yc, aboutX, aboutY, ixx, iyy, ixy);
        if (answer.result) answer.moment = vertical ? aboutY - area * reference : aboutX - area * reference;
    }
    std::lock_guard<std::mutex> guard(m_cacheLocks.staticMoments);
    const StaticMomentAnswer* stored = FindStaticMoment(answer);
    if (!stored) stored = &m_vecStaticMoment.emplace_back(answer);
    if (stored->result) moment = stored->moment;
    return stored->result;
}

bool CVND_SubSection::CalcQbCoeff(double& vertical, double& horizontal) const {
    double cx = 0;
    double cy = 0;
    GetCentroid(cx, cy, true);
    double width = 0;
    double height = 0;
    int pieces = 0;
    GetWidth(width, true, cy, 1, &pieces);
    GetHeight(height, true, cx, 1);
    double above = 0;
    double right = 0;
    GetStaticMoment(true, nullptr, CVnPoint2D(cx, cy), above, false, cy - kLeverOffset);
    GetStaticMoment(true, nullptr, CVnPoint2D(cx, cy), right, true, cx - kLeverOffset);
    if (width != 0) vertical = above / width;
    if (height != 0) horizontal = right / height;
    return true;
}

double CVND_SubSection::AutoGetPerimeterLen() const {
    double outer = 0;
    double inner = 0;
    GetPerimeter(outer, inner);
    return outer + 0.5 * inner;
}

// Concrete, and masonry whose design-code grade is a concrete masonry.
bool CVND_SubSection::HasNotionalThickness() const {
    CVNM_SynModel* model = m_pSectionInst ? m_pSectionInst->GetModel() : nullptr;
    if (!model) return false;
    const CVND_Material* material = GetMaterial(model);
    if (!material) return false;
    if (material->GetEMatType() == VND_MAT_CONCRETE) return true;
    if (material->GetEMatType() != VND_MAT_MASONRY) return false;
    const CGuiFanP0* code = model->GetGuiFan();
    if (!code) return false;
    const auto* grade = dynamic_cast<const CCGuiFanMatWugong*>(
        code->m_MatColl.Find(GuiFanConst::MAT_Masonry, material->GetGuifanName()));
    return grade && grade->m_nType == kConcreteMasonry;
}

// The length of this outline that the instance's other sub-sections share.
double CVND_SubSection::ContactLength() const {
    double sum = 0;
    const std::vector<CVnPolygon2D>& mine = get_polygons();
    for (const std::unique_ptr<CVND_SubSection>& other : m_pSectionInst->m_vecSubSection) {
        if (!other || other.get() == this) continue;
        const std::vector<CVnPolygon2D>& theirs = other->get_polygons();
        bool coincident = false;
        double length = 0;
        if (!GetCoincidenceLength(mine, theirs, coincident, length)) {
            coincident = coincidencelength(mine, theirs, length);
            AddCoincidenceLength(mine, theirs, coincident, length);
        }
        if (coincident) sum += length;
    }
    return sum;
}

double CVND_SubSection::GetTheoryThickness() const {
    if (m_nShapeType == -999) {
        const auto user = m_mapProperty.find(kUserThickness);
        if (user != m_mapProperty.end() && !user->second.IsEmpty()) return std::atof(user->second);
    }
    if (!HasNotionalThickness()) return 0;
    const double area = GetArea(true);
    if (!IsLessEqualEps(m_dPerimeterLen, 0)) return 2 * area / m_dPerimeterLen;
    const double perimeter = AutoGetPerimeterLen();
    if (IsKindOf(RUNTIME_CLASS(CVND_SubSection_VirtualCrossbeam))) return perimeter * 0.5;
    // Perimeter in contact with other sub-sections dries less and counts
    // with the section's contact factor.
    double contact = 0;
    double factor = 1;
    if (!m_pSectionInst->m_Basic.IsGGGType()) {
        factor = m_pSectionInst->m_Basic.m_dBasicValue;
        if (IsLessEps(factor, 0)) factor = 1;
        if (!IsEqualEps(factor, 1)) contact = ContactLength();
    }
    if (contact > 0 && IsGreaterEps(perimeter, contact))
        return 2 * area / (factor * contact + (perimeter - contact));
    return IsEqualEps(perimeter, 0) ? 0 : 2 * area / perimeter;
}

bool CVND_SubSection::GetTorsionShearFactor(const CString& pointName, double& first, double& second) const {
    for (size_t i = 0; i < m_StressPointList.size(); ++i) {
        if (m_StressPointList[i].m_strName == pointName) return GetTorsionShearFactor(static_cast<int>(i), first, second);
    }
    VnHostMessage(hostlink::kMessageError, "%s，应力点名称\"%s\"不存在，请在结构建模-截面视图中检查。",
                  GetPrefix().GetString(), pointName.GetString());
    return false;
}

bool CVND_SubSection::GetTorsionShearFactor(int index, double& first, double& second) const {
    if (index < 0 || static_cast<size_t>(index) >= m_vecTorsionShearFactor.size()) return false;
    first = m_vecTorsionShearFactor[static_cast<size_t>(index)].first;
    second = m_vecTorsionShearFactor[static_cast<size_t>(index)].second;
    return true;
}
