// A coordinate sub-section cut into parts at its construction joints.
#include <algorithm>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/subsection/ConsPointCutter.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace {

using Polygons = std::vector<CVnPolygon2D>;

constexpr bool kThroughCache = true;

}  // namespace

void CVND_SubSection_Coord::GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions& options,
                                                           const sectinstance& request,
                                                           std::vector<CVND_SubSection*>& parts) {
    if (!BeginConsPointCut(*this, m_vecConsPoint, options, request, parts)) return;
    Func_ConsPoint_Section(m_vecConsPoint, parts);
    if (vn_global_parameters::need_stop_calculate()) return;
    ConsPointCutter(*this, kThroughCache).MapEffectiveItems(parts, options, request, true);
}

void CVND_SubSection_Coord::Func_ConsPoint_Section(const std::vector<CVND_SectionConsPoint>& points,
                                                   std::vector<CVND_SubSection*>& parts) {
    CVnRect2D box;
    GetRect2D(box);
    if (box.IsEmpty()) return;
    Polygons outline;
    GetPolygon2DList(outline);
    ConsPointCutter(*this, kThroughCache).MakeParts(points, parts, outline, box, &AddConsPointGeometry);
}

void CVND_SubSection_Coord::Func_WholeConsPoint(std::vector<CVnPolygon2D>& used, std::vector<CVND_SubSection*>& parts,
                                                const std::vector<CVnPolygon2D>& outline,
                                                const std::vector<CVND_SectionConsPoint>& points,
                                                const CVnRect2D& box) const {
    ConsPointCutter(*this, kThroughCache).Pass(ConsPointBand::kWhole, used, parts, outline, points, box);
}

void CVND_SubSection_Coord::Func_UpConsPoint(std::vector<CVnPolygon2D>& used, std::vector<CVND_SubSection*>& parts,
                                             const std::vector<CVnPolygon2D>& outline,
                                             const std::vector<CVND_SectionConsPoint>& points,
                                             const CVnRect2D& box) const {
    ConsPointCutter(*this, kThroughCache).Pass(ConsPointBand::kUpper, used, parts, outline, points, box);
}

void CVND_SubSection_Coord::Func_DownConsPoint(std::vector<CVnPolygon2D>& used, std::vector<CVND_SubSection*>& parts,
                                               const std::vector<CVnPolygon2D>& outline,
                                               const std::vector<CVND_SectionConsPoint>& points,
                                               const CVnRect2D& box) const {
    ConsPointCutter(*this, kThroughCache).Pass(ConsPointBand::kLower, used, parts, outline, points, box);
}

void CVND_SubSection_Coord::Func_ConsPoint_GenerateSection(std::vector<CVnPolygon2D>& used,
                                                           const std::vector<CVnPolygon2D>& cutting,
                                                           const std::vector<CVnPolygon2D>& outline,
                                                           std::vector<CVND_SubSection*>& parts, const CString& name,
                                                           const VND_MatInfo& material) const {
    ConsPointCutter(*this, kThroughCache).GeneratePart(used, cutting, outline, parts, name, material);
}
