#pragma once
// The reinforcing-bar values of a material's grade, prepared once so that
// element loops need not ask the design code: the same values, in the same
// order, as the bar kind's members.
struct MatCacheData {
    double m_fFSk = 0.0;
    double m_fFSd = 0.0;
    double m_fFSdp = 0.0;
    double sigma_sZ = 0.0;
    double sigma_sF = 0.0;
    int m_bEpoxyResin = 0;
    int m_nCodeFlag = 0;
};
