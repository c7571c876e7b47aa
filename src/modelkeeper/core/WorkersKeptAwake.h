#pragma once
// While one lives, the thread library's idle workers run short spinning
// tasks of a low-priority arena instead of going to sleep, so that the many
// parallel steps of a recalculation, between short stretches on one thread,
// start on every core at once. A worker that has found no work for some
// 100 µs goes to sleep, and waking one on a virtual machine takes 70 to
// 230 µs, longer than many of those steps; the scheduler moves a spinning
// worker to real work within one spin (10 µs) of its arrival. A caller with
// one thread has no worker to keep. Keepers may nest and overlap; the
// spinning stops when the last one goes.
class WorkersKeptAwake {
public:
    WorkersKeptAwake();
    ~WorkersKeptAwake();
    WorkersKeptAwake(const WorkersKeptAwake&) = delete;
    WorkersKeptAwake& operator=(const WorkersKeptAwake&) = delete;

    // Whether this keeper keeps workers spinning (more than one thread).
    bool Active() const { return m_bActive; }

private:
    bool m_bActive = false;
};
