#include "platform/inputdesk/CQVPreEditorInterchangeInfoBase.h"

void CQVPreEditorInterchangeInfoBase::Clear() {
    m_vecWndInfo.clear();
    m_mapRelation.clear();
    m_vecLine.clear();
    m_vecObject.clear();
}

void CQVPreEditorInterchangeInfoBase::AddRefDataObj(CRefDataObject* object) {
    if (object) m_vecObject.emplace_back(object);
}
