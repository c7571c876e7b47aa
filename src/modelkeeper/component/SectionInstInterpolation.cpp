#include "modelkeeper/component/SectionInstInterpolation.h"

#include <algorithm>

#include "modelkeeper/section/CVND_SectionInst.h"
#include "modelkeeper/section/CVND_SubSection.h"
#include "modelkeeper/section/CVND_SubSection_Circle.h"
#include "modelkeeper/section/CVND_SubSection_Coord.h"
#include "modelkeeper/section/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/CVND_SubSection_Rect.h"
#include "modelkeeper/section/CVND_SubSection_Ring.h"
#include "platform/common/CompareTools.h"

namespace {

// The share of the way from a to b at x, clamped to the two ends: beyond
// them the nearer entry's value holds.
double Share(double a, double b, double x) {
    if (IsEqualEps(a, b)) return 0.0;
    return std::clamp((x - a) / (b - a), 0.0, 1.0);
}

// A value that is a number at both ends becomes the number on the line
// between them; a formula text stays the first entry's.
void Blend(SectionCoorValue& target, const SectionCoorValue& first, const SectionCoorValue& second, double t) {
    if (!first.IsNumber() || !second.IsNumber()) return;
    target.SetValue(first.GetValue() + (second.GetValue() - first.GetValue()) * t);
}

void BlendPoint(CVND_SectionCoor& target, const CVND_SectionCoor& first, const CVND_SectionCoor& second, double t) {
    Blend(target.m_X, first.m_X, second.m_X, t);
    Blend(target.m_Y, first.m_Y, second.m_Y, t);
}

template <class Kind>
struct KindPair {
    Kind* target;
    const Kind* first;
    const Kind* second;
    explicit operator bool() const { return target && first && second; }
};

template <class Kind>
KindPair<Kind> AsKind(CVND_SubSection& target, const CVND_SubSection& first, const CVND_SubSection& second) {
    return {dynamic_cast<Kind*>(&target), dynamic_cast<const Kind*>(&first), dynamic_cast<const Kind*>(&second)};
}

// The numeric values of a sub-section of one of the shape kinds; a pair of
// different kinds, or of point lists of different lengths, keeps the first.
void BlendSubSection(CVND_SubSection& target, const CVND_SubSection& first, const CVND_SubSection& second,
                     double t) {
    if (auto rect = AsKind<CVND_SubSection_Rect>(target, first, second)) {
        BlendPoint(rect.target->m_Center, rect.first->m_Center, rect.second->m_Center, t);
        Blend(rect.target->m_l, rect.first->m_l, rect.second->m_l, t);
        Blend(rect.target->m_h, rect.first->m_h, rect.second->m_h, t);
    } else if (auto circle = AsKind<CVND_SubSection_Circle>(target, first, second)) {
        BlendPoint(circle.target->m_Center, circle.first->m_Center, circle.second->m_Center, t);
        Blend(circle.target->m_r, circle.first->m_r, circle.second->m_r, t);
    } else if (auto ring = AsKind<CVND_SubSection_Ring>(target, first, second)) {
        BlendPoint(ring.target->m_Center, ring.first->m_Center, ring.second->m_Center, t);
        Blend(ring.target->m_r, ring.first->m_r, ring.second->m_r, t);
        Blend(ring.target->m_t, ring.first->m_t, ring.second->m_t, t);
    } else if (auto ellipse = AsKind<CVND_SubSection_Ellipse>(target, first, second)) {
        BlendPoint(ellipse.target->m_Center, ellipse.first->m_Center, ellipse.second->m_Center, t);
        Blend(ellipse.target->m_a, ellipse.first->m_a, ellipse.second->m_a, t);
        Blend(ellipse.target->m_b, ellipse.first->m_b, ellipse.second->m_b, t);
    } else if (auto coord = AsKind<CVND_SubSection_Coord>(target, first, second)) {
        if (coord.first->m_CoorList.size() != coord.second->m_CoorList.size()) return;
        if (coord.target->m_CoorList.size() != coord.first->m_CoorList.size()) return;
        for (std::size_t index = 0; index < coord.target->m_CoorList.size(); ++index)
            BlendPoint(coord.target->m_CoorList[index], coord.first->m_CoorList[index],
                       coord.second->m_CoorList[index], t);
    }
}

// A copy of the base instance with its values taken between first and
// second at x.
std::unique_ptr<CVND_SectionInst> Between(const CString& text, double x, const CVND_SectionInst& base,
                                          const SectionInstAtPos& first, const SectionInstAtPos& second) {
    auto result = std::make_unique<CVND_SectionInst>();
    result->Copy(base);
    if (!text.IsEmpty()) result->set_position(text);
    const double t = Share(first.first, second.first, x);
    Blend(result->m_Basic.m_X, first.second->m_Basic.m_X, second.second->m_Basic.m_X, t);
    Blend(result->m_Basic.m_Y, first.second->m_Basic.m_Y, second.second->m_Basic.m_Y, t);
    const int count = std::min(result->GetSubSectionCount(), second.second->GetSubSectionCount());
    for (int index = 0; index < count; ++index) {
        CVND_SubSection* target = result->GetSubSection(index);
        const CVND_SubSection* from = first.second->GetSubSection(index);
        const CVND_SubSection* to = second.second->GetSubSection(index);
        if (target && from && to) BlendSubSection(*target, *from, *to, t);
    }
    return result;
}

}  // namespace

std::unique_ptr<CVND_SectionInst> InterpolateSectionInst(const CString& text, double x,
                                                         const std::vector<SectionInstAtPos>& entries) {
    if (entries.empty() || !entries.front().second) return nullptr;
    const SectionInstAtPos& last = entries.back().second ? entries.back() : entries.front();
    return Between(text, x, *entries.front().second, entries.front(), last);
}

std::unique_ptr<CVND_SectionInst> GetSectionInstAtPos(const CString& text, double x,
                                                      const std::vector<SectionInstAtPos>& entries) {
    if (entries.empty()) return nullptr;
    for (const SectionInstAtPos& entry : entries) {
        if (!entry.second || entry.second->GetSubSectionCount() != entries.front().second->GetSubSectionCount())
            return nullptr;
    }
    std::vector<SectionInstAtPos> ordered = entries;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const SectionInstAtPos& a, const SectionInstAtPos& b) { return a.first < b.first; });
    if (ordered.size() == 1) return Between(text, x, *entries.front().second, ordered.front(), ordered.front());
    std::size_t upper = 1;
    while (upper + 1 < ordered.size() && ordered[upper].first < x) ++upper;
    return Between(text, x, *entries.front().second, ordered[upper - 1], ordered[upper]);
}
