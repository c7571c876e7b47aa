#pragma once
// The reactor of a side bar's three fan dimensions: it knows the bar, its
// plane, which dimension it serves (0 the top distance "T", 1 the count
// "C", 2 the bottom distance "B") and whether the fan falls from the bar's
// first row (1) or rises (0). Typed values do not reach the bar yet.
#include "platform/spanshaper/CDimReactorBase.h"

class CCMZJDimModifyReactor : public SV2::CDimReactorBase {
public:
    CCMZJDimModifyReactor() = default;
    CCMZJDimModifyReactor(CP0DataBase* document, unsigned barID, int planeID, int index, int direction)
        : m_nPlaneID(planeID), m_nIndex(index), m_nDirection(direction) {
        SetP0Data(document);
        SetRefDataKey(barID);
    }

    int GetPlaneID() const { return m_nPlaneID; }
    int GetIndex() const { return m_nIndex; }
    int GetDirection() const { return m_nDirection; }

private:
    int m_nPlaneID = -1;
    int m_nIndex = 0;
    int m_nDirection = 1;
};
