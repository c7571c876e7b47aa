#include "modelkeeper/component/lattice/LatticeCacheForm.h"

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnArchiveVersion.h"

void SerializeLatticeCacheData(CVND_CurveComponent& component, CArchive& ar) {
    component.CVND_CurveComponent::SerializeCacheData(ar);
    // Any stored value reads: nothing depends on it.
    SerializeVersion(ar, 1);
}
