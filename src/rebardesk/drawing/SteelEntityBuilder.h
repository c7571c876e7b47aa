#pragma once
// Builds the graphic entities and dimensions of one editor object for a
// viewport: bound to the object and its document, made on the stack by the
// object's UpdateDraw. The entities of each kind come with their own
// drawing rules; until those exist every operation builds nothing and
// answers false, leaving both lists empty.
#include <memory>
#include <vector>

#include "platform/spanshaper/CEntityBase.h"

class CGeneralSteelP0Data;
class CQVPreDesktopPlane;
class CRefDataObject;

class SteelEntityBuilder {
public:
    using EntityList = std::vector<std::unique_ptr<SV2::CEntityBase>>;

    SteelEntityBuilder() = default;
    SteelEntityBuilder(CRefDataObject* object, CGeneralSteelP0Data* document)
        : m_pObject(object), m_pDocument(document) {}

    bool BuildLMSteel(EntityList& entities, EntityList& dimensions);
    bool BuildGuJin(EntityList& entities, EntityList& dimensions);
    bool BuildKangJian(EntityList& entities, EntityList& dimensions);
    bool BuildJiaJinLei(EntityList& entities, EntityList& dimensions);
    bool BuildSteelSection(EntityList& entities, EntityList& dimensions);

private:
    bool BuildNothing(EntityList& entities, EntityList& dimensions) const;

    CRefDataObject* m_pObject = nullptr;
    CGeneralSteelP0Data* m_pDocument = nullptr;
};

// Hands the built entities, then the dimensions, to the plane under the
// object's name, each in the object's reference plane; nothing without a
// plane.
void AddBuiltEntities(CQVPreDesktopPlane* plane, const CRefDataObject& object, SteelEntityBuilder::EntityList& entities,
                      SteelEntityBuilder::EntityList& dimensions);
