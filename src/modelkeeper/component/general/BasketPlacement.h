#pragma once
// Where a form traveller's copy of its template beam goes: moved so that
// the template's front support lies on the traveller's first insertion
// point, and, when the template points against the direction of travel,
// turned round by a mirror in the plane through that point normal to the
// template's support axis. A mirror keeps every distance of the frame,
// whatever the directions of the template and the working component.
#include "platform/numerics/CDblPoint.h"

struct BasketPlacement {
    // front, rear: the template's supports; first, second: the insertion
    // points of steps 0 and 1.
    static BasketPlacement Make(const CDblPoint3& front, const CDblPoint3& rear, const CDblPoint3& first,
                                const CDblPoint3& second);
    // A template point in its place on the traveller.
    CDblPoint3 Place(const CDblPoint3& point) const;

    // The template's rear-to-front axis points along the travel from step 0
    // to step 1 (less than a right angle between them); true when either
    // direction is undefined.
    bool m_bSameDirection = true;
    CDblPoint3 m_Offset;
    CDblPoint3 m_MirrorPoint;
    // The unit normal of the mirror plane; zero when the supports coincide,
    // which leaves nothing to turn about.
    CDblPoint3 m_MirrorNormal;
};
