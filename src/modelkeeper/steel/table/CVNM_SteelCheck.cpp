// The data checks of a steel entry: bar and stirrup materials, stirrup kinds,
// shear connectors and stiffeners.
#include <algorithm>
#include <map>
#include <vector>

#include "modelkeeper/fem/model/NameIDStruc.h"
#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/steel/bars/CVnSteelBarItem.h"
#include "modelkeeper/steel/base/SteelLookups.h"
#include "platform/hostlink/HostLink.h"

namespace {

// The bars a refusal names before it gives only their count, as many as a
// gathered message lists of its varying values.
constexpr std::size_t kNamedBars = 8;

// "构件<…>的纵筋<a, b, …>": the entry and the first of its bars.
CString BarsOfComponent(const CString& component, const std::vector<CString>& bars) {
    CString text = "构件<" + component + ">的纵筋<";
    for (std::size_t at = 0; at < bars.size() && at < kNamedBars; ++at) text += (at == 0 ? "" : ", ") + bars[at];
    if (bars.size() > kNamedBars) text += " …";
    return text + ">";
}

}  // namespace

// A material the table lacks reaches every section the bars pass through as
// none at all, which the sections can only echo: the cause is told here,
// once for each material, in the words of the table's own lookup and with
// the count of a gathered message.
void CVNM_Steel::CheckBarMaterials() const {
    const auto* bars = dynamic_cast<const CVnSteelBar*>(m_pSteelBar.get());
    if (!bars) return;
    std::map<CString, std::vector<CString>> unknown;
    for (const CVnSteelBarItem* item : bars->GetSteelBarItemList()) {
        if (!item) continue;
        NameIDStruc material = item->m_mat;
        if (!SyncMaterialNameID(material, 0, GetModel())) unknown[item->m_mat.m_strName].push_back(item->GetName());
    }
    for (const auto& [material, names] : unknown) {
        CString text = BarsOfComponent(GetName(), names);
        text += material.IsEmpty() ? CString("：材料名称为空，请检查。")
                                   : "：名称为\"" + material + "\"的材料在总体信息-材料表中不存在。";
        if (names.size() > 1) text.AppendFormat(" ×%zu", names.size());
        vn_print_info(hostlink::kMessageError, "%s", text.GetString());
    }
}

void CVNM_Steel::DataCheck(int kind) const {
    const CString name = GetName();
    if (kind == 0) {
        if (!m_pGuJin) return;
        for (const CVnGuJinItem& item : m_pGuJin->m_vecItem) {
            NameIDStruc material = item.m_Material;
            if (!SyncMaterialNameID(material, 0, GetModel()))
                vn_print_info(hostlink::kMessageError, "构件<%s>的箍筋<%s>的材料信息<%s>有误", name.GetString(),
                              item.GetName().GetString(), item.m_Material.m_strName.GetString());
            if (!m_pSteelBar) continue;
            const bool circle = m_pSteelBar->GetCurComponentInfo().IsCircleSection() != 0;
            if (circle && item.m_nStirrupKind == 0)
                vn_print_info(hostlink::kMessageError, "构件<%s>的箍筋<%s>的类型有误，圆形截面布置了<普通箍筋>",
                              name.GetString(), item.GetName().GetString());
            else if (!circle && item.m_nStirrupKind != 0)
                vn_print_info(hostlink::kMessageError,
                              "构件<%s>的箍筋<%s>的类型有误，非圆形截面布置了<螺旋箍筋/环形箍筋>", name.GetString(),
                              item.GetName().GetString());
        }
        return;
    }
    if (!m_pSteelBar) return;
    const std::vector<CString> ribbed = CVNM_SteelTable::GetReinforceableComponentNames(GetModel(), false);
    std::vector<CString> names;
    m_pSteelBar->GetComponentList(names);
    for (const CString& component : names)
        if (std::find(ribbed.begin(), ribbed.end(), component) == ribbed.end()) return;
    CheckJJLData();
}

void CVNM_Steel::CheckJJLData() const {
    const CString name = GetName();
    CVnKangJian connectors;
    if (FindKangJian(name, connectors)) {
        vn_print_info(hostlink::kMessageDetail, "诊断构件<%s>抗剪连接件", name.GetString());
        std::vector<double> used;
        for (const CVnKangJianItem& item : m_pKangJian->m_vecItem) {
            if (item.m_strLabel.IsEmpty()) {
                vn_print_info(hostlink::kMessageError, "构件<%s>抗剪连接件没有设置所属子截面", name.GetString());
            } else if (m_pSteelBar) {
                std::vector<CString> subSections;
                m_pSteelBar->GetSubSecNameList(item.m_dStartPos, 0, subSections);
                if (std::find(subSections.begin(), subSections.end(), item.m_strLabel) == subSections.end())
                    vn_print_info(hostlink::kMessageError, "构件<%s>抗剪连接件没有找到所属子截面<%s>",
                                  name.GetString(), item.m_strLabel.GetString());
            }
            std::vector<double> distances;
            item.GetDistributedDistance(distances);
            for (double distance : distances) {
                if (std::find(used.begin(), used.end(), distance) != used.end()) {
                    vn_print_info(hostlink::kMessageError, "构件<%s>抗剪连接件在距离起点%g处布置重复",
                                  name.GetString(), distance);
                    continue;
                }
                used.push_back(distance);
            }
        }
    }
    CVnJiaJinLei stiffeners;
    if (!FindJiaJinLei(name, stiffeners) || !m_pSteelBar) return;
    vn_print_info(hostlink::kMessageDetail, "诊断构件<%s>横向加劲肋", name.GetString());
    const double xs = GetStartPoint().x;
    std::vector<std::pair<double, CString>> sections;
    for (const auto& [line, section] : m_pSteelBar->GetLMEleSecNameList())
        if (sections.empty() || sections.back().second != section)
            sections.emplace_back(line.m_Curve.StartPoint().x, section);
    auto check = [&](double a, double b, const CString& section) {
        m_pJiaJinLei->CheckData(a, b, section, GetTemplateList(section));
    };
    if (sections.size() == 1) {
        check(sections[0].first - xs, sections[0].first + 1e10 - xs, sections[0].second);
        return;
    }
    std::vector<double> lengths;
    m_pSteelBar->GetCompLenVec(lengths);
    double total = 0.0;
    for (double length : lengths) total += length;
    for (std::size_t k = 0; k + 1 < sections.size(); ++k) {
        check(sections[k].first - xs, sections[k + 1].first - xs, sections[k].second);
        if (k + 2 == sections.size()) check(sections[k + 1].first - xs, total + 1, sections[k + 1].second);
    }
}
