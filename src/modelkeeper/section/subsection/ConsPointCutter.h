#pragma once
// Cutting a sub-section into parts at its construction joints: rectangles
// between matching start and end joints over the whole height, the upper or
// the lower half of its box, each part a new sub-section of the kind the
// cutter is given (a coordinate one unless told); and the mapping of the
// sub-section's effective items onto the parts. The
// coordinate kind takes its intersections through the effective-region
// cache; the rectangle and the virtual crossbeam compute them every time.
#include <vector>

#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"
#include "platform/shapes/CVnPolygon2D.h"
#include "platform/shapes/CVnRect2D.h"

class CVND_SubSection;
class CVND_SubSection_Coord;
class VND_MatInfo;
struct VnModelPreprocessingOptions;
struct sectinstance;

using ConsPoints = std::vector<CVND_SectionConsPoint>;

// b lies beyond a by more than the tolerance. Being tolerant, it is no
// strict ordering: joints are sorted by it with a stable sort, which stays
// within its range whatever the comparison answers.
bool ConsPointPosLess(const CVND_SectionConsPoint& a, const CVND_SectionConsPoint& b);
// Upper-half joints (kind 1) and lower-half joints (kind 2) sorted by
// position; every other kind cuts the whole height, in the given order.
void SplitConsPointsByKind(ConsPoints& whole, ConsPoints& upper, ConsPoints& lower, const ConsPoints& points);
// The distance between the mid points of the boxes.
double RectMidDistance(const CVnRect2D& a, const CVnRect2D& b);

// The steps before a sub-section is cut at its joints: the parts list
// emptied, the effective section generated when the options ask for it and
// the joints sorted. False when there is nothing to cut (no instance) or a
// stop request came.
bool BeginConsPointCut(CVND_SubSection& subSection, ConsPoints& points, const VnModelPreprocessingOptions& options,
                       const sectinstance& request, std::vector<CVND_SubSection*>& parts);

enum class ConsPointBand { kWhole, kUpper, kLower };

// The kind of part a cutter makes and what its kind leaves out. The
// coordinate parts are the default.
struct ConsPointPartKind {
    // A new part (the caller owns it) holding the polygons as its outline.
    using PartMaker = CVND_SubSection* (*)(const std::vector<CVnPolygon2D>& polygons);
    static CVND_SubSection* NewCoordinatePart(const std::vector<CVnPolygon2D>& polygons);

    PartMaker make = &NewCoordinatePart;
    bool remainderTakesStrengthening = true;
    bool makesExportSums = true;
    // An item that meets no effective item takes the nearest one's result,
    // and the items' widths are clipped to the part.
    bool fitsItemsToPart = true;
};

class ConsPointCutter {
public:
    ConsPointCutter(const CVND_SubSection& source, bool throughCache, const ConsPointPartKind& kind = {})
        : m_source(source), m_throughCache(throughCache), m_kind(kind) {}

    // Adds a remainder to the class-wide construction-joint cache.
    using RemainderCacheAdder = void (*)(const std::vector<CVnPolygon2D>& outline,
                                         const std::vector<CVnPolygon2D>& used,
                                         const std::vector<CVnPolygon2D>& remainder);

    // The parts of the sorted joints, band by band, then the remainder of
    // the outline (taken through the construction-joint cache); no part at
    // all when no joint cuts. During a model export the instance's
    // cross-section sums also receive their whole-width part.
    void MakeParts(const ConsPoints& points, std::vector<CVND_SubSection*>& parts,
                   const std::vector<CVnPolygon2D>& outline, const CVnRect2D& box,
                   RemainderCacheAdder addRemainder) const;
    // One pass over the joints of one band: a part from the left edge to a
    // leading end joint, between a start joint and the matching end joint
    // that follows it, and from a trailing start joint to the right edge.
    void Pass(ConsPointBand band, std::vector<CVnPolygon2D>& used, std::vector<CVND_SubSection*>& parts,
              const std::vector<CVnPolygon2D>& outline, const ConsPoints& points, const CVnRect2D& box) const;
    // The part inside the cutting polygons, named and made of the material
    // given (the source's when its name is empty); nothing for no polygons.
    void GeneratePart(std::vector<CVnPolygon2D>& used, const std::vector<CVnPolygon2D>& cutting,
                      const std::vector<CVnPolygon2D>& outline, std::vector<CVND_SubSection*>& parts,
                      const CString& name, const VND_MatInfo& material) const;
    // What is left after the cuts, under the source's own name and data.
    CVND_SubSection* Remainder(const std::vector<CVnPolygon2D>& remainder) const;
    // Each part takes the source's effective items that it meets (or an
    // empty one carrying the nearest item's result) and clips their widths
    // to itself. byExtents: the item boxes come from the item polygons'
    // extents rather than the items' own boxes. False when a stop request
    // ended the work.
    bool MapEffectiveItems(const std::vector<CVND_SubSection*>& parts, const VnModelPreprocessingOptions& options,
                           const sectinstance& request, bool byExtents) const;

private:
    void AddExportSum(const ConsPoints& whole, const std::vector<CVnPolygon2D>& outline, const CVnRect2D& box) const;
    void Intersect(const std::vector<CVnPolygon2D>& outline, const std::vector<CVnPolygon2D>& cutting,
                   std::vector<CVnPolygon2D>& result) const;
    CVND_SubSection* NewPart(const std::vector<CVnPolygon2D>& polygons, const CString& name) const;
    CString ItemName(int number) const;
    // False when a stop request ended the work.
    bool MapOntoPart(CVND_SubSection& part, bool byExtents) const;

    const CVND_SubSection& m_source;
    bool m_throughCache;
    ConsPointPartKind m_kind;
};
