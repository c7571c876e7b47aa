// What the installation of a tendon object produced, drawn into the
// debugging display and dumped as text files.
#include <algorithm>

#include "modelkeeper/component/base/CVND_CompElement.h"
#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "modelkeeper/steel/exchange/ShapeDumpDrawing.h"
#include "modelkeeper/steel/exchange/ShapeDumpFiles.h"
#include "modelkeeper/tendon/CVnTendon.h"
#include "modelkeeper/tendon/CVnTendonItem.h"
#include "modelkeeper/tendon/OneTendonQueryInfo.h"

namespace {

using TendonDumpList = std::vector<CVND_SubSectionTendon> CVND_SubSection::*;

std::vector<CVND_SubSectionTendon> TendonDumpRecords(const CVND_SectionInst& section, TendonDumpList list) {
    std::vector<CVND_SubSectionTendon> all;
    for (const auto& sub : section.m_vecSubSection) {
        if (!sub) continue;
        std::vector<CVND_SubSectionTendon> records = (*sub).*list;
        std::stable_sort(records.begin(), records.end(),
                         [](const auto& a, const auto& b) { return a.m_nInstance < b.m_nInstance; });
        all.insert(all.end(), records.begin(), records.end());
    }
    return all;
}

std::string TendonDumpStart(const ShapeDumpElements& elements) {
    return ShapeDumpFormat("构件起始坐标:(%.12g,%.12g,%.12g)\n", elements.x0, elements.y0, elements.z0);
}

std::string TendonDumpThroughElements(const CVnTendon& tendon, const ShapeDumpElements& elements) {
    std::string text;
    for (const CVnTendonItem* item : tendon.GetTendon())
        for (const CVnLayoutItem& layout : item->GetLayout()) {
            text += ShapeDumpFormat("%s,%d", layout.m_strName.GetString(), static_cast<int>(layout.m_nInstanceID));
            text += "\n";
            for (const auto& [id, name] : item->GetThroughElements()) text += ShapeDumpFormat("%d,", static_cast<int>(id));
            text += "\n";
        }
    text += "================================================================单元中的钢束通过信息"
            "================================================================\n";
    text += TendonDumpStart(elements);
    for (const auto& [id, element] : elements.elements) {
        const CVND_SectionInst* left = element->GetSectionInst(1);
        const CVND_SectionInst* right = element->GetSectionInst(0);
        const CVND_CompNode* leftNode = element->GetLeftCompNode();
        const CVND_CompNode* rightNode = element->GetRightCompNode();
        if (!left || !right || !leftNode || !rightNode) continue;
        std::string part = ShapeDumpFormat("单元号:%d\n", static_cast<int>(id));
        part += ShapeDumpFormat("左截面:(距离构件起点 =%.12g)\n", leftNode->m_xStart);
        for (const auto& record : TendonDumpRecords(*left, &CVND_SubSection::m_ThroughtTendons))
            part += ShapeDumpFormat("%d(%g,%g);", record.m_nInstance, record.m_Point.x, record.m_Point.y);
        part += ShapeDumpFormat("\n右截面:(距离构件起点 =%.12g)\n", rightNode->m_xStart);
        for (const auto& record : TendonDumpRecords(*right, &CVND_SubSection::m_ThroughtTendons2))
            part += ShapeDumpFormat("%d(%g,%g);", record.m_nInstance, record.m_Point.x, record.m_Point.y);
        text += part + "\n";
    }
    return text;
}

const char* TendonDumpEndText(int side) {
    if (side == 0) return "左端张拉";
    if (side == 1) return "右端张拉";
    return "两端张拉";
}

std::string TendonDumpPoints(const CVnTendon& tendon, const ShapeDumpElements& elements) {
    std::string text = TendonDumpStart(elements);
    for (const CVnTendonItem* item : tendon.GetTendon()) {
        CVND_TendonMaterial material;
        item->GetMaterial(&tendon, material);
        for (const CVnLayoutItem& layout : item->GetLayout()) {
            text += ShapeDumpFormat("%s,%d,%s,%s", layout.m_strName.GetString(), static_cast<int>(layout.m_nInstanceID),
                                    item->GetStretchBatchNameEx().GetString(), TendonDumpEndText(material.m_nTensionSide));
            text += "\n";
            std::vector<CDblPoint3> points;
            item->GetOneTendonShape(layout.m_nInstanceID, points, 0);
            for (const CDblPoint3& point : points) text += ShapeDumpFormat("%.12g,%.12g,%.12g\n", point.x, point.y, point.z);
            text += "\n";
        }
    }
    return text;
}

std::string TendonDumpQuery(const CVnTendon& tendon) {
    std::vector<OneTendonQueryInfo> rows;
    tendon.GetModel()->m_TendonTable.GetTendonQueryInfo(rows, tendon.GetCurComponentName());
    std::string text = ShapeDumpFormat("%15s,%15s,%15s,%15s,%15s,%30s,%15s,%15s,%15s,%15s\n", "构件名称", "钢束竖弯名称",
                                       "钢束实例名称", "钢束实例ID", "钢束的材料类型", "规范中材料类型", "束数",
                                       "编束根数", "重量(Kg)", " 长度(m)");
    for (const OneTendonQueryInfo& row : rows)
        text += ShapeDumpFormat("%15s,%15s,%15s,%15d,%15s,%30s,%15d,%15d,%15f,%15f\n", row.m_strComponent.GetString(),
                                row.m_strSWName.GetString(), row.m_strName.GetString(), row.m_nID,
                                row.m_strMatName.GetString(), row.m_strGuiFanMatName.GetString(), row.m_nTendonCount,
                                row.m_nStrandCount, row.m_dWeight, row.m_dLength);
    return text + "\n";
}

std::string TendonDumpInfoRecords(const std::vector<CVND_SubSectionTendon>& records) {
    std::string text;
    for (const auto& record : records)
        text += ShapeDumpFormat("%d(%g,%g),%g,%s,%d,%d,%f,%d,%s,%d,%d,\n", record.m_nInstance, record.m_Point.x,
                                record.m_Point.y, record.m_dTendonPos, record.m_strTendonName.GetString(),
                                record.m_nStrandCount, record.m_nCount, record.m_dDuctArea, record.m_nTensionSide,
                                record.m_strTendonGroup.GetString(), record.m_bPreTension, record.m_bExternal);
    return text;
}

std::string TendonDumpInfo(const ShapeDumpElements& elements) {
    std::string text =
        "钢束ID(坐标X,坐标Y),与起点的距离,竖弯名称,编束根数,束数,成孔面积,张拉端类型,张拉批次,是否先张,是否体外束\r\n";
    for (const auto& [id, element] : elements.elements) {
        const CVND_SectionInst* left = element->GetSectionInst(1);
        const CVND_SectionInst* right = element->GetSectionInst(0);
        if (!left || !right) continue;
        const auto leftRecords = TendonDumpRecords(*left, &CVND_SubSection::m_ThroughtTendons);
        const auto rightRecords = TendonDumpRecords(*right, &CVND_SubSection::m_ThroughtTendons2);
        const std::string part = "\n左截面:" + TendonDumpInfoRecords(leftRecords) + "\n右截面:" +
                                 TendonDumpInfoRecords(rightRecords);
        text += ShapeDumpFormat("单元号:%d\t左截面:%d 右截面%d\r\n%s\r\n", static_cast<int>(id),
                                static_cast<int>(leftRecords.size()), static_cast<int>(rightRecords.size()),
                                part.c_str());
    }
    return text;
}

void TendonDumpDraw(const CVnTendon& tendon, const CString& options, const ShapeDumpElements& elements) {
    const auto items = tendon.GetTendon();
    if (options.Find("LM") >= 0) {
        ShapeDumpDrawLines(tendon.GetLMRefPlaneList(), elements.x0, elements.z0);
        for (const CVnTendonItem* item : items)
            for (const CVnLayoutItem& layout : item->GetLayout()) {
                std::vector<CDblPoint3> shape;
                item->GetOneTendonShape(layout.m_nInstanceID, shape, 0);
                std::vector<CDblPoint> points;
                for (const CDblPoint3& point : shape) points.emplace_back(point.x, point.z);
                CString label;
                const int through = static_cast<int>(item->GetThroughElements().size());
                label.Format("%s = %d #%d", layout.m_strName.GetString(), static_cast<int>(layout.m_nInstanceID),
                             through);
                // A tendon through no element stands out in red.
                ShapeDumpDrawShape(points, label, through == 0 ? 255 : 0);
            }
    }
    if (options.Find("PM") >= 0) {
        ShapeDumpDrawLines(tendon.GetPMRefPlaneList(), elements.x0, elements.y0);
        for (const CVnTendonItem* item : items)
            for (const CVnLayoutItem& layout : item->GetLayout()) {
                std::vector<CDblPoint3> shape;
                item->GetOneTendonShape(layout.m_nInstanceID, shape, 0);
                std::vector<CDblPoint> points;
                for (const CDblPoint3& point : shape) points.emplace_back(point.x, point.y + elements.y0);
                CString label;
                label.Format("平弯 %s = %d", layout.m_strName.GetString(), static_cast<int>(layout.m_nInstanceID));
                ShapeDumpDrawShape(points, label, 0);
            }
    }
    if (options.Find("DM") >= 0) {
        std::vector<const CVnLayoutObject*> objects(items.begin(), items.end());
        ShapeDumpDrawSection(tendon, objects);
    }
}

}  // namespace

bool CVnTendon::ShowTendonsShape(const CString& argument, const CString& folder) const {
    const CString options = ShapeDumpOptions(argument);
    const ShapeDumpElements elements = ShapeDumpCollect(m_pModel, m_RefComList);
    TendonDumpDraw(*this, options, elements);
    const bool query = options.Find("QUERY") >= 0 && m_pModel;
    if (options.Find("ELE") < 0 && options.Find("PT") < 0 && !query && options.Find("INFO") < 0) return true;
    ShapeDumpFiles files(folder);
    if (options.Find("ELE") >= 0 && !files.Write("TrueIn.csv", TendonDumpThroughElements(*this, elements)))
        return false;
    if (options.Find("PT") >= 0 && !files.Write("point.csv", TendonDumpPoints(*this, elements))) return false;
    if (query && !files.Write("point.csv", TendonDumpQuery(*this))) return false;
    if (options.Find("INFO") >= 0 && !files.Write("TrueIn.csv", TendonDumpInfo(elements))) return false;
    return true;
}
