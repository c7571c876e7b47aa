// The double click on a stirrup, connector or rib row's dimension and the
// in-place edits it opens on the view's modeless dialogs.
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/CRebarDeskView.h"
#include "rebardesk/core/SteelWriteBack.h"
#include "rebardesk/dialogs/CJiaJinLeiDlg.h"
#include "rebardesk/dialogs/CKangJianDlg.h"
#include "rebardesk/dialogs/CLayotSimplyDlg.h"
#include "rebardesk/dialogs/CSimpleInputDialogEx.h"
#include "rebardesk/drawing/CGuJinDim.h"
#include "rebardesk/drawing/CSteelSectionObject.h"
#include "rebardesk/drawing/CompositeDimEdit.h"
#include "rebardesk/drawing/DistributedEntityTools.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"
#include "rebardesk/objects/RibTypeList.h"

namespace {

// Whether the dimension's row may change: a stirrup, connector or rib row
// that is no linked copy and not read-only, or a section row that may be
// edited. Other objects are no rows.
bool GuJinDimRowEditable(const CRefDataObject& object) {
    if (const auto* row = dynamic_cast<const CGuJinRefObj*>(&object))
        return IsDistributedObjectEditable(*row, row->m_linkState);
    if (const auto* row = dynamic_cast<const CKangJianRefObj*>(&object))
        return IsDistributedObjectEditable(*row, row->m_linkState);
    if (const auto* row = dynamic_cast<const CJiaJinLeiRefObj*>(&object))
        return IsDistributedObjectEditable(*row, row->m_linkState);
    if (const auto* row = dynamic_cast<const CSteelSectionRefObject*>(&object)) return IsSectionRowEditable(*row);
    return false;
}

std::vector<CString> GuJinDimGradeNames(const CGeneralSteelP0Data& document) {
    std::vector<CString> names;
    if (const CVnSteelBar* steel = FindSteelData(document.GetSteelPath())) steel->GetMaterialNameVec(names);
    return names;
}

}  // namespace

bool CGuJinDim::OnEntityDblClkAt(const CDblPoint& point) {
    CGeneralSteelP0Data* document = GetSteelEntityDocument(*this);
    if (!document || document->m_nReadOnly != 0) return false;
    const CRefDataObject* object = document->Find(GetRefDataKey());
    if (!object || !GuJinDimRowEditable(*object)) return false;
    const double tolerance = CompositeDimPickTolerance(*this);
    if (m_bHasEdgeSpans && m_StartEdge.IsVisible() && m_StartEdge.NearBy(point, tolerance)) {
        EditEdgeDistance(1);
        return true;
    }
    if (m_bHasEdgeSpans && m_EndEdge.IsVisible() && m_EndEdge.NearBy(point, tolerance)) {
        EditEdgeDistance(0);
        return true;
    }
    int part = 0;
    const int index = NearDimSpan(m_vecSpan, point, tolerance, part);
    if (index >= 0) {
        if (part == 0)
            EditSpanText(index);
        else
            EditObjectProperties(index);
        return true;
    }
    if (!GetContextText().IsEmpty() && GetDimText().NearBy(point, tolerance)) {
        EditObjectProperties(0);
        return true;
    }
    return false;
}

CRefDataObject* CGuJinDim::EditTarget(int& x, int& y) const {
    if (!GetCompositeDimView(*this, x, y)) return nullptr;
    CGeneralSteelP0Data* document = GetSteelEntityDocument(*this);
    CRefDataObject* object = document->Find(GetRefDataKey());
    return object && GuJinDimRowEditable(*object) ? object : nullptr;
}

void CGuJinDim::EditSpanText(int index) {
    m_nSelected = index;
    if (index < 0 || index >= static_cast<int>(m_vecSpan.size())) return;
    int x = 0, y = 0;
    CRefDataObject* row = EditTarget(x, y);
    CSimpleInputDialogEx* dialog = row ? GetCompositeDimView(*this, x, y)->GetSimplyDlg() : nullptr;
    if (!dialog) return;
    dialog->m_strCaption = "根数编辑";
    dialog->m_strInput = m_vecSpan[static_cast<size_t>(index)].m_strText;
    dialog->m_vecChoices.clear();
    dialog->m_nEditTag = index;
    dialog->ShowForObject(x, y, row, 0);
}

void CGuJinDim::EditEdgeDistance(int start) {
    int x = 0, y = 0;
    CRefDataObject* row = EditTarget(x, y);
    CSimpleInputDialogEx* dialog = row ? GetCompositeDimView(*this, x, y)->GetSimplyDlg() : nullptr;
    if (!dialog) return;
    dialog->m_strCaption = "编辑边距";
    dialog->m_strInput = (start != 0 ? m_StartEdge : m_EndEdge).GetValueText();
    dialog->m_vecChoices.clear();
    dialog->m_nEditTag = start != 0 ? -1 : -2;
    dialog->ShowForObject(x, y, row, 0);
}

void CGuJinDim::EditObjectProperties(int index) {
    m_nSelected = index;
    if (index < 0 || index >= static_cast<int>(m_vecSpan.size())) return;
    int x = 0, y = 0;
    CRefDataObject* object = EditTarget(x, y);
    CRebarDeskView* view = object ? GetCompositeDimView(*this, x, y) : nullptr;
    if (!view) return;
    CGeneralSteelP0Data* document = GetSteelEntityDocument(*this);
    if (auto* stirrup = dynamic_cast<CGuJinRefObj*>(object)) {
        CLayotSimplyDlg* dialog = view->GetLayotSimplyDlg();
        if (!dialog) return;
        const GuJinLayoutData& layout = stirrup->m_layout;
        dialog->m_vecSubSectionNames = GetSubSecNamesAtObject(*stirrup);
        dialog->m_dDiameter = layout.m_diameter;
        dialog->m_nLegCount = layout.m_legCount;
        dialog->m_strGrade = layout.m_grade;
        dialog->m_vecGradeNames = GuJinDimGradeNames(*document);
        dialog->m_strKind = layout.GetTypeName();
        dialog->m_vecKindNames = GuJinLayoutData::GetGuJinKindNames(document->m_nCircleSection != 0);
        dialog->m_dHorizontalDiameter = layout.m_hDiameter;
        dialog->m_nHorizontalLegCount = layout.m_hLegCount;
        dialog->m_strSubSection = layout.m_subSection;
        dialog->ShowForObject(x, y, stirrup);
    } else if (auto* connector = dynamic_cast<CKangJianRefObj*>(object)) {
        CKangJianDlg* dialog = view->GetKangJianDlg();
        if (!dialog) return;
        const KangJianLayoutData& layout = connector->m_layout;
        const bool plate = layout.m_kind != 0;
        dialog->m_vecSubSectionNames = GetSubSecNamesAtKangJian(*connector);
        CollectModelItemNames(document, dialog->m_vecBarMaterialNames, dialog->m_vecPlateMaterialNames);
        dialog->m_strKind = plate ? "开孔板" : "焊钉";
        (plate ? dialog->m_dBarDiameter : dialog->m_dStudDiameter) = layout.m_diameter;
        dialog->m_nStudCount = layout.m_count;
        dialog->m_nPlateColumns = layout.m_count;
        dialog->m_dTensileStrength = layout.m_tensileStrength;
        dialog->m_dHoleDiameter = layout.m_holeDiameter;
        dialog->m_dElasticModulus = layout.m_elasticModulus;
        dialog->m_dPlateThickness = layout.m_plateThickness;
        dialog->m_strSubSection = layout.m_subSection;
        dialog->m_strPlateMaterial = layout.m_plateMaterial;
        dialog->m_strBarMaterial = layout.m_barMaterial;
        dialog->ShowForObject(x, y, connector);
    } else if (auto* rib = dynamic_cast<CJiaJinLeiRefObj*>(object)) {
        CJiaJinLeiDlg* dialog = view->GetJiaJinLeiDlg();
        if (!dialog) return;
        dialog->m_vecPlates = rib->m_layout.m_plates;
        dialog->m_vecFilteredPlates = GetRibTemplatePlateNames(*rib);
        dialog->m_pDocument = document;
        dialog->ShowForObject(x, y, rib);
    }
}
