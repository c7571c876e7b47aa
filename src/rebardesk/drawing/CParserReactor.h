#pragma once
// The document's global reactor: it follows every change of the editor's
// document to write it back into the project. The write-back is not built
// yet: its hooks follow nothing.
#include "platform/inputdesk/CGraphicDataBaseGenerator.h"

class CParserReactor : public CGraphicDataBaseGenerator {
    DECLARE_DYNCREATE(CParserReactor)
public:
    CParserReactor() = default;
    ~CParserReactor() override = default;
};
