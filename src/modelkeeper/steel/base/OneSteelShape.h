#pragma once
// The computed shape of one bar instance as the shape queries hand it out:
// its polyline in model coordinates (mm), its name, material and diameter.
#include <vector>

#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class OneSteelShape {
public:
    // The length of the polyline; 0 for fewer than two points.
    double GetLength() const;
    // The weight of one bar at the density (kg/m3): the bar's volume in
    // cubic metres times the density; the count is not applied.
    double GetSteelWeight(double density) const;

    // Appends the shapes of the material, in order.
    static void GetTypeSteel(const std::vector<OneSteelShape>& shapes, const CString& material,
                             std::vector<OneSteelShape>& out);
    static double GetTypeSteelTotalWeight(const std::vector<OneSteelShape>& shapes, const CString& material,
                                          double density);

    std::vector<CDblPoint3> m_vecPoints;
    CString m_strName;
    int m_nInstanceID = -1;
    CString m_strMaterialName;
    int m_nMaterialID = -1;
    double m_dDiameter = 0;
    // How many bars the instance stands for.
    int m_nCount = 0;
    CString m_strKind;
};
