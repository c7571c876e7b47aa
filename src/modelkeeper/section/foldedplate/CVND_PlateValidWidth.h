#pragma once
// One effective-width range of a master plate: where it begins and ends as
// lengths along the plate's polyline from its start (ascending), the
// horizontal coordinate of its start and its horizontal extent.
class CArchive;

class CVND_PlateValidWidth {
public:
    void Serialize(CArchive& ar);

    double m_dStart = 0;
    double m_dEnd = 0;
    double m_dX = 0;
    double m_dWidth = 0;
};
