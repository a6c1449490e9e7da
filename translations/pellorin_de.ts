<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlertBanner</name>
    <message>
        <source>Click to close</source>
        <translation>Zum Schließen klicken</translation>
    </message>
</context>
<context>
    <name>AnimalEntry</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>the name has %1 characters; a name may have at most %2</source>
        <translation>der Name hat %1 Zeichen; ein Name darf höchstens %2 haben</translation>
    </message>
    <message>
        <source>the group has %1 characters; a group may have at most %2</source>
        <translation>die Gruppe hat %1 Zeichen; eine Gruppe darf höchstens %2 haben</translation>
    </message>
    <message>
        <source>the notes have %1 characters; notes may have at most %2</source>
        <translation>die Notizen haben %1 Zeichen; Notizen dürfen höchstens %2 haben</translation>
    </message>
    <message>
        <source>the alert has %1 characters; an alert may have at most %2</source>
        <translation>die Warnung hat %1 Zeichen; eine Warnung darf höchstens %2 haben</translation>
    </message>
    <message>
        <source>the %1 holds a control character</source>
        <translation>das Feld %1 enthält ein Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>AnimalRegister</name>
    <message>
        <source>%1 added, %2 changed, %3 unchanged</source>
        <translation>%1 hinzugefügt, %2 geändert, %3 unverändert</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ID(s) came twice with other values; the later row(s) taken</source>
        <translation>
            <numerusform>%Ln ID kam zweimal mit anderen Werten vor; die spätere Zeile gilt</numerusform>
            <numerusform>%Ln IDs kamen zweimal mit anderen Werten vor; die späteren Zeilen gelten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) could not be read</source>
        <translation>
            <numerusform>%Ln Zeile konnte nicht gelesen werden</numerusform>
            <numerusform>%Ln Zeilen konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s) put back as before the import</source>
        <translation>
            <numerusform>%Ln Tier wie vor dem Import wiederhergestellt</numerusform>
            <numerusform>%Ln Tiere wie vor dem Import wiederhergestellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln edited since left as it is</source>
        <translation>
            <numerusform>%Ln seither bearbeitetes Tier bleibt unverändert</numerusform>
            <numerusform>%Ln seither bearbeitete Tiere bleiben unverändert</numerusform>
        </translation>
    </message>
    <message>
        <source>the register could not be written: %1</source>
        <translation>das Tierregister konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the register cannot be reached: %1</source>
        <translation>das Tierregister ist nicht erreichbar: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>scanners answer on %1; choose one with --port.</source>
        <translation>Lesegeräte antworten an %1; wählen Sie eines mit --port.</translation>
    </message>
    <message>
        <source>the scanner is on %1</source>
        <translation>das Lesegerät ist an %1</translation>
    </message>
    <message>
        <source> %1: no scanner answered.</source>
        <translation> %1: kein Lesegerät hat geantwortet.</translation>
    </message>
    <message>
        <source>no serial port can be opened; &apos;%1 ports --all&apos; says why.</source>
        <translation>kein serieller Port lässt sich öffnen; „%1 ports --all“ nennt den Grund.</translation>
    </message>
    <message>
        <source>no scanner answered on %1.</source>
        <translation>an %1 hat kein Lesegerät geantwortet.</translation>
    </message>
    <message>
        <source>%1 was not searched: %2</source>
        <translation>%1 wurde nicht durchsucht: %2</translation>
    </message>
    <message>
        <source> (%1 has %2 bytes; at most %3 are allowed)</source>
        <translation> (%1 hat %2 Byte; höchstens %3 sind erlaubt)</translation>
    </message>
    <message>
        <source>asking the scanner on %1 to enter its boot loader</source>
        <translation>das Lesegerät an %1 wird aufgefordert, in seinen Bootloader zu wechseln</translation>
    </message>
    <message>
        <source>firmware update cancelled; the scanner was told.</source>
        <translation>Firmware-Aktualisierung abgebrochen; das Lesegerät wurde benachrichtigt.</translation>
    </message>
    <message>
        <source>firmware update cancelled before the transfer began.</source>
        <translation>Firmware-Aktualisierung abgebrochen, bevor die Übertragung begann.</translation>
    </message>
    <message>
        <source>firmware updated from %1</source>
        <translation>Firmware aus %1 aktualisiert</translation>
    </message>
    <message>
        <source>--station takes the name to record the scans with.</source>
        <translation>--station erwartet den Namen, unter dem die Scans gespeichert werden.</translation>
    </message>
    <message>
        <source>the scans are not kept in the history: %1</source>
        <translation>die Scans werden nicht im Verlauf gespeichert: %1</translation>
    </message>
    <message>
        <source>the history server cannot be reached (%1); the scans wait on this PC and are sent when it answers</source>
        <translation>der Verlaufsserver ist nicht erreichbar (%1); die Scans warten auf diesem PC und werden gesendet, sobald er antwortet</translation>
    </message>
    <message>
        <source>the scans are not logged: %1</source>
        <translation>die Scans werden nicht protokolliert: %1</translation>
    </message>
    <message>
        <source>--id takes the digits 0-9 and a-f of an ID (blanks and dots may separate them), not &apos;%1&apos;.</source>
        <translation>--id erwartet die Ziffern 0-9 und a-f einer ID (Leerzeichen und Punkte dürfen sie trennen), nicht „%1“.</translation>
    </message>
    <message>
        <source>--%1 takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%2&apos;.</source>
        <translation>--%1 erwartet ein Datum als yyyy-MM-dd oder &quot;yyyy-MM-dd hh:mm&quot;, nicht „%2“.</translation>
    </message>
    <message>
        <source>--type takes FDX-B, FDX-A or Trovan, not &apos;%1&apos;.</source>
        <translation>--type erwartet FDX-B, FDX-A oder Trovan, nicht „%1“.</translation>
    </message>
    <message>
        <source>--source takes live or memory, not &apos;%1&apos;.</source>
        <translation>--source erwartet live oder memory, nicht „%1“.</translation>
    </message>
    <message>
        <source>1 scan into %1</source>
        <translation>1 Scan in %1</translation>
    </message>
    <message>
        <source>%1 scans into %2</source>
        <translation>%1 Scans in %2</translation>
    </message>
    <message>
        <source>there is no scan history at %1.</source>
        <translation>unter %1 gibt es keinen Scanverlauf.</translation>
    </message>
    <message>
        <source>the scan history cannot be read: %1</source>
        <translation>der Scanverlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot write the scans: %1</source>
        <translation>die Scans können nicht geschrieben werden: %1</translation>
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
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the edits with.</source>
        <translation>--station erwartet den Namen, unter dem die Änderungen gespeichert werden.</translation>
    </message>
    <message>
        <source>animals takes import, export, list, groups or set, not &apos;%1&apos;.</source>
        <translation>animals erwartet import, export, list, groups oder set, nicht „%1“.</translation>
    </message>
    <message>
        <source>animals %1: %2 expected.</source>
        <translation>animals %1: %2 erwartet.</translation>
    </message>
    <message>
        <source>one FILE</source>
        <translation>eine DATEI</translation>
    </message>
    <message>
        <source>an ID and at least one KEY=VALUE</source>
        <translation>eine ID und mindestens ein KEY=VALUE</translation>
    </message>
    <message>
        <source>no further argument</source>
        <translation>kein weiteres Argument</translation>
    </message>
    <message>
        <source>--json writes JSON Lines, not a workbook: name the file without .xlsx.</source>
        <translation>--json schreibt JSON Lines, keine Arbeitsmappe: geben Sie den Dateinamen ohne .xlsx an.</translation>
    </message>
    <message>
        <source>%1: unknown key; the keys are %2.</source>
        <translation>%1: unbekannter Schlüssel; die Schlüssel sind %2.</translation>
    </message>
    <message>
        <source>%1 as the ID</source>
        <translation>%1 als ID</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;; %4</source>
        <translation>%1: %2, Spalten getrennt durch „%3“; %4</translation>
    </message>
    <message>
        <source>the animal register cannot be read: %1</source>
        <translation>das Tierregister kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>%1 gesetzt: %2</translation>
    </message>
    <message>
        <source>cannot write the groups: %1</source>
        <translation>die Gruppen können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>1 animal</source>
        <translation>1 Tier</translation>
    </message>
    <message>
        <source>%1 animals</source>
        <translation>%1 Tiere</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>cannot write the animals: %1</source>
        <translation>die Tiere können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>read interrupted: %1 of %2 records were read.</source>
        <translation>Auslesen unterbrochen: %1 von %2 Datensätzen wurden gelesen.</translation>
    </message>
    <message>
        <source>cannot write the records: %1</source>
        <translation>die Datensätze können nicht geschrieben werden: %1</translation>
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
        <translation>nicht gelöscht: das Lesegerät hat die Anzahl seiner Datensätze nicht gemeldet.</translation>
    </message>
    <message>
        <source>not erased: the scanner now holds %1 records, but %2 were read; read again.</source>
        <translation>nicht gelöscht: das Lesegerät enthält jetzt %1 Datensätze, gelesen wurden aber %2; lesen Sie erneut.</translation>
    </message>
    <message>
        <source>memory erased</source>
        <translation>Speicher gelöscht</translation>
    </message>
    <message>
        <source>erase asks before erasing, but there is no terminal to ask on; pass --yes to erase without asking.</source>
        <translation>erase fragt vor dem Löschen nach, aber es gibt kein Terminal für die Rückfrage; mit --yes wird ohne Nachfrage gelöscht.</translation>
    </message>
    <message>
        <source>memory erased (%1 records)</source>
        <translation>Speicher gelöscht (%1 Datensätze)</translation>
    </message>
    <message>
        <source>memory not erased</source>
        <translation>Speicher nicht gelöscht</translation>
    </message>
    <message>
        <source>--count takes a whole number of scans from 1 up, not &apos;%1&apos;.</source>
        <translation>--count erwartet eine ganze Zahl von Scans ab 1, nicht „%1“.</translation>
    </message>
    <message>
        <source>alert %1: %2</source>
        <translation>Warnung %1: %2</translation>
    </message>
    <message>
        <source>alert %1 (%2): %3</source>
        <translation>Warnung %1 (%2): %3</translation>
    </message>
    <message>
        <source>the animal register cannot be read; scans are printed without names</source>
        <translation>das Tierregister kann nicht gelesen werden; die Scans werden ohne Namen ausgegeben</translation>
    </message>
    <message>
        <source>watching %1 for live scans; Ctrl-C stops</source>
        <translation>%1 wird auf Live-Scans überwacht; Strg+C beendet</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>named in PELLORIN_EXTRA_PORTS</source>
        <translation>in PELLORIN_EXTRA_PORTS genannt</translation>
    </message>
    <message>
        <source>not available: %1</source>
        <translation>nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>cannot write the list: %1</source>
        <translation>die Liste kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>no serial port can be opened.</source>
        <translation>kein serieller Port lässt sich öffnen.</translation>
    </message>
    <message>
        <source>cannot write the status: %1</source>
        <translation>der Status kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>settings get: unexpected argument &apos;%1&apos;.</source>
        <translation>settings get: unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>settings set: KEY=VALUE expected; the settings are %1.</source>
        <translation>settings set: KEY=VALUE erwartet; die Einstellungen sind %1.</translation>
    </message>
    <message>
        <source>settings set: --json is for settings get.</source>
        <translation>settings set: --json gilt nur für settings get.</translation>
    </message>
    <message>
        <source>settings: &apos;%1&apos; is neither get nor set.</source>
        <translation>settings: „%1“ ist weder get noch set.</translation>
    </message>
    <message>
        <source>cannot write the settings: %1</source>
        <translation>die Einstellungen können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1: the scanner acknowledged the change but reports %2.</source>
        <translation>%1: das Lesegerät hat die Änderung bestätigt, meldet aber %2.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>gesetzt: %1</translation>
    </message>
    <message>
        <source>check takes the group to check: --group NAME.</source>
        <translation>check erwartet die zu prüfende Gruppe: --group NAME.</translation>
    </message>
    <message>
        <source>--since takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%1&apos;.</source>
        <translation>--since erwartet ein Datum als yyyy-MM-dd oder &quot;yyyy-MM-dd hh:mm&quot;, nicht „%1“.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;: the register has no groups.</source>
        <translation>kein Tier ist in der Gruppe „%1“: das Tierregister hat keine Gruppen.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;; the groups are %2.</source>
        <translation>kein Tier ist in der Gruppe „%1“; die Gruppen sind %2.</translation>
    </message>
    <message>
        <source>cannot write the missing animals: %1</source>
        <translation>die fehlenden Tiere können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1: %2 of %3 present, %4 missing</source>
        <translation>%1: %2 von %3 anwesend, %4 fehlen</translation>
    </message>
    <message>
        <source>--type-form and --type-suffix go with --type.</source>
        <translation>--type-form und --type-suffix gehören zu --type.</translation>
    </message>
    <message>
        <source>--type-form takes decimal, digits, hex or shown, not &apos;%1&apos;.</source>
        <translation>--type-form erwartet decimal, digits, hex oder shown, nicht „%1“.</translation>
    </message>
    <message>
        <source>--type-suffix takes enter, tab or none, not &apos;%1&apos;.</source>
        <translation>--type-suffix erwartet enter, tab oder none, nicht „%1“.</translation>
    </message>
    <message>
        <source>the scanner is back on %1; watching again</source>
        <translation>das Lesegerät ist wieder an %1; die Überwachung geht weiter</translation>
    </message>
    <message>
        <source>waiting for the scanner to come back on %1; Ctrl-C stops</source>
        <translation>es wird gewartet, bis das Lesegerät an %1 zurückkommt; Strg+C beendet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a port, then what is said about its scanner</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>List the serial ports that can be opened.</source>
        <translation>Die seriellen Ports auflisten, die sich öffnen lassen.</translation>
    </message>
    <message>
        <source>Lists the serial ports that can be opened now, one a line: the port, then what the system knows of it (description, USB vendor:product, manufacturer, serial number). Ports named in PELLORIN_EXTRA_PORTS are listed too. Ports in use by another program or without permission are left out unless --all is given; then the reason follows the port.</source>
        <translation>Listet die seriellen Ports auf, die sich jetzt öffnen lassen, einen pro Zeile: den Port, dann was das System über ihn weiß (Beschreibung, USB-Hersteller:Produkt, Hersteller, Seriennummer). In PELLORIN_EXTRA_PORTS genannte Ports werden ebenfalls aufgeführt. Ports, die ein anderes Programm belegt oder für die die Berechtigung fehlt, werden weggelassen, außer mit --all; dann folgt der Grund auf den Port.</translation>
    </message>
    <message>
        <source>Also list the ports that cannot be opened, with the reason.</source>
        <translation>Auch die Ports auflisten, die sich nicht öffnen lassen, mit dem Grund.</translation>
    </message>
    <message>
        <source>Print the port(s) where a scanner answers.</source>
        <translation>Den Port bzw. die Ports ausgeben, an denen ein Lesegerät antwortet.</translation>
    </message>
    <message>
        <source>Tries the scanner&apos;s handshake on every port that can be opened (those of ports, PELLORIN_EXTRA_PORTS included), all at once, and prints each port where a scanner answers, one a line. The exit status says whether one was found.</source>
        <translation>Versucht den Verbindungsaufbau des Lesegeräts an jedem Port, der sich öffnen lässt (denen von ports, PELLORIN_EXTRA_PORTS eingeschlossen), an allen gleichzeitig, und gibt jeden Port aus, an dem ein Lesegerät antwortet, einen pro Zeile. Der Exit-Status sagt, ob eines gefunden wurde.</translation>
    </message>
    <message>
        <source>Show the scanner&apos;s status and settings.</source>
        <translation>Status und Einstellungen des Lesegeräts anzeigen.</translation>
    </message>
    <message>
        <source>Reads every status value of the scanner, as the window&apos;s status panel does, and prints them as aligned &quot;key value&quot; lines: name, battery, memory use, Bluetooth address, state and PIN code, firmware version and build, board and RF versions, and the settings (with the keys of settings set). A value the scanner did not give is left empty and named on stderr.</source>
        <translation>Liest jeden Statuswert des Lesegeräts, wie es die Statusanzeige des Fensters tut, und gibt sie als ausgerichtete Zeilen „Schlüssel Wert“ aus: Name, Akku, Speichernutzung, Bluetooth-Adresse, Zustand und PIN-Code, Firmware-Version und Build, Platinen- und HF-Version sowie die Einstellungen (mit den Schlüsseln von settings set). Ein Wert, den das Lesegerät nicht geliefert hat, bleibt leer und wird auf stderr genannt.</translation>
    </message>
    <message>
        <source>Print one JSON object instead.</source>
        <translation>Stattdessen ein JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <source>Read the scanner&apos;s memory as CSV or JSON Lines.</source>
        <translation>Den Speicher des Lesegeräts als CSV oder JSON Lines auslesen.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>In DATEI statt auf stdout schreiben.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV.</source>
        <translation>JSON Lines statt CSV.</translation>
    </message>
    <message>
        <source>Erase the memory after a complete read.</source>
        <translation>Den Speicher nach vollständigem Auslesen löschen.</translation>
    </message>
    <message>
        <source>Erase the scanner&apos;s memory.</source>
        <translation>Den Speicher des Lesegeräts löschen.</translation>
    </message>
    <message>
        <source>Erases every record stored in the scanner, then asks for its record count to verify the erase. Without --yes it asks first, on a terminal only; without a terminal it refuses (exit status 2).</source>
        <translation>Löscht alle im Lesegerät gespeicherten Datensätze und fragt dann die Anzahl seiner Datensätze ab, um das Löschen zu prüfen. Ohne --yes wird zuerst nachgefragt, nur an einem Terminal; ohne Terminal wird abgelehnt (Exit-Status 2).</translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation>Ohne Nachfrage löschen.</translation>
    </message>
    <message>
        <source>Print live scans as they arrive.</source>
        <translation>Live-Scans ausgeben, sobald sie eintreffen.</translation>
    </message>
    <message>
        <source>Stop after N scans.</source>
        <translation>Nach N Scans aufhören.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or change the scanner&apos;s settings.</source>
        <translation>Die Einstellungen des Lesegeräts anzeigen oder ändern.</translation>
    </message>
    <message>
        <source>settings get prints the settings as KEY=VALUE lines (or one JSON object with --json). settings set sends only the settings given, each checked first as the settings dialog checks it (a bad value stops everything before anything is sent), then reads the settings back and names every setting the scanner did not take.

Keys: bluetooth, sound, memory (store each scan in the scanner) = on | off; auto-off = 3..255 seconds; name = printable ASCII, at most 254 characters; temperature-unit = C | F; display-base = dec | hex (FDX-B IDs); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 to 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</source>
        <translation>settings get gibt die Einstellungen als Zeilen KEY=VALUE aus (oder als ein JSON-Objekt mit --json). settings set sendet nur die angegebenen Einstellungen, jede zuerst so geprüft, wie es der Einstellungsdialog tut (ein ungültiger Wert stoppt alles, bevor etwas gesendet wird), liest die Einstellungen dann zurück und nennt jede Einstellung, die das Lesegerät nicht übernommen hat.

Schlüssel: bluetooth, sound, memory (jeden Scan im Lesegerät speichern) = on | off; auto-off = 3..255 Sekunden; name = druckbares ASCII, höchstens 254 Zeichen; temperature-unit = C | F; display-base = dec | hex (FDX-B-IDs); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 bis 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</translation>
    </message>
    <message>
        <source>settings get: one JSON object.</source>
        <translation>settings get: ein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Print the scans kept in the scan history.</source>
        <translation>Die im Scanverlauf gespeicherten Scans ausgeben.</translation>
    </message>
    <message>
        <source>Scans of IDs that hold FRAGMENT.</source>
        <translation>Scans von IDs, die FRAGMENT enthalten.</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>fragment</translation>
    </message>
    <message>
        <source>Scans received from DATE on.</source>
        <translation>Scans, empfangen ab DATUM.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>Scans received up to DATE.</source>
        <translation>Scans, empfangen bis DATUM.</translation>
    </message>
    <message>
        <source>FDX-B, FDX-A or Trovan only.</source>
        <translation>Nur FDX-B, FDX-A oder Trovan.</translation>
    </message>
    <message>
        <source>type</source>
        <translation>typ</translation>
    </message>
    <message>
        <source>live (live scans) or memory (reads of the scanner&apos;s memory) only.</source>
        <translation>Nur live (Live-Scans) oder memory (ausgelesener Speicher des Lesegeräts).</translation>
    </message>
    <message>
        <source>source</source>
        <translation>quelle</translation>
    </message>
    <message>
        <source>Scans taken at station NAME only.</source>
        <translation>Nur an Station NAME erfasste Scans.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>No progress and no messages on stderr except errors.</source>
        <translation>Kein Fortschritt und keine Meldungen auf stderr außer Fehlern.</translation>
    </message>
    <message>
        <source>Log what is sent to and received from the scanner on stderr.</source>
        <translation>Protokolliert auf stderr, was an das Lesegerät gesendet und von ihm empfangen wird.</translation>
    </message>
    <message>
        <source>The scanner&apos;s serial port, e.g. /dev/ttyUSB0 or /dev/rfcomm0. &quot;auto&quot; (the default) uses the one port where a scanner answers (see find).</source>
        <translation>Der serielle Port des Lesegeräts, z. B. /dev/ttyUSB0 oder /dev/rfcomm0. &quot;auto&quot; (die Vorgabe) nimmt den einen Port, an dem ein Lesegerät antwortet (siehe find).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>pfad</translation>
    </message>
    <message>
        <source>Do not record the scans in the scan history.</source>
        <translation>Die Scans nicht im Scanverlauf speichern.</translation>
    </message>
    <message>
        <source>Record the scans as taken at station NAME instead of this station&apos;s name (PELLORIN_STATION, else the name set in the window, File, Station Name, else the host name).</source>
        <translation>Die Scans als an Station NAME erfasst speichern statt unter dem Namen dieser Station (PELLORIN_STATION, sonst der im Fenster unter Datei, Stationsname festgelegte Name, sonst der Rechnername).</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Exit-Status:</translation>
    </message>
    <message>
        <source>Reads every record stored in the scanner, as the window&apos;s Read does (records that do not answer are asked for again at the end), and writes them in record order to stdout or FILE: as the window&apos;s CSV export writes them (byte for byte), or as JSON Lines with --json (one object a line; IDs, country codes and national numbers as strings).

FILE is written under a temporary name and renamed when complete; a FILE ending in .xlsx is a workbook (IDs as text, dates as dates). If some records could not be read, or the read was cut short (scanner unplugged, Ctrl-C), the records read are still written, stderr says which are missing, and the exit status is 5.

The records read are also kept in the scan history, as the window keeps them (see history), with this station&apos;s name, unless --no-history is given.

--erase-after erases the scanner&apos;s memory only when every record was read and written and the scanner still holds the same number of records; the erase is verified as with erase.</source>
        <translation>Liest jeden im Lesegerät gespeicherten Datensatz, wie es Lesen im Fenster tut (Datensätze, die nicht antworten, werden am Ende erneut abgefragt), und schreibt sie in der Reihenfolge der Datensätze auf stdout oder in DATEI: so, wie der CSV-Export des Fensters sie schreibt (Byte für Byte), oder mit --json als JSON Lines (ein Objekt pro Zeile; IDs, Ländercodes und nationale Nummern als Zeichenketten).

DATEI wird unter einem temporären Namen geschrieben und umbenannt, sobald sie vollständig ist; eine DATEI mit der Endung .xlsx ist eine Arbeitsmappe (IDs als Text, Datumswerte als Datum). Konnten einige Datensätze nicht gelesen werden oder wurde das Auslesen abgebrochen (Lesegerät abgezogen, Strg+C), werden die gelesenen Datensätze trotzdem geschrieben, stderr nennt die fehlenden, und der Exit-Status ist 5.

Die gelesenen Datensätze werden außerdem im Scanverlauf gespeichert, wie es das Fenster tut (siehe history), mit dem Namen dieser Station, außer mit --no-history.

--erase-after löscht den Speicher des Lesegeräts nur, wenn jeder Datensatz gelesen und geschrieben wurde und das Lesegerät noch dieselbe Anzahl Datensätze enthält; das Löschen wird wie bei erase geprüft.</translation>
    </message>
    <message>
        <source>Prints each tag the scanner reads, the moment it arrives, one line each (a CSV row as in an export of the instant table, or a JSON object with --json), until Ctrl-C, until the scanner goes away, or after N scans. Each line is written at once, so a pipe gets it without delay. Ctrl-C, N scans and a reader that stops reading (e.g. head) end it with status 0; the scanner going away with 4. The scans are also kept in the scan history, with this station&apos;s name, unless --no-history is given; then each line also carries the animal&apos;s name, group and alert from the animal register (the JSON keys name, group and alert; the CSV stays as it is), and an animal&apos;s alert is said on stderr (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type also types each scan&apos;s ID into whatever window has the keyboard focus, as the window&apos;s &quot;Type scanned IDs&quot; does: by XTest on X11, through /dev/uinput on Wayland or a console, mapped through the keyboard layout. FORM is decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) or shown (as the scanner&apos;s display base shows it); KEY, pressed after each ID, is enter, tab or none. Both default to the window&apos;s choice in the settings file, else decimal and enter. Scans are typed one whole ID after the other, in order; an ID the keyboard layout cannot type is not typed at all and said on stderr. When nothing can be typed (no display, /dev/uinput not writable) stderr says why and what to do, and the exit status is 1.</source>
        <translation>Gibt jeden Transponder, den das Lesegerät liest, im Moment seines Eintreffens aus, je eine Zeile (eine CSV-Zeile wie in einem Export der Sofort-Tabelle oder mit --json ein JSON-Objekt), bis Strg+C, bis das Lesegerät verschwindet oder nach N Scans. Jede Zeile wird sofort geschrieben, so dass eine Pipe sie ohne Verzögerung erhält. Strg+C, N Scans und ein Empfänger, der zu lesen aufhört (z. B. head), beenden mit Status 0; das Verschwinden des Lesegeräts mit 4. Die Scans werden außerdem im Scanverlauf gespeichert, mit dem Namen dieser Station, außer mit --no-history; dann trägt jede Zeile auch Name, Gruppe und Warnung des Tieres aus dem Tierregister (die JSON-Schlüssel name, group und alert; die CSV bleibt, wie sie ist), und die Warnung eines Tieres wird auf stderr genannt (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type tippt außerdem die ID jedes Scans in das Fenster, das den Tastaturfokus hat, wie „Gescannte IDs eintippen“ im Fenster: per XTest unter X11, über /dev/uinput unter Wayland oder auf einer Konsole, umgesetzt über die Tastaturbelegung. FORM ist decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) oder shown (so, wie die Anzeigebasis des Lesegeräts sie zeigt); KEY, nach jeder ID gedrückt, ist enter, tab oder none. Beide folgen sonst der Wahl des Fensters in der Einstellungsdatei, andernfalls decimal und enter. Scans werden nacheinander je als ganze ID eingetippt, in ihrer Reihenfolge; eine ID, die die Tastaturbelegung nicht tippen kann, wird gar nicht getippt und auf stderr genannt. Lässt sich nichts tippen (kein Display, /dev/uinput nicht beschreibbar), sagt stderr warum und was zu tun ist, und der Exit-Status ist 1.</translation>
    </message>
    <message>
        <source>Type each ID into the window that has the keyboard focus.</source>
        <translation>Jede ID in das Fenster tippen, das den Tastaturfokus hat.</translation>
    </message>
    <message>
        <source>decimal, digits, hex or shown.</source>
        <translation>decimal, digits, hex oder shown.</translation>
    </message>
    <message>
        <source>form</source>
        <translation>form</translation>
    </message>
    <message>
        <source>The key after each ID: enter, tab or none.</source>
        <translation>Die Taste nach jeder ID: enter, tab oder none.</translation>
    </message>
    <message>
        <source>key</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Prints the scans of the scan history that match, oldest first, with the columns of the history window&apos;s export: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; as CSV lines written as that export writes them, or as JSON Lines with --json (which also carry the animal&apos;s name, group and alert from the animal register); --output FILE.xlsx writes a workbook with those as its last columns. The history is the one the window uses: PELLORIN_DATABASE_URL, else the settings file, else ~/.local/share/pellorin/history.sqlite. It is only read.

DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm[:ss]&quot; in local time; --until takes in the whole of a day given without a time. FRAGMENT is a part of an ID as typed in decimal or hex (blanks and dots may separate the digits); a temperature tag is found by its ID without the temperature. NAME is a station&apos;s name as recorded with its scans; --station &quot;&quot; finds the scans kept before stations were recorded.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</source>
        <translation>Gibt die passenden Scans des Scanverlaufs aus, älteste zuerst, mit den Spalten des Exports im Verlaufsfenster: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; als CSV-Zeilen, wie dieser Export sie schreibt, oder mit --json als JSON Lines (die auch Name, Gruppe und Warnung des Tieres aus dem Tierregister enthalten); --output DATEI.xlsx schreibt eine Arbeitsmappe mit diesen als letzten Spalten. Der Verlauf ist derselbe, den das Fenster verwendet: PELLORIN_DATABASE_URL, sonst die Einstellungsdatei, sonst ~/.local/share/pellorin/history.sqlite. Er wird nur gelesen.

DATUM ist yyyy-MM-dd oder &quot;yyyy-MM-dd hh:mm[:ss]&quot; in Ortszeit; --until schließt einen ohne Uhrzeit angegebenen Tag ganz ein. FRAGMENT ist ein Teil einer ID, dezimal oder hexadezimal eingegeben (Leerzeichen und Punkte dürfen die Ziffern trennen); ein Temperaturtransponder wird über seine ID ohne die Temperatur gefunden. NAME ist der Name einer Station, wie er mit ihren Scans gespeichert ist; --station &quot;&quot; findet die Scans, die gespeichert wurden, bevor Stationen erfasst wurden.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</translation>
    </message>
    <message>
        <source>Scans of animals whose ID holds TEXT (as --id) or whose name in the animal register does (any case).</source>
        <translation>Scans von Tieren, deren ID TEXT enthält (wie --id) oder deren Name im Tierregister ihn enthält (Groß-/Kleinschreibung egal).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout; a FILE ending in .xlsx is a workbook (with the register&apos;s Name, Group and Alert).</source>
        <translation>In DATEI statt auf stdout schreiben; eine DATEI mit der Endung .xlsx ist eine Arbeitsmappe (mit Name, Gruppe und Warnung aus dem Tierregister).</translation>
    </message>
    <message>
        <source>Keep the animal register: names, groups, notes and alerts.</source>
        <translation>Das Tierregister führen: Namen, Gruppen, Notizen und Warnungen.</translation>
    </message>
    <message>
        <source>The animal register is kept with the scan history (the one history uses): for each animal its name or visual tag, its group (mob, pen, herd, litter), notes and an alert that watch says the moment the animal is scanned. An animal is known by its tag&apos;s ID, however it was shown; stations sharing a history server share the register.

animals import FILE reads a CSV file as spreadsheets write it (comma, semicolon or tab; UTF-8 or Windows-1252) whose first row names the columns: id, tag or eid; name or visual; group or mob; notes; alert (case and blanks do not matter). IDs may be written 999 000000123456, 999000000123456, 999-000000123456, in hex as the tables show them (3e7.00000001e240), or as FDX-A and Trovan IDs are shown. A new animal is added; a known one gets the file&apos;s columns, and keeps what the file has no column for. A row that cannot be read is named on stderr with its line and reason and the rest are imported (exit status 5); when an ID comes twice the later row wins. Importing the same file again changes nothing.

animals export writes the register as CSV with a header row (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), which reads back in with import; --output FILE.xlsx writes a workbook (IDs as text, times as dates). animals list prints one animal a line; animals groups each group and its size. Both list and export take --group, --search and --alerts, and --json for JSON Lines.

animals set ID KEY=VALUE... sets the given fields of one animal (added when new): name, group, notes, alert (an empty value clears it). The other fields stay as they are, also when another station edits them at the same time.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</source>
        <translation>Das Tierregister wird mit dem Scanverlauf geführt (dem, den history verwendet): für jedes Tier sein Name oder seine Sichtmarke, seine Gruppe (Herde, Bucht, Stall, Wurf), Notizen und eine Warnung, die watch in dem Moment nennt, in dem das Tier gescannt wird. Ein Tier wird an der ID seines Transponders erkannt, wie immer sie dargestellt wurde; Stationen, die sich einen Verlaufsserver teilen, teilen sich auch das Register.

animals import DATEI liest eine CSV-Datei, wie Tabellenkalkulationen sie schreiben (Komma, Semikolon oder Tabulator; UTF-8 oder Windows-1252), deren erste Zeile die Spalten benennt: id, tag oder eid; name oder visual; group oder mob; notes; alert (Groß-/Kleinschreibung und Leerzeichen spielen keine Rolle). IDs dürfen als 999 000000123456, 999000000123456, 999-000000123456, hexadezimal wie in den Tabellen (3e7.00000001e240) oder so geschrieben sein, wie FDX-A- und Trovan-IDs angezeigt werden. Ein neues Tier wird hinzugefügt; ein bekanntes erhält die Spalten der Datei und behält, wofür die Datei keine Spalte hat. Eine Zeile, die nicht gelesen werden kann, wird auf stderr mit Zeilennummer und Grund genannt, und der Rest wird importiert (Exit-Status 5); kommt eine ID zweimal vor, gilt die spätere Zeile. Derselbe Import noch einmal ändert nichts.

animals export schreibt das Register als CSV mit Kopfzeile (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), die sich mit import wieder einlesen lässt; --output DATEI.xlsx schreibt eine Arbeitsmappe (IDs als Text, Zeiten als Datum). animals list gibt ein Tier pro Zeile aus; animals groups jede Gruppe und ihre Größe. list und export nehmen beide --group, --search und --alerts sowie --json für JSON Lines.

animals set ID KEY=VALUE... setzt die angegebenen Felder eines Tieres (neu angelegt, wenn unbekannt): name, group, notes, alert (ein leerer Wert löscht es). Die anderen Felder bleiben, wie sie sind, auch wenn eine andere Station sie gleichzeitig bearbeitet.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</translation>
    </message>
    <message>
        <source>export: write to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>export: in DATEI (CSV, oder eine Arbeitsmappe bei der Endung .xlsx) statt auf stdout schreiben.</translation>
    </message>
    <message>
        <source>Animals of group NAME only.</source>
        <translation>Nur Tiere der Gruppe NAME.</translation>
    </message>
    <message>
        <source>Animals whose name (any case) or ID holds TEXT.</source>
        <translation>Tiere, deren Name (Groß-/Kleinschreibung egal) oder ID TEXT enthält.</translation>
    </message>
    <message>
        <source>Animals with an alert only.</source>
        <translation>Nur Tiere mit einer Warnung.</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV or lines of text.</source>
        <translation>JSON Lines statt CSV oder Textzeilen.</translation>
    </message>
    <message>
        <source>Record the edits as made at station NAME instead of this station&apos;s name.</source>
        <translation>Die Änderungen als an Station NAME vorgenommen speichern statt unter dem Namen dieser Station.</translation>
    </message>
    <message>
        <source>Print the animals of a group that have not been scanned.</source>
        <translation>Die Tiere einer Gruppe ausgeben, die nicht gescannt wurden.</translation>
    </message>
    <message>
        <source>Prints the animals of the register&apos;s group NAME that the scan history has not seen (since DATE, when given), as CSV with a header row as animals export writes it, or as JSON Lines with --json; stderr says how many of the group are present. The exit status is 0 when none is missing and 1 when some are, so a script can tell. DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot; in local time; a scan&apos;s time is when the PC received it (a read-out of the scanner&apos;s memory counts when it was read).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</source>
        <translation>Gibt die Tiere der Registergruppe NAME aus, die der Scanverlauf nicht gesehen hat (seit DATUM, wenn angegeben), als CSV mit Kopfzeile, wie animals export sie schreibt, oder mit --json als JSON Lines; stderr sagt, wie viele der Gruppe anwesend sind. Der Exit-Status ist 0, wenn keines fehlt, und 1, wenn welche fehlen, so dass ein Skript es erkennen kann. DATUM ist yyyy-MM-dd oder &quot;yyyy-MM-dd hh:mm&quot; in Ortszeit; die Zeit eines Scans ist, wann der PC ihn empfangen hat (beim Auslesen des Gerätespeichers zählt der Zeitpunkt des Auslesens).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</translation>
    </message>
    <message>
        <source>The group to check.</source>
        <translation>Die zu prüfende Gruppe.</translation>
    </message>
    <message>
        <source>Scans received from DATE on count.</source>
        <translation>Scans, empfangen ab DATUM, zählen.</translation>
    </message>
    <message>
        <source>Write the missing animals to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>Die fehlenden Tiere in DATEI (CSV, oder eine Arbeitsmappe bei der Endung .xlsx) statt auf stdout schreiben.</translation>
    </message>
    <message>
        <source>Update the scanner&apos;s firmware from a .bin image.</source>
        <translation>Die Firmware des Lesegeräts aus einem .bin-Abbild aktualisieren.</translation>
    </message>
    <message>
        <source>Updates the firmware as the update dialog does: FILE may hold at most %1 bytes; the scanner is asked up to five times, one second apart, to enter its boot loader, then the image is sent by XModem. After a complete transfer the scanner rewrites its storage; pellorin-cli waits the ten seconds this takes. Ctrl-C cancels the transfer and tells the scanner (CAN), leaving the port usable.</source>
        <translation>Aktualisiert die Firmware wie der Aktualisierungsdialog: DATEI darf höchstens %1 Byte enthalten; das Lesegerät wird bis zu fünfmal im Abstand von einer Sekunde aufgefordert, in seinen Bootloader zu wechseln, dann wird das Abbild per XModem gesendet. Nach vollständiger Übertragung schreibt das Lesegerät seinen Speicher neu; pellorin-cli wartet die zehn Sekunden, die das dauert. Strg+C bricht die Übertragung ab und teilt es dem Lesegerät mit (CAN), der Port bleibt nutzbar.</translation>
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
        <translation>%1: %2 erwartet.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <translation>%1: unerwartetes Argument „%2“.</translation>
    </message>
    <message>
        <source> Default: %1.</source>
        <translation> Vorgabe: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Aufruf: %1 %2 %3</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Usage: %1 [options] &lt;command&gt; [command options]</source>
        <translation>Aufruf: %1 [Optionen] &lt;Befehl&gt; [Befehlsoptionen]</translation>
    </message>
    <message>
        <source>The RFID scanner of animal ID tags (FDX-B, FDX-A, Trovan) from a terminal and from scripts: list its ports, read its status, download and erase its memory, watch live reads, change its settings and update its firmware; and the scan history with its animal register. Data goes to stdout, messages to stderr.</source>
        <translation>Das RFID-Lesegerät für Tierkennzeichnungen (FDX-B, FDX-A, Trovan) im Terminal und in Skripten: seine Ports auflisten, seinen Status lesen, seinen Speicher auslesen und löschen, Live-Lesungen verfolgen, seine Einstellungen ändern und seine Firmware aktualisieren; dazu der Scanverlauf mit seinem Tierregister. Daten gehen auf stdout, Meldungen auf stderr.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.</source>
        <translation>„%1 &lt;Befehl&gt; --help“ zeigt die Optionen eines Befehls.</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <source>Colon-separated ports to try besides those the system lists, e.g. /dev/pts/5:/dev/rfcomm0.</source>
        <translation>Durch Doppelpunkte getrennte Ports, die zusätzlich zu den vom System gelisteten versucht werden, z. B. /dev/pts/5:/dev/rfcomm0.</translation>
    </message>
    <message>
        <source>--reconnect keeps watching when the scanner goes away: stderr says so, and once a second it looks for the scanner on the same port (a /dev/serial/by-id link, /dev/rfcomm0) or, for a USB adapter, on the port of the adapter with the same vendor, product and serial number; no other port is sent anything. When the scanner answers again stderr says so and the scans go on. Only Ctrl-C or N scans end it then.</source>
        <translation>--reconnect überwacht weiter, wenn das Lesegerät weggeht: stderr sagt es, und einmal je Sekunde wird das Lesegerät an demselben Port gesucht (ein Link /dev/serial/by-id, /dev/rfcomm0) oder, bei einem USB-Adapter, an dem Port des Adapters mit demselben Hersteller, Produkt und derselben Seriennummer; an keinen anderen Port wird etwas gesendet. Antwortet das Lesegerät wieder, sagt stderr es, und die Scans gehen weiter. Dann beenden es nur Strg+C oder N Scans.</translation>
    </message>
    <message>
        <source>Wait for the scanner to come back when it goes away.</source>
        <translation>Warten, bis das Lesegerät zurückkommt, wenn es weggeht.</translation>
    </message>
    <message>
        <source>--port may be given more than once, e.g. for a race reader and a handheld at one crush: watch then connects to the scanner on each port, prints the scans of all of them as they arrive, numbered in one sequence, and ends each line with the port it came from (a last CSV field, or the JSON key port). Messages about one scanner start with its port. Watching goes on while any scanner is left; when the last one goes away it ends with 4.</source>
        <translation>--port kann mehrmals angegeben werden, z. B. für ein Treibgang-Lesegerät und ein Handlesegerät am selben Fangstand: watch verbindet sich dann mit dem Lesegerät an jedem Port, gibt die Scans aller Geräte aus, sobald sie eintreffen, in einer gemeinsamen Nummerierung, und beendet jede Zeile mit dem Port, von dem sie kam (ein letztes CSV-Feld oder der JSON-Schlüssel port). Meldungen über ein Lesegerät beginnen mit seinem Port. Die Beobachtung läuft weiter, solange noch ein Lesegerät da ist; geht das letzte weg, endet sie mit 4.</translation>
    </message>
    <message>
        <source>%1 talks to one scanner: give --port once.</source>
        <translation>%1 spricht mit einem Lesegerät: --port nur einmal angeben.</translation>
    </message>
    <message>
        <source>--port auto finds one scanner: name each port when watching several.</source>
        <translation>--port auto findet ein Lesegerät: beim Beobachten mehrerer jeden Port angeben.</translation>
    </message>
    <message>
        <source>--port %1 is given twice.</source>
        <translation>--port %1 ist doppelt angegeben.</translation>
    </message>
</context>
<context>
    <name>EraseOperation</name>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do you want to clear memory?</source>
        <translation>Möchten Sie den Speicher löschen?</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>The scanner did not report its record count after the erase; its memory may not have been cleared.</source>
        <translation>Das Lesegerät hat nach dem Löschen die Anzahl seiner Datensätze nicht gemeldet; sein Speicher wurde möglicherweise nicht geleert.</translation>
    </message>
    <message numerus="yes">
        <source>The scanner still reports %n stored record(s); its memory may not have been cleared.</source>
        <translation>
            <numerusform>Das Lesegerät meldet noch %n gespeicherten Datensatz; sein Speicher wurde möglicherweise nicht geleert.</numerusform>
            <numerusform>Das Lesegerät meldet noch %n gespeicherte Datensätze; sein Speicher wurde möglicherweise nicht geleert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileThread</name>
    <message>
        <source>Firmware update was cancelled by the scanner.</source>
        <translation>Die Firmware-Aktualisierung wurde vom Lesegerät abgebrochen.</translation>
    </message>
    <message>
        <source>Can not open the file: &quot;%1&quot;.
%2</source>
        <translation>Die Datei kann nicht geöffnet werden: „%1“.
%2</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Transmission timeout.</source>
        <translation>Zeitüberschreitung bei der Übertragung.</translation>
    </message>
    <message>
        <source>Can not open the file: </source>
        <translation>Die Datei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>Eine Firmware-Aktualisierung läuft bereits.</translation>
    </message>
    <message>
        <source>The update is not resumed by itself: once the scanner is connected again, start it again.</source>
        <translation>Die Aktualisierung wird nicht von selbst fortgesetzt: Starten Sie sie erneut, sobald das Lesegerät wieder verbunden ist.</translation>
    </message>
    <message>
        <source>Bin file must be less than 14KB!!</source>
        <translation>Die .bin-Datei muss kleiner als 14 KB sein!</translation>
    </message>
    <message>
        <source>Initializing storage, please wait!!!</source>
        <translation>Speicher wird vorbereitet, bitte warten …</translation>
    </message>
    <message>
        <source>Please open the serial port.!!!</source>
        <translation>Bitte öffnen Sie zuerst den seriellen Port.</translation>
    </message>
    <message>
        <source>Please select the file(*.bin)</source>
        <translation>Bitte wählen Sie die Datei (*.bin)</translation>
    </message>
    <message>
        <source>The selected file does not exist!!!</source>
        <translation>Die gewählte Datei existiert nicht!</translation>
    </message>
    <message>
        <source>The COM does not exist!!!</source>
        <translation>Der COM-Port existiert nicht!</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Falscher COM-Port</translation>
    </message>
    <message>
        <source>Please connect the Scanner</source>
        <translation>Bitte schließen Sie das Lesegerät an</translation>
    </message>
</context>
<context>
    <name>GroupCheck</name>
    <message>
        <source>%1 of %2 present</source>
        <translation>%1 von %2 anwesend</translation>
    </message>
    <message numerus="yes">
        <source>%n not in this group</source>
        <translation>
            <numerusform>%n nicht in dieser Gruppe</numerusform>
            <numerusform>%n nicht in dieser Gruppe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroupCheckModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>GroupCheckWindow</name>
    <message>
        <source>Check a Group</source>
        <translation>Gruppe prüfen</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Load List…</source>
        <translation>Liste laden…</translation>
    </message>
    <message>
        <source>Check the animals of a CSV file of IDs instead</source>
        <translation>Stattdessen die Tiere einer CSV-Datei mit IDs prüfen</translation>
    </message>
    <message>
        <source>Not yet seen:</source>
        <translation>Noch nicht gesehen:</translation>
    </message>
    <message>
        <source>A read-out of the scanner&apos;s memory ticks animals off too</source>
        <translation>Auch ein Auslesen des Gerätespeichers hakt Tiere ab</translation>
    </message>
    <message>
        <source>Save Missing…</source>
        <translation>Fehlende speichern…</translation>
    </message>
    <message>
        <source>Save the animals not yet seen as CSV or XLSX</source>
        <translation>Die noch nicht gesehenen Tiere als CSV oder XLSX speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Load a List of IDs</source>
        <translation>Liste von IDs laden</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Missing Animals</source>
        <translation>Fehlende Tiere speichern</translation>
    </message>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>Das Tierregister kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The register has no groups: give animals a group, or load a list.</source>
        <translation>Das Register hat keine Gruppen: Geben Sie Tieren eine Gruppe oder laden Sie eine Liste.</translation>
    </message>
    <message>
        <source>Checking the group %1</source>
        <extracomment>%1 is the group&apos;s name.</extracomment>
        <translation>Prüfung der Gruppe %1</translation>
    </message>
    <message>
        <source>Checking the list %1</source>
        <translation>Prüfung der Liste %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the list hold no ID and are left out</source>
        <translation>
            <numerusform>%n Zeile der Liste enthält keine ID und wird ausgelassen</numerusform>
            <numerusform>%n Zeilen der Liste enthalten keine ID und werden ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>The list was not saved: %1</source>
        <translation>Die Liste wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%n animal(s) missing</source>
        <translation>
            <numerusform>%n fehlendes Tier</numerusform>
            <numerusform>%n fehlende Tiere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Lesegerät</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Bluetooth-Adresse</translation>
    </message>
    <message>
        <source>Times seen</source>
        <translation>Mal gesehen</translation>
    </message>
    <message>
        <source>First seen</source>
        <translation>Zuerst gesehen</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Warnung</translation>
    </message>
    <message numerus="yes">
        <source>%Ln scan(s)</source>
        <translation>
            <numerusform>%Ln Scan</numerusform>
            <numerusform>%Ln Scans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s)</source>
        <translation>
            <numerusform>%Ln Tier</numerusform>
            <numerusform>%Ln Tiere</numerusform>
        </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Scan History</source>
        <translation>Scanverlauf</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle Typen</translation>
    </message>
    <message>
        <source>Live and memory</source>
        <translation>Live und Speicher</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>The station (PC) that took the scans</source>
        <translation>Die Station (PC), die die Scans erfasst hat</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Alle Stationen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Save the scans that match the filter as a CSV file</source>
        <translation>Die zum Filter passenden Scans als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Delete the selected scans from the history</source>
        <translation>Die ausgewählten Scans aus dem Verlauf löschen</translation>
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
        <translation>Verlauf wird geöffnet...</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(nicht erfasst)</translation>
    </message>
    <message>
        <source>An ID holds only the digits 0-9 and a-f (blanks and dots may separate them).</source>
        <translation>Eine ID enthält nur die Ziffern 0-9 und a-f (Leerzeichen und Punkte dürfen sie trennen).</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Zählen...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>The scans could not be counted.</source>
        <translation>Die Scans konnten nicht gezählt werden.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Delete Scans</source>
        <translation>Scans löschen</translation>
    </message>
    <message>
        <source>Select the scans to delete first.</source>
        <translation>Wählen Sie zuerst die zu löschenden Scans aus.</translation>
    </message>
    <message>
        <source>Delete 1 scan from the history?</source>
        <translation>1 Scan aus dem Verlauf löschen?</translation>
    </message>
    <message>
        <source>Delete %1 scans from the history?</source>
        <translation>%1 Scans aus dem Verlauf löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The scans could not be deleted: %1</source>
        <translation>Die Scans konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Verlauf wird exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>CSV-Datei öffnen</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>CSV-Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 scans exported to %2</source>
        <translation>%1 Scans nach %2 exportiert</translation>
    </message>
    <message>
        <source>ID or part of it (decimal or hex), or a name</source>
        <translation>ID oder Teil davon (dezimal oder hex) oder ein Name</translation>
    </message>
    <message>
        <source>Animals…</source>
        <translation>Tiere…</translation>
    </message>
    <message>
        <source>Names, groups and alerts of the animals</source>
        <translation>Namen, Gruppen und Warnungen der Tiere</translation>
    </message>
</context>
<context>
    <name>KeyboardTyper</name>
    <message>
        <source>Cannot type: no keyboard output is open.</source>
        <translation>Eintippen nicht möglich: keine Tastaturausgabe geöffnet.</translation>
    </message>
    <message>
        <source>Pellorin does not type into its own window: click into the window that should receive the IDs.</source>
        <translation>Pellorin tippt nicht in sein eigenes Fenster: klicken Sie in das Fenster, das die IDs erhalten soll.</translation>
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
        <translation>Pellorin V2.3</translation>
    </message>
    <message>
        <source>Connect Scanner</source>
        <translation>Lesegerät verbinden</translation>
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
        <translation>Gerätespeicher</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Gerätestatus</translation>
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
        <translation>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</translation>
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
        <translation>%1 in Sofort-Scandaten</translation>
    </message>
    <message>
        <source>%1 in Scanner Memory</source>
        <translation>%1 im Gerätespeicher</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save writes each table to a CSV file; Discard drops them.</source>
        <translation>Speichern schreibt jede Tabelle in eine CSV-Datei; Verwerfen löscht sie.</translation>
    </message>
    <message>
        <source>Save Instant Scan Data</source>
        <translation>Sofort-Scandaten speichern</translation>
    </message>
    <message>
        <source>Save Scanner Memory</source>
        <translation>Gerätespeicher speichern</translation>
    </message>
    <message>
        <source>Live scans are not journaled: %1</source>
        <translation>Live-Scans werden nicht mitprotokolliert: %1</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <translation>%1 aus %2 wiederhergestellt</translation>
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
        <translation>Scans wiederherstellen</translation>
    </message>
    <message>
        <source>Pellorin did not close normally last time.</source>
        <translation>Pellorin wurde beim letzten Mal nicht normal beendet.</translation>
    </message>
    <message>
        <source>%1 live scans of %2 Pellorin windows were kept. Restore them into Instant Scan Data?</source>
        <translation>%1 Live-Scans aus %2 Pellorin-Fenstern wurden aufbewahrt. In die Sofort-Scandaten wiederherstellen?</translation>
    </message>
    <message>
        <source>1 live scan of that run was kept. Restore it into Instant Scan Data?</source>
        <translation>1 Live-Scan dieser Sitzung wurde aufbewahrt. In die Sofort-Scandaten wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 live scans of that run were kept. Restore them into Instant Scan Data?</source>
        <translation>%1 Live-Scans dieser Sitzung wurden aufbewahrt. In die Sofort-Scandaten wiederherstellen?</translation>
    </message>
    <message>
        <source>No discards them.</source>
        <translation>Nein verwirft sie.</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>CSV-Datei öffnen</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>CSV-Datei konnte nicht geöffnet werden</translation>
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
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 in %2 gespeichert</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Adding the rows</source>
        <translation>Zeilen werden hinzugefügt</translation>
    </message>
    <message>
        <source>Open cancelled; nothing was added</source>
        <translation>Öffnen abgebrochen; nichts wurde hinzugefügt</translation>
    </message>
    <message>
        <source>Instant Scan Data cannot take that many more rows; nothing was added.</source>
        <translation>Die Sofort-Scandaten können nicht so viele weitere Zeilen aufnehmen; nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Added %1 from %2</source>
        <translation>%1 aus %2 hinzugefügt</translation>
    </message>
    <message>
        <source>; the file is not UTF-8 and was read as Latin-1</source>
        <translation>; die Datei ist nicht UTF-8 und wurde als Latin-1 gelesen</translation>
    </message>
    <message>
        <source>; line %1: %2</source>
        <translation>; Zeile %1: %2</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (und %1 weitere)</translation>
    </message>
    <message>
        <source>Scan History…</source>
        <translation>Scanverlauf…</translation>
    </message>
    <message>
        <source>The history is off</source>
        <translation>Der Verlauf ist aus</translation>
    </message>
    <message>
        <source>Station Name…</source>
        <translation>Stationsname…</translation>
    </message>
    <message>
        <source>Whether the animal of the last live scan was seen before</source>
        <translation>Ob das Tier des letzten Live-Scans schon einmal gesehen wurde</translation>
    </message>
    <message>
        <source>This session&apos;s live scans and animals</source>
        <translation>Live-Scans und Tiere dieser Sitzung</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Stationsname</translation>
    </message>
    <message>
        <source>The station&apos;s name cannot be kept: %1</source>
        <translation>Der Name der Station kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Scans are recorded as taken at %1.</source>
        <translation>Scans werden als an %1 erfasst gespeichert.</translation>
    </message>
    <message>
        <source>The history server cannot be reached: scans wait on this PC and are sent when it answers.</source>
        <translation>Der Verlaufsserver ist nicht erreichbar: Scans warten auf diesem PC und werden gesendet, sobald er antwortet.</translation>
    </message>
    <message>
        <source>Session: %1, %2</source>
        <translation>Sitzung: %1, %2</translation>
    </message>
    <message>
        <source>Scan History</source>
        <translation>Scanverlauf</translation>
    </message>
    <message>
        <source>The scan history cannot be used.</source>
        <translation>Der Scanverlauf kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The file is left as it is. Pellorin runs without recording scans until you choose, or starts a new history and keeps the old file beside it under a new name.</source>
        <translation>Die Datei bleibt, wie sie ist. Pellorin läuft ohne Speichern der Scans, bis Sie sich entscheiden, oder beginnt einen neuen Verlauf und bewahrt die alte Datei daneben unter einem neuen Namen auf.</translation>
    </message>
    <message>
        <source>Pellorin runs without recording scans.</source>
        <translation>Pellorin läuft ohne Speichern der Scans.</translation>
    </message>
    <message>
        <source>Start New History</source>
        <translation>Neuen Verlauf beginnen</translation>
    </message>
    <message>
        <source>Keep History Off</source>
        <translation>Verlauf aus lassen</translation>
    </message>
    <message>
        <source>A new history is started; the old file is kept as %1</source>
        <translation>Ein neuer Verlauf wurde begonnen; die alte Datei bleibt als %1 erhalten</translation>
    </message>
    <message>
        <source>The history is off: %1</source>
        <translation>Der Verlauf ist aus: %1</translation>
    </message>
    <message>
        <source>History off</source>
        <translation>Verlauf aus</translation>
    </message>
    <message>
        <source>The scan history is off: %1</source>
        <translation>Der Scanverlauf ist aus: %1</translation>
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
        <translation>Die Tabelle Gerätespeicher ist unvollständig; lesen Sie erneut aus, um die fehlenden zu holen.</translation>
    </message>
    <message>
        <source>Language…</source>
        <translation>Sprache…</translation>
    </message>
    <message>
        <source>The language cannot be kept: %1 cannot be written.</source>
        <translation>Die Sprache kann nicht gespeichert werden: %1 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>The new language shows when Pellorin is started next.</source>
        <translation>Die neue Sprache erscheint beim nächsten Start von Pellorin.</translation>
    </message>
    <message>
        <source>Disconnect Scanner</source>
        <translation>Lesegerät trennen</translation>
    </message>
    <message>
        <source>Scanned IDs are typed into the window that has the keyboard focus.</source>
        <translation>Gescannte IDs werden in das Fenster getippt, das den Tastaturfokus hat.</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Gescannte IDs eintippen</translation>
    </message>
    <message>
        <source>The animal register cannot be read: live scans show no alerts.</source>
        <translation>Das Tierregister kann nicht gelesen werden: Live-Scans zeigen keine Warnungen.</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Alert Sound</source>
        <translation>Warnton</translation>
    </message>
    <message>
        <source>Play a sound when a scanned animal has an alert</source>
        <translation>Einen Ton abspielen, wenn ein gescanntes Tier eine Warnung hat</translation>
    </message>
    <message>
        <source>The choice cannot be kept: %1</source>
        <translation>Die Wahl kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the animal&apos;s name from the register, %2 its ID.
----------
%1 is the animal&apos;s ID, %2 its name and group from the register.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Alert for %1: %2</source>
        <extracomment>The banner of an alert scan: %1 names the animal, %2 is the alert text.</extracomment>
        <translation>Warnung für %1: %2</translation>
    </message>
    <message>
        <source>group %1</source>
        <extracomment>The animal&apos;s group (mob, pen, herd) in the status bar.</extracomment>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Animal Register…</source>
        <translation>Tierregister…</translation>
    </message>
    <message>
        <source>Check a Group…</source>
        <translation>Gruppe prüfen…</translation>
    </message>
    <message>
        <source>Reconnect by Itself</source>
        <translation>Von selbst neu verbinden</translation>
    </message>
    <message>
        <source>The scanner is back on %1.</source>
        <translation>Das Lesegerät ist wieder an %1.</translation>
    </message>
    <message>
        <source>Read offers to go on from record %1 once the scanner is back.</source>
        <translation>Sobald das Lesegerät zurück ist, bietet Auslesen an, ab Datensatz %1 weiterzulesen.</translation>
    </message>
</context>
<context>
    <name>MemoryReadOperation</name>
    <message>
        <source>Scanner Memory</source>
        <translation>Gerätespeicher</translation>
    </message>
    <message>
        <source>There is no data in memory</source>
        <translation>Der Speicher enthält keine Daten</translation>
    </message>
    <message>
        <source>Reading record %1 of %2 again</source>
        <translation>Datensatz %1 von %2 wird erneut gelesen</translation>
    </message>
    <message>
        <source>Reading record %1 of %2</source>
        <translation>Datensatz %1 von %2 wird gelesen</translation>
    </message>
    <message>
        <source>The read-out stopped because the connection to the scanner was closed: %1 of %2 records were read.</source>
        <translation>Das Auslesen wurde beendet, weil die Verbindung zum Lesegerät getrennt wurde: %1 von %2 Datensätzen wurden gelesen.</translation>
    </message>
    <message>
        <source>1 record could not be read: %1.</source>
        <translation>1 Datensatz konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>%1 records could not be read: %2.</source>
        <translation>%1 Datensätze konnten nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Resume reading from record %1?</source>
        <translation>Ab Datensatz %1 weiterlesen?</translation>
    </message>
</context>
<context>
    <name>MemoryReadout</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>The scanner did not say how many records it holds.</source>
        <translation>Das Lesegerät hat nicht gemeldet, wie viele Datensätze es enthält.</translation>
    </message>
    <message>
        <source>The scanner reports no stored records.</source>
        <translation>Das Lesegerät meldet keine gespeicherten Datensätze.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be erased.</source>
        <translation>
            <numerusform>%n Datensatz wird gelöscht.</numerusform>
            <numerusform>%n Datensätze werden gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of them has been read into the Scanner Memory table.</source>
        <translation>Keiner davon wurde in die Tabelle Gerätespeicher gelesen.</translation>
    </message>
    <message>
        <source>Only %1 of them are in the Scanner Memory table; the others have not been read.</source>
        <translation>Nur %1 davon sind in der Tabelle Gerätespeicher; die anderen wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>They are in the Scanner Memory table but have not been exported to a file.</source>
        <translation>Sie sind in der Tabelle Gerätespeicher, wurden aber nicht in eine Datei exportiert.</translation>
    </message>
</context>
<context>
    <name>PortCatalogue</name>
    <message>
        <source>The port cannot be opened.</source>
        <translation>Der Port lässt sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1: %2 von %3 %4 (%5%)</translation>
    </message>
</context>
<context>
    <name>Reconnector</name>
    <message>
        <source>Reconnecting… %1 since the scanner was lost</source>
        <translation>Neu verbinden… seit %1 ist das Lesegerät weg</translation>
    </message>
</context>
<context>
    <name>RegisterEditor</name>
    <message>
        <source>Animal Register</source>
        <translation>Tierregister</translation>
    </message>
    <message>
        <source>Name or ID, or a part of it</source>
        <translation>Name oder ID, oder ein Teil davon</translation>
    </message>
    <message>
        <source>Alerts only</source>
        <translation>Nur Warnungen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation>Warnung:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Undo Last Import</source>
        <translation>Letzten Import rückgängig</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>Importing: %1 of %2</source>
        <translation>Import: %1 von %2</translation>
    </message>
    <message>
        <source>Import Animals</source>
        <translation>Tiere importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;</source>
        <translation>%1: %2, Spalten getrennt durch „%3“</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field of the register that no column of the file fills.</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Check the columns, then Import.</source>
        <translation>Spalten prüfen, dann Importieren.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Wird importiert…</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Import cancelled; nothing was changed.</source>
        <translation>Import abgebrochen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A row of the imported file that could not be read: %1 its line, %2 why.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Export Animals</source>
        <translation>Tiere exportieren</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Nicht exportiert: %1</translation>
    </message>
</context>
<context>
    <name>RegisterFile</name>
    <message>
        <source>%1 is in an unknown encoding: save it as CSV in UTF-8 or Windows-1252 (ANSI) and import that</source>
        <translation>%1 hat eine unbekannte Zeichenkodierung: speichern Sie sie als CSV in UTF-8 oder Windows-1252 (ANSI) und importieren Sie diese</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet file, not CSV: save it as CSV (comma or semicolon separated) and import that</source>
        <translation>%1 ist eine Tabellenkalkulationsdatei, kein CSV: speichern Sie sie als CSV (durch Komma oder Semikolon getrennt) und importieren Sie diese</translation>
    </message>
    <message>
        <source>a double quote is not closed; the line is read as it stands</source>
        <translation>ein doppeltes Anführungszeichen ist nicht geschlossen; die Zeile wird gelesen, wie sie ist</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a register (%2 MB; at most %3 MB)</source>
        <translation>%1 ist zu groß für ein Register (%2 MB; höchstens %3 MB)</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>%1 has more than %2 rows</source>
        <translation>%1 hat mehr als %2 Zeilen</translation>
    </message>
    <message>
        <source>%1 holds no rows</source>
        <translation>%1 enthält keine Zeilen</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 has no ID column: name it id, tag or eid in the first row (the columns are %2)</source>
        <translation>%1 hat keine ID-Spalte: nennen Sie sie in der ersten Zeile id, tag oder eid (die Spalten sind %2)</translation>
    </message>
</context>
<context>
    <name>RegisterModel</name>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>Das Tierregister kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The change was not kept: %1</source>
        <translation>Die Änderung wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Scanner disconnect!</source>
        <translation>Lesegerät getrennt!</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Falscher COM-Port</translation>
    </message>
    <message>
        <source>Scan those tags again.</source>
        <translation>Scannen Sie diese Transponder erneut.</translation>
    </message>
    <message>
        <source>Read the scanner memory to get them.</source>
        <translation>Lesen Sie den Speicher des Lesegeräts aus, um sie zu erhalten.</translation>
    </message>
    <message>
        <source>Live scans dropped as damaged: %1.</source>
        <translation>Als beschädigt verworfene Live-Scans: %1.</translation>
    </message>
    <message>
        <source>Get Battery level Error</source>
        <translation>Fehler beim Abfragen des Akkustands</translation>
    </message>
    <message>
        <source>Get Device Name Error</source>
        <translation>Fehler beim Abfragen des Gerätenamens</translation>
    </message>
    <message>
        <source>Get BT address Error</source>
        <translation>Fehler beim Abfragen der BT-Adresse</translation>
    </message>
    <message>
        <source>Get BT status Error</source>
        <translation>Fehler beim Abfragen des BT-Status</translation>
    </message>
    <message>
        <source>Get last Error</source>
        <translation>Fehler beim Abfragen der Datensatzanzahl</translation>
    </message>
    <message>
        <source>Get Firmware version Error</source>
        <translation>Fehler beim Abfragen der Firmware-Version</translation>
    </message>
    <message>
        <source>Get hardware version Error</source>
        <translation>Fehler beim Abfragen der Hardware-Version</translation>
    </message>
    <message>
        <source>Get BT PIN code Error</source>
        <translation>Fehler beim Abfragen des BT-PIN-Codes</translation>
    </message>
    <message>
        <source>Get Autooff timer value Error</source>
        <translation>Fehler beim Abfragen der Abschaltzeit</translation>
    </message>
    <message>
        <source>Get Date and time Error</source>
        <translation>Fehler beim Abfragen von Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Get temperature display uint Error</source>
        <translation>Fehler beim Abfragen der Temperatureinheit</translation>
    </message>
    <message>
        <source>Get write enable status Error</source>
        <translation>Fehler beim Abfragen des Speicherstatus</translation>
    </message>
    <message>
        <source>Get sound onoff status Error</source>
        <translation>Fehler beim Abfragen des Tonstatus</translation>
    </message>
    <message>
        <source>Get FDXB tag display base Error</source>
        <translation>Fehler beim Abfragen des FDX-B-Anzeigeformats</translation>
    </message>
</context>
<context>
    <name>ScannerLink</name>
    <message>
        <source>The port is busy: another program is using it.</source>
        <translation>Der Port ist belegt: ein anderes Programm verwendet ihn.</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the dialout group and log in again.</source>
        <translation>Zugriff verweigert: fügen Sie Ihren Benutzer der Gruppe dialout hinzu und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>There is no such port.</source>
        <translation>Diesen Port gibt es nicht.</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>Der Port ist bereits geöffnet.</translation>
    </message>
</context>
<context>
    <name>SettingsChange</name>
    <message>
        <source>%1: expected KEY=VALUE, for example sound=off.</source>
        <translation>%1: KEY=VALUE erwartet, zum Beispiel sound=off.</translation>
    </message>
    <message>
        <source>%1: unknown setting; the settings are %2.</source>
        <translation>%1: unbekannte Einstellung; die Einstellungen sind %2.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>%1 takes on or off.</source>
        <translation>%1 erwartet on oder off.</translation>
    </message>
    <message>
        <source>temperature-unit takes C or F.</source>
        <translation>temperature-unit erwartet C oder F.</translation>
    </message>
    <message>
        <source>display-base takes dec or hex.</source>
        <translation>display-base erwartet dec oder hex.</translation>
    </message>
    <message>
        <source>the computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099.</source>
        <translation>die Uhr des Computers zeigt %1, aber das Lesegerät nimmt nur Daten von 2000 bis 2099 an.</translation>
    </message>
    <message>
        <source>Or now for the computer&apos;s clock.</source>
        <translation>Oder now für die Uhr des Computers.</translation>
    </message>
    <message>
        <source>the value cannot be sent.</source>
        <translation>der Wert kann nicht gesendet werden.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>Set BT status Error</source>
        <translation>Fehler beim Setzen des BT-Status</translation>
    </message>
    <message>
        <source>Set sound onoff status Error</source>
        <translation>Fehler beim Setzen des Tonstatus</translation>
    </message>
    <message>
        <source>Set write Enable status Error</source>
        <translation>Fehler beim Setzen des Speicherstatus</translation>
    </message>
    <message>
        <source>Set temperature display uint Error</source>
        <translation>Fehler beim Setzen der Temperatureinheit</translation>
    </message>
    <message>
        <source>Set Autooff timer value Error</source>
        <translation>Fehler beim Setzen der Abschaltzeit</translation>
    </message>
    <message>
        <source>Set Device Name Error</source>
        <translation>Fehler beim Setzen des Gerätenamens</translation>
    </message>
    <message>
        <source>Set FDXB tag display base Error</source>
        <translation>Fehler beim Setzen des FDX-B-Anzeigeformats</translation>
    </message>
    <message>
        <source>Set Date and time Error</source>
        <translation>Fehler beim Setzen von Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <source>Station Name</source>
        <translation>Stationsname</translation>
    </message>
    <message>
        <source>Every scan is kept in the history with the name of the station that took it.</source>
        <translation>Jeder Scan wird im Verlauf mit dem Namen der Station gespeichert, die ihn erfasst hat.</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Stationsname:</translation>
    </message>
    <message>
        <source>Left empty, scans are recorded as taken at &quot;%1&quot;, this computer&apos;s name.</source>
        <translation>Bleibt das Feld leer, werden Scans als an „%1“ erfasst gespeichert, dem Namen dieses Computers.</translation>
    </message>
    <message>
        <source>PELLORIN_STATION is set: scans are recorded as taken at &quot;%1&quot; while it is.</source>
        <translation>PELLORIN_STATION ist gesetzt: Scans werden als an „%1“ erfasst gespeichert, solange es gesetzt ist.</translation>
    </message>
</context>
<context>
    <name>StationSetting</name>
    <message>
        <source>A station&apos;s name may be at most %1 characters long.</source>
        <translation>Der Name einer Station darf höchstens %1 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TagId</name>
    <message>
        <source>no ID</source>
        <translation>keine ID</translation>
    </message>
    <message>
        <source>%1 is not an ID: a spreadsheet turned it into a number and its digits are lost (format the ID column as text)</source>
        <translation>%1 ist keine ID: eine Tabellenkalkulation hat sie in eine Zahl verwandelt, und ihre Ziffern sind verloren (formatieren Sie die ID-Spalte als Text)</translation>
    </message>
    <message>
        <source>%1 is not an ID: in hex an ID is written as the tables show it, e.g. 3e7.00000001e240</source>
        <translation>%1 ist keine ID: hexadezimal wird eine ID so geschrieben, wie die Tabellen sie zeigen, z. B. 3e7.00000001e240</translation>
    </message>
    <message>
        <source>%1 is not an ID: the number is too large</source>
        <translation>%1 ist keine ID: die Zahl ist zu groß</translation>
    </message>
    <message>
        <source>%1 is not an ID: it holds &quot;%2&quot;, where only digits belong</source>
        <translation>%1 ist keine ID: sie enthält „%2“, wo nur Ziffern stehen dürfen</translation>
    </message>
    <message>
        <source>%1 is not an ID: it has %2 digits, where an FDX-B or Trovan ID has 15 (3 + 12) and an FDX-A ID 10</source>
        <translation>%1 ist keine ID: sie hat %2 Ziffern, eine FDX-B- oder Trovan-ID hat 15 (3 + 12) und eine FDX-A-ID 10</translation>
    </message>
    <message>
        <source> (a spreadsheet may have dropped a leading zero)</source>
        <translation> (eine Tabellenkalkulation hat vielleicht eine führende Null entfernt)</translation>
    </message>
    <message>
        <source>%1 is not an ID: an FDX-B or Trovan ID has 15 digits (3 + 12), an FDX-A ID 10 characters</source>
        <translation>%1 ist keine ID: eine FDX-B- oder Trovan-ID hat 15 Ziffern (3 + 12), eine FDX-A-ID 10 Zeichen</translation>
    </message>
</context>
<context>
    <name>TagTableModel</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Types each live scan&apos;s ID into the window that has the keyboard focus</source>
        <translation>Tippt die ID jedes Live-Scans in das Fenster, das den Tastaturfokus hat</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Gescannte IDs eintippen</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Decimal: 999 000000123456</source>
        <translation>Dezimal: 999 000000123456</translation>
    </message>
    <message>
        <source>15 digits: 999000000123456</source>
        <translation>15 Ziffern: 999000000123456</translation>
    </message>
    <message>
        <source>Hex: 3e7.00000001e240</source>
        <translation>Hex: 3e7.00000001e240</translation>
    </message>
    <message>
        <source>As shown in the table</source>
        <translation>Wie in der Tabelle</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Danach:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
</context>
<context>
    <name>UinputKeyboard</name>
    <message>
        <source>Cannot type: %1 is missing. Load the uinput module (sudo modprobe uinput), or use an X11 session.</source>
        <translation>Eintippen nicht möglich: %1 fehlt. Laden Sie das Modul uinput (sudo modprobe uinput) oder verwenden Sie eine X11-Sitzung.</translation>
    </message>
    <message>
        <source>Cannot type: you may not write %1. Add a udev rule that gives it to the input group (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), add your user to that group (sudo usermod -aG input $USER) and log in again.</source>
        <translation>Eintippen nicht möglich: Sie dürfen %1 nicht beschreiben. Legen Sie eine udev-Regel an, die es der Gruppe input gibt (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), fügen Sie Ihren Benutzer dieser Gruppe hinzu (sudo usermod -aG input $USER) und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>Cannot type: %1 cannot be opened: %2.</source>
        <translation>Eintippen nicht möglich: %1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Cannot type: the virtual keyboard cannot be made on %1: %2.</source>
        <translation>Eintippen nicht möglich: die virtuelle Tastatur kann auf %1 nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>%1 kann nicht eingetippt werden: die Tastaturbelegung hat keine Taste für „%2“. Nichts davon wurde getippt.</translation>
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
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>XModem</source>
        <translation>XModem</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>XTestKeyboard</name>
    <message>
        <source>Cannot type: the X display %1 cannot be opened.</source>
        <translation>Eintippen nicht möglich: das X-Display %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XTest extension.</source>
        <translation>Eintippen nicht möglich: der X-Server hat keine XTest-Erweiterung.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XKB extension, so the keyboard layout cannot be read.</source>
        <translation>Eintippen nicht möglich: der X-Server hat keine XKB-Erweiterung, daher kann die Tastaturbelegung nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot type: the keyboard layout cannot be read from the X server.</source>
        <translation>Eintippen nicht möglich: die Tastaturbelegung kann nicht vom X-Server gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>%1 kann nicht eingetippt werden: die Tastaturbelegung hat keine Taste für „%2“. Nichts davon wurde getippt.</translation>
    </message>
</context>
<context>
    <name>XkbKeymapper</name>
    <message>
        <source>Cannot type: the keyboard layout &apos;%1&apos; is not known.</source>
        <translation>Eintippen nicht möglich: die Tastaturbelegung „%1“ ist unbekannt.</translation>
    </message>
</context>
<context>
    <name>XlsxTableWriter</name>
    <message>
        <source>no temporary file can be made in %1: %2</source>
        <translation>in %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation>die Arbeitsmappe kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>the worksheet cannot be made</source>
        <translation>das Arbeitsblatt kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows; save this table as CSV</source>
        <translation>ein Arbeitsblatt fasst höchstens %1 Zeilen; speichern Sie diese Tabelle als CSV</translation>
    </message>
    <message>
        <source>row %1 cannot be written: %2</source>
        <translation>Zeile %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the workbook was not started</source>
        <translation>die Arbeitsmappe wurde nicht begonnen</translation>
    </message>
    <message>
        <source>the workbook cannot be written in %1: %2</source>
        <translation>die Arbeitsmappe kann nicht in %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>com_select_form</name>
    <message>
        <source>COM Select Form</source>
        <translation>Port auswählen</translation>
    </message>
    <message>
        <source>Connect Scanner</source>
        <translation>Lesegerät verbinden</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>COM Select</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>No serial port found. Ports in use by another program or without permission (dialout group) are not listed; you can type a device path.</source>
        <translation>Kein serieller Port gefunden. Ports, die ein anderes Programm belegt oder für die die Berechtigung fehlt (Gruppe dialout), werden nicht aufgeführt; Sie können einen Gerätepfad eingeben.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
</context>
<context>
    <name>exitcodes</name>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>the operation failed (a setting not taken, the erase not verified, the transfer timed out, a file that cannot be imported, ...); check: animals of the group are missing</source>
        <translation>der Vorgang ist fehlgeschlagen (eine Einstellung nicht übernommen, das Löschen nicht bestätigt, Zeitüberschreitung bei der Übertragung, eine Datei nicht importierbar, ...); check: Tiere der Gruppe fehlen</translation>
    </message>
    <message>
        <source>usage error: bad option or value; nothing was sent to the scanner</source>
        <translation>Bedienfehler: ungültige Option oder ungültiger Wert; nichts wurde an das Lesegerät gesendet</translation>
    </message>
    <message>
        <source>no serial port, or the port cannot be opened (busy, no permission, no such port)</source>
        <translation>kein serieller Port, oder der Port lässt sich nicht öffnen (belegt, keine Berechtigung, kein solcher Port)</translation>
    </message>
    <message>
        <source>no scanner answered, or it stopped answering</source>
        <translation>kein Lesegerät hat geantwortet, oder es antwortet nicht mehr</translation>
    </message>
    <message>
        <source>read: some records were not read (missing, unplugged or Ctrl-C); the records read were written. animals import: some rows could not be read; the others were imported</source>
        <translation>read: einige Datensätze wurden nicht gelesen (fehlend, abgezogen oder Strg+C); die gelesenen Datensätze wurden geschrieben. animals import: einige Zeilen konnten nicht gelesen werden; die anderen wurden importiert</translation>
    </message>
    <message>
        <source>history, animals, check: there is no scan history, or it is damaged, written by a newer version or cannot be reached</source>
        <translation>history, animals, check: es gibt keinen Scanverlauf, oder er ist beschädigt, von einer neueren Version geschrieben oder nicht erreichbar</translation>
    </message>
    <message>
        <source>firmware: the scanner cancelled the transfer</source>
        <translation>firmware: das Lesegerät hat die Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>interrupted by Ctrl-C or SIGTERM (the firmware transfer is cancelled cleanly)</source>
        <translation>unterbrochen durch Strg+C oder SIGTERM (die Firmware-Übertragung wird sauber abgebrochen)</translation>
    </message>
</context>
<context>
    <name>scanner_setting_form</name>
    <message>
        <source>Setting Form</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>BT On/Off：</source>
        <translation>BT ein/aus：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>BT PIN Code：</source>
        <translation>BT-PIN-Code：</translation>
    </message>
    <message>
        <source>（ 6 digit）</source>
        <translation>（6 Ziffern）</translation>
    </message>
    <message>
        <source>Sound On/Off：</source>
        <translation>Ton ein/aus：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B Tag Format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B-Anzeigeformat&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DEZ</translation>
    </message>
    <message>
        <source>Internal Memory：</source>
        <translation>Interner Speicher：</translation>
    </message>
    <message>
        <source>Auto Off Timer：</source>
        <translation>Abschaltzeit：</translation>
    </message>
    <message>
        <source>（3-255 second）</source>
        <translation>（3-255 Sekunden）</translation>
    </message>
    <message>
        <source>Device Name：</source>
        <translation>Gerätename：</translation>
    </message>
    <message>
        <source>Temperature Unit：</source>
        <translation>Temperatureinheit：</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>℉</source>
        <translation>℉</translation>
    </message>
    <message>
        <source>Date and Time：</source>
        <translation>Datum und Uhrzeit：</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Systemuhr</translation>
    </message>
    <message>
        <source>No Setting</source>
        <translation>Nicht setzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>3-255</source>
        <translation>3-255</translation>
    </message>
    <message>
        <source>Seconds without a read before the scanner switches itself off, 3 to 255.</source>
        <translation>Sekunden ohne Lesung, bevor sich das Lesegerät selbst abschaltet, 3 bis 255.</translation>
    </message>
    <message>
        <source>Up to 254 characters: letters A-Z and a-z, digits, space and punctuation.</source>
        <translation>Bis zu 254 Zeichen: Buchstaben A-Z und a-z, Ziffern, Leerzeichen und Satzzeichen.</translation>
    </message>
    <message>
        <source>Date and time for Manual, as yyyy-MM-dd hh:mm:ss, from 2000 to 2099.</source>
        <translation>Datum und Uhrzeit für Manuell, als yyyy-MM-dd hh:mm:ss, von 2000 bis 2099.</translation>
    </message>
    <message>
        <source>The PIN code is shown only; it cannot be changed.</source>
        <translation>Der PIN-Code wird nur angezeigt; er lässt sich nicht ändern.</translation>
    </message>
</context>
<context>
    <name>settingspackages</name>
    <message>
        <source>Auto Off Timer must be a whole number of seconds from 3 to 255.</source>
        <translation>Die Abschaltzeit muss eine ganze Zahl von Sekunden zwischen 3 und 255 sein.</translation>
    </message>
    <message>
        <source>Device Name may contain only printable ASCII characters (letters A-Z and a-z, digits, space and punctuation); %1 is not one of them.</source>
        <translation>Der Gerätename darf nur druckbare ASCII-Zeichen enthalten (Buchstaben A-Z und a-z, Ziffern, Leerzeichen und Satzzeichen); %1 gehört nicht dazu.</translation>
    </message>
    <message>
        <source>Device Name may be at most 254 characters long; it has %1.</source>
        <translation>Der Gerätename darf höchstens 254 Zeichen lang sein; er hat %1.</translation>
    </message>
    <message>
        <source>Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a real date from 2000 to 2099, for example 2018-05-08 15:41:50.</source>
        <translation>Datum und Uhrzeit müssen als yyyy-MM-dd hh:mm:ss geschrieben sein und ein gültiges Datum von 2000 bis 2099 ergeben, zum Beispiel 2018-05-08 15:41:50.</translation>
    </message>
    <message>
        <source>The computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099. Correct the computer&apos;s clock or choose Manual.</source>
        <translation>Die Uhr des Computers zeigt %1, aber das Lesegerät nimmt nur Daten von 2000 bis 2099 an. Stellen Sie die Uhr des Computers richtig oder wählen Sie Manuell.</translation>
    </message>
</context>
</TS>
