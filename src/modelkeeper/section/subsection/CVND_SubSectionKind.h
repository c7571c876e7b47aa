#pragma once
// What every sub-section kind with a field table of its own does alike: its
// archive (the common part, then the kind's version and its fields), its
// copy and comparison against a sub-section of the same kind, and its JSON
// form (the common keys, then its own). The kind's source keeps its table
// and archive version (see SubSectionKindFields.h) and instantiates the
// template there.
#include "modelkeeper/section/subsection/CVND_SubSection.h"

template <class Kind>
class CVND_SubSectionKind : public CVND_SubSection {
public:
    void Serialize(CArchive& ar) override;
    // The common part of any sub-section, the kind's own fields only from
    // one of the same kind.
    void Copy(const CVND_SubSection& other) override;
    // The kind's own fields, from one of the same kind.
    bool IsEqual(const CVND_SubSection& other) const override;
    // IsEqual, and the common part's comparison.
    bool IsDataSame(const CVND_SubSection& other) const override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

protected:
    CVND_SubSectionKind() = default;
};
