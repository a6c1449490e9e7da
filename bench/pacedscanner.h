#pragma once

#include "tagrecords.h"
#include "virtualscanner.h"

#include <cstdio>
#include <string>

// Starts the virtual scanner at real 115200-baud pacing with `records`
// generated stored records: the same records for every benchmark that reads
// them, so the window's and pellorin-cli's read-outs compare.
inline bool startPacedScanner(vscan::VirtualScanner &scanner, int records)
{
    std::string error;
    if (!scanner.start(&error)) {
        std::fprintf(stderr, "virtual scanner: %s\n", error.c_str());
        return false;
    }
    scanner.setRecords(vscan::generateRecords(records, 11));
    vscan::Faults faults;
    faults.pace115200 = true;
    scanner.setFaults(faults);
    return true;
}
