#include "modelkeeper/component/LatticeCacheForm.h"

#include "modelkeeper/component/CVND_CurveComponent.h"
#include "modelkeeper/core/VnArchiveVersion.h"

void SerializeLatticeCacheData(CVND_CurveComponent& component, CArchive& ar) {
    component.CVND_CurveComponent::SerializeCacheData(ar);
    // Any stored value reads: nothing depends on it.
    SerializeVersion(ar, 1);
}
