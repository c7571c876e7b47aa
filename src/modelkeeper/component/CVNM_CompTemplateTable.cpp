#include "modelkeeper/component/CVNM_CompTemplateTable.h"

#include "modelkeeper/component/CVNM_CompTemplate.h"

IMPLEMENT_SERIAL(CVNM_CompTemplateTable, CVNMTableObject, 1)

const CVNM_CompTemplate* CVNM_CompTemplateTable::GetCompTemplate(const CString& name, CString& text) const {
    (void)text;
    for (int position = 0; position < size(); ++position) {
        const CVNMObject* entry = (*this)[position];
        if (entry && entry->IsKindOf(RUNTIME_CLASS(CVNM_CompTemplate)) && entry->GetName() == name)
            return static_cast<const CVNM_CompTemplate*>(entry);
    }
    return nullptr;
}
