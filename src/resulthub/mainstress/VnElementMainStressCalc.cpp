#include <memory>

#include "modelkeeper/fem/elements/CVNF_Element.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "platform/common/FileNameTools.h"
#include "resulthub/log/ReportMessages.h"
#include "resulthub/mainstress/MainStressPointComb.h"
#include "resulthub/mainstress/VnElementMainStress.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace VnData {

namespace {

// A main point whose principal-stress switch (kind 1) is on; a point
// without main data has no switch to turn it off.
bool TakesMainStress(const Vn::VnStressPoint& point) {
    if (!point.IsMainPoint()) return false;
    return !point.m_pMainData || point.m_pMainData->m_nKind == 1;
}

// The detail file of one point in the model folder; empty without a folder.
CString MainStressDetailPath(const CVnResultHub& hub, int element, const CString& comb,
                             const Vn::VnStressPoint& point, bool left, unsigned stage) {
    CString folder;
    hub.GetModelFolder(folder);
    if (folder.IsEmpty()) return CString();
    CString path;
    path.Format("%s/单元[%d]组合[%s]截面号[%d]点号[%s]侧面[%s]子阶段[%d]效应[主应力].%s", folder.GetString(), element,
                SanitizeFileName(comb).GetString(), point.GetPartID(), SanitizeFileName(point.m_strName).GetString(),
                left ? "左" : "右", static_cast<int>(stage), GetReportFileExtension());
    return path;
}

// A first moment of area (mm³) at most this is an extreme fibre's: nothing
// of the section lies beyond the point (a web point's is some 1e8 mm³).
constexpr double kFibreFirstMoment = 1.0;

}  // namespace

bool HasShearStressPoint(const CVnStressPointSection& section) {
    for (const Vn::VnStressPoint& point : section.m_vecPoint) {
        if (!TakesMainStress(point) || !point.m_pMainData) continue;
        // The vertical shear's first moment Sy: the webs carry that shear.
        // Sz, the lateral shear's, is largest at the middle of a top or
        // bottom fibre and says nothing of the webs.
        if (point.m_pMainData->m_dData1 > kFibreFirstMoment) return true;
    }
    return false;
}

bool VnElementMainStress::CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage,
                                        const CVNF_Element* element, const CString& checkType, const CString& comb) {
    if (!element) return false;
    const bool left = CalcData_Comb_SingleSide(model, hub, stage, element, checkType, comb, true);
    const bool right = CalcData_Comb_SingleSide(model, hub, stage, element, checkType, comb, false);
    return left || right;
}

bool VnElementMainStress::CalcData_Comb_SingleSide(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage,
                                                   const CVNF_Element* element, const CString&,
                                                   const CString& comb, bool left) {
    if (!model || !model->GetDesignModel() || !hub || !hub->GetCodeSetting() || !element) return false;
    const unsigned id = element->GetFemID();
    const CVnStressPointSection* section = hub->GetStressPointSection(id, left, false, static_cast<int>(stage));
    if (!section) return true;
    const Vn::STAGE_TYPE stageType = stage != 0 ? Vn::STAGE_CONSTRUCTION : Vn::STAGE_OPERATION;
    const bool detail = hub->GetTestConfigure().IsEnabled("主应力组合", 0) != 0 &&
                        hub->IsTargetElement(stageType, static_cast<int>(stage), static_cast<int>(id));
    for (const Vn::VnStressPoint& point : section->m_vecPoint) {
        if (!TakesMainStress(point)) continue;
        CMainStress record;
        bool ok = false;
        const CString path =
            detail ? MainStressDetailPath(*hub, static_cast<int>(id), comb, point, left, stage) : CString();
        if (path.IsEmpty()) {
            ok = CalcPointMainStressComb(false, hub, element, comb, point, left, record, stage);
        } else {
            VnMsgFileDirect redirect{std::string(path.GetString())};
            PrintXmlReportLine("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
            PrintXmlReportLine("<Root>\n");
            ok = CalcPointMainStressComb(true, hub, element, comb, point, left, record, stage);
            PrintXmlReportLine("</Root>\n");
        }
        if (ok) AddData(left, point.GetPartID(), point.m_strName, record);
    }
    return true;
}

}  // namespace VnData
