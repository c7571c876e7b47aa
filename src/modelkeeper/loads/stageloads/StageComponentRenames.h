#pragma once
// The rename and clean-up steps that every stage applies to the construction
// sets it holds, so that a set follows its component.
#include "modelkeeper/component/general/CVND_ConstructSet.h"

class CVNM_ComponentTable;

// A set naming the old component names the new one, and takes its id when
// it names its component by id.
void RenameSetComponent(CVND_ConstructSet& set, const CString& oldName, const CString& newName, unsigned newId);
void RenameSetSegment(CVND_ConstructSet& set, const CString& component, const CString& oldName,
                      const CString& newName);
// True when the table has no component of the set's name and id.
bool IsSetComponentMissing(const CVND_ConstructSet& set, const CVNM_ComponentTable* table);
