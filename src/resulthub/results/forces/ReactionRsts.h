#pragma once
// The reactions of one stage: a reaction record per support node, in
// ascending node id.
//
// Stored form: unsigned 64-bit record count, then per node in ascending id
// the node id (int) and the record's own form.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/ReactionRst.h"

namespace VnData {

class Displace;
class Force;
class NodeEffectResults;

class ReactionRsts : public DataBlock {
public:
    static CVnDataBlock* createReactionRsts() { return new ReactionRsts; }

    void GetDataType(CString& type) const override { type = "ReactionRsts"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;

    // A copy of the node's record; false, out unchanged, for a node the
    // block lacks.
    bool Find(unsigned int node, ReactionRst& out) const;
    // The node's forces or displacements. Callers take a node the block
    // lacks as unloaded, so it gives zeros and true, and a trace names it.
    bool GetSupportForce(unsigned int node, Force& out) const;
    bool GetSupportDisplace(unsigned int node, Displace& out) const;

    // Out is cleared, then holds every node's forces (force true) or
    // displacements as a single effect under the empty load-type name.
    void To(bool force, NodeEffectResults& out) const;

    using DataBlock::Print;
    // "<支座力>" (force true) or "<支座位移>" around every node's report.
    void Print(bool force) const;

    std::map<int, ReactionRst> m_mapReaction;

private:
    // The node's record, or null with a trace naming the node.
    const ReactionRst* FindOrTrace(unsigned int node) const;
};

}  // namespace VnData
