#pragma once
// The JSON form of an owned sub-section list inside a section's JSON: one
// object per present sub-section, holding "classname" (its run-time class)
// beside the sub-section's own members. An empty list is null.
#include <memory>
#include <vector>

#include <json/forwards.h>

class CVND_SubSection;

void SubSectionList2Json(Json::Value& value, const std::vector<std::unique_ptr<CVND_SubSection>>& subSections);
// An entry whose class this build does not know, or that is no
// sub-section, is skipped; the list is replaced once every entry is read.
void Json2SubSectionList(const Json::Value& value, std::vector<std::unique_ptr<CVND_SubSection>>& subSections);
