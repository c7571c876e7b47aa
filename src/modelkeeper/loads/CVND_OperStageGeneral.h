#pragma once
// The general data of the operation stage: the overall temperature rise and
// fall of the finished bridge.
class CVND_OperStageGeneral {
public:
    double m_dIncreTemp = 0.0;
    double m_dDecreTemp = 0.0;
};
