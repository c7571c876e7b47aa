#pragma once
// Section instances between defining positions of a component. A fitted
// instance shares the template, component and model of the first defining
// instance, carries its data, and has every interpolable geometric value
// replaced by its value at the wanted position: along a straight line
// between two instances, or along one spline through all of a list. The
// result is not instanced yet; the caller instances and owns it. The input
// instances are left as they are, except that coordinate sub-sections may
// be put into their canonical order.
//
// Values are interpolated by a temporary section variable "val" with one
// key point per defining position, so a fitted value follows exactly the
// curve a section variable of the same points would.
#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CVND_MasterPlate;
class CVND_RibLayGroup;
class CVND_SectVariable;
class CVND_SectionInst;
class CVND_SubSection;
class SectionCoorValue;

// A position along the component (millimetres) and the instance there.
using SectionInstAtPos = std::pair<double, CVND_SectionInst*>;
using SubSectionList = std::vector<std::unique_ptr<CVND_SubSection>>;
using SpareSubSection = std::unique_ptr<CVND_SubSection>;

// ---- The two builders ----

// Straight-line fitting between the instance `first` at x1 and `second` at
// x2; beyond them the nearer one's values hold. Null, reported, when either
// has no sub-sections or their counts differ; an instance without
// sub-sections, reported, when no pair of sub-sections could be fitted.
std::unique_ptr<CVND_SectionInst> InterpolateSectionInstLinear(double x1, CVND_SectionInst* first, double x2,
                                                               CVND_SectionInst* second, double x,
                                                               const CString& text,
                                                               std::unique_ptr<CVND_SectionInst> spare = nullptr);
// Fitting along one spline through all entries (ascending positions). Null,
// silently, for an empty list, a null instance, a first instance without
// sub-sections, or an instance whose sub-section count differs from the
// first's.
std::unique_ptr<CVND_SectionInst> InterpolateSectionInstSpline(const std::vector<SectionInstAtPos>& entries,
                                                               double x, const CString& text,
                                                               std::unique_ptr<CVND_SectionInst> spare = nullptr);

// The short forms the belly bars call: null for an empty list, else the
// straight line between the list's first and last entries, or the spline
// through the whole list.
//
// Each builds the fitted instance into the spare, an instance no longer
// needed, when one is given (and lets it go when there is nothing to fit),
// with the same result as a new one.
std::unique_ptr<CVND_SectionInst> InterpolateSectionInst(const CString& text, double x,
                                                         const std::vector<SectionInstAtPos>& entries,
                                                         std::unique_ptr<CVND_SectionInst> spare = nullptr);
std::unique_ptr<CVND_SectionInst> GetSectionInstAtPos(const CString& text, double x,
                                                      const std::vector<SectionInstAtPos>& entries,
                                                      std::unique_ptr<CVND_SectionInst> spare = nullptr);

// ---- Values ----

// The key-point curves: two points of the segment word "直线", or one point
// per position, the last "样条" and the others "随后", so that the whole
// range is one spline segment. Positions in millimetres.
void AddLineKeyPoints(CVND_SectVariable& variable, double x1, double y1, double x2, double y2);
void AddSplineKeyPoints(CVND_SectVariable& variable, const std::vector<double>& positions,
                        const std::vector<double>& values);

// The target becomes the value at x on the line from (x1, first) to
// (x2, second), as a number. A first value written "按规范计算" (the design
// code decides) is copied whole; equal values give the first's number.
void InterpolateCoorValue(SectionCoorValue& target, double x1, const SectionCoorValue& first, double x2,
                          const SectionCoorValue& second, double x);
// The same for a point copied from the first instance: no design-code
// text, and equal values leave the target (and so a formula text) as it is.
void InterpolatePointCoorValue(SectionCoorValue& target, double x1, const SectionCoorValue& first, double x2,
                               const SectionCoorValue& second, double x);
// The target becomes the value at x on the spline through one value per
// position; nothing is written when the counts differ or there is none. A
// first value written "按规范计算" is copied whole, as in the straight-line
// form, so that the design code still decides the fitted width.
void InterpolateCoorValueSpline(const std::vector<SectionCoorValue>& values, SectionCoorValue& target, double x,
                                const std::vector<double>& positions);

// ---- Sub-section kinds ----
// Each answers -1 when the sub-sections are not (all) of its kind, 0 when
// they are but cannot be fitted (nothing appended), 1 when a new
// sub-section, a copy of the first fitted at x, was appended to the output.
// The copy is built into the spare (which is then taken) when one is given
// and of the first's kind.

int InterpolateCoordLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                           SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateRectLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                          SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateRingLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                          SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateCircleLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                            SubSectionList& output, double x, SpareSubSection* spare = nullptr);
// A plate whose name differs between the two is reported (input-data error)
// and stays the first's; the sub-section is appended all the same.
int InterpolateFoldedPlateLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                                 SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateEllipseLinear(double x1, const CVND_SubSection* first, double x2, const CVND_SubSection* second,
                             SubSectionList& output, double x, SpareSubSection* spare = nullptr);
// The target is a copy of the first plate.
void InterpolateMasterPlateLinear(double x1, const CVND_MasterPlate& first, double x2, const CVND_MasterPlate& second,
                                  CVND_MasterPlate& target, double x);

// One sub-section per entry, in entry order.
using SubSectionColumn = std::vector<const CVND_SubSection*>;
int InterpolateCoordSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                           SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateRectSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                          SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateRingSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                          SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateCircleSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                            SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateFoldedPlateSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                                 SubSectionList& output, double x, SpareSubSection* spare = nullptr);
int InterpolateEllipseSpline(const SubSectionColumn& column, const std::vector<double>& positions,
                             SubSectionList& output, double x, SpareSubSection* spare = nullptr);
// The plates at one index of every entry; nothing when their number is not
// that of the positions.
void InterpolateMasterPlateSpline(const std::vector<const CVND_MasterPlate*>& plates,
                                  const std::vector<double>& positions, CVND_MasterPlate& target, double x);
void InterpolateRibLayGroupSpline(const std::vector<const CVND_RibLayGroup*>& groups,
                                  const std::vector<double>& positions, CVND_RibLayGroup& target, double x);
