#include "rebardesk/objects/DistributedObjectEdit.h"

#include "rebardesk/core/CGeneralSteelP0Data.h"

bool DistributedEditAllowed(const CDrawableObject& object, int linkState) {
    const auto* document = dynamic_cast<const CGeneralSteelP0Data*>(object.GetP0Data());
    return document && document->m_nReadOnly == 0 && !object.IsReadOnly() && linkState != -1;
}
