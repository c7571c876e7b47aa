#include "modelkeeper/component/base/Func_NodeElementSide.h"

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_Component.h"

void Func_NodeElementSide(int& side, const CVND_CompNode* node) {
    const CVND_Component* component = node ? node->GetComponent() : nullptr;
    if (component && !component->m_vecCompNode.empty() && component->m_vecCompNode.front().get() == node) side = 0;
}

int Func_NodeElementEnd(const CVND_CompNode& node, const CVND_CompElement& element) {
    return element.m_LeftNode == node.GetID() ? 1 : 0;
}
