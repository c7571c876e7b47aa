#pragma once
// What a design code checks: its check items by check type, its component
// check types, and what each stage kind puts out.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/rules/GuiFanConst.h"

class CGuiFanTextFile;

// One check item: for the components of one check-type name, in one working
// condition, the combinations it checks and the code's values for it.
class CGuiFanYansuanBase {
public:
    CString m_strCompName;  // check-type name of the component
    GuiFanConst::EGongkuangType m_eGongkuang = GuiFanConst::GK_None;
    CString m_strSubItem;
    CString m_strZuHeName;
    CString m_strZuHeName2;
    int m_nSubKind = 0;
    CString m_strValue1, m_strValue2, m_strValue3;
    // The quantities whose permitted values the item gives: the first (the
    // tension side) by the formula m_strValue1, the second (the compression
    // side, written as a magnitude) by m_strValue2; empty where the item
    // names none. m_strMatKind restricts the item to a material kind by its
    // word ("混凝土", "圬工", "钢材"); empty for every material.
    CString m_strLimitName1, m_strLimitName2;
    CString m_strMatKind;

    const CString& ZuHeName2() const { return m_strZuHeName2; }
};

class CGuiFanYansuanColl {
public:
    // The items of a check type in the code's order; null when it has none.
    const std::vector<CGuiFanYansuanBase>* Get(GuiFanConst::EYansuanType type) const;
    // The first item of that type, check-type name and working condition whose
    // sub-item and first combination equal the texts; an empty text matches any.
    const CGuiFanYansuanBase* Find(GuiFanConst::EYansuanType type, const CString& compName,
                                   GuiFanConst::EGongkuangType gongkuang, const CString& subItem,
                                   const CString& zuHeName) const;

    bool Load(const CGuiFanTextFile& file, CString& error);

private:
    std::map<int, std::vector<CGuiFanYansuanBase>> m_mapItems;
};

class CGuiFanYansuanCompRow {
public:
    CString m_strName;
    GuiFanConst::EComponentType m_eCompType = GuiFanConst::COMP_None;
    CString m_strStrengthType;
    // The material kinds the check type admits in a member's sections, by
    // their words ("混凝土", "钢束", "钢筋", "圬工", "钢材", "缆索",
    // "纤维复合") anywhere in the text; empty where the code does not
    // restrict them, and then the sections are not checked against it.
    CString m_strAllowedMaterials;
};

class CGuiFanYansuanComp {
public:
    const CGuiFanYansuanCompRow* Get(const CString& name) const;  // null when absent
    // The first row of that component type; null when none has it.
    const CGuiFanYansuanCompRow* Get(GuiFanConst::EComponentType type) const;
    const std::vector<CGuiFanYansuanCompRow>& GetRows() const { return m_vecRows; }

    bool Load(const CGuiFanTextFile& file, CString& error);

private:
    std::vector<CGuiFanYansuanCompRow> m_vecRows;
};

class CGuiFanJieDuanOutRow {
public:
    CString m_strName;
    std::vector<CString> m_vecItems;
};

class CGuiFanJieDuanOut {
public:
    // The rows of a working condition in the code's order; empty when none.
    std::vector<CGuiFanJieDuanOutRow> Get(GuiFanConst::EGongkuangType gongkuang) const;

    bool Load(const CGuiFanTextFile& file, CString& error);

private:
    std::map<int, std::vector<CGuiFanJieDuanOutRow>> m_mapRows;
};
