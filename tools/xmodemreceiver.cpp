#include "xmodemreceiver.h"

#include "wire.h"

namespace vscan
{

const char *outcomeName(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::None:
        return "none";
    case TransferOutcome::Running:
        return "running";
    case TransferOutcome::Completed:
        return "completed";
    case TransferOutcome::CancelledBySender:
        return "cancelled by the sender";
    case TransferOutcome::AbortedByScanner:
        return "aborted by the scanner";
    case TransferOutcome::TimedOut:
        return "timed out";
    }
    return "?";
}

XModemReceiver::XModemReceiver(const Faults &faults, const Timing &timing, int64_t nowMs)
    : faults_(faults), timing_(timing)
{
    report_.outcome = TransferOutcome::Running;
    deadline_ = nowMs + timing_.firstCDelayMs;
}

int64_t XModemReceiver::deadline() const
{
    return state_ == State::Done ? -1 : deadline_;
}

int XModemReceiver::finish(TransferOutcome outcome, int reply)
{
    state_ = State::Done;
    report_.outcome = outcome;
    block_.clear();
    return reply;
}

int XModemReceiver::feed(unsigned char byte, int64_t nowMs)
{
    switch (state_) {
    case State::Done:
    case State::Silent:
        return -1;
    case State::WaitFirst:
    case State::Idle:
        if (byte == SOH) {
            state_ = State::InBlock;
            block_.assign(1, char(byte));
            deadline_ = nowMs + timing_.blockTimeoutMs;
            return -1;
        }
        if (byte == EOT) {
            if (faults_.nakEotOnce && !nakEotUsed_ && report_.blocksAccepted > 0) {
                nakEotUsed_ = true;
                ++report_.naksSent;
                return NAK;
            }
            // An EOT before any block is how a sender calls off a transfer it never began.
            return finish(report_.blocksAccepted > 0 ? TransferOutcome::Completed
                                                     : TransferOutcome::CancelledBySender,
                          ACK);
        }
        if (byte == CAN)
            return finish(TransferOutcome::CancelledBySender, -1);
        return -1; // line noise between blocks
    case State::InBlock:
        block_ += char(byte);
        deadline_ = nowMs + timing_.blockTimeoutMs;
        if (block_.size() < 133)
            return -1;
        return processBlock(nowMs);
    }
    return -1;
}

int XModemReceiver::processBlock(int64_t nowMs)
{
    const auto *b = reinterpret_cast<const unsigned char *>(block_.data());
    const std::string data = block_.substr(3, 128);
    block_.clear();
    state_ = State::Idle;
    deadline_ = nowMs + timing_.blockTimeoutMs;

    const int number = b[1];
    const uint16_t crc = uint16_t((b[131] << 8) | b[132]);
    if (number + b[2] != 255 || crc16Xmodem(data.data(), data.size()) != crc) {
        ++report_.naksSent;
        return NAK;
    }
    timeouts_ = 0;
    if (report_.blocksAccepted > 0 && number == ((expected_ + 255) & 0xFF)) {
        ++report_.duplicates; // our ACK got lost or garbled: confirm again, keep one copy
        return ACK;
    }
    if (number != expected_)
        return finish(TransferOutcome::AbortedByScanner, CAN);

    const int index = nextIndex_;
    if (faults_.silentAtBlock == index) {
        state_ = State::Silent;
        deadline_ = nowMs + timing_.silentGiveUpMs;
        return -1;
    }
    if (faults_.nakBlock == index && nakBlockUsed_ < faults_.nakBlockTimes) {
        ++nakBlockUsed_;
        ++report_.naksSent;
        return NAK;
    }
    if (faults_.nakFinalOnce && !nakFinalUsed_ && static_cast<unsigned char>(data.back()) == 0x1A) {
        nakFinalUsed_ = true; // the padded block is the last one of a transfer
        ++report_.naksSent;
        return NAK;
    }
    report_.image += data;
    ++report_.blocksAccepted;
    expected_ = (expected_ + 1) & 0xFF;
    ++nextIndex_;
    if (faults_.canAfterBlock == index)
        return finish(TransferOutcome::AbortedByScanner, CAN);
    if (faults_.corruptAckBlock == index && !corruptAckUsed_) {
        corruptAckUsed_ = true;
        return garbledAck;
    }
    return ACK;
}

int XModemReceiver::onTimer(int64_t nowMs)
{
    switch (state_) {
    case State::Done:
        return -1;
    case State::Silent:
        return finish(TransferOutcome::TimedOut, -1);
    case State::WaitFirst:
        if (cTries_ >= timing_.maxCTries)
            return finish(TransferOutcome::TimedOut, -1);
        ++cTries_;
        deadline_ = nowMs + timing_.cIntervalMs;
        return 'C';
    case State::Idle:
    case State::InBlock:
        if (++timeouts_ > timing_.maxTimeouts)
            return finish(TransferOutcome::TimedOut, CAN);
        block_.clear(); // a torn block: ask for all of it again
        state_ = State::Idle;
        deadline_ = nowMs + timing_.blockTimeoutMs;
        ++report_.naksSent;
        return NAK;
    }
    return -1;
}

} // namespace vscan
