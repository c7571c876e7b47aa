#pragma once
// The node effects of one stage's combination or load case, node by node:
// for every node (as a rule every support node) its effects by load-type
// name, the empty name holding the block's own combination or load case.
//
// Stored form: unsigned 64-bit node count, then per node in ascending id:
// int id and the node's classified effect (entries, then factors).
#include <map>
#include <memory>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/effects/NodeClassifiedEffect.h"

namespace VnData {

class ReactionRst;
class ReactionRsts;

class NodeEffectResults : public DataBlock {
public:
    NodeEffectResults() = default;
    // A copy owns copies of every node's record.
    NodeEffectResults(const NodeEffectResults& other);
    NodeEffectResults& operator=(const NodeEffectResults& other);
    ~NodeEffectResults() override;

    static CVnDataBlock* createNodeEffectResults();
    void GetDataType(CString& type) const override { type = "NodeEffectResults"; }

    void Write(CVnBlockFile* file) const override;
    // Adds the stored nodes to the held ones (the store reads into a fresh
    // block); a node already held keeps its record. A damaged block fails
    // the block file and adds nothing.
    void Read(CVnBlockFile* file) override;

    using DataBlock::Print;
    // The block's report needs to know forces from displacements: Print(bool).
    void Print() const override {}
    void Print(bool force) const;

    void Clear();
    // Stores the record under the node and takes it over; false, the caller
    // keeping the record, when the node is held already or the record is null.
    bool InsertData(int node, NodeClassifiedEffect* record);
    // Stores a copy of the effect under the node and the name, replacing
    // what the name held.
    void Set(int node, const NodeEffect& effect, const CString& name);
    // False when the node or the name is absent.
    bool Find(int node, NodeEffect& out, const CString& name) const;
    const NodeEffect* GetEffect(unsigned node, const CString& name) const;
    NodeEffect* GetEffect(unsigned node, const CString& name);

    // True when the node is held; then, when the name is held too, out's six
    // forces take the entry's first six single values. Out's node id and
    // displacements stay.
    bool GetNodeEffect(int node, ReactionRst& out, const CString& name) const;
    // Out holds a reaction (forces only) for every node whose entry under
    // the name is a single effect with values.
    void GetRst(ReactionRsts& out, const CString& name) const;
    // Out is cleared, then takes for every node with an entry under the
    // empty name the state where component (from 0) is at its maximum or
    // minimum, as a single effect under the empty name.
    void GetAsSingleEffect(int component, bool maximum, NodeEffectResults& out) const;
    // This block becomes this + factor × other, node by node and name by
    // name; the adjustment factors take no part.
    void Merge(const NodeEffectResults& other, double factor);
    // Envelopes the other's effects under the empty name into the own ones;
    // an empty block becomes a copy of the other's effects. Nodes only the
    // other holds are not added.
    void Envelop(const NodeEffectResults& other);

    const std::map<int, std::unique_ptr<NodeClassifiedEffect>>& Nodes() const { return m_mapEffects; }

private:
    void CopyNodes(const NodeEffectResults& other);

    // Never holds a null record.
    std::map<int, std::unique_ptr<NodeClassifiedEffect>> m_mapEffects;
};

}  // namespace VnData
