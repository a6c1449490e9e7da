#include "virtualscanner.h"

#include "tagrecords.h"
#include "wire.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

namespace vscan
{

namespace
{

constexpr int replyGapMs = 5;   // XModem replies must not run together in one read
constexpr int splitGapMs = 2;   // between the pieces of a split package
constexpr int mergeHoldMs = 60; // a held package goes out alone after this
constexpr int capacity = 4000;  // stored records
constexpr std::size_t maxQueuedBytes = 4u << 20;
const char bootText[] = "boot\r\n";

bool isChoice(const std::string &payload)
{
    return payload == "00" || payload == "01";
}

bool isValidClock(const std::string &digits)
{
    if (digits.size() != 12 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
        return false;
    auto field = [&digits](int i) {
        return (digits[2 * i] - '0') * 10 + (digits[2 * i + 1] - '0');
    };
    return field(1) >= 1 && field(1) <= 12 && field(2) >= 1 && field(2) <= 31 && field(3) <= 23 &&
           field(4) <= 59 && field(5) <= 59;
}

// Raises the calling thread above the ordinary ones. Realtime (the lowest
// FIFO level) needs root or an RLIMIT_RTPRIO; a negative nice value needs
// root or an RLIMIT_NICE. The worker sleeps in ppoll between packages and a
// runaway one is capped by the kernel's realtime throttling, so the others
// lose next to nothing.
VirtualScanner::Priority raiseThisThread()
{
    sched_param param{};
    param.sched_priority = 1;
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0)
        return VirtualScanner::Priority::Realtime;
    const auto tid = id_t(::syscall(SYS_gettid));
    for (int nice : {-20, -10, -5}) {
        if (::setpriority(PRIO_PROCESS, tid, nice) == 0)
            return VirtualScanner::Priority::Raised;
    }
    return VirtualScanner::Priority::Ordinary;
}

} // namespace

VirtualScanner::VirtualScanner() = default;

VirtualScanner::VirtualScanner(const ScannerState &state) : state_(state) {}

VirtualScanner::~VirtualScanner()
{
    stop();
}

bool VirtualScanner::start(std::string *error)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (running_)
        return true;
    auto fail = [&](const char *what) {
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        closeFds();
        return false;
    };

    struct termios tio;
    std::memset(&tio, 0, sizeof tio);
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    char name[256] = {};
    if (openpty(&masterFd_, &slaveFd_, name, &tio, nullptr) != 0)
        return fail("openpty");
    fcntl(masterFd_, F_SETFD, FD_CLOEXEC);
    fcntl(slaveFd_, F_SETFD, FD_CLOEXEC);
    if (fcntl(masterFd_, F_SETFL, fcntl(masterFd_, F_GETFL) | O_NONBLOCK) != 0)
        return fail("fcntl");
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd_ < 0)
        return fail("eventfd");
    path_ = name;
    if (!placeLink(error)) {
        closeFds();
        return false;
    }

    framer_.reset();
    output_.clear();
    queuedBytes_ = 0;
    held_.clear();
    mode_ = Mode::Packages;
    receiver_.reset();
    stopping_ = false;
    running_ = true;
    workerReady_ = false;
    worker_ = std::thread(&VirtualScanner::run, this);
    // Answers come from the worker at the priority it could get, from the
    // first request on.
    changed_.wait(lock, [this] { return workerReady_; });
    return true;
}

void VirtualScanner::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_)
            return;
        stopping_ = true;
    }
    wake();
    worker_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    removeLink();
    closeFds();
    running_ = false;
    changed_.notify_all();
}

void VirtualScanner::setLink(const std::string &path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_)
        removeLink();
    link_ = path;
    if (running_)
        placeLink(nullptr);
}

std::string VirtualScanner::linkPath() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return link_;
}

bool VirtualScanner::placeLink(std::string *error)
{
    if (link_.empty())
        return true;
    // Made beside the link and renamed over it: whoever looks never finds
    // a half-made link.
    const std::string temporary = link_ + ".new";
    ::unlink(temporary.c_str());
    if (::symlink(path_.c_str(), temporary.c_str()) != 0 ||
        ::rename(temporary.c_str(), link_.c_str()) != 0) {
        if (error)
            *error = "link " + link_ + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

void VirtualScanner::removeLink()
{
    if (!link_.empty())
        ::unlink(link_.c_str());
}

void VirtualScanner::hangUp()
{
    // Closing the master (and our own slave) leaves the program's descriptor
    // without a far side: its reads fail with EIO as with a pulled USB cable.
    stop();
}

void VirtualScanner::closeFds()
{
    for (int *fd : {&masterFd_, &slaveFd_, &wakeFd_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool VirtualScanner::isRunning() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

VirtualScanner::Priority VirtualScanner::workerPriority() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return priority_;
}

std::string VirtualScanner::portPath() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return path_;
}

ScannerState VirtualScanner::state() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return state_;
}

void VirtualScanner::setState(const ScannerState &state)
{
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = state;
}

void VirtualScanner::setRecords(const std::vector<std::string> &records)
{
    std::lock_guard<std::mutex> lock(mutex_);
    state_.records = records;
}

Faults VirtualScanner::faults() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return faults_;
}

void VirtualScanner::setFaults(const Faults &faults)
{
    std::lock_guard<std::mutex> lock(mutex_);
    faults_ = faults;
    handshakesSeen_ = 0;
    bootRequestsSeen_ = 0;
    rng_.seed(faults.seed);
}

void VirtualScanner::setXModemTiming(const XModemReceiver::Timing &timing)
{
    std::lock_guard<std::mutex> lock(mutex_);
    xmodemTiming_ = timing;
}

void VirtualScanner::setLogger(std::function<void(const std::string &)> logger)
{
    std::lock_guard<std::mutex> lock(mutex_);
    logger_ = std::move(logger);
}

void VirtualScanner::log(const std::string &line)
{
    if (logger_)
        pendingLog_.push_back(line);
}

void VirtualScanner::pushLiveScan(const std::string &record28)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sendLiveScan(record28, Clock::now());
    }
    wake();
}

void VirtualScanner::pushLiveScanBurst(int n)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto now = Clock::now();
        for (int i = 0; i < n; ++i)
            sendLiveScan(scans_.next(), now);
    }
    wake();
}

void VirtualScanner::sendLiveScan(const std::string &record, Clock::time_point now)
{
    // With write enable on, the scanner keeps what it reads, as long as there is room.
    if (state_.writeEnable && state_.records.size() < std::size_t(capacity))
        state_.records.push_back(record);
    sendPackage(makePackage(0x73, record), now);
}

void VirtualScanner::writeRaw(const std::string &bytes)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queueWrite(bytes, Clock::now());
    }
    wake();
}

std::vector<std::string> VirtualScanner::receivedPackages() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

int VirtualScanner::countReceived(const std::string &package) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return int(std::count(received_.begin(), received_.end(), package));
}

bool VirtualScanner::waitForReceivedCount(std::size_t n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                      [&] { return received_.size() >= n || !running_; });
    return received_.size() >= n;
}

void VirtualScanner::clearReceived()
{
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
}

std::size_t VirtualScanner::bytesSent() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return bytesSent_;
}

bool VirtualScanner::inBootLoader() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mode_ != Mode::Packages;
}

std::string VirtualScanner::firmwareImage() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastTransfer_.image;
}

TransferReport VirtualScanner::lastTransfer() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastTransfer_;
}

std::size_t VirtualScanner::transfersEnded() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return transfersEnded_;
}

bool VirtualScanner::waitForTransferEnd(int timeoutMs, std::size_t endedBefore) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    auto done = [&] { return transfersEnded_ > endedBefore || !running_ || stopping_; };
    if (timeoutMs < 0)
        changed_.wait(lock, done);
    else
        changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
    return transfersEnded_ > endedBefore;
}

void VirtualScanner::wake()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (wakeFd_ >= 0) {
        uint64_t one = 1;
        if (::write(wakeFd_, &one, sizeof one) < 0) {
            // The counter is already non-zero: the worker wakes anyway.
        }
    }
}

int64_t VirtualScanner::ms(Clock::time_point t) const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// ---- worker side: everything below runs with mutex_ held ----

void VirtualScanner::run()
{
    const Priority priority = raiseThisThread();
    std::unique_lock<std::mutex> lock(mutex_);
    priority_ = priority;
    workerReady_ = true;
    changed_.notify_all();
    Clock::time_point masterRetryAt{};
    while (!stopping_) {
        auto now = Clock::now();
        serviceTimers(now);
        const bool full = !flushOutput(now);
        const bool masterResting = now < masterRetryAt;

        // With the pty full, POLLOUT rather than the clock says when to write.
        Clock::time_point deadline = nextDeadline(!full);
        if (masterResting)
            deadline = std::min(deadline, masterRetryAt);

        struct pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {masterFd_, 0, 0}};
        if (!masterResting)
            fds[1].events = short(POLLIN | (full ? POLLOUT : 0));
        struct timespec timeout {
        };
        struct timespec *timeoutPtr = nullptr;
        if (deadline != Clock::time_point::max()) {
            auto left = std::max(deadline - now, Clock::duration::zero());
            auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            timeout.tv_sec = ns / 1000000000;
            timeout.tv_nsec = ns % 1000000000;
            timeoutPtr = &timeout;
        }
        flushLog(lock);
        lock.unlock();
        int ready = ::ppoll(fds, 2, timeoutPtr, nullptr);
        lock.lock();
        if (ready <= 0)
            continue;

        if (fds[0].revents & POLLIN) {
            uint64_t count;
            if (::read(wakeFd_, &count, sizeof count) < 0) {
                // EAGAIN: someone else drained it; nothing to do.
            }
        }
        const short revents = fds[1].revents;
        if (revents & POLLIN) {
            char buffer[4096];
            for (;;) {
                ssize_t n = ::read(masterFd_, buffer, sizeof buffer);
                if (n > 0) {
                    handleInput(buffer, std::size_t(n), Clock::now());
                    continue;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                    masterRetryAt = Clock::now() + std::chrono::milliseconds(50);
                break;
            }
        } else if (revents & (POLLHUP | POLLERR)) {
            // No slave open anywhere (cannot happen while we hold ours, but
            // a hang-up must not turn into a spinning poll).
            masterRetryAt = Clock::now() + std::chrono::milliseconds(50);
        }
    }
    flushLog(lock);
}

// Hands the collected lines to the logger without the lock, so that a
// logger that blocks (a full stderr pipe) never stalls a caller.
void VirtualScanner::flushLog(std::unique_lock<std::mutex> &lock)
{
    if (pendingLog_.empty())
        return;
    std::vector<std::string> lines;
    lines.swap(pendingLog_);
    auto logger = logger_;
    lock.unlock();
    if (logger)
        for (const std::string &line : lines)
            logger(line);
    lock.lock();
}

VirtualScanner::Clock::time_point VirtualScanner::nextDeadline(bool withOutput) const
{
    Clock::time_point deadline = Clock::time_point::max();
    if (withOutput && !output_.empty()) {
        const Output &head = output_.front();
        deadline = std::min(deadline, faults_.pace115200 ? lineArrival(head) : head.due);
    }
    if (!held_.empty())
        deadline = std::min(deadline, heldSince_ + std::chrono::milliseconds(mergeHoldMs));
    if (mode_ == Mode::WaitingForD)
        deadline = std::min(deadline, waitForDUntil_);
    if (mode_ == Mode::XModem && receiver_ && receiver_->deadline() >= 0)
        deadline =
            std::min(deadline, Clock::time_point(std::chrono::milliseconds(receiver_->deadline())));
    return deadline;
}

void VirtualScanner::serviceTimers(Clock::time_point now)
{
    if (!held_.empty() && now >= heldSince_ + std::chrono::milliseconds(mergeHoldMs)) {
        queueWrite(held_, now);
        held_.clear();
    }
    if (mode_ == Mode::WaitingForD && now >= waitForDUntil_) {
        log("boot loader: no \"d\", back to package mode");
        lastTransfer_ = TransferReport();
        lastTransfer_.outcome = TransferOutcome::TimedOut;
        endTransfer();
    }
    if (mode_ == Mode::XModem && receiver_ && receiver_->deadline() >= 0 &&
        ms(now) >= receiver_->deadline()) {
        int reply = receiver_->onTimer(ms(now));
        if (reply >= 0)
            queueReply(static_cast<unsigned char>(reply), now);
        if (receiver_->finished())
            endTransfer();
    }
}

// 10 bits per byte at 115200 baud.
VirtualScanner::Clock::duration VirtualScanner::lineTime(std::size_t bytes)
{
    return std::chrono::nanoseconds(int64_t(bytes) * 1000000000 / 11520);
}

// A paced write reaches the program when its last byte has crossed the line:
// the line starts on it once it is due and free, and takes its line time.
VirtualScanner::Clock::time_point VirtualScanner::lineArrival(const Output &out) const
{
    return std::max(out.due, lineFreeAt_) + lineTime(out.bytes.size());
}

bool VirtualScanner::flushOutput(Clock::time_point now)
{
    while (!output_.empty()) {
        Output &head = output_.front();
        if (head.due > now || (faults_.pace115200 && lineArrival(head) > now))
            return true;
        ssize_t n = ::write(masterFd_, head.bytes.data(), head.bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return false;
            output_.clear(); // the pty is gone; nothing can be delivered
            queuedBytes_ = 0;
            return true;
        }
        bytesSent_ += std::size_t(n);
        queuedBytes_ -= std::size_t(n);
        if (faults_.pace115200)
            lineFreeAt_ = std::max(head.due, lineFreeAt_) + lineTime(std::size_t(n));
        if (std::size_t(n) < head.bytes.size()) {
            head.bytes.erase(0, std::size_t(n)); // the pty buffer is full: rest on POLLOUT
            return false;
        }
        output_.pop_front();
    }
    return true;
}

void VirtualScanner::queueWrite(const std::string &bytes, Clock::time_point due)
{
    if (bytes.empty())
        return;
    if (queuedBytes_ + bytes.size() > maxQueuedBytes) {
        log("output dropped: nobody reads the port");
        return;
    }
    if (!output_.empty())
        due = std::max(due, output_.back().due); // keep the order of writes
    output_.push_back({bytes, due});
    queuedBytes_ += bytes.size();
}

void VirtualScanner::queueReply(unsigned char byte, Clock::time_point now)
{
    Clock::time_point due = std::max(now, lastReplyDue_ + std::chrono::milliseconds(replyGapMs));
    lastReplyDue_ = due;
    // Real receivers cancel with several CANs, then backspaces to wipe them
    // off a terminal, all in one write.
    if (byte == XModemReceiver::CAN && faults_.canBurst > 1) {
        const auto n = std::size_t(faults_.canBurst);
        queueWrite(std::string(n, char(byte)) + std::string(n, '\b'), due);
        return;
    }
    queueWrite(std::string(1, char(byte)), due);
}

std::string VirtualScanner::garble(const std::string &package)
{
    std::string out = package;
    const std::size_t n = out.size();
    bool corrupt = faults_.badChecksum;
    if (!corrupt && faults_.corruptRate > 0)
        corrupt = double(rng_()) / 4294967296.0 < faults_.corruptRate;
    if (corrupt) {
        static const char digits[] = "0123456789ABCDEF";
        char &last = out[n - 2];
        int value = int(std::strchr(digits, last) - digits);
        last = digits[(value + 1) & 0xF];
    }
    if (faults_.lowercaseChecksum)
        for (std::size_t i = n - 5; i < n - 1; ++i)
            out[i] = char(std::tolower(static_cast<unsigned char>(out[i])));
    return out;
}

void VirtualScanner::sendPackage(const std::string &package, Clock::time_point now, int delayMs)
{
    if (package.empty())
        return;
    log("> " + package);
    std::string bytes = garble(package);
    if (faults_.noise) {
        static const char junk[] = {'\0', char(0xFF), '\r', '\n', 'x', '#', char(0x7F), char(0x13)};
        std::string prefix;
        const int count = 1 + int(rng_() % 4);
        for (int i = 0; i < count; ++i)
            prefix += junk[rng_() % sizeof junk];
        bytes = prefix + bytes;
    }
    if (faults_.mergeWrites) {
        if (held_.empty()) {
            held_ = bytes;
            heldSince_ = now;
            return;
        }
        bytes = held_ + bytes;
        held_.clear();
    }
    const Clock::time_point due = now + std::chrono::milliseconds(delayMs);
    if (faults_.byteWrites) {
        // No gaps of its own: with pacing each byte leaves at its line time.
        for (char c : bytes)
            queueWrite(std::string(1, c), due);
        return;
    }
    const std::size_t pieces =
        faults_.splitPieces > 1
            ? std::min<std::size_t>(std::size_t(faults_.splitPieces), bytes.size())
            : 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pieces; ++i) {
        const std::size_t end = bytes.size() * (i + 1) / pieces;
        queueWrite(bytes.substr(start, end - start),
                   due + std::chrono::milliseconds(splitGapMs * int(i)));
        start = end;
    }
}

void VirtualScanner::handleInput(const char *data, std::size_t size, Clock::time_point now)
{
    std::string package;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        switch (mode_) {
        case Mode::Packages: {
            // Paced, a request is whole only once its last byte has crossed the line.
            Clock::time_point at = now;
            if (faults_.pace115200)
                at = inLineFreeAt_ = std::max(now, inLineFreeAt_) + lineTime(1);
            if (framer_.push(c, &package))
                handlePackage(package, at);
            break;
        }
        case Mode::WaitingForD:
            if (c == 'd') {
                log("boot loader: \"d\", XModem receiver started");
                receiver_ = std::make_unique<XModemReceiver>(faults_, xmodemTiming_, ms(now));
                mode_ = Mode::XModem;
            } else if (framer_.push(c, &package)) {
                // The program may repeat its request if it missed our answer.
                received_.push_back(package);
                changed_.notify_all();
                log("< " + package);
                if (package == ":05F0FFAA5500FD0D#")
                    queueWrite(bootText, now);
            }
            break;
        case Mode::XModem: {
            int reply = receiver_->feed(static_cast<unsigned char>(c), ms(now));
            if (reply >= 0)
                queueReply(static_cast<unsigned char>(reply), now);
            if (receiver_->finished())
                endTransfer();
            break;
        }
        }
    }
}

void VirtualScanner::enterBootLoader(Clock::time_point now)
{
    ++bootRequestsSeen_;
    if (faults_.bootNeverAnswer || bootRequestsSeen_ < faults_.bootAnswerFromTry) {
        log("boot request ignored");
        return;
    }
    queueWrite(bootText, now); // one write, so the program sees the word whole
    mode_ = Mode::WaitingForD;
    waitForDUntil_ = now + std::chrono::milliseconds(xmodemTiming_.waitForDMs);
    framer_.reset();
    lastTransfer_ = TransferReport();
    lastTransfer_.outcome = TransferOutcome::Running;
    log("boot loader: waiting for \"d\"");
}

void VirtualScanner::endTransfer()
{
    if (receiver_)
        lastTransfer_ = receiver_->report();
    receiver_.reset();
    mode_ = Mode::Packages;
    framer_.reset();
    ++transfersEnded_;
    changed_.notify_all();
    log(std::string("boot loader: transfer ") + outcomeName(lastTransfer_.outcome) + ", " +
        std::to_string(lastTransfer_.image.size()) + " bytes");
}

void VirtualScanner::handlePackage(const std::string &package, Clock::time_point now)
{
    received_.push_back(package);
    changed_.notify_all();
    log("< " + package);
    int command = 0;
    std::string payload;
    if (!parsePackage(package, &command, &payload)) {
        log("  bad package ignored");
        return;
    }
    if (faults_.silent || faults_.ignoreCodes.count(command))
        return;

    if (command == 0x00) {
        if (!payload.empty() || ++handshakesSeen_ <= faults_.handshakeAfterTries)
            return;
        auto wrong = faults_.wrongPayload.find(0);
        sendPackage(wrong != faults_.wrongPayload.end() ? makePackage(0, wrong->second) : package,
                    now, faults_.answerDelayMs);
    } else if (command >= 0x01 && command <= 0x0E) {
        answerStatus(command, now);
    } else if (command == 0x20 || (command >= 0x22 && command <= 0x28)) {
        applySet(command, payload, now);
    } else if (command == 0x40) {
        if (payload.size() != 4)
            return;
        const std::size_t number = std::stoul(payload, nullptr, 16);
        std::string answer = payload;
        if (number >= 1 && number <= state_.records.size())
            answer += "01" + state_.records[number - 1];
        else
            answer += "00";
        auto wrong = faults_.wrongPayload.find(0x40);
        if (wrong != faults_.wrongPayload.end())
            answer = wrong->second;
        sendPackage(makePackage(0x40, answer), now, faults_.answerDelayMs);
    } else if (command == 0x42) {
        if (payload == "0055AAFF")
            state_.records.clear(); // no answer: the program awaits none
    } else if (command == 0xF0) {
        if (payload == "FFAA5500")
            enterBootLoader(now);
    }
}

void VirtualScanner::answerStatus(int command, Clock::time_point now)
{
    const ScannerState &s = state_;
    std::string payload;
    switch (command) {
    case 0x01:
        payload = hexByte(std::clamp(s.battery, 0, 255));
        break;
    case 0x02:
        payload = s.btState;
        break;
    case 0x03:
        payload = s.btAddressHex;
        break;
    case 0x04:
        payload = toHex(s.pin);
        break;
    case 0x05: {
        const int count = int(std::min<std::size_t>(s.records.size(), 0xFFFF));
        payload = hexByte(count >> 8) + hexByte(count & 0xFF);
        break;
    }
    case 0x06:
        payload = s.writeEnable ? "01" : "00";
        break;
    case 0x07:
        payload = s.clockDigits;
        break;
    case 0x08:
        payload = s.firmwareHex + s.buildHex;
        break;
    case 0x09:
        payload = s.boardHex + s.rfHex;
        break;
    case 0x0A:
        payload = s.sound ? "01" : "00";
        break;
    case 0x0B:
        payload = hexByte(std::clamp(s.autoOffSeconds, 0, 255));
        break;
    case 0x0C:
        payload = toHex(s.name);
        break;
    case 0x0D:
        payload = hexByte(s.unit);
        break;
    case 0x0E:
        payload = hexByte(s.base);
        break;
    }
    auto wrong = faults_.wrongPayload.find(command);
    if (wrong != faults_.wrongPayload.end())
        payload = wrong->second;
    const std::string package = makePackage(command, payload);
    if (package.empty())
        log("  state field for code " + hexByte(command) + " is not hex; no answer");
    sendPackage(package, now, faults_.answerDelayMs);
}

void VirtualScanner::applySet(int command, const std::string &payload, Clock::time_point now)
{
    ScannerState &s = state_;
    bool accepted = !faults_.refuseSetCodes.count(command);
    if (accepted) {
        switch (command) {
        case 0x20:
            accepted = isChoice(payload);
            if (payload == "00")
                s.btState = "00";
            else if (payload == "01" && s.btState == "00")
                s.btState = "01"; // switching on keeps a live connection ("02")
            break;
        case 0x22:
            if ((accepted = isChoice(payload)))
                s.writeEnable = payload == "01";
            break;
        case 0x23:
            if ((accepted = isValidClock(payload)))
                s.clockDigits = payload;
            break;
        case 0x24:
            if ((accepted = isChoice(payload)))
                s.sound = payload == "01";
            break;
        case 0x25:
            if ((accepted = payload.size() == 2))
                s.autoOffSeconds = std::stoi(payload, nullptr, 16);
            break;
        case 0x26: {
            std::string name;
            if ((accepted = fromHex(payload, &name)))
                s.name = name;
            break;
        }
        case 0x27:
            if ((accepted = isChoice(payload)))
                s.unit = payload == "01" ? 1 : 0;
            break;
        case 0x28:
            if ((accepted = isChoice(payload)))
                s.base = payload == "01" ? 1 : 0;
            break;
        }
    }
    auto wrong = faults_.wrongPayload.find(command);
    const std::string answer =
        wrong != faults_.wrongPayload.end() ? wrong->second : (accepted ? "00" : "01");
    sendPackage(makePackage(command, answer), now, faults_.answerDelayMs);
}

} // namespace vscan
