#include "modelkeeper/component/substructure/CVND_PierAbut_Arrange.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"

namespace {

// The record of a position that lies on a component node.
NodeEleLoad NodeLoad(const CVNF_Model& femModel, const CString& component, const CVND_CompNode& node) {
    NodeEleLoad load;
    load.m_bNodeLoad = true;
    load.m_nCompNodeID = node.m_nID;
    load.m_nFemNodeID = femModel.GetFemNodeID(component, node.m_nID);
    const CVND_CompElement* element = node.GetCompElement(1);
    if (!element) element = node.GetCompElement(0);
    load.m_nFemElementID = element ? femModel.GetFemElementID(component, element->m_nID) : 0;
    return load;
}

// The record of a position inside an element.
NodeEleLoad ElementLoad(const CVNF_Model& femModel, const CString& component, const CVND_CompElement& element,
                        double relative) {
    NodeEleLoad load;
    load.m_nFemElementID = femModel.GetFemElementID(component, element.m_nID);
    const CVND_CompNode* left = element.GetLeftCompNode();
    load.m_nFemNodeID = left ? femModel.GetFemNodeID(component, left->m_nID) : 0;
    load.m_dRelativePos = relative;
    return load;
}

}  // namespace

// The fields in declaration order, which is the archive's; the integer list
// came with the second layout.
const auto& CVND_PierAbut_Arrange::Fields() {
    using record_fields::Field;
    using A = CVND_PierAbut_Arrange;
    static const auto table = record_fields::Fields(
        Field("m_dStation", &A::m_dStation), Field("m_strName", &A::m_strName), Field("m_nKind", &A::m_nKind),
        Field("m_vecComponent", &A::m_vecComponent), Field("m_vecPosition", &A::m_vecPosition),
        Field("m_strFirstSupport", &A::m_strFirstSupport), Field("m_dFirstFriction", &A::m_dFirstFriction),
        Field("m_strSecondSupport", &A::m_strSecondSupport), Field("m_dSecondFriction", &A::m_dSecondFriction),
        Field("m_strText", &A::m_strText), Field("m_vecValue", &A::m_vecValue).Since(2));
    return table;
}

template class SubstructureRecord<CVND_PierAbut_Arrange>;

void CVND_PierAbut_Arrange::ExportXmlFile(CXmlFileWriter* writer) const {
    writer->WriteItem("桩号", m_dStation);
    writer->WriteItem("墩台名", m_strName);
    writer->WriteChoice("类型", m_nKind, "一般墩台", "分联墩", "牛腿");
    writer->WriteItem("包含的构件", m_vecComponent);
    writer->WriteItem("第一排支座名", m_strFirstSupport);
    writer->WriteItem("第一排支座摩阻力", m_dFirstFriction);
    std::vector<CString> expressions;
    for (const CVND_Position& position : m_vecPosition) expressions.push_back(position.m_strExpression);
    writer->WriteItem("作用位置", expressions);
    writer->WriteItem("第二排支座名", m_strSecondSupport);
    writer->WriteItem("第二排支座摩阻力", m_dSecondFriction);
}

bool CVND_PierAbut_Arrange::GetLoadInfo(const CVNF_Model& femModel, std::vector<NodeEleLoad>& loads,
                                        const CString& caller) const {
    loads.clear();
    const CVNM_SynModel* model = femModel.GetModel();
    if (!model) return false;
    for (const CVND_Position& position : m_vecPosition) {
        CVNM_Component* entry = nullptr;
        CVND_CompNode* node = nullptr;
        double distance = 0, x = 0, y = 0, z = 0;
        position.Get(&model->m_ComponentTable, 1, entry, node, distance, x, y, z, caller);
        if (!entry || !node) {
            VnHostMessage(hostlink::kMessageError, "%s：集中荷载\"%s\"荷载位置\"%s\"输入错误", caller.GetString(),
                          m_strName.GetString(), position.m_strExpression.GetString());
            return false;
        }
        const CVND_Component* component = entry->GetComponent();
        if (!component) return false;
        const CString name = entry->GetName();
        if (const CVND_CompNode* at = component->GetCompNode(distance, CString())) {
            loads.push_back(NodeLoad(femModel, name, *at));
        } else {
            double relative = 0;
            const CVND_CompElement* element = component->GetCompElement(relative, distance);
            if (!element) continue;
            loads.push_back(ElementLoad(femModel, name, *element, relative));
        }
        loads.back().m_strComponentName = name;
    }
    return true;
}
