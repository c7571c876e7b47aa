#include "platform/shapes/CVnAxis3D.h"

#include "platform/shapes/CVnMatrix.h"

CVnMatrix CVnAxis3D::GetTransferMatrix(bool toGlobal) const {
    CVnMatrix rotation(3, 3);
    const CVnPoint3D* axes[3] = {&m_ptAxisX, &m_ptAxisY, &m_ptAxisZ};
    for (int row = 0; row < 3; ++row) {
        rotation(row, 0) = axes[row]->x;
        rotation(row, 1) = axes[row]->y;
        rotation(row, 2) = axes[row]->z;
    }
    if (toGlobal) {
        rotation.Trans();
    }
    return rotation;
}
