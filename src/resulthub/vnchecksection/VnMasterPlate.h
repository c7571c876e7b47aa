#pragma once
// One main plate of a folded-plate steel section: its kind and thickness,
// how its longitudinal ribs stiffen it and how its edges are held, its
// polyline in the section, its effective widths and its longitudinal ribs
// by rib id.
#include <map>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/shapes/CVnPoint2D.h"
#include "resulthub/vnchecksection/VnRibLayInfo.h"

namespace Vn {

class VnMasterPlate {
public:
    enum PlateType : int { PLATE_UNKNOWN = 0, PLATE_TOP = 1, PLATE_BOTTOM = 2, PLATE_WEB = 3 };

    friend bool operator==(const VnMasterPlate&, const VnMasterPlate&) = default;

    CString m_strName;
    int m_nValue1 = 0;
    int m_nValue2 = 1;
    int m_nType = PLATE_UNKNOWN;
    double m_dThickness = 0.0;
    int m_nLongRibStiffType = 0;
    int m_bRestrained = 0;
    int m_bStartFixed = 0;
    int m_bEndFixed = 0;
    int m_bStabilityReduce = 0;
    int m_nValue3 = 0;
    std::vector<CVnPoint2D> m_vecPolyline;
    // (X1, X2) of each effective width.
    std::vector<std::pair<double, double>> m_vecEffectWidth;
    std::map<int, VnLongRibLayInfo> m_mapLongRib;
    int m_nTransRibLayout = 1;
    int m_nValue4 = 0;
};

}  // namespace Vn
