#pragma once
// The reactor of a section row's offset dimension: it knows the row and the
// reference plane it lies in. Typed values do not reach the row yet.
#include "platform/spanshaper/CDimReactorBase.h"

class CSecDimModifyReactor : public SV2::CDimReactorBase {
public:
    CSecDimModifyReactor(CP0DataBase* document, unsigned rowID, unsigned planeID) : m_nPlaneID(planeID) {
        SetP0Data(document);
        SetRefDataKey(rowID);
    }

    unsigned GetPlaneID() const { return m_nPlaneID; }

private:
    unsigned m_nPlaneID = 0;
};
