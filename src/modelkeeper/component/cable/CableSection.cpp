#include "modelkeeper/component/cable/CableSection.h"

#include <cmath>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/cable/NewCircleMainSection.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr double kCableSectionPi = 3.14159265358979323846;

}  // namespace

void MakeCableSection(CVND_Section& section, const CString& name, double area, const VND_MatInfo& material) {
    section.m_Basic.SetName(name);
    section.m_vecSubSection.push_back(NewCircleMainSection(std::sqrt(std::fmax(area, 0.0) / kCableSectionPi), material));
    section.InitVarList();
}

std::unique_ptr<CVND_SectionInst> InstanceCableSection(CVND_Component& component, CVND_Section& section,
                                                       const VnModelPreprocessingOptions& options,
                                                       const CVND_CompElement& element, double position,
                                                       const CVND_CompNode& node) {
    sectinstance request;
    request.m_dLength = element.m_dRightPos - element.m_dLeftPos;
    request.m_dPos = position;
    request.m_dX = node.m_x;
    request.m_dY = node.m_y;
    request.m_dZ = node.m_z;
    auto instance = std::make_unique<CVND_SectionInst>();
    instance->SetModel(component.GetModel());
    instance->SetComponent(&component);
    section.Transfer(instance.get());
    instance->Instance(options, request);
    instance->SetSection(nullptr);
    return instance;
}

void ShareCableSection(CVND_Component& component, CVND_CompElement& element, CVND_CompNode& left,
                       CVND_CompNode& right, unsigned id) {
    CVND_SectionInst* instance = component.GetSectionInst(id);
    element.m_LeftSection = id;
    element.m_RightSection = id;
    element.set_left_section(instance);
    element.set_right_section(instance);
    left.m_vecCompSection.push_back(id);
    right.m_vecCompSection.push_back(id);
}

bool CableElementNodes(CVND_CompElement& element, int number, CVND_CompNode*& left, CVND_CompNode*& right) {
    left = element.GetLeftCompNode();
    right = element.GetRightCompNode();
    if (!left) {
        vn_print_info(hostlink::kMessageError, "单元[%d]的左节点不存在", number);
        return false;
    }
    if (!right) {
        vn_print_info(hostlink::kMessageError, "单元[%d]的右节点不存在", number);
        return false;
    }
    return true;
}
