#include "resulthub/results/effects/Infp_ElementValue.h"

#include "modelkeeper/resulthubcenter/VnMessage.h"

namespace VnData {

bool Infp_ElementValue::Find(bool left, int component, unsigned int element, unsigned int node,
                             Infp_NodeValue& value) const {
    return (left ? m_leftSection : m_rightSection).Find(component, element, node, value);
}

bool Infp_ElementValue::Find(int component, unsigned int element, unsigned int node, Infp_NodeValue& value) const {
    return m_leftSection.Find(component, element, node, value) || m_rightSection.Find(component, element, node, value);
}

void Infp_ElementValue::Write(CVnBlockFile* file) const {
    m_leftSection.Write(file);
    m_rightSection.Write(file);
}

void Infp_ElementValue::Read(CVnBlockFile* file) {
    if (m_leftSection.Read(file)) m_rightSection.Read(file);
}

void Infp_ElementValue::Print() const {
    VnPrint("<左截面>\n");
    m_leftSection.Print();
    VnPrint("</左截面>\n");
    VnPrint("<右截面>\n");
    m_rightSection.Print();
    VnPrint("</右截面>\n");
}

}  // namespace VnData
