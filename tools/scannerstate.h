#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vscan
{

// Everything the scanner reports about itself. Hex fields hold uppercase hex
// digits exactly as they go on the wire.
struct ScannerState {
    int battery = 100;          // percent, one byte
    std::string btState = "01"; // "00" off, "01" ready, "02" connected
    std::string btAddressHex = "001A7DDA7113";
    std::string pin = "123456";               // characters
    bool writeEnable = true;                  // live scans are also stored in memory
    std::string clockDigits = "180508154150"; // YYMMDDhhmmss
    std::string firmwareHex = "0105";         // major, minor
    std::string buildHex = "A1B2";
    std::string boardHex = "0100";
    std::string rfHex = "0200";
    bool sound = true;
    int autoOffSeconds = 30;          // one byte
    std::string name = "ABC";         // characters
    int unit = 0;                     // 0 Celsius, 1 Fahrenheit
    int base = 0;                     // 0 decimal, 1 hexadecimal
    std::vector<std::string> records; // stored tag records, 28 hex characters each
};

// Misbehaviour switches for tests. The defaults describe a well-behaved scanner.
struct Faults {
    // Package mode
    bool silent = false;                     // answer nothing at all
    std::set<int> ignoreCodes;               // no answer to requests with these codes
    std::map<int, std::string> wrongPayload; // answer these codes with this payload hex
    int handshakeAfterTries = 0;             // ignore the first N ":0100FFFF#"
    double corruptRate = 0;                  // fraction of sent packages with a bad checksum
    bool badChecksum = false;                // every sent package has a bad checksum
    bool lowercaseChecksum = false;          // checksum digits in lowercase
    int splitPieces = 0;                     // write each package in N pieces, small gaps
    bool byteWrites = false;                 // every byte its own write (paced: at its line time)
    bool mergeWrites = false;                // hold a package and write it with the next one
    bool noise = false;                      // junk bytes (NUL included) before packages
    bool pace115200 = false;                 // 11520 bytes/s, as on the real line
    std::set<int> refuseSetCodes;            // acknowledge these set codes with "01"
    int answerDelayMs = 0;                   // answer late (the app resends every 30 ms)
    unsigned seed = 1;                       // for corruptRate and noise

    // Boot loader and XModem receiver
    bool bootNeverAnswer = false; // never answer the boot request
    int bootAnswerFromTry = 0;    // answer the boot request only from the Nth one (1-based)
    int nakBlock = 0;             // NAK block k ...
    int nakBlockTimes = 0;        // ... this many times before taking it
    int corruptAckBlock = 0;      // store block k but reply another byte instead of ACK
    int silentAtBlock = 0;        // from block k on, no reply at all
    int canAfterBlock = 0;        // reply CAN instead of ACK to block k
    int canBurst = 0;             // cancel with N CANs and N backspaces in one write
    bool nakFinalOnce = false;    // NAK the first copy of the padded final block
    bool nakEotOnce = false;      // NAK the first EOT
};

// How a firmware transfer ended.
enum class TransferOutcome {
    None,              // no transfer yet
    Running,           // boot loader active
    Completed,         // EOT acknowledged
    CancelledBySender, // CAN (or an EOT before any block) from the program
    AbortedByScanner,  // the receiver sent CAN
    TimedOut,          // no "d", no first block, or the sender stopped
};

const char *outcomeName(TransferOutcome outcome);

struct TransferReport {
    TransferOutcome outcome = TransferOutcome::None;
    std::string image; // data of every accepted block, padding included
    int blocksAccepted = 0;
    int duplicates = 0;
    int naksSent = 0;
};

} // namespace vscan
