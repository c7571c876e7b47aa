#pragma once
// The document's manager of block copy and mirror groups: the document
// ids of its groups, each once. Its archive form is the framework part.
#include <vector>

#include "platform/inputshell/CDrawableObject.h"

class CTemplateObjectManager : public CDrawableObject {
    DECLARE_SERIAL(CTemplateObjectManager)
public:
    CTemplateObjectManager() = default;
    ~CTemplateObjectManager() override = default;

    void Copy(const CRefDataObject* source) override;

    std::vector<unsigned> m_vecGroupID;
};
