#pragma once
// A new editor object attached to a plane of its document: owned by the
// document, with a new unique id, lying in the plane, created by (and so
// shown in) the plane's viewport under the plane's template.
class CDrawableObject;
class CGeneralSteelP0Data;
class CGuJinRefObj;
class CP0Data;

void InitRefObjViewport(CDrawableObject* object, CP0Data* document, unsigned planeID);
// The same; a stirrup of kind 0 in a circular-section document becomes a
// spiral (kind 2), the only kind such a section takes.
void InitGuJinRefObjViewport(CGuJinRefObj* object, CGeneralSteelP0Data* document, unsigned planeID);
