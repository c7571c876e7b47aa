#include "modelkeeper/model/synmodel/LoadCaseTools.h"

#include <algorithm>

#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStageTable.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"

namespace loadcase_tools {

namespace {

template <typename Stage>
const Stage* EntryAt(const CVNMTableObject& table, int number) {
    if (number < 1 || number > table.size()) return nullptr;
    const CVNMObject* entry = table[number - 1];
    return entry && entry->IsKindOf(RUNTIME_CLASS(Stage)) ? static_cast<const Stage*>(entry) : nullptr;
}

template <typename Has>
bool AnyStageHas(const CVNM_ConstructStageTable& table, int count, Has has) {
    for (int number = 1; number <= count; ++number) {
        const CVND_ConstructStage* stage = ConstructStageAt(table, number);
        if (stage && has(*stage)) return true;
    }
    return false;
}

}  // namespace

const CVND_ConstructStage* ConstructStageAt(const CVNM_ConstructStageTable& table, int number) {
    const CVNM_ConstructStage* stage = EntryAt<CVNM_ConstructStage>(table, number);
    return stage ? &stage->GetVNDConstructStage() : nullptr;
}

const CVNM_EarthQuakeStage* EarthQuakeStageAt(const CVNM_EarthQuakeStageTable& table, int number) {
    return EntryAt<CVNM_EarthQuakeStage>(table, number);
}

bool StageHasCableForce(const CVND_ConstructStage& stage) {
    return !stage.m_StageCableForce.m_vecForceItem.empty();
}

bool StageHasBasket(const CVND_ConstructStage& stage) { return !stage.m_BasketOper.IsDataSame(CVND_BasketOper()); }

bool AnyStageHasCableForce(const CVNM_ConstructStageTable& table, int count) {
    return AnyStageHas(table, count, StageHasCableForce);
}

bool AnyStageHasBasket(const CVNM_ConstructStageTable& table, int count) {
    return AnyStageHas(table, count, StageHasBasket);
}

const Vn::LoadCase* FindByName(const std::vector<Vn::LoadCase>& list, const CString& name) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Vn::LoadCase& item) { return item.m_strName == name; });
    return found == list.end() ? nullptr : &*found;
}

bool HoldsName(const std::vector<Vn::LoadCase>& list, const CString& name) { return FindByName(list, name); }

bool FindOwnRow(const CGuiFanJingZai* table, const CString& loadType, CGuiFanJingZaiRow& row) {
    if (!table) return false;
    row = table->FindData(loadType);
    return row.m_strHeZaiType == loadType;
}

bool EntersStageSum(const Vn::LoadCase& loadCase, const CGuiFanJingZai* table) {
    switch (static_cast<int>(loadCase.m_eLoadProp)) {
    case Vn::LOAD_PRESTRESS_PRIMARY:
    case Vn::LOAD_PRESTRESS_SECONDARY: return false;
    default: break;
    }
    CGuiFanJingZaiRow row;
    if (!loadCase.m_strLoadType.IsEmpty() && FindOwnRow(table, loadCase.m_strLoadType, row)) return row.m_bStageAcc != 0;
    switch (static_cast<int>(loadCase.m_eLoadProp)) {
    case Vn::LOAD_STRUCTURE_WEIGHT:
    case Vn::LOAD_PRESTRESS_TOTAL:
    case Vn::LOAD_SHRINKAGE:
    case Vn::LOAD_CREEP:
    case Vn::LOAD_FORCED_DISPLACEMENT:
    case kPropCableForce: return true;
    default: return false;
    }
}

Vn::LoadCase MakeCase(const CString& name, const CString& loadType, Vn::VN_LOAD_PROP prop, Vn::STAGE_TYPE stage) {
    Vn::LoadCase item(name, stage);
    item.m_strLoadType = loadType;
    item.m_eLoadProp = prop;
    return item;
}

void AppendBucklingCases(const CVND_Buckling& buckling, const CString& loadType, Vn::STAGE_TYPE stage,
                         std::vector<Vn::LoadCase>& list) {
    if (buckling.m_nModeNum <= 0) return;
    for (int mode = 1; mode <= buckling.m_nModeNum; ++mode) {
        CString name;
        name.Format("%d", mode);
        list.push_back(MakeCase(name, loadType, Vn::LOAD_BUCKLING, stage));
    }
    for (const CVND_BucklingLoad& load : buckling.m_vecLoad) {
        if (!load.m_strName.IsEmpty()) list.push_back(MakeCase(load.m_strName, loadType, Vn::LOAD_BUCKLING, stage));
    }
}

}  // namespace loadcase_tools
