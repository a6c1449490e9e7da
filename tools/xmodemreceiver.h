#pragma once

#include "scannerstate.h"

#include <cstdint>
#include <string>

namespace vscan
{

// The boot loader's XModem-CRC receiver (128-byte blocks). Pure state
// machine: time comes in as milliseconds from the caller, replies go out as
// return values, so it runs the same under test and behind the pty.
class XModemReceiver
{
public:
    struct Timing {
        int firstCDelayMs = 100; // give the sender a moment to arm after "d"
        int cIntervalMs = 1000;  // "C" repeated until the first block starts
        int maxCTries = 10;
        int blockTimeoutMs = 3000;  // silence inside a transfer: NAK
        int maxTimeouts = 5;        // then give up with CAN
        int silentGiveUpMs = 10000; // silentAtBlock fault: back to package mode after this
        int waitForDMs = 10000;     // after "boot", how long the loader waits for "d"
    };

    static constexpr unsigned char SOH = 0x01, EOT = 0x04, ACK = 0x06, NAK = 0x15, CAN = 0x18;
    static constexpr unsigned char garbledAck = 0x86; // an ACK with one bit flipped

    XModemReceiver(const Faults &faults, const Timing &timing, int64_t nowMs);

    // One byte from the sender; returns the reply byte or -1 for none.
    int feed(unsigned char byte, int64_t nowMs);
    // When onTimer is due (absolute ms); -1 once finished.
    int64_t deadline() const;
    // Call at or after deadline(); returns a reply byte ("C", NAK, CAN) or -1.
    int onTimer(int64_t nowMs);

    bool finished() const { return state_ == State::Done; }
    const TransferReport &report() const { return report_; }

private:
    enum class State { WaitFirst, Idle, InBlock, Silent, Done };

    int processBlock(int64_t nowMs);
    int finish(TransferOutcome outcome, int reply);

    Faults faults_;
    Timing timing_;
    State state_ = State::WaitFirst;
    TransferReport report_;
    std::string block_;
    int expected_ = 1;  // next block number, modulo 256
    int nextIndex_ = 1; // next block counted from 1 without wrapping
    int64_t deadline_ = 0;
    int cTries_ = 0;
    int timeouts_ = 0;
    int nakBlockUsed_ = 0;
    bool nakFinalUsed_ = false;
    bool nakEotUsed_ = false;
    bool corruptAckUsed_ = false;
};

} // namespace vscan
