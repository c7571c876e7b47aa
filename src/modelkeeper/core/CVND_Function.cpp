#include "modelkeeper/core/CVND_Function.h"

#include <json/value.h>

#include "platform/afx/CArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

// A stored count above this is taken for corruption and read as no variables.
constexpr int kMaxStoredCount = 1000000;

}  // namespace

void CVND_Function::Serialize(CArchive& ar) {
    int version = 1;
    if (ar.IsStoring()) {
        ar << version << static_cast<int>(m_VarList.size());
        for (CVND_MathVariable& variable : m_VarList) variable.Serialize(ar);
        return;
    }
    int count = 0;
    version = SerializeVersion(ar, version);
    ar >> count;
    if (count < 0 || count > kMaxStoredCount) count = 0;
    m_VarList.resize(static_cast<size_t>(count));
    for (CVND_MathVariable& variable : m_VarList) variable.Serialize(ar);
}

void CVND_Function::ToJsonValue(Json::Value& value) const {
    Json::Value list(Json::arrayValue);
    for (const CVND_MathVariable& variable : m_VarList) {
        Json::Value item(Json::objectValue);
        variable.ToJsonValue(item);
        list.append(item);
    }
    value["m_VarList"] = list;
}

void CVND_Function::FromJsonValue(const Json::Value& value) {
    m_VarList.clear();
    for (const Json::Value& item : value["m_VarList"]) {
        CVND_MathVariable variable;
        variable.FromJsonValue(item);
        m_VarList.push_back(variable);
    }
}

bool CVND_Function::GetVarList(std::map<CString, double>& variables) const {
    variables.clear();
    for (const CVND_MathVariable& variable : m_VarList) variables[variable.m_strName] = variable.m_dValue;
    return !variables.empty();
}

double CVND_Function::ValueAt(double x, const CString& name) {
    const CVND_MathVariable* variable = FindVariable(name.IsEmpty() ? GetFirstVariable() : name);
    if (!variable) return 0;
    // By index: an overriding Value may grow the list and move its elements.
    const size_t index = static_cast<size_t>(variable - m_VarList.data());
    const double saved = variable->m_dValue;
    m_VarList[index].m_dValue = x;
    const double result = Value();
    m_VarList[index].m_dValue = saved;
    return result;
}

double CVND_Function::Value() { return 0; }
double CVND_Function::EvalueateDerivative1(double) { return 0; }
double CVND_Function::EvalueateDerivative2(double) { return 0; }

bool CVND_Function::DefVar(const CString& name, double value) {
    if (FindVariable(name)) return false;
    m_VarList.emplace_back(name, value);
    return true;
}

bool CVND_Function::SetValue(const CString& name, double value) {
    CVND_MathVariable* variable = FindVariable(name);
    if (!variable) return false;
    variable->m_dValue = value;
    return true;
}

double CVND_Function::GetValue(const CString& name) const {
    const CVND_MathVariable* variable = FindVariable(name);
    return variable ? variable->m_dValue : 0;
}

double& CVND_Function::operator[](const CString& name) {
    if (CVND_MathVariable* variable = FindVariable(name)) return variable->m_dValue;
    m_VarList.emplace_back(name, 0.0);
    return m_VarList.back().m_dValue;
}

void CVND_Function::AppendVarList(const std::vector<CVND_MathVariable>& variables) {
    m_VarList.insert(m_VarList.end(), variables.begin(), variables.end());
}

void CVND_Function::AppendVarList(const CVND_Function* function) {
    if (!function) return;
    // Copy first: the function may be this one.
    const std::vector<CVND_MathVariable> variables = function->m_VarList;
    AppendVarList(variables);
}

CVND_MathVariable* CVND_Function::FindVariable(const CString& name) {
    for (CVND_MathVariable& variable : m_VarList) {
        if (variable.m_strName == name) return &variable;
    }
    return nullptr;
}

const CVND_MathVariable* CVND_Function::FindVariable(const CString& name) const {
    return const_cast<CVND_Function*>(this)->FindVariable(name);
}

CString CVND_Function::GetFirstVariable() const { return m_VarList.empty() ? CString() : m_VarList.front().m_strName; }
