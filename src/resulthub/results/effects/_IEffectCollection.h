#pragma once
// What every result block that holds element forces answers, whatever its
// class: the force pair of an element, its left end first.
namespace VnData {

class ForcePair;

class _IEffectCollection {
public:
    virtual ~_IEffectCollection() = default;
    // False when the block holds no force of the element.
    virtual bool GetElementForce(unsigned int element, ForcePair& pair) const = 0;
};

}  // namespace VnData
