#pragma once
// The instancing request a component hands to a section instance: where
// along the component the section stands and what the component is. The
// effective-section generation reads the position and the composite flag.
struct sectinstance {
    // The component's (or element's) length, millimetres.
    double m_dLength = 0.0;
    // The position of the instance along the component, millimetres.
    double m_dPos = 0.0;
    // The component is a composite beam (CVND_CurveComponent::IsCompositeBeam).
    bool m_bCompositeBeam = false;
};
