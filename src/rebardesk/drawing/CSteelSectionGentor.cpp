#include "rebardesk/drawing/CSteelSectionGentor.h"

#include "rebardesk/drawing/CSteelFacadeGentor.h"

IMPLEMENT_DYNCREATE(CSteelSectionGentor, CGraphicDataBaseGenerator)

bool CSteelSectionGentor::IsLegalObject(const CRefDataObject* object) const {
    return IsSteelViewportObject(*this, object);
}
