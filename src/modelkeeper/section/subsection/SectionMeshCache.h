#pragma once
// The mesh cache that every meshing sub-section kind and the light section
// keep, one per Kind: (shape key, mesh) pairs, searched in insertion order,
// absent until the first addition, with an index that finds the first
// equal key without walking them all. It takes no lock: the property
// calculation that uses it runs on one thread, and it is emptied only where
// no section computation runs.
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/section/template/SectionKeyIndex.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"

template <class Kind>
class SectionMeshCache {
public:
    using Entry = std::pair<VnSectionFeatureParameters, VnSectionMeshEx>;

    // No search for an equal key: callers add after a missed lookup, and a
    // lookup takes the first match.
    static void Add(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh) {
        if (!entries_) entries_ = std::make_unique<std::vector<Entry>>();
        entries_->emplace_back(key, mesh);
        index_.Add(key);
    }

    static bool Get(const VnSectionFeatureParameters& key, VnSectionMeshEx& mesh) {
        const Entry* entry = FirstEqual(key);
        if (!entry) return false;
        mesh = entry->second;
        return true;
    }

    // Whether an entry has an equal key.
    static bool Contains(const VnSectionFeatureParameters& key) { return FirstEqual(key) != nullptr; }
    // The first entry of an equal key takes the value: an entry stored by a
    // mesh-only calculation receives the properties computed on its mesh.
    // False when no entry has the key.
    static bool Fill(const VnSectionFeatureParameters& key, const VnSectionMeshEx& mesh) {
        Entry* entry = FirstEqual(key);
        if (!entry) return false;
        entry->second = mesh;
        return true;
    }

    // Empties the list and releases its storage; the list stays.
    static void Clear() {
        if (entries_) std::vector<Entry>().swap(*entries_);
        index_.Clear();
    }

    static bool Exists() { return entries_ != nullptr; }

private:
    // The first entry, in insertion order, whose key equals key.
    static Entry* FirstEqual(const VnSectionFeatureParameters& key) {
        if (!entries_) return nullptr;
        const std::ptrdiff_t found =
            index_.First(key, [](std::size_t position) -> const VnSectionFeatureParameters& {
                return (*entries_)[position].first;
            });
        return found == SectionKeyIndex::kNone ? nullptr : &(*entries_)[static_cast<std::size_t>(found)];
    }

    static inline std::unique_ptr<std::vector<Entry>> entries_;
    static inline SectionKeyIndex index_;
};
