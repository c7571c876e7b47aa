#include "resulthub/mainstress/VnStructElasticMainStress.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/checks/items/_CompFemModel.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/mainstress/VnElementMainStress.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

void VnStructElasticMainStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapElement, [file](const VnElementMainStress& record) { record.Write(file); });
}

void VnStructElasticMainStress::Read(CVnBlockFile* file) {
    // Four empty maps of an element: four 64-bit counts after its id.
    vncontainer::ReadValueMap(file, m_mapElement, sizeof(unsigned) + 4 * sizeof(unsigned long long),
                              [file](VnElementMainStress& record) { return vncontainer::ReadRecord(record, file); });
}

void VnStructElasticMainStress::Print() const {
    VnPrint("<主应力>\n");
    for (const auto& [id, record] : m_mapElement) {
        VnPrint("<单元 ID=\"%d\">\n", static_cast<int>(id));
        record.Print();
        VnPrint("</单元>\n");
    }
    VnPrint("</主应力>\n");
}

void VnStructElasticMainStress::GetElementIDList(std::vector<unsigned>& out) const {
    out.clear();
    for (const auto& entry : m_mapElement) out.push_back(entry.first);
}

namespace {

// Whether each end of the element that has stress points has one where the
// shear stress is not zero; an end without stress points is not judged.
bool HasWebPoints(const CVnResultHub& hub, const CVNF_Element& element, unsigned stage) {
    for (const bool left : {true, false}) {
        const CVnStressPointSection* section =
            hub.GetStressPointSection(element.GetFemID(), left, false, static_cast<int>(stage));
        if (section && !HasShearStressPoint(*section)) return false;
    }
    return true;
}

// JTG 3362-2018 6.3.1, 6.3.3 and 7.1.6 take the principal stresses where
// shear and normal stress combine, at the centroid axis and the web-flange
// junctions; at the top and bottom fibres the shear stress is zero and σtp
// is the normal stress. A section that gives no such point leaves its webs
// unchecked, and the engineer is told which elements.
void WarnWithoutWebPoints(const CString& component, const CString& comb, std::vector<unsigned> elements) {
    if (elements.empty()) return;
    std::sort(elements.begin(), elements.end());
    CString list;
    for (const unsigned id : elements) {
        if (!list.IsEmpty()) list += ",";
        list.AppendFormat("%u", id);
    }
    VnWarn("主应力(%s): 构件[%s]有%d个单元的截面没有形心轴或腹板与翼缘交接处的应力点(只有竖向剪应力为零的上下缘), "
           "腹板的主应力未计算; 单元 %s",
           comb.GetString(), component.GetString(), static_cast<int>(elements.size()), list.GetString());
}

}  // namespace

bool VnStructElasticMainStress::CalcData_MainComb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage,
                                                  Vn::STAGE_TYPE, const CString& comb,
                                                  const std::map<CString, _CompFemModel>& components) {
    if (!model || !hub || components.empty() || !hub->GetCodeSetting()) return false;
    const int groupCount = hub->GetTestConfigure().GetParallelNum();
    for (const auto& entry : components) {
        const CString& name = entry.first;
        const _CompFemModel& component = entry.second;
        std::mutex componentMutex;
        std::vector<unsigned> withoutWeb;
        RunElementGroups(
            *hub, component.m_vecElement, groupCount,
            [&](int group) {
                CString title;
                title.Format("主应力[%s],%s,第%d分组", name.GetString(), comb.GetString(), group);
                return title;
            },
            [&](const CVNF_Element* element) {
                VnElementMainStress record;
                const bool stored = record.CalcData_Comb(model, hub, stage, element, component.m_strCheckType, comb);
                const bool web = element && HasWebPoints(*hub, *element, stage);
                const std::lock_guard<std::mutex> lock(componentMutex);
                if (element && !web) withoutWeb.push_back(element->GetFemID());
                if (stored) m_mapElement[element->GetFemID()] = std::move(record);
            });
        WarnWithoutWebPoints(name, comb, withoutWeb);
    }
    return !m_mapElement.empty();
}

}  // namespace VnData
