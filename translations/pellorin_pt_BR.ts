<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnimalEntry</name>
    <message>
        <location filename="../core/animalentry.cpp" line="+60"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the name has %1 characters; a name may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the group has %1 characters; a group may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the notes have %1 characters; notes may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the alert has %1 characters; an alert may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the %1 holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalRegister</name>
    <message>
        <location filename="../history/animalregister.cpp" line="+83"/>
        <source>%1 added, %2 changed, %3 unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln ID(s) came twice with other values; the later row(s) taken</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln row(s) could not be read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln animal(s) put back as before the import</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln edited since left as it is</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+356"/>
        <location line="+126"/>
        <source>the register could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../history/registerimport.cpp" line="+52"/>
        <location line="+42"/>
        <source>the register cannot be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <location filename="../cli/cli.cpp" line="+88"/>
        <source>interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>scanners answer on %1; choose one with --port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the scanner is on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source> %1: no scanner answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no serial port can be opened; &apos;%1 ports --all&apos; says why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>no scanner answered on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 was not searched: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/cli_firmware.cpp" line="+44"/>
        <source> (%1 has %2 bytes; at most %3 are allowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>asking the scanner on %1 to enter its boot loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>firmware update cancelled; the scanner was told.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>firmware update cancelled before the transfer began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>firmware updated from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/cli_history.cpp" line="+66"/>
        <source>--station takes the name to record the scans with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the scans are not kept in the history: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the history server cannot be reached (%1); the scans wait on this PC and are sent when it answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <location line="+2"/>
        <source>the scans are not logged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>--id takes the digits 0-9 and a-f of an ID (blanks and dots may separate them), not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--%1 takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--type takes FDX-B, FDX-A or Trovan, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--source takes live or memory, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+28"/>
        <source>1 scan into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>%1 scans into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-224"/>
        <source>there is no scan history at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+168"/>
        <location line="+59"/>
        <source>the scan history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-63"/>
        <location filename="../cli/cli_memory.cpp" line="+314"/>
        <source>cannot write the scans: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n scan(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../cli/cli_animals.cpp" line="+36"/>
        <source>alert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>--station takes the name to record the edits with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>animals takes import, export, list, groups or set, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>animals %1: %2 expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an ID and at least one KEY=VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no further argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/cli_check.cpp" line="+27"/>
        <location filename="../cli/cli_history.cpp" line="-42"/>
        <location filename="../cli/cli_memory.cpp" line="-268"/>
        <source>--json writes JSON Lines, not a workbook: name the file without .xlsx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1: unknown key; the keys are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 as the ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2, columns separated by &quot;%3&quot;; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../cli/cli_check.cpp" line="+8"/>
        <source>the animal register cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>set %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>cannot write the groups: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>1 animal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 animals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../cli/cli_history.cpp" line="+73"/>
        <location line="+28"/>
        <location filename="../cli/cli_memory.cpp" line="+10"/>
        <location line="+63"/>
        <location line="+13"/>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>cannot write the animals: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/cli_memory.cpp" line="-25"/>
        <source>read interrupted: %1 of %2 records were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot write the records: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>read %1 of %2 records%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source> into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>not erased: the scanner did not report its record count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not erased: the scanner now holds %1 records, but %2 were read; read again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+60"/>
        <source>memory erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>erase asks before erasing, but there is no terminal to ask on; pass --yes to erase without asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>memory erased (%1 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>memory not erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--count takes a whole number of scans from 1 up, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+78"/>
        <source>alert %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alert %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the animal register cannot be read; scans are printed without names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>watching %1 for live scans; Ctrl-C stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/cli_ports.cpp" line="+28"/>
        <source>serial %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>named in PELLORIN_EXTRA_PORTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>cannot write the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>no serial port can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/cli_settings.cpp" line="+101"/>
        <source>cannot write the status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>settings get: unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>settings set: KEY=VALUE expected; the settings are %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>settings set: --json is for settings get.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>settings: &apos;%1&apos; is neither get nor set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write the settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: the scanner acknowledged the change but reports %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>set %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/cli_check.cpp" line="-19"/>
        <source>check takes the group to check: --group NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--since takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>no animal is in group &apos;%1&apos;: the register has no groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no animal is in group &apos;%1&apos;; the groups are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>cannot write the missing animals: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 of %3 present, %4 missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/cli_typing.cpp" line="+12"/>
        <source>--type-form and --type-suffix go with --type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--type-form takes decimal, digits, hex or shown, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--type-suffix takes enter, tab or none, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/commandline.cpp" line="+162"/>
        <source>List the serial ports that can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lists the serial ports that can be opened now, one a line: the port, then what the system knows of it (description, USB vendor:product, manufacturer, serial number). Ports named in PELLORIN_EXTRA_PORTS are listed too. Ports in use by another program or without permission are left out unless --all is given; then the reason follows the port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Also list the ports that cannot be opened, with the reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print the port(s) where a scanner answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tries the scanner&apos;s handshake on every port that can be opened (those of ports, PELLORIN_EXTRA_PORTS included), all at once, and prints each port where a scanner answers, one a line. The exit status says whether one was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show the scanner&apos;s status and settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reads every status value of the scanner, as the window&apos;s status panel does, and prints them as aligned &quot;key value&quot; lines: name, battery, memory use, Bluetooth address, state and PIN code, firmware version and build, board and RF versions, and the settings (with the keys of settings set). A value the scanner did not give is left empty and named on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print one JSON object instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read the scanner&apos;s memory as CSV or JSON Lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Write to FILE instead of stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+114"/>
        <location line="+39"/>
        <location line="+32"/>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+41"/>
        <location line="+73"/>
        <location line="+71"/>
        <source>JSON Lines instead of CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Erase the memory after a complete read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Erase the scanner&apos;s memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erases every record stored in the scanner, then asks for its record count to verify the erase. Without --yes it asks first, on a terminal only; without a terminal it refuses (exit status 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Erase without asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print live scans as they arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Stop after N scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show or change the scanner&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>settings get prints the settings as KEY=VALUE lines (or one JSON object with --json). settings set sends only the settings given, each checked first as the settings dialog checks it (a bad value stops everything before anything is sent), then reads the settings back and names every setting the scanner did not take.

Keys: bluetooth, sound, memory (store each scan in the scanner) = on | off; auto-off = 3..255 seconds; name = printable ASCII, at most 254 characters; temperature-unit = C | F; display-base = dec | hex (FDX-B IDs); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 to 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>settings get: one JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print the scans kept in the scan history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scans of IDs that hold FRAGMENT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fragment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scans received from DATE on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+83"/>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Scans received up to DATE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FDX-B, FDX-A or Trovan only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>live (live scans) or memory (reads of the scanner&apos;s memory) only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scans taken at station NAME only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-188"/>
        <location line="+189"/>
        <location line="+49"/>
        <location line="+9"/>
        <location line="+15"/>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-309"/>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No progress and no messages on stderr except errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Log what is sent to and received from the scanner on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The scanner&apos;s serial port, e.g. /dev/ttyUSB0 or /dev/rfcomm0. &quot;auto&quot; (the default) uses the one port where a scanner answers (see find).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Do not record the scans in the scan history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record the scans as taken at station NAME instead of this station&apos;s name (PELLORIN_STATION, else the name set in the window, File, Station Name, else the host name).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Exit status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Reads every record stored in the scanner, as the window&apos;s Read does (records that do not answer are asked for again at the end), and writes them in record order to stdout or FILE: as the window&apos;s CSV export writes them (byte for byte), or as JSON Lines with --json (one object a line; IDs, country codes and national numbers as strings).

FILE is written under a temporary name and renamed when complete; a FILE ending in .xlsx is a workbook (IDs as text, dates as dates). If some records could not be read, or the read was cut short (scanner unplugged, Ctrl-C), the records read are still written, stderr says which are missing, and the exit status is 5.

The records read are also kept in the scan history, as the window keeps them (see history), with this station&apos;s name, unless --no-history is given.

--erase-after erases the scanner&apos;s memory only when every record was read and written and the scanner still holds the same number of records; the erase is verified as with erase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Prints each tag the scanner reads, the moment it arrives, one line each (a CSV row as in an export of the instant table, or a JSON object with --json), until Ctrl-C, until the scanner goes away, or after N scans. Each line is written at once, so a pipe gets it without delay. Ctrl-C, N scans and a reader that stops reading (e.g. head) end it with status 0; the scanner going away with 4. The scans are also kept in the scan history, with this station&apos;s name, unless --no-history is given; then each line also carries the animal&apos;s name, group and alert from the animal register (the JSON keys name, group and alert; the CSV stays as it is), and an animal&apos;s alert is said on stderr (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type also types each scan&apos;s ID into whatever window has the keyboard focus, as the window&apos;s &quot;Type scanned IDs&quot; does: by XTest on X11, through /dev/uinput on Wayland or a console, mapped through the keyboard layout. FORM is decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) or shown (as the scanner&apos;s display base shows it); KEY, pressed after each ID, is enter, tab or none. Both default to the window&apos;s choice in the settings file, else decimal and enter. Scans are typed one whole ID after the other, in order; an ID the keyboard layout cannot type is not typed at all and said on stderr. When nothing can be typed (no display, /dev/uinput not writable) stderr says why and what to do, and the exit status is 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Type each ID into the window that has the keyboard focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>decimal, digits, hex or shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The key after each ID: enter, tab or none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Prints the scans of the scan history that match, oldest first, with the columns of the history window&apos;s export: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; as CSV lines written as that export writes them, or as JSON Lines with --json (which also carry the animal&apos;s name, group and alert from the animal register); --output FILE.xlsx writes a workbook with those as its last columns. The history is the one the window uses: PELLORIN_DATABASE_URL, else the settings file, else ~/.local/share/pellorin/history.sqlite. It is only read.

DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm[:ss]&quot; in local time; --until takes in the whole of a day given without a time. FRAGMENT is a part of an ID as typed in decimal or hex (blanks and dots may separate the digits); a temperature tag is found by its ID without the temperature. NAME is a station&apos;s name as recorded with its scans; --station &quot;&quot; finds the scans kept before stations were recorded.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Scans of animals whose ID holds TEXT (as --id) or whose name in the animal register does (any case).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Write to FILE instead of stdout; a FILE ending in .xlsx is a workbook (with the register&apos;s Name, Group and Alert).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep the animal register: names, groups, notes and alerts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The animal register is kept with the scan history (the one history uses): for each animal its name or visual tag, its group (mob, pen, herd, litter), notes and an alert that watch says the moment the animal is scanned. An animal is known by its tag&apos;s ID, however it was shown; stations sharing a history server share the register.

animals import FILE reads a CSV file as spreadsheets write it (comma, semicolon or tab; UTF-8 or Windows-1252) whose first row names the columns: id, tag or eid; name or visual; group or mob; notes; alert (case and blanks do not matter). IDs may be written 999 000000123456, 999000000123456, 999-000000123456, in hex as the tables show them (3e7.00000001e240), or as FDX-A and Trovan IDs are shown. A new animal is added; a known one gets the file&apos;s columns, and keeps what the file has no column for. A row that cannot be read is named on stderr with its line and reason and the rest are imported (exit status 5); when an ID comes twice the later row wins. Importing the same file again changes nothing.

animals export writes the register as CSV with a header row (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), which reads back in with import; --output FILE.xlsx writes a workbook (IDs as text, times as dates). animals list prints one animal a line; animals groups each group and its size. Both list and export take --group, --search and --alerts, and --json for JSON Lines.

animals set ID KEY=VALUE... sets the given fields of one animal (added when new): name, group, notes, alert (an empty value clears it). The other fields stay as they are, also when another station edits them at the same time.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>export: write to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Animals of group NAME only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Animals whose name (any case) or ID holds TEXT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals with an alert only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON Lines instead of CSV or lines of text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record the edits as made at station NAME instead of this station&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print the animals of a group that have not been scanned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prints the animals of the register&apos;s group NAME that the scan history has not seen (since DATE, when given), as CSV with a header row as animals export writes it, or as JSON Lines with --json; stderr says how many of the group are present. The exit status is 0 when none is missing and 1 when some are, so a script can tell. DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot; in local time; a scan&apos;s time is when the PC received it (a read-out of the scanner&apos;s memory counts when it was read).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The group to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scans received from DATE on count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the missing animals to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update the scanner&apos;s firmware from a .bin image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updates the firmware as the update dialog does: FILE may hold at most %1 bytes; the scanner is asked up to five times, one second apart, to enter its boot loader, then the image is sent by XModem. After a complete transfer the scanner rewrites its storage; pellorin-cli waits the ten seconds this takes. Ctrl-C cancels the transfer and tells the scanner (CAN), leaving the port usable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&apos;%1&apos; is not a command; the commands are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>no command given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Default: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Usage: %1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+14"/>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Usage: %1 [options] &lt;command&gt; [command options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The RFID scanner of animal ID tags (FDX-B, FDX-A, Trovan) from a terminal and from scripts: list its ports, read its status, download and erase its memory, watch live reads, change its settings and update its firmware; and the scan history with its animal register. Data goes to stdout, messages to stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Environment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colon-separated ports to try besides those the system lists, e.g. /dev/pts/5:/dev/rfcomm0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseOperation</name>
    <message>
        <location filename="../scanner/eraseoperation.cpp" line="+49"/>
        <source>Warnning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to clear memory?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clear Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The scanner did not report its record count after the erase; its memory may not have been cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>The scanner still reports %n stored record(s); its memory may not have been cleared.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileThread</name>
    <message>
        <location filename="../core/filethread.cpp" line="+108"/>
        <source>Firmware update was cancelled by the scanner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Can not open the file: &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <location filename="../scanner/firmwareupdate.cpp" line="+79"/>
        <source>Transmission timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Can not open the file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A firmware update is already running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupCheck</name>
    <message>
        <location filename="../core/groupcheck.cpp" line="+70"/>
        <source>%1 of %2 present</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n not in this group</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <location filename="../history/historyexport.cpp" line="+49"/>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bluetooth address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Times seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln scan(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln animal(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <location filename="../gui/history/historywindow.ui" line="+14"/>
        <source>Scan History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ID or part of it, decimal or hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>yyyy-MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>All types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Live and memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The station (PC) that took the scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the scans that match the filter as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../gui/history/historywindow.cpp" line="+79"/>
        <source>Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete the selected scans from the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/history/historywindow.cpp" line="-5"/>
        <source>Copy Text Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Excel Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Opening the history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>(not recorded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>An ID holds only the digits 0-9 and a-f (blanks and dots may separate them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Counting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The scans could not be counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+8"/>
        <location line="+16"/>
        <source>Delete Scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Select the scans to delete first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete 1 scan from the history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 scans from the history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The scans could not be deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Excel(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exporting the history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Open CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open CSV File failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 scans exported to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardTyper</name>
    <message>
        <location filename="../typing/typingworker.cpp" line="+39"/>
        <source>Cannot type: no keyboard output is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pellorin does not type into its own window: click into the window that should receive the IDs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <location filename="../gui/dialogs/languagedialog.ui" line="+14"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Language of the window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The language changes when Pellorin is started next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/dialogs/languagedialog.cpp" line="+15"/>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../gui/mainwindow/mainwindow.ui" line="+14"/>
        <source>Pellorin V2.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../gui/mainwindow/mainwindow_link.cpp" line="+25"/>
        <location line="+32"/>
        <source>Connect Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Instant Scan Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+95"/>
        <source>Clear Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-76"/>
        <location line="+57"/>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Scanner Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Scanner Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Device_Name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Battery_Level：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Memory_Use：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>BT_Address：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>BT_Status：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Firmware：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Build：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Board：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>RF：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Send Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copy Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+47"/>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Clear Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MCU firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/mainwindow/mainwindow.cpp" line="+156"/>
        <source>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/mainwindow/mainwindow_datasafety.cpp" line="+37"/>
        <source>Unsaved scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n scan(s) have not been saved.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 in Instant Scan Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in Scanner Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save writes each table to a CSV file; Discard drops them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save Instant Scan Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save Scanner Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../gui/mainwindow/mainwindow_history.cpp" line="+51"/>
        <location line="+100"/>
        <location line="+4"/>
        <location filename="../gui/mainwindow/mainwindow_tags.cpp" line="+101"/>
        <source>Live scans are not journaled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Restored %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n scan(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pellorin did not close normally last time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 live scans of %2 Pellorin windows were kept. Restore them into Instant Scan Data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 live scan of that run was kept. Restore it into Instant Scan Data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 live scans of that run were kept. Restore them into Instant Scan Data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No discards them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/mainwindow/mainwindow_export.cpp" line="+37"/>
        <source>Open CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open CSV File failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+34"/>
        <source>%n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Excel(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+118"/>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Saved %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../gui/mainwindow/mainwindow_tags.cpp" line="+32"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Adding the rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Open cancelled; nothing was added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Instant Scan Data cannot take that many more rows; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Added %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; the file is not UTF-8 and was read as Latin-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (and %1 more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/mainwindow/mainwindow_history.cpp" line="-101"/>
        <source>Scan History…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The history is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Station Name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Whether the animal of the last live scan was seen before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This session&apos;s live scans and animals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Station Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The station&apos;s name cannot be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scans are recorded as taken at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+74"/>
        <location line="+22"/>
        <source>The history server cannot be reached: scans wait on this PC and are sent when it answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+176"/>
        <source>Session: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-168"/>
        <location line="+30"/>
        <location line="+167"/>
        <source>Scan History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-196"/>
        <source>The scan history cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The file is left as it is. Pellorin runs without recording scans until you choose, or starts a new history and keeps the old file beside it under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pellorin runs without recording scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start New History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep History Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>A new history is started; the old file is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The history is off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The scan history is off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+87"/>
        <source>Restored %n scan(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>%1: seen %n time(s), last on %2</source>
        <extracomment>%1 is the animal&apos;s ID, %2 the day it was last seen; %n counts the earlier scans.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="-5"/>
        <source>New animal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/mainwindow/mainwindow_tags.cpp" line="-76"/>
        <location line="+2"/>
        <source>Copy Text Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Copy Excel Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+114"/>
        <source>The Scanner Memory table is incomplete; read again to fetch them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/mainwindow/mainwindow_language.cpp" line="+16"/>
        <source>Language…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The language cannot be kept: %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The new language shows when Pellorin is started next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/mainwindow/mainwindow_link.cpp" line="-7"/>
        <source>Disconnect Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/mainwindow/mainwindow_typing.cpp" line="+57"/>
        <source>Scanned IDs are typed into the window that has the keyboard focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type scanned IDs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryReadOperation</name>
    <message>
        <location filename="../scanner/memoryreadoperation.cpp" line="+74"/>
        <source>Scanner Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no data in memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reading record %1 of %2 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading record %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The read-out stopped because the connection to the scanner was closed: %1 of %2 records were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 record could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 records could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryReadout</name>
    <message>
        <location filename="../core/memoryreadout.cpp" line="+58"/>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The scanner did not say how many records it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The scanner reports no stored records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n record(s) will be erased.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>None of them has been read into the Scanner Memory table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 of them are in the Scanner Memory table; the others have not been read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>They are in the Scanner Memory table but have not been exported to a file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortCatalogue</name>
    <message>
        <location filename="../scanner/portcatalogue.cpp" line="+88"/>
        <source>The port cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <location filename="../cli/progressbar.cpp" line="+69"/>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+69"/>
        <source>records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterFile</name>
    <message>
        <location filename="../core/registerfile.cpp" line="+73"/>
        <source>%1 is in an unknown encoding: save it as CSV in UTF-8 or Windows-1252 (ANSI) and import that</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a spreadsheet file, not CSV: save it as CSV (comma or semicolon separated) and import that</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+153"/>
        <source>a double quote is not closed; the line is read as it stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+12"/>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>%1 is too large for a register (%2 MB; at most %3 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+68"/>
        <source>The file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-61"/>
        <source>%1 has more than %2 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds no rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 has no ID column: name it id, tag or eid in the first row (the columns are %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../scanner/scanner.cpp" line="+31"/>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scanner disconnect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Incorrect COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scan those tags again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read the scanner memory to get them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Live scans dropped as damaged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Get Battery level Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get Device Name Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get BT address Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get BT status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get last Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get Firmware version Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get hardware version Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get BT PIN code Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get Autooff timer value Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get Date and time Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Get temperature display uint Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get write enable status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get sound onoff status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get FDXB tag display base Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerLink</name>
    <message>
        <location filename="../scanner/scannerlink.cpp" line="+21"/>
        <source>The port is busy: another program is using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permission denied: add your user to the dialout group and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no such port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port is already open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsChange</name>
    <message>
        <location filename="../scanner/settingschange.cpp" line="+62"/>
        <source>%1: expected KEY=VALUE, for example sound=off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown setting; the settings are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 takes on or off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>temperature-unit takes C or F.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>display-base takes dec or hex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Or now for the computer&apos;s clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the value cannot be sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <location filename="../scanner/settingstransfer.cpp" line="+18"/>
        <source>Set BT status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set sound onoff status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set write Enable status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set temperature display uint Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Autooff timer value Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Device Name Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set FDXB tag display base Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set Date and time Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <location filename="../gui/dialogs/stationdialog.ui" line="+14"/>
        <source>Station Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Every scan is kept in the history with the name of the station that took it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Station name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/dialogs/stationdialog.cpp" line="+18"/>
        <source>Left empty, scans are recorded as taken at &quot;%1&quot;, this computer&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PELLORIN_STATION is set: scans are recorded as taken at &quot;%1&quot; while it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationSetting</name>
    <message>
        <location filename="../history/stationsetting.cpp" line="+36"/>
        <source>A station&apos;s name may be at most %1 characters long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagId</name>
    <message>
        <location filename="../core/tagid.cpp" line="+108"/>
        <source>no ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not an ID: a spreadsheet turned it into a number and its digits are lost (format the ID column as text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is not an ID: in hex an ID is written as the tables show it, e.g. 3e7.00000001e240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+27"/>
        <location line="+6"/>
        <location line="+13"/>
        <source>%1 is not an ID: the number is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-35"/>
        <source>%1 is not an ID: it holds &quot;%2&quot;, where only digits belong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 is not an ID: it has %2 digits, where an FDX-B or Trovan ID has 15 (3 + 12) and an FDX-A ID 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (a spreadsheet may have dropped a leading zero)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not an ID: an FDX-B or Trovan ID has 15 digits (3 + 12), an FDX-A ID 10 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagTableModel</name>
    <message>
        <location filename="../session/tagtablemodel.cpp" line="+9"/>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <location filename="../gui/mainwindow/typingpanel.ui" line="+29"/>
        <source>Types each live scan&apos;s ID into the window that has the keyboard focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type scanned IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Form:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Decimal: 999 000000123456</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>15 digits: 999000000123456</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hex: 3e7.00000001e240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>As shown in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Then:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingSetting</name>
    <message>
        <location filename="../typing/typingsetting.cpp" line="+54"/>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UinputKeyboard</name>
    <message>
        <location filename="../typing/uinputkeyboard.cpp" line="+46"/>
        <source>Cannot type: %1 is missing. Load the uinput module (sudo modprobe uinput), or use an X11 session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot type: you may not write %1. Add a udev rule that gives it to the input group (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), add your user to that group (sudo usermod -aG input $USER) and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot type: %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot type: the virtual keyboard cannot be made on %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateFWDialog</name>
    <message>
        <location filename="../gui/dialogs/updatefwdialog.ui" line="+17"/>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>update FW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>XModem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/dialogs/updatefwdialog.cpp" line="+88"/>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XTestKeyboard</name>
    <message>
        <location filename="../typing/xtestkeyboard.cpp" line="+87"/>
        <source>Cannot type: the X display %1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot type: the X server has no XTest extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot type: the X server has no XKB extension, so the keyboard layout cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot type: the keyboard layout cannot be read from the X server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XkbKeymapper</name>
    <message>
        <location filename="../typing/xkbkeymapper.cpp" line="+104"/>
        <source>Cannot type: the keyboard layout &apos;%1&apos; is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxTableWriter</name>
    <message>
        <location filename="../core/xlsxtablewriter.cpp" line="+96"/>
        <source>no temporary file can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the workbook cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the worksheet cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a sheet holds at most %1 rows; save this table as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>row %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the workbook was not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the workbook cannot be written in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>com_select_form</name>
    <message>
        <location filename="../gui/dialogs/com_select_form.ui" line="+18"/>
        <source>COM Select Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Connect Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>COM Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/dialogs/com_select_form.cpp" line="+72"/>
        <source>No serial port found. Ports in use by another program or without permission (dialout group) are not listed; you can type a device path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exitcodes</name>
    <message>
        <location filename="../cli/exitcodes.cpp" line="+16"/>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the operation failed (a setting not taken, the erase not verified, the transfer timed out, a file that cannot be imported, ...); check: animals of the group are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>usage error: bad option or value; nothing was sent to the scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no serial port, or the port cannot be opened (busy, no permission, no such port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no scanner answered, or it stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>read: some records were not read (missing, unplugged or Ctrl-C); the records read were written. animals import: some rows could not be read; the others were imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>history, animals, check: there is no scan history, or it is damaged, written by a newer version or cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>firmware: the scanner cancelled the transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>interrupted by Ctrl-C or SIGTERM (the firmware transfer is cancelled cleanly)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scanner_setting_form</name>
    <message>
        <location filename="../gui/dialogs/scanner_setting_form.ui" line="+29"/>
        <source>Setting Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>BT On/Off：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+94"/>
        <location line="+110"/>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-191"/>
        <location line="+94"/>
        <location line="+110"/>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-187"/>
        <source>BT PIN Code：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>（ 6 digit）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sound On/Off：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B Tag Format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>DEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Internal Memory：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Auto Off Timer：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>（3-255 second）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Device Name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Temperature Unit：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>℉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Date and Time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>System Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>2018-05-08 15:41:50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../gui/dialogs/scanner_setting_form.cpp" line="+47"/>
        <source>3-255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds without a read before the scanner switches itself off, 3 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Up to 254 characters: letters A-Z and a-z, digits, space and punctuation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Date and time for Manual, as yyyy-MM-dd hh:mm:ss, from 2000 to 2099.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The PIN code is shown only; it cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settingspackages</name>
    <message>
        <location filename="../core/settingspackages.cpp" line="+76"/>
        <source>Auto Off Timer must be a whole number of seconds from 3 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device Name may contain only printable ASCII characters (letters A-Z and a-z, digits, space and punctuation); %1 is not one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Device Name may be at most 254 characters long; it has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a real date from 2000 to 2099, for example 2018-05-08 15:41:50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099. Correct the computer&apos;s clock or choose Manual.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
