#pragma once

#include "packageframer.h"
#include "scannerstate.h"
#include "tagrecords.h"
#include "xmodemreceiver.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace vscan
{

// A scanner on the far side of a pseudo-terminal. The program under test
// opens portPath() like a serial port; one worker thread reads its requests
// and writes the answers. Every public member may be called from any thread.
class VirtualScanner
{
public:
    VirtualScanner();
    explicit VirtualScanner(const ScannerState &state);
    ~VirtualScanner();
    VirtualScanner(const VirtualScanner &) = delete;
    VirtualScanner &operator=(const VirtualScanner &) = delete;

    // Opens the pty (raw, no echo, 115200) and starts the worker. Keeps a
    // slave descriptor of its own so the program can close and reopen the port.
    bool start(std::string *error = nullptr);
    void stop(); // joins the worker, closes both sides
    bool isRunning() const;
    std::string portPath() const;

    // The worker answers at a realtime priority where the process may have
    // one, else at a raised nice value where allowed, else as an ordinary
    // thread: a scanner answers in its own time, whatever load the computer
    // is under, and the program's resend ticks count on that.
    enum class Priority { Ordinary, Raised, Realtime };
    Priority workerPriority() const; // what the running worker got

    ScannerState state() const;
    void setState(const ScannerState &state);
    void setRecords(const std::vector<std::string> &records);
    Faults faults() const;
    void setFaults(const Faults &faults); // also restarts the handshake and boot try counts
    void setXModemTiming(const XModemReceiver::Timing &timing);

    void pushLiveScan(const std::string &record28);
    void pushLiveScanBurst(int n); // n generated scans back to back (at line rate when paced)
    void writeRaw(const std::string &bytes);
    void hangUp(); // closes the pty: to the program this is an unplugged cable

    // Keeps a symbolic link at path to the current pty while running, as udev
    // keeps /dev/serial/by-id/... for a plugged adapter: removed by hangUp()
    // and stop(), made again by start() on the new pty. Empty: no link.
    void setLink(const std::string &path);
    std::string linkPath() const;

    // Every complete ":...#" the scanner received in package mode, valid or not.
    std::vector<std::string> receivedPackages() const;
    int countReceived(const std::string &package) const;
    bool waitForReceivedCount(std::size_t n, int timeoutMs) const;
    void clearReceived();
    std::size_t bytesSent() const;

    // Boot loader. inBootLoader() is true from the "boot" answer until the
    // transfer ends. transfersEnded() counts finished transfers of any outcome.
    bool inBootLoader() const;
    std::string firmwareImage() const; // image of the last transfer
    TransferReport lastTransfer() const;
    std::size_t transfersEnded() const;
    // Waits until more than endedBefore transfers have ended (timeoutMs < 0: no limit).
    // False on timeout or when the scanner stops.
    bool waitForTransferEnd(int timeoutMs, std::size_t endedBefore = 0) const;

    // Called on the worker thread (without the lock) with "< package" for
    // what arrives and "> package" for what goes out, plus boot events.
    void setLogger(std::function<void(const std::string &)> logger);

private:
    using Clock = std::chrono::steady_clock;
    enum class Mode { Packages, WaitingForD, XModem };
    struct Output {
        std::string bytes;
        Clock::time_point due;
    };

    void run();
    void wake();
    void closeFds();
    bool placeLink(std::string *error); // with the lock held
    void removeLink();                  // with the lock held
    void handleInput(const char *data, std::size_t size, Clock::time_point now);
    void handlePackage(const std::string &package, Clock::time_point now);
    void answerStatus(int command, Clock::time_point now);
    void applySet(int command, const std::string &payload, Clock::time_point now);
    void sendLiveScan(const std::string &record, Clock::time_point now);
    void sendPackage(const std::string &package, Clock::time_point now, int delayMs = 0);
    void queueWrite(const std::string &bytes, Clock::time_point due);
    void queueReply(unsigned char byte, Clock::time_point now);
    void enterBootLoader(Clock::time_point now);
    void endTransfer();
    void serviceTimers(Clock::time_point now);
    bool flushOutput(Clock::time_point now); // false when the pty is full
    static Clock::duration lineTime(std::size_t bytes);
    Clock::time_point lineArrival(const Output &out) const;
    Clock::time_point nextDeadline(bool withOutput) const;
    std::string garble(const std::string &package);
    int64_t ms(Clock::time_point t) const;
    void log(const std::string &line);
    void flushLog(std::unique_lock<std::mutex> &lock);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    ScannerState state_;
    Faults faults_;
    XModemReceiver::Timing xmodemTiming_;
    std::mt19937 rng_{1};
    TagRecordGenerator scans_{1000}; // live scans go on in time from burst to burst

    int masterFd_ = -1;
    int slaveFd_ = -1;
    int wakeFd_ = -1;
    std::string path_;
    std::string link_;
    std::thread worker_;
    bool running_ = false;
    bool stopping_ = false;
    bool workerReady_ = false;
    Priority priority_ = Priority::Ordinary;

    PackageFramer framer_;
    std::vector<std::string> received_;
    std::deque<Output> output_;
    std::size_t queuedBytes_ = 0;
    std::size_t bytesSent_ = 0;
    Clock::time_point lineFreeAt_{};   // our line to the program
    Clock::time_point inLineFreeAt_{}; // the program's line to us
    Clock::time_point lastReplyDue_{};
    std::string held_; // mergeWrites: the package waiting for a partner
    Clock::time_point heldSince_{};
    int handshakesSeen_ = 0;
    int bootRequestsSeen_ = 0;

    Mode mode_ = Mode::Packages;
    Clock::time_point waitForDUntil_{};
    std::unique_ptr<XModemReceiver> receiver_;
    TransferReport lastTransfer_;
    std::size_t transfersEnded_ = 0;

    std::function<void(const std::string &)> logger_;
    std::vector<std::string> pendingLog_;
};

} // namespace vscan
