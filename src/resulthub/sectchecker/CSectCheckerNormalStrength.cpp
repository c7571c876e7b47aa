// The ultimate-state normal strength of a check section by the code
// edition the option names.
#include "modelkeeper/resulthubcenter/CCodeSettings.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"
#include "resulthub/sectchecker/CSectChecker.h"

bool CSectChecker::GetNormalStrengthA(const CVnCheckSection* section, const VnData::NormalStrengthOption& option,
                                      VnData::NormalStrength& strength) {
    const auto edition = static_cast<GuiFanConst::ECalType>(option.m_nCodeType);
    switch (edition) {
        case GuiFanConst::CAL_JTJ_023_85: return GetNormalStrengthA_JTJ_85(section, option, strength);
        case GuiFanConst::CAL_JTG_D62_2004: return GetNormalStrengthA_JTG(section, option, strength);
        case GuiFanConst::CAL_JTG_3362_2018: return GetNormalStrengthA_JTG_2018(section, option, strength);
        default: break;
    }
    if (!CCodeSettings::IsRailwayCode(edition)) return false;
    if (edition == GuiFanConst::CAL_QCR_9300_2018) return GetNormalStrengthA_TB2018(section, option, strength);
    return GetNormalStrengthA_TB(section, option, strength);
}
