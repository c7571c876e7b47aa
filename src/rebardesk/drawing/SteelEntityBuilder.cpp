#include "rebardesk/drawing/SteelEntityBuilder.h"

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
