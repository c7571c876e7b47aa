#pragma once
// The table entry of one component: its name record, the design object
// that does the real work, which the entry owns (it may have none), and the
// names its nodes and construction segments have had.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "platform/numerics/CDblPoint.h"

class CVND_CompNode;
class CVND_Component;
class CVND_ConsElements;

class CVNM_Component : public CVNMObject {
    DECLARE_SERIAL(CVNM_Component)

public:
    // A segment's key: the data numbers of its first and last node, all
    // bits set for "no number".
    using SegmentKey = std::pair<unsigned, unsigned>;
    static constexpr unsigned kNoNumber = 0xFFFFFFFFu;

    CVNM_Component();
    ~CVNM_Component() override;

    // The name, the design object (a presence flag, then the object with its
    // class), the name histories and the point pairs. A loaded entry is
    // marked modified, so that the next recalculation installs it again.
    void Serialize(CArchive& ar) override;
    // The same names, and both entries hold design objects that are the
    // same; two entries without one are not the same. Histories and point
    // pairs take no part.
    bool IsDataSame(const CVNMObject* other) const override;
    // The design object's generated data behind a presence flag. When a read
    // cache gives the design object nodes, elements and section instances,
    // the entry is clean again: the restored data needs no installation.
    void SerializeCacheData(CArchive& ar) override;
    // The name, the histories, the point pairs and a deep copy of the other
    // entry's design object (none when it has none).
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    // Renames the design object too.
    void SetName(const CString& name) override;
    // The design object first records its current names; the incoming edit
    // of this entry then receives the name histories and point pairs, so
    // that they survive the edit.
    void PreUpdate(const CVNMObject* newData) override;
    // With an owning model and a design object: gives the design object the
    // entry's name, the model and the link back to this entry.
    void SetRelationPointer() override;
    // Whether the design object depends on the object (its relation
    // modified flag); 0 without a design object.
    int IsRelationObject(const CVNMObject* other) const override;
    // The design object's part of the model export; nothing without one.
    void ExportXml(CXmlFileWriter* writer) const override;
    // "m_Basic", and "m_pComponent" with "nullptr" and, for a design object,
    // its "classname" beside its own keys. Reading replaces the design object
    // by one of the class named; a class that is no component gives none.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVND_Component* GetComponent() const { return m_pComponent.get(); }
    // Takes the design object, deleting the one held, links it back to this
    // entry and binds it as SetRelationPointer does.
    void SetComponent(std::unique_ptr<CVND_Component> component);

    // Appends the feature name a node of that data number carries, once;
    // nothing for an empty name or the number 0.
    void AddNodeName(unsigned dataNumber, const CString& featureName);
    // Appends the segment's name under its key, once. Nothing when either
    // number is 0, nor when both are "no number" and the two end texts are
    // empty or equal (the key would not tell the segment).
    void AddConsName(const SegmentKey& key, const CString& startText, const CString& endText, const CString& name);
    // The node's feature name under the number of its definition row.
    void AddNodeName(const CVND_CompNode* node);
    // The segment's name under the row numbers of the start node of its
    // first element and the end node of its last, "no number" for an end
    // that lies inside a block instance; the joint names on the segment's
    // side of those nodes tell such segments apart. Nothing without a design
    // object, without elements, or when either node cannot be found.
    void AddConsName(const CVND_ConsElements& segment);

    CVNM_Basic m_Basic;
    // The names node features and construction segments have had, oldest
    // first, until the model replays them over the stages.
    std::map<unsigned, std::vector<CString>> m_mapNodeFeatureNames;
    std::map<SegmentKey, std::vector<CString>> m_mapConsNames;
    // Kept, stored and carried for the host.
    std::map<int, std::pair<CDblPoint3, CDblPoint3>> m_mapPointPairs;

private:
    std::unique_ptr<CVND_Component> m_pComponent;
};
