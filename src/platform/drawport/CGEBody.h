#pragma once
// A body of the drawing port that result blocks append their graphics to.
// The records only pass it on; what a body holds is the drawing port's own
// affair, so nothing of it is exposed here.
class CGEBody {
public:
    CGEBody() = default;
    CGEBody(const CGEBody&) = delete;
    CGEBody& operator=(const CGEBody&) = delete;
    virtual ~CGEBody();
};
