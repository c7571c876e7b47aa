#include "rebardesk/drawing/DimModifyReactorTools.h"

#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/drawing/DistributedEntityTools.h"

CString GetDimReactorNumberText(const CString& text) {
    const int equals = text.Find('=');
    CString number = equals < 0 ? text : text.Mid(equals + 1);
    number.Trim();
    return number;
}

bool IsDimReactorObjectEditable(const CP0DataBase* document, const CRefDataObject* object, int linkState) {
    if (!object || !IsDistributedObjectEditable(*object, linkState)) return false;
    const auto* steel = dynamic_cast<const CGeneralSteelP0Data*>(document);
    return !steel || steel->m_nReadOnly == 0;
}
