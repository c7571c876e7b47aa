#include "modelkeeper/loads/CVND_GradientTemperature.h"

int CVND_GradientTemperature::IsVertical(const CVNM_SynModel* model) const {
    (void)model;
    return m_strPattern.Find("横向") < 0 ? 1 : 0;
}
