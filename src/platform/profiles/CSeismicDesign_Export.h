#pragma once
// The seismic section engine: the moment-curvature analysis and the yield
// curves of a fibre section (fibres tied to Mander concrete and bilinear
// steel models), bent in the direction of the section record's rotation.
// Every analysis runs and answers true; its record's status tells whether
// the result holds.
#include "platform/profiles/CSection_Export.h"
#include "platform/profiles/SeismicDesignRecords.h"

class CSeismicDesign_Export {
public:
    // The curve under the record's axial force at the section's rotation.
    bool analyze(const CSection_Export& section, SeismicDesignres_momentcurvature& result) const;
    // Equivalent yield moments from the squash load to the tensile capacity
    // at the section's rotation; a level whose analysis fails gives no point.
    bool analyze(const CSection_Export& section, SeismicDesignres_PMyieldcurve& result) const;
    // Equivalent yield moments in nangle directions from the rotation on.
    bool analyze(const CSection_Export& section, SeismicDesignres_MMyieldcurve& result) const;
    // The strength curves, the ultimate surface and the stirrup ratio need
    // the ultimate section core, which this engine does not carry: they
    // answer analyzeUncollected.
    bool analyze(const CSection_Export& section, SeismicDesignres_PMstrengthCurve& result) const;
    bool analyze(const CSection_Export& section, SeismicDesignres_MMstrengthCurve& result) const;
    bool analyze(const CSection_Export& section, SeismicDesignres_yieldsurface& result) const;
    bool analyze(const CSection_Export& section, SeismicDesignres_StirrupRatio& result) const;
};
