#include "modelkeeper/loads/stageloads/StageComponentRenames.h"

#include "modelkeeper/component/base/CVNM_ComponentTable.h"

void RenameSetComponent(CVND_ConstructSet& set, const CString& oldName, const CString& newName, unsigned newId) {
    if (set.m_strComponentName != oldName) return;
    set.m_strComponentName = newName;
    if (set.m_nComponentID != 0) set.m_nComponentID = newId;
}

void RenameSetSegment(CVND_ConstructSet& set, const CString& component, const CString& oldName,
                      const CString& newName) {
    if (set.m_strComponentName == component && set.m_strSegmentName == oldName) set.m_strSegmentName = newName;
}

bool IsSetComponentMissing(const CVND_ConstructSet& set, const CVNM_ComponentTable* table) {
    return !table || !table->GetComponent(set.m_strComponentName, set.m_nComponentID);
}
