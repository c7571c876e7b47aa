#pragma once
// The instancing request a component hands to a section instance: where
// along the component the section stands and what the component is.
// Instancing reads the position and the feature points; the grillage split
// reads the piece name and the effective-section generation the position and
// the composite flag. The fields keep the order components fill them in.
#include <map>

#include "platform/afx/CString.h"

struct sectinstance {
    // The component's (or element's) length, millimetres.
    double m_dLength = 0.0;
    // The position of the instance along the component, millimetres.
    double m_dPos = 0.0;
    unsigned m_nValue = 0;
    // The global point of the position, millimetres.
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 0.0;
    // The component's feature points by name, positions in millimetres.
    std::map<CString, double> m_mapFeaturePos;
    // The grillage beam whose slice the instance is cut to; empty: none.
    CString m_strPieceName;
    // The component is a composite beam (CVND_CurveComponent::IsCompositeBeam).
    bool m_bCompositeBeam = false;
    CString m_strText;
};
