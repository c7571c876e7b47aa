#pragma once
// How much of a model is rebuilt when components are re-installed and when
// the model recalculates. All switches are off in a new set.

struct VnModelPreprocessingOptions {
    bool m_bReinstallAll = false;           // rebuild everything as if modified
    bool m_bInstallSteel = false;           // install and check all reinforcement
    bool m_bInstallTendon = false;          // install and check all tendons
    bool m_bOption4 = false;                // carried with the others; nothing reads it yet
    bool m_bValidSection = false;           // build valid (effective) sections
    bool m_bSectionMesh = false;            // mesh sub-sections with their properties
    bool m_bStirrupRegionMesh = false;      // mesh stirrup regions and their areas
    bool m_bValidSectionProperty = false;   // compute the properties of the valid section

    void Set(bool on) {
        m_bReinstallAll = m_bInstallSteel = m_bInstallTendon = m_bOption4 = on;
        m_bValidSection = m_bSectionMesh = m_bStirrupRegionMesh = m_bValidSectionProperty = on;
    }
};
