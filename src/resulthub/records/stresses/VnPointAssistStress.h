#pragma once
// The auxiliary stress of one stress point, besides the elastic stresses of
// the load cases: whether it holds a stress, and that stress as a stress
// vector.
namespace VnData {

class Stress;

class VnPointAssistStress {
public:
    virtual ~VnPointAssistStress() = default;

    virtual bool IsValid() const = 0;
    virtual void ToStress(Stress& stress) const = 0;

protected:
    VnPointAssistStress() = default;
    VnPointAssistStress(const VnPointAssistStress&) = default;
    VnPointAssistStress& operator=(const VnPointAssistStress&) = default;
};

// Below this an auxiliary stress is taken as none.
constexpr double kNoAssistStress = 1e-30;

// How the auxiliary stresses of two load cases merge, at every level: an
// empty map becomes a copy of the other; an entry both hold takes the
// other's by add; an entry only the other holds is copied in.
template <class Map, class AddEntry>
void AddAssistMap(Map& map, const Map& other, AddEntry add) {
    if (map.empty()) {
        map = other;
        return;
    }
    for (const auto& [key, entry] : other) {
        const auto [held, inserted] = map.try_emplace(key, entry);
        if (!inserted) add(held->second, entry);
    }
}

}  // namespace VnData
