#pragma once
// The check section of an instanced section template: its transformed
// properties on the model's design code, printed as the check-section
// report and, when a path is given, drawn as the check-section drawing.
#include "platform/afx/CString.h"

class CVND_SectionInst;
class CVNM_SynModel;

namespace host {

// False, reported, without design code or when the properties, the report
// or the drawing cannot be made.
bool PrintCheckSection(const CVND_SectionInst& instance, CVNM_SynModel& model, const CString& drawing);

}  // namespace host
