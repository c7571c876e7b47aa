#pragma once
// A drawing together with the factory that draws into it.
#include "platform/drawkit/CDrawObjFactory.h"
#include "platform/drawkit/CGraphBase.h"

class CGraph : public CGraphBase {
public:
    CGraph() : m_factory(*this) {}

    CDrawObjFactory* GetObjFactory() { return &m_factory; }

private:
    CDrawObjFactory m_factory;
};
