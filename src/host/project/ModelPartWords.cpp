#include "host/project/ModelPartWords.h"

#include <string_view>
#include <utility>

namespace host {

namespace {

constexpr std::pair<std::string_view, const char*> kModelPartWords[] = {
    {"m_ModelTable", "模型表"},
    {"m_GuiFan", "设计规范表"},
    {"m_Basic", "基本信息"},
    {"m_SynModelGeneral", "模型总体信息"},
    {"m_CtrlLineTable", "控制线表"},
    {"m_Water", "水文"},
    {"m_Geology", "地质"},
    {"m_DrillHole", "钻孔"},
    {"m_PierAbut", "墩台"},
    {"m_Material", "材料定义"},
    {"m_TendonMaterial", "钢束材料"},
    {"m_SectionTable", "截面表"},
    {"m_ComponentTable", "构件表"},
    {"m_SteelTable", "钢筋表"},
    {"m_TendonTable", "钢束表"},
    {"m_ConsStageDefineTable", "施工阶段定义表"},
    {"m_ConsStageTable", "施工阶段表"},
    {"m_Operation", "运营阶段"},
    {"m_EarthQuakeTable", "地震阶段表"},
    {"m_Impact", "冲击系数"},
    {"m_OverLoad", "超载阶段"},
    {"m_QueryTable", "查询表"},
    {"m_ReportTable", "报告表"},
    {"m_BlockTable", "图块表"},
    {"m_RigidArmTable", "刚臂表"},
    {"m_Rib", "加劲肋"},
    {"m_CompTemplateTable", "构件模板表"},
    {"m_mapCompNames", "构件名称对照"},
    {"m_vecNamedValues", "命名参数"},
    {"m_mapSectionFormulas", "截面公式"},
    {"m_mapSelectSets", "选择集"},
};

}  // namespace

CString ModelPartWords(const CString& member) {
    for (const auto& [name, words] : kModelPartWords) {
        if (member.str() == name) return CString(words);
    }
    return member;
}

}  // namespace host
