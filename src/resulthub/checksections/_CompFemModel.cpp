#include "resulthub/checksections/_CompFemModel.h"

#include "modelkeeper/fem/CVNF_Element.h"

void _CompFemModel::GetElementCheckTypes(const CVnResultHub*, int, std::vector<CString>& out) const {
    out.clear();
    out.reserve(m_vecElement.size());
    for (const CVNF_Element* element : m_vecElement) {
        CString checkType;
        if (element) element->GetCheckType(checkType);
        out.push_back(checkType);
    }
}
