#pragma once
// The working record of one section installation of a curve component,
// handed through its steps.
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CVND_Section;
class SectionTemplateCopies;
class SpareSectionInsts;

struct TempInsSection {
    // The last instance id given; every new instance takes the next.
    int m_nCounter = 0;
    // The templates instanced in this run, each once.
    std::vector<CVND_Section*> m_vecUsedSection;
    // The component's length along its control line, millimetres.
    double m_dLength = 0;
    // The rows' section variable names with their positions (millimetres),
    // offered to the templates' formulas.
    std::map<CString, double> m_mapNodeVariable;
    // The working copies of the templates that the steps instancing in
    // parallel share, so that a thread copies a template, and compiles its
    // formulas, once per installation instead of once per step; null: each
    // step makes its own.
    SectionTemplateCopies* m_pTemplateCopies = nullptr;
    // The last installation's instances, which the steps build their new
    // ones into; null: every instance is made anew.
    SpareSectionInsts* m_pSpareInstances = nullptr;
};
