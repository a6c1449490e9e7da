#pragma once

#include <functional>

// Marks one scanner exchange as running for its whole scope. An operation
// that finds the scanner busy must not start: its requests would overwrite
// the wait state of the one already in progress.
class BusyGuard
{
public:
    // onChange is called with true when the guard takes the flag and with
    // false when it gives it back (e.g. to grey out the operation buttons).
    BusyGuard(bool &busyFlag, std::function<void(bool)> onChange = {});
    // A guard held in a suspended coroutine may outlive the flag's owner:
    // flagAlive says whether the flag is still there to give back.
    BusyGuard(bool &busyFlag, std::function<void(bool)> onChange, std::function<bool()> flagAlive);
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

    // False when another operation already held the flag.
    bool acquired() const { return owns; }
    explicit operator bool() const { return owns; }

private:
    bool &flag;
    std::function<void(bool)> changed;
    std::function<bool()> alive;
    bool owns;
};
