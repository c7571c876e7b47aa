#pragma once
// The model's reinforcing-bar material of a grade, found through the path
// of the current model's material table, which loading the project data
// into the editor sets (empty until then).
#include "platform/afx/CString.h"

const CString& GetMaterialTablePath();
void SetMaterialTablePath(const CString& path);
// The material id of the grade; -1 for an empty grade, without a working
// database, project or material table at the path, or for no material of
// that grade.
int GetBarGradeMaterialID(const CString& grade);
