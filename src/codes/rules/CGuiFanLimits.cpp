#include "codes/rules/CGuiFanLimits.h"

#include <algorithm>

#include <muParser.h>

#include <cmath>
#include <map>
#include <string>

#include "codes/rules/CGuiFanMatColl.h"
#include "codes/rules/CGuiFanTextFile.h"

namespace {


}  // namespace

std::map<std::string, double> GuiFanGradeVariables(const CString& bar, const CString& concrete,
                                                   const CGuiFanMatColl& materials) {
    std::map<std::string, double> variables;
    const auto* hnt = dynamic_cast<const CGuiFanMatHNT*>(materials.Find(GuiFanConst::MAT_Concrete, concrete));
    if (hnt != nullptr) {
        variables = {{"fck", hnt->m_dFck}, {"ftk", hnt->m_dFtk}, {"fcd", hnt->m_dFcd},
                     {"ftd", hnt->m_dFtd}, {"Ec", hnt->m_dE},    {"R", static_cast<double>(hnt->m_nR)}};
    }
    const auto* steel = dynamic_cast<const CGuiFanMatSteel*>(materials.Find(GuiFanConst::MAT_BarSteel, bar));
    if (steel != nullptr) {
        variables["fsk"] = steel->m_dFsk;
        variables["fsd"] = steel->m_dFsd;
        variables["Es"] = steel->m_dE;
    }
    return variables;
}

bool IsGuiFanFormulaValid(const CString& formula, const std::vector<CString>& arguments) {
    std::map<std::string, double> probe;
    for (const char* name : {"fck", "ftk", "fcd", "ftd", "Ec", "R", "fsk", "fsd", "Es"}) {
        probe[name] = 1.0;
    }
    for (const CString& argument : arguments) {
        probe[argument.str()] = 1.0;
    }
    try {
        mu::Parser parser;
        for (auto& [name, number] : probe) {
            parser.DefineVar(name, &number);
        }
        parser.SetExpr(formula.str());
        parser.Eval();
        return true;
    } catch (const mu::Parser::exception_type&) {
        return false;
    }
}

bool EvaluateGuiFanFormula(const CString& formula, const CString& bar, const CString& concrete,
                           const CGuiFanMatColl& materials, double& value) {
    return EvaluateGuiFanExpression(formula, GuiFanGradeVariables(bar, concrete, materials), value);
}

namespace {

// A formula parsed once for one list of variable names: later evaluations
// set the values and run the parsed form. Kept per thread, since a parser
// is not shared between threads, and dropped whole when it grows past a
// bound, so that the memory stays small whatever the formulas.
struct GuiFanParsedFormula {
    mu::Parser parser;
    std::vector<double> values;  // the variables' storage, in name order
};

constexpr std::size_t kGuiFanParsedFormulaBound = 256;

GuiFanParsedFormula* GuiFanParsed(const CString& formula, const std::map<std::string, double>& variables) {
    thread_local std::map<std::string, std::unique_ptr<GuiFanParsedFormula>> parsed;
    std::string key = formula.str();
    for (const auto& [name, number] : variables) {
        key += '\0';
        key += name;
    }
    auto found = parsed.find(key);
    if (found != parsed.end()) return found->second.get();
    if (parsed.size() >= kGuiFanParsedFormulaBound) parsed.clear();
    auto entry = std::make_unique<GuiFanParsedFormula>();
    entry->values.reserve(variables.size());
    for (const auto& [name, number] : variables) {
        entry->values.push_back(number);
        entry->parser.DefineVar(name, &entry->values.back());
    }
    entry->parser.SetExpr(formula.str());
    return parsed.emplace(std::move(key), std::move(entry)).first->second.get();
}

}  // namespace

bool EvaluateGuiFanExpression(const CString& formula, std::map<std::string, double> variables, double& value) {
    try {
        GuiFanParsedFormula* parsed = GuiFanParsed(formula, variables);
        std::size_t i = 0;
        for (const auto& [name, number] : variables) parsed->values[i++] = number;
        const double result = parsed->parser.Eval();
        if (!std::isfinite(result)) {
            return false;
        }
        value = result;
        return true;
    } catch (const mu::Parser::exception_type&) {
        return false;
    }
}

double CGuiFanYSLiefeng::GetWid(const CString& environment, const CString& compName, const CString& zuHeName,
                                int option) const {
    CString optionText;
    optionText.Format("%d", option);
    for (const Row& row : m_vecRows) {
        if (row.environment == environment && row.compName == compName && GuiFanMatchesOrAny(row.zuHeName, zuHeName) &&
            GuiFanMatchesOrAny(row.option, optionText)) {
            return row.width;
        }
    }
    return 0.0;
}

bool CGuiFanYSLiefeng::IsForbidden(const CString& environment, const CString& compName) const {
    for (const Row& row : m_vecRows) {
        if (row.forbidden && row.environment == environment && row.compName == compName) {
            return true;
        }
    }
    return false;
}

std::vector<CString> CGuiFanYSLiefeng::GetEnvi() const {
    std::vector<CString> environments;
    for (const Row& row : m_vecRows) {
        if (std::find(environments.begin(), environments.end(), row.environment) == environments.end()) {
            environments.push_back(row.environment);
        }
    }
    return environments;
}

bool CGuiFanYSLiefeng::Load(const CGuiFanTextFile& file, CString& error) {
    m_vecRows.clear();
    const CGuiFanTable* table = file.GetTable("裂缝宽度");
    if (table == nullptr) {
        return true;
    }
    for (const CGuiFanTable::Row& row : table->m_vecRows) {
        CGuiFanRowReader reader(*table, row, error);
        Row limit{reader.Text("Environment"), reader.Text("Component"), reader.Text("Comb"), reader.Text("Option"),
                  reader.Number("Width"), reader.Integer("Forbidden") != 0};
        if (!error.IsEmpty()) {
            return false;
        }
        // A forbidden row carries no width: a width beside it would read as a
        // limit that the check could pass.
        if (limit.forbidden && limit.width != 0.0) {
            error.Format("第%d行不允许采用的构件不应有裂缝宽度限值", row.line);
            return false;
        }
        if (limit.environment.IsEmpty() || limit.compName.IsEmpty() || (!limit.forbidden && limit.width <= 0.0)) {
            error.Format("第%d行的裂缝宽度限值不完整", row.line);
            return false;
        }
        m_vecRows.push_back(limit);
    }
    return true;
}

std::vector<CGuiFanYSPeijinlvRow> CGuiFanYSPeijinlv::GetPeijinlv(const CString& compName, const CString& bar) const {
    std::vector<CGuiFanYSPeijinlvRow> rows;
    for (const CGuiFanYSPeijinlvRow& row : m_vecRows) {
        if (row.m_strCompName == compName && GuiFanMatchesOrAny(row.m_strBar, bar)) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool CGuiFanYSPeijinlv::GetPeijinlv_Chazhi(const std::vector<CGuiFanYSPeijinlvRow>& rows, const CString& bar,
                                           const CString& concrete, const CGuiFanMatColl& materials,
                                           CGuiFanPeijinlv& out) {
    const auto* hnt = dynamic_cast<const CGuiFanMatHNT*>(materials.Find(GuiFanConst::MAT_Concrete, concrete));
    if (hnt == nullptr) {
        return false;
    }
    for (const CGuiFanYSPeijinlvRow& row : rows) {
        if ((row.m_nConcreteFrom > 0 && hnt->m_nR < row.m_nConcreteFrom) ||
            (row.m_nConcreteTo > 0 && hnt->m_nR > row.m_nConcreteTo)) {
            continue;
        }
        CGuiFanPeijinlv values;
        for (int i = 0; i < 3; ++i) {
            if (!row.m_strValue[i].IsEmpty() &&
                !EvaluateGuiFanFormula(row.m_strValue[i], bar, concrete, materials, values.m_dValue[i])) {
                return false;
            }
        }
        out = values;
        return true;
    }
    return false;
}

bool CGuiFanYSPeijinlv::Load(const CGuiFanTextFile& file, CString& error) {
    m_vecRows.clear();
    const CGuiFanTable* table = file.GetTable("配筋率");
    if (table == nullptr) {
        return true;
    }
    for (const CGuiFanTable::Row& row : table->m_vecRows) {
        CGuiFanRowReader reader(*table, row, error);
        CGuiFanYSPeijinlvRow ratio;
        ratio.m_strCompName = reader.Text("Component");
        ratio.m_strBar = reader.Text("Bar");
        ratio.m_nConcreteFrom = reader.Integer("ConcreteFrom");
        ratio.m_nConcreteTo = reader.Integer("ConcreteTo");
        ratio.m_strValue[0] = reader.Text("Value1");
        ratio.m_strValue[1] = reader.Text("Value2");
        ratio.m_strValue[2] = reader.Text("Value3");
        if (!error.IsEmpty()) {
            return false;
        }
        if (ratio.m_strCompName.IsEmpty()) {
            error.Format("第%d行的构件验算类型为空", row.line);
            return false;
        }
        for (const CString& formula : ratio.m_strValue) {
            if (!formula.IsEmpty() && !IsGuiFanFormulaValid(formula)) {
                error.Format("第%d行的公式\"%s\"无法计算", row.line, formula.GetString());
                return false;
            }
        }
        m_vecRows.push_back(ratio);
    }
    return true;
}

double CGuiFanCalERatio::GetChazhi(const CString& compName, const CString& concrete,
                                   const CGuiFanMatColl& materials) const {
    for (const Row& row : m_vecRows) {
        if (GuiFanMatchesOrAny(row.compName, compName)) {
            double ratio = 0.0;
            return EvaluateGuiFanFormula(row.formula, row.bar, concrete, materials, ratio) ? ratio : 0.0;
        }
    }
    return 0.0;
}

bool CGuiFanCalERatio::Load(const CGuiFanTextFile& file, CString& error) {
    m_vecRows.clear();
    const CGuiFanTable* table = file.GetTable("弹性模量比");
    if (table == nullptr) {
        return true;
    }
    for (const CGuiFanTable::Row& row : table->m_vecRows) {
        CGuiFanRowReader reader(*table, row, error);
        Row ratio{reader.Text("Component"), reader.Text("Bar"), reader.Text("Formula")};
        if (!IsGuiFanFormulaValid(ratio.formula)) {
            error.Format("第%d行的弹性模量比公式\"%s\"无法计算", row.line, ratio.formula.GetString());
            return false;
        }
        m_vecRows.push_back(ratio);
    }
    return true;
}

const CGuiFanMaoguFactorRow* CGuiFanMaoguFactor::Find(const CString& name1, const CString& name2) const {
    for (const CGuiFanMaoguFactorRow& row : m_vecRows) {
        if (row.m_strName1 == name1 && row.m_strName2 == name2) {
            return &row;
        }
    }
    return nullptr;
}

bool CGuiFanMaoguFactor::Load(const CGuiFanTextFile& file, CString& error) {
    m_vecRows.clear();
    const CGuiFanTable* table = file.GetTable("锚固系数");
    if (table == nullptr) {
        return true;
    }
    for (const CGuiFanTable::Row& row : table->m_vecRows) {
        CGuiFanRowReader reader(*table, row, error);
        CGuiFanMaoguFactorRow factor{reader.Text("Name1"), reader.Text("Name2"), reader.Number("Factor")};
        if (!error.IsEmpty()) {
            return false;
        }
        m_vecRows.push_back(factor);
    }
    return true;
}
