#include "modelkeeper/component/curve/AddUsedSection.h"

#include <algorithm>

#include "modelkeeper/section/template/CVND_Section.h"

void AddUsedSection(std::vector<CVND_Section*>& used, CVND_Section* section) {
    if (!section || std::find(used.begin(), used.end(), section) != used.end()) return;
    section->InitVarList();
    used.push_back(section);
}
