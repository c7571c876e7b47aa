#pragma once
// A function of named variables: the variable list and the evaluation
// interface of user formulas. Names are compared exactly; the first
// variable of a name wins.
#include <map>
#include <vector>

#include <json/forwards.h>

#include "modelkeeper/core/CVND_MathVariable.h"
#include "platform/afx/CString.h"

class CArchive;

class CVND_Function {
public:
    CVND_Function() = default;
    CVND_Function(const CVND_Function& other) = default;
    CVND_Function& operator=(const CVND_Function& other) = default;
    virtual ~CVND_Function() = default;

    virtual void Serialize(CArchive& ar);
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Empties the map and fills it with every variable, a later variable of
    // a name overwriting an earlier one; true when the map is not empty.
    virtual bool GetVarList(std::map<CString, double>& variables) const;
    // The value with one variable (the first when name is empty) set to x;
    // the variable keeps its value. 0 when there is no such variable.
    virtual double ValueAt(double x, const CString& name);
    virtual double Value();
    virtual double EvalueateDerivative1(double x);
    virtual double EvalueateDerivative2(double x);

    // Appends a variable; false, and nothing changes, when the name exists.
    bool DefVar(const CString& name, double value);
    // Sets an existing variable; false when the name is missing.
    bool SetValue(const CString& name, double value);
    // 0 when the name is missing.
    double GetValue(const CString& name) const;
    // The variable's value, appending the variable with 0 when it is missing.
    double& operator[](const CString& name);
    double operator()(double x, const CString& name) { return ValueAt(x, name); }
    // Appends every given variable, duplicates included.
    void AppendVarList(const std::vector<CVND_MathVariable>& variables);
    void AppendVarList(const CVND_Function* function);

    std::vector<CVND_MathVariable> m_VarList;

protected:
    CVND_MathVariable* FindVariable(const CString& name);
    const CVND_MathVariable* FindVariable(const CString& name) const;
    CString GetFirstVariable() const;
};
