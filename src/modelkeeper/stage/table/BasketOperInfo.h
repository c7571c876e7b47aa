#pragma once
// The state of one form traveller at a construction stage, as the stage
// table replays the travellers' operations up to that stage.
struct BasketOperInfo {
    // 1 when the last stage up to the one asked that installs any traveller
    // lies before it.
    int m_bInstalledBefore = 0;
    // Forward moves still possible: positions left after the current one.
    int m_nRestForward = -1;
    // Pours still possible at the current position.
    int m_nRestPour = -1;
    // The scale coefficient of the latest pour at the current position.
    double m_dPourScale = 0;
    // The operation code of the traveller in the latest earlier stage that
    // names it (1 install, 3 pour, 4, 5 forward, 6 remove); -1 for none.
    int m_nLastOper = -1;
};
