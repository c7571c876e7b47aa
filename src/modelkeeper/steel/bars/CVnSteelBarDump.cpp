// What the installation of a bar object produced, drawn into the debugging
// display and dumped as text files.
#include <algorithm>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/sets/CVnGuJinItem.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/exchange/ShapeDumpDrawing.h"
#include "modelkeeper/steel/exchange/ShapeDumpFiles.h"

namespace {

using BarDumpList = std::vector<CVND_SubSectionSteel> CVND_SubSection::*;

// The bar records of one list of every sub-section, each sorted by id.
std::vector<CVND_SubSectionSteel> BarDumpRecords(const CVND_SectionInst& section, BarDumpList list) {
    std::vector<CVND_SubSectionSteel> all;
    for (const auto& sub : section.m_vecSubSection) {
        if (!sub) continue;
        std::vector<CVND_SubSectionSteel> records = (*sub).*list;
        std::stable_sort(records.begin(), records.end(),
                         [](const auto& a, const auto& b) { return a.m_nInstance < b.m_nInstance; });
        all.insert(all.end(), records.begin(), records.end());
    }
    return all;
}

// Bars side by side count as the catenation count times the count.
int BarDumpCount(const std::vector<CVND_SubSectionSteel>& records) {
    int count = 0;
    for (const CVND_SubSectionSteel& record : records)
        count += record.m_nCatenationCount < 1 ? record.m_nOverlapCount
                                                : record.m_nCatenationCount * record.m_nOverlapCount;
    return count;
}

std::string BarDumpThroughElements(const CVnSteelBar& bars) {
    std::string text;
    for (const CVnSteelBarItem* item : bars.GetSteelBarItemList())
        for (const CVnLayoutItem& layout : item->GetLayout()) {
            text += ShapeDumpFormat("%s,%d,%s,%d,%d", layout.m_strName.GetString(),
                                    static_cast<int>(layout.m_nInstanceID), item->GetName().GetString(),
                                    layout.m_nCatenation, layout.m_nOverlap);
            text += "\n";
            for (const auto& [id, name] : item->m_vecThroughElement) text += ShapeDumpFormat("%d,", static_cast<int>(id));
            text += "\n";
        }
    text += "================================================================单元中的钢筋通过信息"
            "================================================================\r\n";
    return text;
}

std::string BarDumpElements(const ShapeDumpElements& elements) {
    std::string text;
    for (const auto& [id, element] : elements.elements) {
        const CVND_SectionInst* left = element->GetSectionInst(1);
        const CVND_SectionInst* right = element->GetSectionInst(0);
        if (!left || !right) continue;
        const auto leftRecords = BarDumpRecords(*left, &CVND_SubSection::m_ThroughtSteels);
        const auto rightRecords = BarDumpRecords(*right, &CVND_SubSection::m_ThroughtSteels2);
        std::string part = "\n左截面:";
        for (const auto& record : leftRecords)
            part += ShapeDumpFormat("%d(%g,%g)[mat=%d];", record.m_nInstance, record.m_Point.x, record.m_Point.y,
                                    record.m_nMaterialId);
        part += "\n右截面:";
        for (const auto& record : rightRecords)
            part += ShapeDumpFormat("%d(%g,%g)[mat=%d];", record.m_nInstance, record.m_Point.x, record.m_Point.y,
                                    record.m_nMaterialId);
        text += ShapeDumpFormat("单元号:%d\t左截面:%d 右截面%d\r\n%s\r\n", static_cast<int>(id),
                                BarDumpCount(leftRecords), BarDumpCount(rightRecords), part.c_str());
    }
    return text;
}

std::string BarDumpPoints(const CVnSteelBar& bars) {
    std::string text;
    for (const CVnSteelBarItem* item : bars.GetSteelBarItemList())
        for (const CVnLayoutItem& layout : item->GetLayout()) {
            text += ShapeDumpFormat("实例名:%s,ID:%d,钢筋名:%s,并置:%d,重叠:%d,材料:%s,直径:%f,弯起:%d",
                                    layout.m_strName.GetString(), static_cast<int>(layout.m_nInstanceID),
                                    item->GetName().GetString(), layout.m_nCatenation, layout.m_nOverlap,
                                    item->m_mat.m_strName.GetString(), item->m_dDiameter, item->m_bInclined);
            text += "\n";
            std::vector<CDblPoint3> points;
            item->GetOneTendonShape(layout.m_nInstanceID, points, 1);
            for (const CDblPoint3& point : points) text += ShapeDumpFormat("%.12g,%.12g,%.12g\n", point.x, point.y, point.z);
            text += "\n";
        }
    return text;
}

std::string BarDumpStirrups(const CVnSteelBar& bars) {
    std::string text;
    std::vector<CString> components;
    bars.GetComponentList(components);
    for (const CString& component : components) {
        text += std::string(component.GetString()) + "\r\n";
        std::vector<CVnGuJin*> sets;
        bars.GetModel()->m_SteelTable.FindGuJin(component, sets);
        for (const CVnGuJin* set : sets)
            for (const CVnGuJinItem& item : set->m_vecItem)
                text += ShapeDumpFormat("起点偏移：%f；终点偏移：%f；间距:%f,根数:%d", item.m_dStartPos,
                                        item.m_dStartPos + (item.m_nCount - 1) * item.m_dSpacing, item.m_dSpacing,
                                        item.m_nCount) +
                        "\r\n";
    }
    return text;
}

std::string BarDumpInfoRecords(const CVND_SectionInst& section, BarDumpList list) {
    std::string text;
    for (const auto& record : BarDumpRecords(section, list))
        text += ShapeDumpFormat("%d(%g,%g),%f,%d,%d,%d,%d,%d\n", record.m_nInstance, record.m_Point.x, record.m_Point.y,
                                record.m_dDiameter, record.m_nCatenationCount, record.m_nOverlapCount,
                                record.m_nMaterialId, record.m_bWeldedSkeleton, record.m_bInclined);
    return text;
}

std::string BarDumpInfo(const ShapeDumpElements& elements) {
    std::string text = "钢束ID(坐标X,坐标Y), 直径, 并置, 根数, 材料, 骨架, 弯起 \r\n";
    for (const auto& [id, element] : elements.elements) {
        const CVND_SectionInst* left = element->GetSectionInst(1);
        const CVND_SectionInst* right = element->GetSectionInst(0);
        if (!left || !right) continue;
        text += ShapeDumpFormat("单元号:%d\t", static_cast<int>(id)) + "左截面:" +
                BarDumpInfoRecords(*left, &CVND_SubSection::m_ThroughtSteels) + "右截面:" +
                BarDumpInfoRecords(*right, &CVND_SubSection::m_ThroughtSteels2) + "\r\n";
    }
    return text;
}

void BarDumpDraw(const CVnSteelBar& bars, const CString& options, const ShapeDumpElements& elements) {
    const auto items = bars.GetSteelBarItemList();
    auto drawEach = [&](auto pointOf, const char* format, double dy) {
        for (const CVnSteelBarItem* item : items)
            for (const CVnLayoutItem& layout : item->GetLayout()) {
                std::vector<CDblPoint3> shape;
                item->GetOneTendonShape(layout.m_nInstanceID, shape, 1);
                std::vector<CDblPoint> points;
                for (const CDblPoint3& point : shape) points.push_back(pointOf(point, dy));
                CString label;
                label.Format(format, layout.m_strName.GetString(), static_cast<int>(layout.m_nInstanceID));
                ShapeDumpDrawShape(points, label, 0);
            }
    };
    if (options.Find("LM") >= 0) {
        ShapeDumpDrawLines(bars.GetLMRefPlaneList(), elements.x0, elements.z0);
        drawEach([](const CDblPoint3& p, double) { return CDblPoint(p.x, p.z); }, "%s = %d", 0);
    }
    if (options.Find("DM") >= 0) {
        std::vector<const CVnLayoutObject*> objects(items.begin(), items.end());
        ShapeDumpDrawSection(bars, objects);
    }
    if (options.Find("PM") >= 0) {
        // The plan is drawn well above the elevation.
        const double dy = elements.y0 + 50000;
        ShapeDumpDrawLines(bars.GetPMRefPlaneList(), elements.x0, dy);
        drawEach([](const CDblPoint3& p, double shift) { return CDblPoint(p.x, p.y + shift); }, "平弯 %s = %d", dy);
    }
}

}  // namespace

bool CVnSteelBar::ShowSteelsShape(const CString& argument, const CString& folder) const {
    const CString options = ShapeDumpOptions(argument);
    const ShapeDumpElements elements = ShapeDumpCollect(m_pModel, m_RefComList);
    BarDumpDraw(*this, options, elements);
    const bool anyFile = options.Find("ELE") >= 0 || options.Find("PT") >= 0 ||
                         (options.Find("GJ") >= 0 && m_pModel) || options.Find("INFO") >= 0;
    if (!anyFile) return true;
    ShapeDumpFiles files(folder);
    if (options.Find("ELE") >= 0 && !files.Write("TrueIn.csv", BarDumpThroughElements(*this) + BarDumpElements(elements)))
        return false;
    if (options.Find("PT") >= 0 && !files.Write("point.csv", BarDumpPoints(*this))) return false;
    if (options.Find("GJ") >= 0 && m_pModel && !files.Write("TrueIn.csv", BarDumpStirrups(*this))) return false;
    if (options.Find("INFO") >= 0 && !files.Write("TrueIn.csv", BarDumpInfo(elements))) return false;
    return true;
}
