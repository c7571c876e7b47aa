#pragma once
// The debugging dump target. Dumps are not produced here: everything written
// into it is dropped.
class CDumpContext {
public:
    template <class T>
    CDumpContext& operator<<(const T&) {
        return *this;
    }
    void Flush() {}
    int GetDepth() const { return 0; }
    void SetDepth(int) {}
};
