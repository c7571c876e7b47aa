// The JTG 3362-2018 engine's normal-section analyses.
#include "platform/profiles/SectionEngines.h"

#include "platform/profiles/HighwayStrength.h"

bool CJtg3362_2018_Export::analyze(const CSection_Export& section, JTG33622018res_ultimate& result) const {
    return profiles::HighwayStrength(section, profiles::HighwayEdition::JTG3362_2018).Ultimate(result);
}

bool CJtg3362_2018_Export::analyze(const CSection_Export& section, JTG33622018res_crackMoment& result) const {
    return profiles::HighwayStrength(section, profiles::HighwayEdition::JTG3362_2018).CrackMoment(result);
}

bool CJtg3362_2018_Export::analyze(const CSection_Export& section, JTG33622018res_amplification& result) const {
    return profiles::HighwayStrength(section, profiles::HighwayEdition::JTG3362_2018).Amplification(result);
}

bool CJtg3362_2018_Export::analyze(const CSection_Export& section, JTG33622018res_ultimatesurface& result) const {
    return profiles::HighwayStrength(section, profiles::HighwayEdition::JTG3362_2018).Surface(result);
}
