#include "platform/rules/CGuiFanYansuan.h"

#include "platform/rules/CGuiFanTextFile.h"

namespace {


}  // namespace

const std::vector<CGuiFanYansuanBase>* CGuiFanYansuanColl::Get(GuiFanConst::EYansuanType type) const {
    const auto found = m_mapItems.find(static_cast<int>(type));
    return found == m_mapItems.end() ? nullptr : &found->second;
}

const CGuiFanYansuanBase* CGuiFanYansuanColl::Find(GuiFanConst::EYansuanType type, const CString& compName,
                                                   GuiFanConst::EGongkuangType gongkuang, const CString& subItem,
                                                   const CString& zuHeName) const {
    const std::vector<CGuiFanYansuanBase>* items = Get(type);
    if (items == nullptr) {
        return nullptr;
    }
    for (const CGuiFanYansuanBase& item : *items) {
        if (item.m_strCompName == compName && item.m_eGongkuang == gongkuang && GuiFanMatchesOrAny(subItem, item.m_strSubItem) &&
            GuiFanMatchesOrAny(zuHeName, item.m_strZuHeName)) {
            return &item;
        }
    }
    return nullptr;
}

bool CGuiFanYansuanColl::Load(const CGuiFanTextFile& file, CString& error) {
    m_mapItems.clear();
    const CGuiFanTable* table = file.GetTable("验算项目");
    if (table == nullptr) {
        return true;
    }
    for (const CGuiFanTable::Row& row : table->m_vecRows) {
        CGuiFanRowReader reader(*table, row, error);
        CGuiFanYansuanBase item;
        const int type = reader.Integer("CheckType");
        item.m_strCompName = reader.Text("Component");
        item.m_eGongkuang = static_cast<GuiFanConst::EGongkuangType>(reader.Integer("Condition"));
        item.m_strSubItem = reader.Text("SubItem");
        item.m_strZuHeName = reader.Text("Comb1");
        item.m_strZuHeName2 = reader.Text("Comb2");
        item.m_nSubKind = reader.Integer("SubKind");
        item.m_strValue1 = reader.Text("Value1");
        item.m_strValue2 = reader.Text("Value2");
        item.m_strValue3 = reader.Text("Value3");
        item.m_strLimitName1 = reader.Text("LimitName1");
        item.m_strLimitName2 = reader.Text("LimitName2");
        item.m_strMatKind = reader.Text("MatKind");
        if (!error.IsEmpty()) {
            return false;
        }
        if (type <= 0) {
            error.Format("第%d行的验算类型无效", row.line);
            return false;
        }
        m_mapItems[type].push_back(item);
    }
    return true;
}

const CGuiFanYansuanCompRow* CGuiFanYansuanComp::Get(const CString& name) const {
    for (const CGuiFanYansuanCompRow& row : m_vecRows) {
        if (row.m_strName == name) {
            return &row;
        }
    }
    return nullptr;
}

const CGuiFanYansuanCompRow* CGuiFanYansuanComp::Get(GuiFanConst::EComponentType type) const {
    for (const CGuiFanYansuanCompRow& row : m_vecRows) {
        if (row.m_eCompType == type) {
            return &row;
        }
    }
    return nullptr;
}

bool CGuiFanYansuanComp::Load(const CGuiFanTextFile& file, CString& error) {
    m_vecRows.clear();
    const CGuiFanTable* table = file.GetTable("构件验算类型");
    if (table == nullptr) {
        return true;
    }
    for (const CGuiFanTable::Row& row : table->m_vecRows) {
        CGuiFanRowReader reader(*table, row, error);
        CGuiFanYansuanCompRow comp;
        comp.m_strName = reader.Text("Name");
        comp.m_eCompType = static_cast<GuiFanConst::EComponentType>(reader.Integer("CompType"));
        comp.m_strStrengthType = reader.Text("StrengthType");
        comp.m_strAllowedMaterials = reader.Text("Materials");
        if (!error.IsEmpty()) {
            return false;
        }
        if (comp.m_strName.IsEmpty() || Get(comp.m_strName) != nullptr) {
            error.Format("第%d行的构件验算类型为空或重复", row.line);
            return false;
        }
        m_vecRows.push_back(comp);
    }
    return true;
}

std::vector<CGuiFanJieDuanOutRow> CGuiFanJieDuanOut::Get(GuiFanConst::EGongkuangType gongkuang) const {
    const auto found = m_mapRows.find(static_cast<int>(gongkuang));
    return found == m_mapRows.end() ? std::vector<CGuiFanJieDuanOutRow>() : found->second;
}

bool CGuiFanJieDuanOut::Load(const CGuiFanTextFile& file, CString& error) {
    m_mapRows.clear();
    const CGuiFanTable* table = file.GetTable("阶段输出");
    if (table == nullptr) {
        return true;
    }
    for (const CGuiFanTable::Row& row : table->m_vecRows) {
        CGuiFanRowReader reader(*table, row, error);
        const int gongkuang = reader.Integer("Condition");
        CGuiFanJieDuanOutRow output{reader.Text("Name"), reader.List("Items")};
        if (!error.IsEmpty()) {
            return false;
        }
        m_mapRows[gongkuang].push_back(std::move(output));
    }
    return true;
}
