#pragma once
// The generator of an elevation viewport; it builds no entities yet.
#include "platform/inputdesk/CGraphicDataBaseGenerator.h"

class CSteelFacadeGentor : public CGraphicDataBaseGenerator {
    DECLARE_DYNCREATE(CSteelFacadeGentor)
public:
    CSteelFacadeGentor() = default;
    ~CSteelFacadeGentor() override = default;
};
