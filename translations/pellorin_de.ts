<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnimalEntry</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name has %1 characters; a name may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the group has %1 characters; a group may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the notes have %1 characters; notes may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the alert has %1 characters; an alert may have at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnimalRegister</name>
    <message>
        <source>%1 added, %2 changed, %3 unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln ID(s) came twice with other values; the later row(s) taken</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) could not be read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s) put back as before the import</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln edited since left as it is</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the register could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the register cannot be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scanners answer on %1; choose one with --port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scanner is on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1: no scanner answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no serial port can be opened; &apos;%1 ports --all&apos; says why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no scanner answered on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not searched: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 has %2 bytes; at most %3 are allowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asking the scanner on %1 to enter its boot loader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware update cancelled; the scanner was told.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware update cancelled before the transfer began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware updated from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--station takes the name to record the scans with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scans are not kept in the history: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the history server cannot be reached (%1); the scans wait on this PC and are sent when it answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scans are not logged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--id takes the digits 0-9 and a-f of an ID (blanks and dots may separate them), not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--type takes FDX-B, FDX-A or Trovan, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--source takes live or memory, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 scan into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scans into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no scan history at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scan history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the scans: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n Scan</numerusform>
            <numerusform>%n Scans</numerusform>
        </translation>
    </message>
    <message>
        <source>alert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--station takes the name to record the edits with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animals takes import, export, list, groups or set, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animals %1: %2 expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an ID and at least one KEY=VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no further argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json writes JSON Lines, not a workbook: name the file without .xlsx.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown key; the keys are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 as the ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the animal register cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the groups: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 animal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 animals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the animals: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read interrupted: %1 of %2 records were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the records: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read %1 of %2 records%3</source>
        <translation>%1 von %2 Datensätzen gelesen%3</translation>
    </message>
    <message>
        <source> into %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <source>not erased: the scanner did not report its record count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not erased: the scanner now holds %1 records, but %2 were read; read again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memory erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erase asks before erasing, but there is no terminal to ask on; pass --yes to erase without asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memory erased (%1 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memory not erased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count takes a whole number of scans from 1 up, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alert %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alert %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the animal register cannot be read; scans are printed without names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watching %1 for live scans; Ctrl-C stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>named in PELLORIN_EXTRA_PORTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no serial port can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings get: unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings set: KEY=VALUE expected; the settings are %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings set: --json is for settings get.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings: &apos;%1&apos; is neither get nor set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the scanner acknowledged the change but reports %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check takes the group to check: --group NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--since takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;: the register has no groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;; the groups are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the missing animals: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 present, %4 missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--type-form and --type-suffix go with --type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--type-form takes decimal, digits, hex or shown, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--type-suffix takes enter, tab or none, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>List the serial ports that can be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the serial ports that can be opened now, one a line: the port, then what the system knows of it (description, USB vendor:product, manufacturer, serial number). Ports named in PELLORIN_EXTRA_PORTS are listed too. Ports in use by another program or without permission are left out unless --all is given; then the reason follows the port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also list the ports that cannot be opened, with the reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the port(s) where a scanner answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries the scanner&apos;s handshake on every port that can be opened (those of ports, PELLORIN_EXTRA_PORTS included), all at once, and prints each port where a scanner answers, one a line. The exit status says whether one was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the scanner&apos;s status and settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads every status value of the scanner, as the window&apos;s status panel does, and prints them as aligned &quot;key value&quot; lines: name, battery, memory use, Bluetooth address, state and PIN code, firmware version and build, board and RF versions, and the settings (with the keys of settings set). A value the scanner did not give is left empty and named on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print one JSON object instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the scanner&apos;s memory as CSV or JSON Lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the memory after a complete read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the scanner&apos;s memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erases every record stored in the scanner, then asks for its record count to verify the erase. Without --yes it asks first, on a terminal only; without a terminal it refuses (exit status 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print live scans as they arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after N scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or change the scanner&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings get prints the settings as KEY=VALUE lines (or one JSON object with --json). settings set sends only the settings given, each checked first as the settings dialog checks it (a bad value stops everything before anything is sent), then reads the settings back and names every setting the scanner did not take.

Keys: bluetooth, sound, memory (store each scan in the scanner) = on | off; auto-off = 3..255 seconds; name = printable ASCII, at most 254 characters; temperature-unit = C | F; display-base = dec | hex (FDX-B IDs); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 to 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings get: one JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the scans kept in the scan history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans of IDs that hold FRAGMENT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fragment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans received from DATE on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans received up to DATE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FDX-B, FDX-A or Trovan only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>live (live scans) or memory (reads of the scanner&apos;s memory) only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans taken at station NAME only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No progress and no messages on stderr except errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log what is sent to and received from the scanner on stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner&apos;s serial port, e.g. /dev/ttyUSB0 or /dev/rfcomm0. &quot;auto&quot; (the default) uses the one port where a scanner answers (see find).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not record the scans in the scan history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the scans as taken at station NAME instead of this station&apos;s name (PELLORIN_STATION, else the name set in the window, File, Station Name, else the host name).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads every record stored in the scanner, as the window&apos;s Read does (records that do not answer are asked for again at the end), and writes them in record order to stdout or FILE: as the window&apos;s CSV export writes them (byte for byte), or as JSON Lines with --json (one object a line; IDs, country codes and national numbers as strings).

FILE is written under a temporary name and renamed when complete; a FILE ending in .xlsx is a workbook (IDs as text, dates as dates). If some records could not be read, or the read was cut short (scanner unplugged, Ctrl-C), the records read are still written, stderr says which are missing, and the exit status is 5.

The records read are also kept in the scan history, as the window keeps them (see history), with this station&apos;s name, unless --no-history is given.

--erase-after erases the scanner&apos;s memory only when every record was read and written and the scanner still holds the same number of records; the erase is verified as with erase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints each tag the scanner reads, the moment it arrives, one line each (a CSV row as in an export of the instant table, or a JSON object with --json), until Ctrl-C, until the scanner goes away, or after N scans. Each line is written at once, so a pipe gets it without delay. Ctrl-C, N scans and a reader that stops reading (e.g. head) end it with status 0; the scanner going away with 4. The scans are also kept in the scan history, with this station&apos;s name, unless --no-history is given; then each line also carries the animal&apos;s name, group and alert from the animal register (the JSON keys name, group and alert; the CSV stays as it is), and an animal&apos;s alert is said on stderr (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type also types each scan&apos;s ID into whatever window has the keyboard focus, as the window&apos;s &quot;Type scanned IDs&quot; does: by XTest on X11, through /dev/uinput on Wayland or a console, mapped through the keyboard layout. FORM is decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) or shown (as the scanner&apos;s display base shows it); KEY, pressed after each ID, is enter, tab or none. Both default to the window&apos;s choice in the settings file, else decimal and enter. Scans are typed one whole ID after the other, in order; an ID the keyboard layout cannot type is not typed at all and said on stderr. When nothing can be typed (no display, /dev/uinput not writable) stderr says why and what to do, and the exit status is 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type each ID into the window that has the keyboard focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimal, digits, hex or shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key after each ID: enter, tab or none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the scans of the scan history that match, oldest first, with the columns of the history window&apos;s export: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; as CSV lines written as that export writes them, or as JSON Lines with --json (which also carry the animal&apos;s name, group and alert from the animal register); --output FILE.xlsx writes a workbook with those as its last columns. The history is the one the window uses: PELLORIN_DATABASE_URL, else the settings file, else ~/.local/share/pellorin/history.sqlite. It is only read.

DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm[:ss]&quot; in local time; --until takes in the whole of a day given without a time. FRAGMENT is a part of an ID as typed in decimal or hex (blanks and dots may separate the digits); a temperature tag is found by its ID without the temperature. NAME is a station&apos;s name as recorded with its scans; --station &quot;&quot; finds the scans kept before stations were recorded.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans of animals whose ID holds TEXT (as --id) or whose name in the animal register does (any case).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout; a FILE ending in .xlsx is a workbook (with the register&apos;s Name, Group and Alert).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the animal register: names, groups, notes and alerts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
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
        <source>export: write to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animals of group NAME only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animals whose name (any case) or ID holds TEXT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animals with an alert only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV or lines of text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the edits as made at station NAME instead of this station&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the animals of a group that have not been scanned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the animals of the register&apos;s group NAME that the scan history has not seen (since DATE, when given), as CSV with a header row as animals export writes it, or as JSON Lines with --json; stderr says how many of the group are present. The exit status is 0 when none is missing and 1 when some are, so a script can tell. DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot; in local time; a scan&apos;s time is when the PC received it (a read-out of the scanner&apos;s memory counts when it was read).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans received from DATE on count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the missing animals to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the scanner&apos;s firmware from a .bin image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates the firmware as the update dialog does: FILE may hold at most %1 bytes; the scanner is asked up to five times, one second apart, to enter its boot loader, then the image is sent by XModem. After a complete transfer the scanner rewrites its storage; pellorin-cli waits the ten seconds this takes. Ctrl-C cancels the transfer and tells the scanner (CAN), leaving the port usable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Mehr mit „%1 %2 --help“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Mehr mit „%1 --help“.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a command; the commands are %2.</source>
        <translation>„%1“ ist kein Befehl; die Befehle sind %2.</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Default: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options] &lt;command&gt; [command options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RFID scanner of animal ID tags (FDX-B, FDX-A, Trovan) from a terminal and from scripts: list its ports, read its status, download and erase its memory, watch live reads, change its settings and update its firmware; and the scan history with its animal register. Data goes to stdout, messages to stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colon-separated ports to try besides those the system lists, e.g. /dev/pts/5:/dev/rfcomm0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseOperation</name>
    <message>
        <source>Warnning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to clear memory?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>The scanner did not report its record count after the erase; its memory may not have been cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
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
        <source>Firmware update was cancelled by the scanner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open the file: &quot;%1&quot;.
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Transmission timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open the file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupCheck</name>
    <message>
        <source>%1 of %2 present</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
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
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln scan(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Scan History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID or part of it, decimal or hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live and memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station (PC) that took the scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the scans that match the filter as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected scans from the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Als Text kopieren</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Im Excel-Format kopieren</translation>
    </message>
    <message>
        <source>Opening the history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ID holds only the digits 0-9 and a-f (blanks and dots may separate them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scans could not be counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the scans to delete first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete 1 scan from the history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 scans from the history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scans could not be deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 scans exported to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardTyper</name>
    <message>
        <source>Cannot type: no keyboard output is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellorin does not type into its own window: click into the window that should receive the IDs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language of the window:</source>
        <translation>Sprache des Fensters:</translation>
    </message>
    <message>
        <source>The language changes when Pellorin is started next.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Pellorin.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pellorin V2.3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Scanner</source>
        <translation>Scanner verbinden</translation>
    </message>
    <message>
        <source>Instant Scan Data</source>
        <translation>Sofort-Scandaten</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Anzeige leeren</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Scanner Memory</source>
        <translation>Scannerspeicher</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Scannerstatus</translation>
    </message>
    <message>
        <source>Device_Name：</source>
        <translation>Gerätename：</translation>
    </message>
    <message>
        <source>Battery_Level：</source>
        <translation>Akkustand：</translation>
    </message>
    <message>
        <source>Memory_Use：</source>
        <translation>Speichernutzung：</translation>
    </message>
    <message>
        <source>BT_Address：</source>
        <translation>BT-Adresse：</translation>
    </message>
    <message>
        <source>BT_Status：</source>
        <translation>BT-Status：</translation>
    </message>
    <message>
        <source>Firmware：</source>
        <translation>Firmware：</translation>
    </message>
    <message>
        <source>Build：</source>
        <translation>Build：</translation>
    </message>
    <message>
        <source>Board：</source>
        <translation>Platine：</translation>
    </message>
    <message>
        <source>RF：</source>
        <translation>HF：</translation>
    </message>
    <message>
        <source>Send Data</source>
        <translation>Daten senden</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Export instant</source>
        <translation>Sofortdaten exportieren</translation>
    </message>
    <message>
        <source>Export Memory</source>
        <translation>Speicher exportieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>MCU firmware update</source>
        <translation>MCU-Firmware aktualisieren</translation>
    </message>
    <message>
        <source>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved scans</source>
        <translation>Nicht gespeicherte Scans</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s) have not been saved.</source>
        <translation>
            <numerusform>%n Scan wurde nicht gespeichert.</numerusform>
            <numerusform>%n Scans wurden nicht gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in Instant Scan Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in Scanner Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save writes each table to a CSV file; Discard drops them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Instant Scan Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scanner Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live scans are not journaled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n Scan</numerusform>
            <numerusform>%n Scans</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellorin did not close normally last time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 live scans of %2 Pellorin windows were kept. Restore them into Instant Scan Data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 live scan of that run was kept. Restore it into Instant Scan Data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 live scans of that run were kept. Restore them into Instant Scan Data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No discards them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open cancelled; nothing was added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Scan Data cannot take that many more rows; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the file is not UTF-8 and was read as Latin-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan History…</source>
        <translation>Scanverlauf…</translation>
    </message>
    <message>
        <source>The history is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Name…</source>
        <translation>Stationsname…</translation>
    </message>
    <message>
        <source>Whether the animal of the last live scan was seen before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session&apos;s live scans and animals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The station&apos;s name cannot be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scans are recorded as taken at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history server cannot be reached: scans wait on this PC and are sent when it answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan history cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is left as it is. Pellorin runs without recording scans until you choose, or starts a new history and keeps the old file beside it under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellorin runs without recording scans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start New History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep History Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new history is started; the old file is kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history is off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan history is off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Restored %n scan(s)</source>
        <translation>
            <numerusform>%n Scan wiederhergestellt</numerusform>
            <numerusform>%n Scans wiederhergestellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: seen %n time(s), last on %2</source>
        <extracomment>%1 is the animal&apos;s ID, %2 the day it was last seen; %n counts the earlier scans.</extracomment>
        <translation>
            <numerusform>%1: einmal gesehen, zuletzt am %2</numerusform>
            <numerusform>%1: %n-mal gesehen, zuletzt am %2</numerusform>
        </translation>
    </message>
    <message>
        <source>New animal: %1</source>
        <translation>Neues Tier: %1</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Als Text kopieren</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Im Excel-Format kopieren</translation>
    </message>
    <message>
        <source>The Scanner Memory table is incomplete; read again to fetch them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language…</source>
        <translation>Sprache…</translation>
    </message>
    <message>
        <source>The language cannot be kept: %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language shows when Pellorin is started next.</source>
        <translation>Die neue Sprache erscheint beim nächsten Start von Pellorin.</translation>
    </message>
    <message>
        <source>Disconnect Scanner</source>
        <translation>Scanner trennen</translation>
    </message>
    <message>
        <source>Scanned IDs are typed into the window that has the keyboard focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryReadOperation</name>
    <message>
        <source>Scanner Memory</source>
        <translation>Scannerspeicher</translation>
    </message>
    <message>
        <source>There is no data in memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading record %1 of %2 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading record %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read-out stopped because the connection to the scanner was closed: %1 of %2 records were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryReadout</name>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner did not say how many records it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner reports no stored records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be erased.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>None of them has been read into the Scanner Memory table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of them are in the Scanner Memory table; the others have not been read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are in the Scanner Memory table but have not been exported to a file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortCatalogue</name>
    <message>
        <source>The port cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterFile</name>
    <message>
        <source>%1 is in an unknown encoding: save it as CSV in UTF-8 or Windows-1252 (ANSI) and import that</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a spreadsheet file, not CSV: save it as CSV (comma or semicolon separated) and import that</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double quote is not closed; the line is read as it stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for a register (%2 MB; at most %3 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more than %2 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no ID column: name it id, tag or eid in the first row (the columns are %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner disconnect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan those tags again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the scanner memory to get them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live scans dropped as damaged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Battery level Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Device Name Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get BT address Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get BT status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get last Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware version Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get hardware version Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get BT PIN code Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Autooff timer value Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Date and time Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get temperature display uint Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get write enable status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get sound onoff status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get FDXB tag display base Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScannerLink</name>
    <message>
        <source>The port is busy: another program is using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: add your user to the dialout group and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsChange</name>
    <message>
        <source>%1: expected KEY=VALUE, for example sound=off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown setting; the settings are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes on or off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>temperature-unit takes C or F.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>display-base takes dec or hex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or now for the computer&apos;s clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value cannot be sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>Set BT status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sound onoff status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set write Enable status Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set temperature display uint Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Autooff timer value Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Device Name Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set FDXB tag display base Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Date and time Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <source>Station Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every scan is kept in the history with the name of the station that took it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left empty, scans are recorded as taken at &quot;%1&quot;, this computer&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PELLORIN_STATION is set: scans are recorded as taken at &quot;%1&quot; while it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationSetting</name>
    <message>
        <source>A station&apos;s name may be at most %1 characters long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagId</name>
    <message>
        <source>no ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ID: a spreadsheet turned it into a number and its digits are lost (format the ID column as text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ID: in hex an ID is written as the tables show it, e.g. 3e7.00000001e240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ID: the number is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ID: it holds &quot;%2&quot;, where only digits belong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ID: it has %2 digits, where an FDX-B or Trovan ID has 15 (3 + 12) and an FDX-A ID 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (a spreadsheet may have dropped a leading zero)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an ID: an FDX-B or Trovan ID has 15 digits (3 + 12), an FDX-A ID 10 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagTableModel</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Types each live scan&apos;s ID into the window that has the keyboard focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal: 999 000000123456</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 digits: 999000000123456</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex: 3e7.00000001e240</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As shown in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypingSetting</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UinputKeyboard</name>
    <message>
        <source>Cannot type: %1 is missing. Load the uinput module (sudo modprobe uinput), or use an X11 session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot type: you may not write %1. Add a udev rule that gives it to the input group (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), add your user to that group (sudo usermod -aG input $USER) and log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot type: %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot type: the virtual keyboard cannot be made on %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateFWDialog</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>update FW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XModem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XTestKeyboard</name>
    <message>
        <source>Cannot type: the X display %1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XTest extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XKB extension, so the keyboard layout cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot type: the keyboard layout cannot be read from the X server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XkbKeymapper</name>
    <message>
        <source>Cannot type: the keyboard layout &apos;%1&apos; is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxTableWriter</name>
    <message>
        <source>no temporary file can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the worksheet cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows; save this table as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbook was not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbook cannot be written in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>com_select_form</name>
    <message>
        <source>COM Select Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Scanner</source>
        <translation>Scanner verbinden</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial port found. Ports in use by another program or without permission (dialout group) are not listed; you can type a device path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exitcodes</name>
    <message>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the operation failed (a setting not taken, the erase not verified, the transfer timed out, a file that cannot be imported, ...); check: animals of the group are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage error: bad option or value; nothing was sent to the scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no serial port, or the port cannot be opened (busy, no permission, no such port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no scanner answered, or it stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: some records were not read (missing, unplugged or Ctrl-C); the records read were written. animals import: some rows could not be read; the others were imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history, animals, check: there is no scan history, or it is damaged, written by a newer version or cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware: the scanner cancelled the transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted by Ctrl-C or SIGTERM (the firmware transfer is cancelled cleanly)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scanner_setting_form</name>
    <message>
        <source>Setting Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT On/Off：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT PIN Code：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（ 6 digit）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound On/Off：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B Tag Format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Memory：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Off Timer：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（3-255 second）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Unit：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>℉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2018-05-08 15:41:50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds without a read before the scanner switches itself off, 3 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 254 characters: letters A-Z and a-z, digits, space and punctuation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time for Manual, as yyyy-MM-dd hh:mm:ss, from 2000 to 2099.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN code is shown only; it cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settingspackages</name>
    <message>
        <source>Auto Off Timer must be a whole number of seconds from 3 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name may contain only printable ASCII characters (letters A-Z and a-z, digits, space and punctuation); %1 is not one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name may be at most 254 characters long; it has %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a real date from 2000 to 2099, for example 2018-05-08 15:41:50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099. Correct the computer&apos;s clock or choose Manual.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
