#include "host/codes/CombineJob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "host/PrintLine.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "platform/afx/CodePage.h"
#include "platform/common/StringTools.h"
#include "platform/common/ValueRange.h"
#include "platform/hostlink/HostLink.h"
#include "codes/mixer/CContext_Export.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "codes/rules/CombinationRules.h"
#include "codes/rules/CZuHeCalUIProp.h"
#include "codes/rules/CGuiFanMatColl.h"
#include "codes/rules/CGuiFanP0.h"
#include "platform/shapes/CVnMatrix.h"
#include "platform/win32/AtomicFile.h"
#include "resulthub/combination/CEffectCombTool.h"
#include "resulthub/combination/CombEffectType.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

// The model under which the job tells the design-code engine its load cases.
const char* const kJobModel = "命令行荷载组合";
constexpr int kDigits = 6;

struct CaseRows {
    CString name;
    CString loadType;
    int line = 0;  // the file's line of the case's first row
    std::vector<std::vector<double>> rows;
};

struct EffectsFile {
    std::vector<CString> components;
    std::vector<CaseRows> cases;
};
// The structure importance factor γ0 multiplies every design effect; the
// codes' own factors lie close to 1, so a value past these bounds can only
// be a slip of the keyboard.
const value_range::Range kImportanceRange = value_range::PositiveUpTo(2.0);

bool ReadEffects(const CString& path, EffectsFile& file) {
    std::string bytes;
    if (!win32::ReadWholeFile(codepage::ToFsPath(path), bytes)) {
        vn_print_info(hostlink::kMessageError, "无法读取效应文件\"%s\"", path.GetString());
        return false;
    }
    const std::vector<CString> lines = string_tools::split_string(CString(codepage::DecodeTextReported(bytes, path).c_str()), "\r\n", true);
    int number = 0;
    for (const CString& line : lines) {
        ++number;
        if (line.GetLength() == 0 || line[0] == '#') continue;
        const std::vector<CString> cells = string_tools::split_string(line, ",");
        if (file.components.empty()) {
            if (cells.size() < 3) break;
            file.components.assign(cells.begin() + 2, cells.end());
            continue;
        }
        if (cells.size() != file.components.size() + 2 || cells[0].IsEmpty() || cells[1].IsEmpty()) {
            vn_print_info(hostlink::kMessageError, "效应文件第%d行应有荷载名称、荷载类型和%d个分量", number,
                          static_cast<int>(file.components.size()));
            return false;
        }
        std::vector<double> row(file.components.size(), 0.0);
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (!value_range::ReadFinite(cells[i + 2], row[i])) {
                vn_print_info(hostlink::kMessageError, "效应文件第%d行的\"%s\"不是数值", number, cells[i + 2].GetString());
                return false;
            }
        }
        if (file.cases.empty() || file.cases.back().name != cells[0]) file.cases.push_back({cells[0], cells[1], number, {}});
        file.cases.back().rows.push_back(std::move(row));
    }
    if (file.components.empty() || file.cases.empty()) {
        vn_print_info(hostlink::kMessageError, "效应文件\"%s\"没有分量表头或没有荷载", path.GetString());
        return false;
    }
    const std::size_t n = file.components.size();
    for (const CaseRows& loadCase : file.cases) {
        if (loadCase.rows.size() != 1 && loadCase.rows.size() != 2 * n) {
            vn_print_info(hostlink::kMessageError, "荷载\"%s\"有%d行: 单项荷载一行, 包络荷载%d行(最大值行在前)",
                          loadCase.name.GetString(), static_cast<int>(loadCase.rows.size()), static_cast<int>(2 * n));
            return false;
        }
    }
    return true;
}

CString ComponentList(const EffectsFile& file) { return string_tools::merge_string(file.components, ","); }

// Both engines learn the job's load cases as the post-processor tells them a model's.
bool TellEngines(const CString& code, const CString& combination, double importance, const EffectsFile& file) {
    auto property = std::make_unique<CZuHeCalUIProp>(kJobModel, code, importance);
    std::vector<std::string> loadTypes;
    for (const CaseRows& loadCase : file.cases) {
        property->SetHezaiToType(loadCase.name, loadCase.loadType);
        const std::string key = CVnResultHub::GetLoadTypeKey(loadCase.loadType).str();
        if (std::find(loadTypes.begin(), loadTypes.end(), key) == loadTypes.end()) loadTypes.push_back(key);
    }
    GetVLGuiFanRule()->AddZuHeCalUIProp(std::move(property));
    const CString components = ComponentList(file);
    CContext_Export* context = CContext_Export::getContentPtr();
    context->append(code.str(), User_response{components.str(), "", components.str(), "", 0.0});
    if (!context->setUserContext(code.str(), loadTypes, {combination.str()}, {components.str()}, true)) {
        vn_print_info(hostlink::kMessageError, "荷载组合引擎不接受效应文件的荷载类型");
        return false;
    }
    CombEffectType type;
    type.m_strName = components;
    type.m_nEngineCount = type.m_nFullCount = static_cast<int>(file.components.size());
    CEffectCombTool::RegisterEffectType(components, type);
    return true;
}

// A load case of the file; one of several rows is compound.
Vn::LoadCase CaseOf(const CaseRows& rows) {
    Vn::LoadCase loadCase;
    loadCase.m_strName = rows.name;
    loadCase.m_strLoadType = rows.loadType;
    if (rows.rows.size() > 1) loadCase.m_vecSubCase.resize(1);
    return loadCase;
}

void PrintMatrices(const std::vector<CString>& components, const CVnMatrix& maxima, const CVnMatrix& minima) {
    CString header = "极值";
    for (const CString& component : components) header += "\t" + component;
    PrintLine(header);
    for (const bool maximum : {true, false}) {
        const CVnMatrix& matrix = maximum ? maxima : minima;
        for (int row = 0; row < matrix.GetRowCount() && row < static_cast<int>(components.size()); ++row) {
            CString line = (maximum ? "Max" : "Min") + components[static_cast<std::size_t>(row)];
            for (int column = 0; column < matrix.GetColCount(); ++column) {
                line += "\t" + string_tools::num_to_string(matrix(row, column), kDigits);
            }
            PrintLine(line);
        }
    }
}

// Every value of both matrices is a number: effects near the largest double
// overflow once the factors multiply them, and an infinite design effect
// printed as "inf" is no result.
bool AreFinite(const CVnMatrix& maxima, const CVnMatrix& minima) {
    for (const CVnMatrix* matrix : {&maxima, &minima}) {
        for (int row = 0; row < matrix->GetRowCount(); ++row)
            for (int column = 0; column < matrix->GetColCount(); ++column)
                if (!std::isfinite((*matrix)(row, column))) return false;
    }
    return true;
}

void ReportOverflow(bool outside, const CString& combination, const CString& part) {
    vn_print_info(hostlink::kMessageError, "%s的荷载组合\"%s\"%s的组合值超出数值范围 (效应文件中的效应过大), 没有结果",
                  outside ? "外部组合引擎" : "设计规范组合引擎", combination.GetString(), part.GetString());
}

struct JobSettings {
    CString code;
    CString combination;
    double importance = 1.0;
    CString material;
};

bool RunEngine(bool outside, const JobSettings& settings, const EffectsFile& file) {
    const int saved = CVnResultHub::m_bNewCombMethod;
    CVnResultHub::m_bNewCombMethod = outside ? 1 : 0;
    std::map<std::string, int> ids;
    CContext_Export::getContentPtr()->getLsetIDs(settings.code.str(), ids);
    const CZuHeCalUIProp* property = GetVLGuiFanRule()->FindZuHeCalUIProp(kJobModel);
    CEffectCombTool tool;
    tool.m_strModelName = kJobModel;
    tool.m_strMaterial = settings.material;
    const CString components = ComponentList(file);
    const int n = static_cast<int>(file.components.size());
    // The outside engine scales a displacement combination by factor b: the
    // long-term factor the design-code engine finds for the material.
    double scale = 1.0;
    if (outside && !settings.material.IsEmpty()) {
        if (const CGuiFanP0* code = GetVLGuiFanRule()->GetGuiFan(settings.code)) {
            CombinationRules::LongTermFactor(*code, CString(), settings.material, scale);
        }
    }
    tool.InitComb(settings.code.str(), settings.combination, components, 1, settings.importance, scale);
    std::map<CString, int> typeIds;
    for (const CaseRows& rows : file.cases) {
        Vn::LoadCase loadCase = CaseOf(rows);
        if (outside) {
            loadCase.m_nIndex = ids[CVnResultHub::GetLoadTypeKey(rows.loadType).str()];
        } else if (property) {
            property->FindLoadIndex(rows.name, loadCase.m_nIndex);
        }
        typeIds[CombinationRules::ShortLoadTypeName(rows.loadType)] = loadCase.m_nIndex;
        std::vector<double> values;
        for (const std::vector<double>& row : rows.rows) values.insert(values.end(), row.begin(), row.end());
        tool.AddLoadEffect(loadCase, values, n);
    }
    CString title;
    title.Format("%s: %s, γ0=%s", outside ? "外部组合引擎" : "设计规范组合引擎", settings.combination.GetString(),
                 string_tools::num_to_string(settings.importance, kDigits).GetString());
    PrintLine(title);
    CVnMatrix maxima, minima;
    bool done = tool.Calculate(&maxima, &minima, true);
    if (done && !AreFinite(maxima, minima)) {
        ReportOverflow(outside, settings.combination, CString());
        done = false;
    } else if (done) {
        PrintMatrices(file.components, maxima, minima);
        for (const auto& [type, id] : typeIds) {
            tool.m_strSubName = type;
            tool.m_nLoadTypeID = id;
            CVnMatrix partMaxima, partMinima;
            if (!tool.Calculate(&partMaxima, &partMinima, false)) continue;
            if (!AreFinite(partMaxima, partMinima)) {
                ReportOverflow(outside, settings.combination, "中荷载类型\"" + type + "\"");
                done = false;
                break;
            }
            PrintLine("荷载类型\"" + type + "\"的组合值");
            PrintMatrices(file.components, partMaxima, partMinima);
        }
    } else {
        vn_print_info(hostlink::kMessageError, "%s的荷载组合\"%s\"没有结果", outside ? "外部组合引擎" : "设计规范组合引擎",
                      settings.combination.GetString());
    }
    CVnResultHub::m_bNewCombMethod = saved;
    return done;
}

// Every load type of the file is one the code combines: a type it does not
// know would drop out of every combination, the dead load with it.
bool AreLoadTypesKnown(const CGuiFanP0& code, const EffectsFile& file) {
    for (const CaseRows& loadCase : file.cases) {
        if (CombinationRules::IsKnownLoadType(code, CombinationRules::ShortLoadTypeName(loadCase.loadType))) continue;
        vn_print_info(hostlink::kMessageError, "效应文件第%d行荷载\"%s\"的荷载类型\"%s\"不是规范\"%s\"的荷载类型",
                      loadCase.line, loadCase.name.GetString(), loadCase.loadType.GetString(),
                      code.m_strName.GetString());
        return false;
    }
    return true;
}

bool ReadSettings(const std::vector<CString>& arguments, JobSettings& settings) {
    settings.code = arguments[0];
    settings.combination = arguments[1];
    if (arguments.size() > 3) {
        if (!value_range::ReadFinite(arguments[3], settings.importance)) {
            vn_print_info(hostlink::kMessageError, "结构重要性系数\"%s\"不是数", arguments[3].GetString());
            return false;
        }
        if (!value_range::Check("", "结构重要性系数", settings.importance, kImportanceRange)) return false;
    }
    if (arguments.size() > 4) settings.material = arguments[4];
    const CGuiFanP0* code = GetVLGuiFanRule()->GetGuiFan(settings.code);
    if (!code) {
        vn_print_info(hostlink::kMessageError, "规范库中没有设计规范\"%s\"", settings.code.GetString());
        return false;
    }
    // The material is the concrete whose grade sets a deflection's long-term factor.
    if (!settings.material.IsEmpty() && !code->m_MatColl.Find(GuiFanConst::MAT_Concrete, settings.material)) {
        vn_print_info(hostlink::kMessageError, "规范\"%s\"中没有混凝土材料\"%s\"", settings.code.GetString(),
                      settings.material.GetString());
        return false;
    }
    return true;
}

}  // namespace

bool RunCombineJob(const std::vector<CString>& arguments) {
    JobSettings settings;
    if (!ReadSettings(arguments, settings)) return false;
    EffectsFile file;
    if (!ReadEffects(arguments[2], file) || !AreLoadTypesKnown(*GetVLGuiFanRule()->GetGuiFan(settings.code), file))
        return false;
    if (!TellEngines(settings.code, settings.combination, settings.importance, file)) return false;
    const bool onCode = RunEngine(false, settings, file);
    const bool onOutside = RunEngine(true, settings, file);
    return onCode && onOutside;
}

}  // namespace host
