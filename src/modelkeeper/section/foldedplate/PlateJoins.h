#pragma once
// Where the plates of a folded-plate section meet: faces extended to a
// neighbour, consecutive plates of one type mitred, and crossing pairs of
// plates trimmed to each other, so that the plates' outlines can be united.
#include <vector>

#include "platform/arcs/CQVCurve.h"

class MasterPlateGeometry;

// Extends or trims the curve's first or last segment to the reference
// curve: to the first reference segment that one of them crosses, or else
// to the first that one of them reaches when lengthened by 100, 200, ...,
// 1000. True when the curve's length changed by more than 0.001; otherwise
// the curve is left as it was.
bool ExtendCurveToCurve(const CQVCurve& reference, CQVCurve& curve);

// Two same-type plates, one after the other from left to right, as the
// joining sees them.
struct PlateJoinRecord {
    CQVCurve upper;
    CQVCurve lower;
    CQVCurve mid;
    double thickness = 0;
};

// Mitres the faces of two consecutive plates of one thickness: the face
// that does not yet meet its neighbour where the other one does, or both
// faces when the mid lines meet. True when a face was changed.
bool JoinConsecutivePlates(PlateJoinRecord& first, PlateJoinRecord& second);

// Orders the plates (all top plates, or all bottom plates, of a section)
// from left to right by the x of their mid lines' ends and mitres each
// consecutive pair. When any pair was joined, every plate takes its upper
// face as its first face and its lower face as its second, and its outline
// is rebuilt; otherwise nothing changes. True when a pair was joined.
bool JoinSameTypePlates(const std::vector<MasterPlateGeometry*>& plates);

// Trims or extends two plates that touch without crossing to each other's
// mid line, and rebuilds their outlines. The lists are all the top plates
// and all the bottom plates of the section: a top or bottom plate is tested
// for overlap together with the others of its type. True when a face
// changed.
bool JoinPlatePair(const std::vector<MasterPlateGeometry*>& topPlates,
                   const std::vector<MasterPlateGeometry*>& bottomPlates, MasterPlateGeometry& first,
                   MasterPlateGeometry& second);
