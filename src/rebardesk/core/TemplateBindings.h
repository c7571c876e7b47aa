#pragma once
// The reference lines of a block copy member. The source's bindings are
// the plane's vertical lines between its lowest and highest X line and its
// base point; a copy is bound to the lines that stand around its own base
// point at the same ranks (counted from the other side in a mirror), so
// that each X line of the source maps to the line of the same rank.
// Positions are compared within 1.0, the plane's units.
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"
#include "rebardesk/core/RefLineLocation.h"

class CP0Data;
class CRefDataObject;

// The name joins the first location at the position (within 1e-6), or a
// new location is appended.
void AddBindingLine(RefLineBindings& bindings, double position, const CString& name);
// The bindings of an elevation bar, stirrup, connector or rib object at the
// base point, in the viewport cache's order; empty for another object or
// a plane the cache does not hold.
void ComputeBindings(const CRefDataObject* object, const CDblPoint& base, RefLineBindings& bindings);
// A copy's bindings at copyBase from the source's at sourceBase; a line at
// the copy's base counts left in a copy and right in a mirror, a short
// side borrows from the other, and a mirror's result is reversed.
void MapBindings(const CP0Data* document, unsigned planeKey, const CDblPoint& sourceBase,
                 const RefLineBindings& sourceBindings, const CDblPoint& copyBase, RefLineBindings& bindings,
                 int mirror);
// The copy's line of the rank of the source line; the name itself when the
// lists differ in length, empty when no source location holds it.
CString MapRefLineName(const CString& name, const RefLineBindings& source, const RefLineBindings& copy);
bool SameBindings(const RefLineBindings& first, const RefLineBindings& second);
