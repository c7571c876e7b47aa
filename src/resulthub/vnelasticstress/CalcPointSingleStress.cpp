#include "resulthub/vnelasticstress/CalcPointSingleStress.h"

bool CalcPointSingleStress(const CVnResultHub*, const CVNF_Element&, const Vn::LoadCase&, const VnData::Force&,
                           const Vn::VnStressPoint&, bool, VnData::Stress&, VnData::VnPointAssistStressAll&) {
    return false;
}
