#pragma once
// The generator of a section viewport; it builds no entities yet.
#include "platform/inputdesk/CGraphicDataBaseGenerator.h"

class CSteelSectionGentor : public CGraphicDataBaseGenerator {
    DECLARE_DYNCREATE(CSteelSectionGentor)
public:
    CSteelSectionGentor() = default;
    ~CSteelSectionGentor() override = default;
};
