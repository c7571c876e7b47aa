#include "platform/calcpack/CQVMathLib2.h"

#include "platform/afx/CArchive.h"

namespace CQVMathLib2 {

void Vector3d::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << x << y << z;
    } else {
        ar >> x >> y >> z;
    }
}

} // namespace CQVMathLib2
