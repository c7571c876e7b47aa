#pragma once
// A vertex bound to reference lines. Its archive form is the framework part.
#include "rebardesk/core/CRefLinePoint.h"

#include "platform/inputshell/CDrawableObject.h"

class CTraverseVertexObject : public CDrawableObject {
    DECLARE_SERIAL(CTraverseVertexObject)
public:
    CTraverseVertexObject() = default;
    ~CTraverseVertexObject() override = default;

    void Copy(const CRefDataObject* source) override;

    CRefLinePoint m_Point;
};
