#pragma once
// The templates an installation has used so far: each joins the list once,
// and its variable tables are built when it joins, so that every instance
// of one installation evaluates the template from the same start.
#include <vector>

class CVND_Section;

// Null is ignored.
void AddUsedSection(std::vector<CVND_Section*>& used, CVND_Section* section);
