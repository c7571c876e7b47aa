#pragma once
// One block copy or mirror group: its source objects, the base point
// of the source, whether it mirrors, and the copies made from it. Its archive form is the framework part.
#include <vector>

#include "platform/numerics/CDblPoint.h"

#include "platform/inputshell/CDrawableObject.h"

class CSteelRefDataTemplateGroup : public CDrawableObject {
    DECLARE_SERIAL(CSteelRefDataTemplateGroup)
public:
    CSteelRefDataTemplateGroup() = default;
    ~CSteelRefDataTemplateGroup() override = default;

    void Copy(const CRefDataObject* source) override;

    std::vector<unsigned> m_vecSourceID;
    CDblPoint m_ptBase;
    int m_nMirror = 0;
    std::vector<unsigned> m_vecCopyID;
};
