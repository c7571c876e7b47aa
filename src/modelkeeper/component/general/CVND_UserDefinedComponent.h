#pragma once
// A component whose nodes, elements and section instances are given as they
// are (by the host, an import or a model script) instead of generated from
// a definition. Installing only registers the names of what it holds and
// indexes its nodes, so that stages, loads and the finite-element
// generation address them like those of any other component.
#include "modelkeeper/component/base/CVND_Component.h"

class CVND_UserDefinedComponent : public CVND_Component {
    DECLARE_SERIAL(CVND_UserDefinedComponent)

public:
    CVND_UserDefinedComponent();
    ~CVND_UserDefinedComponent() override;

    // The base's design data, then the component's own version and its
    // nodes, elements and section instances: nothing rebuilds them, so the
    // project file keeps them as well as the cache. A version-1 archive
    // holds no generated data and leaves it as it was.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVND_Component& other) override { CVND_Component::Copy(other); }
    DComponentType GetComponentType() const override { return COMPONENT_USER_DEFINED; }
    // With a model, when forced or marked modified: clears the mark,
    // registers the names and rebuilds the node index. Nothing is generated
    // and nothing removed.
    void Install(const VnModelPreprocessingOptions& options) override;
};
