// The rewriting of envelope names between their older forms and the newer
// form that names force, displacement and reaction at once, so that names
// stored in query settings in either form find their results.
#include <span>

#include "modelkeeper/query/dictionary/CQueryDictionaryX.h"

namespace {

struct QueryTransformRenameRow {
    const char* older;
    const char* newer;
};

// The live-load envelope texts.
constexpr QueryTransformRenameRow QueryTransformLoadRenames[] = {
    {"MAX_N", "Max_N/Dx/Fx"},   {"MAX_QY", "Max_Qy/Dy/Fy"}, {"MAX_QZ", "Max_Qz/Dz/Fz"},
    {"MAX_T", "Max_T/Rx/Mx"},   {"MAX_MY", "Max_My/Ry/My"}, {"MAX_MZ", "Max_Mz/Rz/Mz"},
    {"MIN_N", "Min_N/Dx/Fx"},   {"MIN_QY", "Min_Qy/Dy/Fy"}, {"MIN_QZ", "Min_Qz/Dz/Fz"},
    {"MIN_T", "Min_T/Rx/Mx"},   {"MIN_MY", "Min_My/Ry/My"}, {"MIN_MZ", "Min_Mz/Rz/Mz"},
};

// The force and displacement envelopes, towards forces, displacements and
// reactions at once.
constexpr QueryTransformRenameRow QueryTransformEnvelopeRenames[] = {
    {"Max_N/Dx", "Max_N/Dx/Fx"},   {"Min_N/Dx", "Min_N/Dx/Fx"},   {"Max_Qy/Dy", "Max_Qy/Dy/Fy"},
    {"Min_Qy/Dy", "Min_Qy/Dy/Fy"}, {"Max_Qz/Dz", "Max_Qz/Dz/Fz"}, {"Min_Qz/Dz", "Min_Qz/Dz/Fz"},
    {"Max_Mx/Rx", "Max_T/Rx/Mx"},  {"Min_Mx/Rx", "Min_T/Rx/Mx"},  {"Max_My/Ry", "Max_My/Ry/My"},
    {"Min_My/Ry", "Min_My/Ry/My"}, {"Max_Mz/Rz", "Max_Mz/Rz/Mz"}, {"Min_Mz/Rz", "Min_Mz/Rz/Mz"},
};

// The same envelopes of supports (kind 1): the moments keep their names.
constexpr QueryTransformRenameRow QueryTransformSupportRenames[] = {
    {"Max_N/Dx", "Max_Fx/Dx"},   {"Min_N/Dx", "Min_Fx/Dx"},   {"Max_Qy/Dy", "Max_Fy/Dy"},
    {"Min_Qy/Dy", "Min_Fy/Dy"},  {"Max_Qz/Dz", "Max_Fz/Dz"},  {"Min_Qz/Dz", "Min_Fz/Dz"},
    {"Max_Mx/Rx", "Max_Mx/Rx"},  {"Min_Mx/Rx", "Min_Mx/Rx"},  {"Max_My/Ry", "Max_My/Ry"},
    {"Min_My/Ry", "Min_My/Ry"},  {"Max_Mz/Rz", "Max_Mz/Rz"},  {"Min_Mz/Rz", "Min_Mz/Rz"},
};

// Applies the first row whose source text occurs in the name to the first
// occurrence. Towards the newer form a row whose newer text already stands
// at the match is passed over, so that a name already new stays as it is.
CString QueryTransformRename(const CString& name, std::span<const QueryTransformRenameRow> rows, bool toNewer) {
    for (const QueryTransformRenameRow& row : rows) {
        const char* source = toNewer ? row.older : row.newer;
        const char* target = toNewer ? row.newer : row.older;
        const int at = name.Find(source);
        if (at < 0) continue;
        if (toNewer && name.Find(target, at) == at) continue;
        return name.Left(at) + target + name.Mid(at + CString(source).GetLength());
    }
    return name;
}

}  // namespace

CString CQueryDictionaryX::GetNewLoadTransform(const CString& name, bool toNewer) {
    return QueryTransformRename(name, QueryTransformLoadRenames, toNewer);
}

CString CQueryDictionaryX::GetNewEnvlopTransform(const CString& name, int kind, bool toNewer) {
    return QueryTransformRename(name, kind == 1 ? std::span(QueryTransformSupportRenames) : std::span(QueryTransformEnvelopeRenames),
                             toNewer);
}
