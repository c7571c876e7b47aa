#pragma once
// A cable group: straight cables (hangers, ties, stays) between nodes of
// other components. Installing builds two nodes and one element per cable
// of every row, a solid circular section of the cable's area at both ends,
// and one construction segment per cable, named after the cable.
#include <tuple>
#include <vector>

#include "modelkeeper/component/general/CVND_CableNumber.h"
#include "modelkeeper/component/base/CVND_Component.h"

class CVND_CableGroup : public CVND_Component {
    DECLARE_SERIAL(CVND_CableGroup)

public:
    CVND_CableGroup();
    ~CVND_CableGroup() override;

    // The base's design data, then version 1 and the rows.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The base part, then (from another cable group) the rows.
    void Copy(const CVND_Component& other) override;
    // The base part and "m_vecCableNumber", each row by its own form.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    DComponentType GetComponentType() const override { return COMPONENT_CABLE_GROUP; }
    bool IsDataSame(const CVND_Component& other) const override;
    // 1 when the object is the entry of a component an anchor node set
    // names, or such an entry is marked modified.
    int GetRelationMoFlag(CVNMObject* object) const override;
    // With a model, when forced or marked modified: rebuilds every cable.
    // A row that cannot be built is reported and skipped; the mark is
    // cleared once the installation has run to its end.
    void Install(const VnModelPreprocessingOptions& options) override;

    // Copies the first row of that exact name; 0, out unchanged, when none.
    int GetCableNumber(CVND_CableNumber& out, const CString& name) const;

    // The cables as construction segments, shared with the stay cables:
    // (cable name, left node id, right node id) of every element; one
    // segment per element, named by its cable, numbered by its place from
    // 1; the first element of the cable name (the number is not used).
    void GetConsStageName_Inner(std::vector<std::tuple<CString, unsigned, unsigned>>& out) const override;
    void GetConsElement_Inner(std::vector<ConsElements>& out) const override;
    void GetElementList_Cons_Inner(std::vector<CVND_CompElement*>& out, const CString& name,
                                   unsigned number) const override;

    std::vector<CVND_CableNumber> m_vecCableNumber;

private:
    // The cables of one row; the elements made get the row's material.
    void InstallRow(CVND_CableNumber& row, int index, unsigned& nextNode, unsigned& nextElement,
                    std::vector<VND_MatInfo>& materials);
    void InstallCable(const CVND_CableNumber& row, int number, const CString& name, CVND_CompNode& left,
                      CVND_CompNode& right, unsigned& nextNode, unsigned& nextElement,
                      std::vector<VND_MatInfo>& materials);
    void InstallSections(const VnModelPreprocessingOptions& options, const std::vector<VND_MatInfo>& materials);
};
