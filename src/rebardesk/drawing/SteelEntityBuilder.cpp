#include "rebardesk/drawing/SteelEntityBuilder.h"

#include "platform/inputdesk/CQVPreDesktopPlane.h"
#include "platform/inputshell/CRefDataObject.h"

bool SteelEntityBuilder::BuildNothing(EntityList& entities, EntityList& dimensions) const {
    entities.clear();
    dimensions.clear();
    return false;
}

bool SteelEntityBuilder::BuildLMSteel(EntityList& entities, EntityList& dimensions) {
    return BuildNothing(entities, dimensions);
}

bool SteelEntityBuilder::BuildGuJin(EntityList& entities, EntityList& dimensions) {
    return BuildNothing(entities, dimensions);
}

bool SteelEntityBuilder::BuildKangJian(EntityList& entities, EntityList& dimensions) {
    return BuildNothing(entities, dimensions);
}

bool SteelEntityBuilder::BuildJiaJinLei(EntityList& entities, EntityList& dimensions) {
    return BuildNothing(entities, dimensions);
}

bool SteelEntityBuilder::BuildSteelSection(EntityList& entities, EntityList& dimensions) {
    return BuildNothing(entities, dimensions);
}

void AddBuiltEntities(CQVPreDesktopPlane* plane, const CRefDataObject& object, SteelEntityBuilder::EntityList& entities,
                      SteelEntityBuilder::EntityList& dimensions) {
    if (!plane) return;
    for (SteelEntityBuilder::EntityList* list : {&entities, &dimensions}) {
        for (std::unique_ptr<SV2::CEntityBase>& entity : *list) {
            entity->SetMasterPlaneID(object.GetRefPlaneKey());
            plane->AddGraphicElement(std::move(entity), object.GetName());
        }
    }
}
