// The defaults a query record takes from its effect type, where its graph
// is drawn by default, and the keys that identify and order records.
#include <algorithm>
#include <initializer_list>

#include "modelkeeper/query/CVND_Query.h"
#include "platform/common/StringTools.h"

namespace {

bool CVND_QueryKeysIsOneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

CString CVND_QueryKeysFlag(bool flag) { return flag ? "1" : "0"; }

// Doubles enter the key with 8 decimals, so that equal values give equal
// texts.
constexpr int CVND_QueryKeysDecimals = 8;

}  // namespace

void CVND_Query::SetDefaultVal() {
    switch (m_nEffectType) {
    case 102:
    case 701: m_nEffectIndex = -1; break;
    case 121:
        m_nEffectIndex = 2;
        m_nCombOption = 6;
        break;
    case 119: m_nEffectIndex = 2; break;
    case 120: m_nObjectType = Vn::OBJECT_COMPONENT; break;
    case 303:
        if (m_nEffectIndex == 0) m_nCombOption = 1;
        if (m_nEffectIndex == 1) m_nCombOption = 2;
        break;
    case 313: m_nCombOption = 1; break;
    case 405: m_nCombOption = 0; break;
    default: break;
    }
    if (m_strPosition == "应力点包络值") m_strPosition = "ALL";
}

int CVND_Query::GetDefaultDrawPos() const {
    if (CVND_QueryKeysIsOneOf(m_nEffectType, {100, 106, 107, 110, 704})) {
        if (CVND_QueryKeysIsOneOf(m_nEffectIndex, {4, 12, 20})) return -2;
        if (CVND_QueryKeysIsOneOf(m_nEffectIndex, {5, 13, 21})) return -3;
    }
    if (m_nEffectType == 108 && CVND_QueryKeysIsOneOf(m_nEffectIndex, {0, 8, 16})) return -1;
    if (CVND_QueryKeysIsOneOf(m_nEffectType, {400, 403, 406}) &&
        CVND_QueryKeysIsOneOf(m_nEffectIndex,
                              {1, 2, 3, 7, 8, 9, 28, 29, 30, 34, 35, 36, 55, 56, 57, 61, 62, 63}))
        return -2;
    return 1;
}

bool CVND_Query::bNeedMaxForceIndex() const {
    if (m_nEffectType == 313 || m_nEffectType == 314) return true;
    return m_nEffectType == 405 && CVND_QueryKeysIsOneOf(m_nEffectIndex, {0, 3, 6, 9});
}

std::string CVND_Query::GetInternalKey() const {
    using string_tools::num_to_string;
    const std::vector<CString> parts{
        m_strItemName,
        num_to_string(m_nObjectType),
        num_to_string(m_nEffectType),
        num_to_string(m_nEffectIndex),
        num_to_string(static_cast<int>(m_LoadCase.m_eStageType)),
        num_to_string(m_LoadCase.m_nStageNo),
        num_to_string(m_nCombOption),
        num_to_string(m_nAux4),
        num_to_string(m_nAux2),
        num_to_string(m_nAux3),
        m_LoadCase.m_strName,
        m_LoadCase.m_strSubName,
        num_to_string(m_nCaseKind),
        m_strCombName,
        m_strObjectName,
        m_strSubSection,
        m_strPosition,
        CVND_QueryKeysFlag(m_bAux),
        CVND_QueryKeysFlag(m_bExtraFlag),
        num_to_string(m_nExtraValue),
        num_to_string(m_dMcValue1, CVND_QueryKeysDecimals),
        num_to_string(m_dMcValue2, CVND_QueryKeysDecimals),
        m_strExtraText,
        m_strAux1,
        m_strAux2,
    };
    return string_tools::merge_string(parts, "-").str();
}

CString CVND_Query::GetShortKey() const {
    using string_tools::num_to_string;
    const std::vector<CString> parts{
        num_to_string(static_cast<int>(m_LoadCase.m_eStageType)),
        num_to_string(m_LoadCase.m_nStageNo),
        num_to_string(m_nObjectType),
        m_strObjectName,
        m_strSubSection,
        num_to_string(m_nAux2),
        num_to_string(m_nAux3),
    };
    return string_tools::merge_string(parts, "-");
}

bool CVND_Query::operator<(const CVND_Query& other) const { return GetInternalKey() < other.GetInternalKey(); }
