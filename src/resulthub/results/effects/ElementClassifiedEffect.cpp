#include "resulthub/results/effects/ElementClassifiedEffect.h"

namespace VnData {

ElementClassifiedEffect& ElementClassifiedEffect::operator=(const ElementClassifiedEffect& other) {
    if (this != &other) Copy(other);
    return *this;
}

void ElementClassifiedEffect::Write(CVnBlockFile* file) const {
    ClassifiedEffect<ElementEffect>::Write(file);
    m_Factors.Write(file);
}

bool ElementClassifiedEffect::Read(CVnBlockFile* file) {
    ElementClassifiedEffect read;
    if (!read.ClassifiedEffect<ElementEffect>::Read(file) || !read.m_Factors.Read(file)) return false;
    *this = std::move(read);
    return true;
}

void ElementClassifiedEffect::Copy(const ElementClassifiedEffect& other) {
    ClassifiedEffect<ElementEffect>::Copy(other);
    m_Factors = other.m_Factors;
}

void ElementClassifiedEffect::ScaleCopy(const ElementClassifiedEffect& other, double factor) {
    Clear();
    for (const auto& [name, effect] : other.m_mapEffect) {
        if (!effect) continue;
        auto scaled = std::make_unique<ElementEffect>(*effect);
        scaled->Scaled(factor);
        m_mapEffect.emplace(name, std::move(scaled));
    }
}

void ElementClassifiedEffect::Print() const {
    const ElementEffect* own = Get(CString());
    if (own) own->Print();
}

}  // namespace VnData
