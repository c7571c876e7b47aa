#pragma once
// The outline check of a section instance's sub-sections, run before any
// of them is meshed and before a template is stored.
class CVND_SectionInst;

// Reports each sub-section whose outline the mesher cannot take (see
// section_outline::FindFault) by the section's and the sub-section's names
// and the fault; true when there is none. A sub-section without an outline
// of its own is not meshed and passes.
bool ReportOutlineFaults(const CVND_SectionInst& instance);
