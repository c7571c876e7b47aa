#pragma once
// The kind of a component's design object. The numbers are stored and
// compared as they are; 2 belongs to no kind.
enum DComponentType : int {
    COMPONENT_BASE = 0,
    COMPONENT_CURVE = 1,  // along a control line, concrete-filled tubes too
    COMPONENT_ELASTIC_LINK = 3,
    COMPONENT_BASKET = 4,  // form traveller
    COMPONENT_BELLY_BAR = 5,
    COMPONENT_CABLE_GROUP = 6,
    COMPONENT_DERRICK = 7,  // stay cable
    COMPONENT_MAIN_CABLE = 8,
    COMPONENT_SPACE_MAIN_CABLE = 9,
    COMPONENT_CAP_PILE_FDN = 10,  // pile-cap foundation
    COMPONENT_USER_DEFINED = 11,
};
