#include "platform/rules/CGuiFanMatColl.h"

#include <functional>

#include "platform/rules/CGuiFanTextFile.h"

const CGuiFanMatBase* CGuiFanMatColl::Find(GuiFanConst::EMatType type, const CString& name) const {
    for (const auto& grade : m_vecGrades) {
        if (grade->m_eType == type && grade->m_strName == name) {
            return grade.get();
        }
    }
    return nullptr;
}

std::vector<const CGuiFanMatBase*> CGuiFanMatColl::Get(GuiFanConst::EMatType type) const {
    std::vector<const CGuiFanMatBase*> grades;
    for (const auto& grade : m_vecGrades) {
        if (grade->m_eType == type) {
            grades.push_back(grade.get());
        }
    }
    return grades;
}

bool CGuiFanMatColl::Load(const CGuiFanTextFile& file, CString& error) {
    using namespace GuiFanConst;
    struct Kind {
        const char* section;
        EMatType type;
        std::function<std::unique_ptr<CGuiFanMatBase>()> create;
    };
    const Kind kinds[] = {
        {"混凝土", MAT_Concrete, [] { return std::make_unique<CGuiFanMatHNT>(); }},
        {"预应力钢筋", MAT_PreStressSteel, [] { return std::make_unique<CCGuiFanMatPreSteel>(); }},
        {"普通钢筋", MAT_BarSteel, [] { return std::make_unique<CGuiFanMatSteel>(); }},
        {"圬工", MAT_Masonry, [] { return std::make_unique<CCGuiFanMatWugong>(); }},
        {"钢材", MAT_PlateSteel, [] { return std::make_unique<CCGuiFanMatGangban>(); }},
        {"缆索", MAT_Cable, [] { return std::make_unique<CGuiFanMatLanSuo>(); }},
        {"纤维", MAT_Fibre, [] { return std::make_unique<CGuiFanMatXianWei>(); }},
    };
    m_vecGrades.clear();
    for (const Kind& kind : kinds) {
        const CGuiFanTable* table = file.GetTable(kind.section);
        if (table == nullptr) {
            continue;
        }
        for (const CGuiFanTable::Row& row : table->m_vecRows) {
            CGuiFanRowReader reader(*table, row, error);
            std::unique_ptr<CGuiFanMatBase> grade = kind.create();
            grade->ReadRow(reader);
            grade->m_eType = kind.type;
            if (!error.IsEmpty()) {
                return false;
            }
            if (grade->m_strName.IsEmpty() || Find(kind.type, grade->m_strName) != nullptr) {
                error.Format("第%d行的材料名称为空或重复", row.line);
                return false;
            }
            m_vecGrades.push_back(std::move(grade));
        }
    }
    return true;
}
