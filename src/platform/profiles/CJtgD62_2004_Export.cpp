// The JTG D62-2004 engine's normal-section analyses.
#include "platform/profiles/SectionEngines.h"

#include "platform/profiles/HighwayStrength.h"

bool CJtgD62_2004_Export::analyze(const CSection_Export& section, JTGD622004res_ultimate& result) const {
    return profiles::HighwayStrength(section, profiles::HighwayEdition::D62_2004).Ultimate(result);
}

bool CJtgD62_2004_Export::analyze(const CSection_Export& section, JTGD622004res_crackMoment& result) const {
    return profiles::HighwayStrength(section, profiles::HighwayEdition::D62_2004).CrackMoment(result);
}

bool CJtgD62_2004_Export::analyze(const CSection_Export& section, JTGD622004res_amplification& result) const {
    return profiles::HighwayStrength(section, profiles::HighwayEdition::D62_2004).Amplification(result);
}

bool CJtgD62_2004_Export::analyze(const CSection_Export& section, JTGD622004res_ultimatesurface& result) const {
    return profiles::HighwayStrength(section, profiles::HighwayEdition::D62_2004).Surface(result);
}
