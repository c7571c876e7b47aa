#pragma once
// Process-wide switches of the combinations, put back at the end of a scope:
// the combination algorithm (the outside engine when on) and the XML-like
// report format.
#include "resulthub/vnresulthub/CVnResultHub.h"

class MixerSwitch {
public:
    explicit MixerSwitch(int on) : m_saved(CVnResultHub::m_bNewCombMethod) { CVnResultHub::m_bNewCombMethod = on; }
    ~MixerSwitch() { CVnResultHub::m_bNewCombMethod = m_saved; }
    MixerSwitch(const MixerSwitch&) = delete;
    MixerSwitch& operator=(const MixerSwitch&) = delete;

private:
    int m_saved;
};

class XmlSwitch {
public:
    explicit XmlSwitch(int on) : m_saved(CVnResultHub::bOutputNewText) { CVnResultHub::bOutputNewText = on; }
    ~XmlSwitch() { CVnResultHub::bOutputNewText = m_saved; }
    XmlSwitch(const XmlSwitch&) = delete;
    XmlSwitch& operator=(const XmlSwitch&) = delete;

private:
    int m_saved;
};
