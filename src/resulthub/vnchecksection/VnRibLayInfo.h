#pragma once
// Where the ribs of a folded-plate section sit: one longitudinal rib on a
// master plate, and the transverse ribs of one segment.
#include "platform/afx/CString.h"

namespace Vn {

struct VnLongRibLayInfo {
    friend bool operator==(const VnLongRibLayInfo&, const VnLongRibLayInfo&) = default;

    double m_dPos = 0.0;
    int m_nTypeID = 0;
    int m_bSymmetric = 0;
    int m_bLeft = 0;
    int m_nValue = 0;
};

struct VnTransRibLayInfo {
    friend bool operator==(const VnTransRibLayInfo&, const VnTransRibLayInfo&) = default;

    CString m_strMasterPlate;
    CString m_strRibPlate;
    double m_dSegmentLength = 1.0;
    int m_nPlateCount = 0;
    int m_bDoubleSide = 0;
    int m_nValue1 = 0;
    int m_nValue2 = 0;
};

}  // namespace Vn
