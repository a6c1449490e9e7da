<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AlertBanner</name>
    <message>
        <source>Click to close</source>
        <translation>Klik om te sluiten</translation>
    </message>
</context>
<context>
    <name>AnimalEntry</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>the name has %1 characters; a name may have at most %2</source>
        <translation>de naam heeft %1 tekens; een naam mag er hoogstens %2 hebben</translation>
    </message>
    <message>
        <source>the group has %1 characters; a group may have at most %2</source>
        <translation>de groep heeft %1 tekens; een groep mag er hoogstens %2 hebben</translation>
    </message>
    <message>
        <source>the notes have %1 characters; notes may have at most %2</source>
        <translation>de notities hebben %1 tekens; notities mogen er hoogstens %2 hebben</translation>
    </message>
    <message>
        <source>the alert has %1 characters; an alert may have at most %2</source>
        <translation>de waarschuwing heeft %1 tekens; een waarschuwing mag er hoogstens %2 hebben</translation>
    </message>
    <message>
        <source>the %1 holds a control character</source>
        <translation>het veld %1 bevat een stuurteken</translation>
    </message>
</context>
<context>
    <name>AnimalRegister</name>
    <message>
        <source>%1 added, %2 changed, %3 unchanged</source>
        <translation>%1 toegevoegd, %2 gewijzigd, %3 ongewijzigd</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ID(s) came twice with other values; the later row(s) taken</source>
        <translation>
            <numerusform>%Ln ID kwam twee keer voor met andere waarden; de latere rij is genomen</numerusform>
            <numerusform>%Ln ID&apos;s kwamen twee keer voor met andere waarden; de latere rijen zijn genomen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) could not be read</source>
        <translation>
            <numerusform>%Ln rij kon niet worden gelezen</numerusform>
            <numerusform>%Ln rijen konden niet worden gelezen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s) put back as before the import</source>
        <translation>
            <numerusform>%Ln dier teruggezet zoals vóór de import</numerusform>
            <numerusform>%Ln dieren teruggezet zoals vóór de import</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln edited since left as it is</source>
        <translation>
            <numerusform>%Ln dier dat sindsdien is bewerkt, blijft zoals het is</numerusform>
            <numerusform>%Ln dieren die sindsdien zijn bewerkt, blijven zoals ze zijn</numerusform>
        </translation>
    </message>
    <message>
        <source>the register could not be written: %1</source>
        <translation>het dierenregister kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>the register cannot be reached: %1</source>
        <translation>het dierenregister is niet bereikbaar: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>interrupted</source>
        <translation>onderbroken</translation>
    </message>
    <message>
        <source>scanners answer on %1; choose one with --port.</source>
        <translation>er antwoorden scanners op %1; kies er een met --port.</translation>
    </message>
    <message>
        <source>the scanner is on %1</source>
        <translation>de scanner zit op %1</translation>
    </message>
    <message>
        <source> %1: no scanner answered.</source>
        <translation> %1: geen scanner antwoordde.</translation>
    </message>
    <message>
        <source>no serial port can be opened; &apos;%1 ports --all&apos; says why.</source>
        <translation>geen seriële poort kan worden geopend; &apos;%1 ports --all&apos; zegt waarom.</translation>
    </message>
    <message>
        <source>no scanner answered on %1.</source>
        <translation>geen scanner antwoordde op %1.</translation>
    </message>
    <message>
        <source>%1 was not searched: %2</source>
        <translation>%1 is niet doorzocht: %2</translation>
    </message>
    <message>
        <source> (%1 has %2 bytes; at most %3 are allowed)</source>
        <translation> (%1 is %2 bytes; hoogstens %3 zijn toegestaan)</translation>
    </message>
    <message>
        <source>asking the scanner on %1 to enter its boot loader</source>
        <translation>de scanner op %1 wordt gevraagd zijn bootloader te starten</translation>
    </message>
    <message>
        <source>firmware update cancelled; the scanner was told.</source>
        <translation>firmware-update geannuleerd; de scanner is ingelicht.</translation>
    </message>
    <message>
        <source>firmware update cancelled before the transfer began.</source>
        <translation>firmware-update geannuleerd voordat de overdracht begon.</translation>
    </message>
    <message>
        <source>firmware updated from %1</source>
        <translation>firmware bijgewerkt vanuit %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the scans with.</source>
        <translation>--station verwacht de naam waaronder de scans worden vastgelegd.</translation>
    </message>
    <message>
        <source>the scans are not kept in the history: %1</source>
        <translation>de scans worden niet in de geschiedenis bewaard: %1</translation>
    </message>
    <message>
        <source>the history server cannot be reached (%1); the scans wait on this PC and are sent when it answers</source>
        <translation>de geschiedenisserver is niet bereikbaar (%1); de scans wachten op deze pc en worden verstuurd zodra hij antwoordt</translation>
    </message>
    <message>
        <source>the scans are not logged: %1</source>
        <translation>de scans worden niet gelogd: %1</translation>
    </message>
    <message>
        <source>--id takes the digits 0-9 and a-f of an ID (blanks and dots may separate them), not &apos;%1&apos;.</source>
        <translation>--id verwacht de cijfers 0-9 en a-f van een ID (spaties en punten mogen ze scheiden), niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%2&apos;.</source>
        <translation>--%1 verwacht een datum als yyyy-MM-dd of &quot;yyyy-MM-dd hh:mm&quot;, niet &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--type takes FDX-B, FDX-A or Trovan, not &apos;%1&apos;.</source>
        <translation>--type verwacht FDX-B, FDX-A of Trovan, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--source takes live or memory, not &apos;%1&apos;.</source>
        <translation>--source verwacht live of memory, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>1 scan into %1</source>
        <translation>1 scan naar %1</translation>
    </message>
    <message>
        <source>%1 scans into %2</source>
        <translation>%1 scans naar %2</translation>
    </message>
    <message>
        <source>there is no scan history at %1.</source>
        <translation>er is geen scangeschiedenis op %1.</translation>
    </message>
    <message>
        <source>the scan history cannot be read: %1</source>
        <translation>de scangeschiedenis kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>cannot write the scans: %1</source>
        <translation>kan de scans niet schrijven: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n scan</numerusform>
            <numerusform>%n scans</numerusform>
        </translation>
    </message>
    <message>
        <source>alert: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the edits with.</source>
        <translation>--station verwacht de naam waaronder de wijzigingen worden vastgelegd.</translation>
    </message>
    <message>
        <source>animals takes import, export, list, groups or set, not &apos;%1&apos;.</source>
        <translation>animals verwacht import, export, list, groups of set, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>animals %1: %2 expected.</source>
        <translation>animals %1: %2 verwacht.</translation>
    </message>
    <message>
        <source>one FILE</source>
        <translation>één BESTAND</translation>
    </message>
    <message>
        <source>an ID and at least one KEY=VALUE</source>
        <translation>een ID en minstens één KEY=VALUE</translation>
    </message>
    <message>
        <source>no further argument</source>
        <translation>geen verder argument</translation>
    </message>
    <message>
        <source>--json writes JSON Lines, not a workbook: name the file without .xlsx.</source>
        <translation>--json schrijft JSON Lines, geen werkmap: geef de bestandsnaam zonder .xlsx.</translation>
    </message>
    <message>
        <source>%1: unknown key; the keys are %2.</source>
        <translation>%1: onbekende sleutel; de sleutels zijn %2.</translation>
    </message>
    <message>
        <source>%1 as the ID</source>
        <translation>%1 als de ID</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 als %2</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;; %4</source>
        <translation>%1: %2, kolommen gescheiden door &quot;%3&quot;; %4</translation>
    </message>
    <message>
        <source>the animal register cannot be read: %1</source>
        <translation>het dierenregister kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>%1 ingesteld: %2</translation>
    </message>
    <message>
        <source>cannot write the groups: %1</source>
        <translation>kan de groepen niet schrijven: %1</translation>
    </message>
    <message>
        <source>1 animal</source>
        <translation>1 dier</translation>
    </message>
    <message>
        <source>%1 animals</source>
        <translation>%1 dieren</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation>%1 naar %2</translation>
    </message>
    <message>
        <source>cannot write the animals: %1</source>
        <translation>kan de dieren niet schrijven: %1</translation>
    </message>
    <message>
        <source>read interrupted: %1 of %2 records were read.</source>
        <translation>uitlezen onderbroken: %1 van %2 records zijn gelezen.</translation>
    </message>
    <message>
        <source>cannot write the records: %1</source>
        <translation>kan de records niet schrijven: %1</translation>
    </message>
    <message>
        <source>read %1 of %2 records%3</source>
        <translation>%1 van %2 records gelezen%3</translation>
    </message>
    <message>
        <source> into %1</source>
        <translation> naar %1</translation>
    </message>
    <message>
        <source>not erased: the scanner did not report its record count.</source>
        <translation>niet gewist: de scanner heeft zijn aantal records niet gemeld.</translation>
    </message>
    <message>
        <source>not erased: the scanner now holds %1 records, but %2 were read; read again.</source>
        <translation>niet gewist: de scanner bevat nu %1 records, maar er zijn er %2 gelezen; lees opnieuw.</translation>
    </message>
    <message>
        <source>memory erased</source>
        <translation>geheugen gewist</translation>
    </message>
    <message>
        <source>erase asks before erasing, but there is no terminal to ask on; pass --yes to erase without asking.</source>
        <translation>erase vraagt om bevestiging voor het wissen, maar er is geen terminal om het te vragen; geef --yes om zonder vragen te wissen.</translation>
    </message>
    <message>
        <source>memory erased (%1 records)</source>
        <translation>geheugen gewist (%1 records)</translation>
    </message>
    <message>
        <source>memory not erased</source>
        <translation>geheugen niet gewist</translation>
    </message>
    <message>
        <source>--count takes a whole number of scans from 1 up, not &apos;%1&apos;.</source>
        <translation>--count verwacht een geheel aantal scans vanaf 1, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>alert %1: %2</source>
        <translation>waarschuwing %1: %2</translation>
    </message>
    <message>
        <source>alert %1 (%2): %3</source>
        <translation>waarschuwing %1 (%2): %3</translation>
    </message>
    <message>
        <source>the animal register cannot be read; scans are printed without names</source>
        <translation>het dierenregister kan niet worden gelezen; scans worden zonder namen getoond</translation>
    </message>
    <message>
        <source>watching %1 for live scans; Ctrl-C stops</source>
        <translation>%1 wordt gevolgd voor live-scans; Ctrl-C stopt</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>serienummer %1</translation>
    </message>
    <message>
        <source>named in PELLORIN_EXTRA_PORTS</source>
        <translation>genoemd in PELLORIN_EXTRA_PORTS</translation>
    </message>
    <message>
        <source>not available: %1</source>
        <translation>niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>cannot write the list: %1</source>
        <translation>kan de lijst niet schrijven: %1</translation>
    </message>
    <message>
        <source>no serial port can be opened.</source>
        <translation>geen seriële poort kan worden geopend.</translation>
    </message>
    <message>
        <source>cannot write the status: %1</source>
        <translation>kan de status niet schrijven: %1</translation>
    </message>
    <message>
        <source>settings get: unexpected argument &apos;%1&apos;.</source>
        <translation>settings get: onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>settings set: KEY=VALUE expected; the settings are %1.</source>
        <translation>settings set: KEY=VALUE verwacht; de instellingen zijn %1.</translation>
    </message>
    <message>
        <source>settings set: --json is for settings get.</source>
        <translation>settings set: --json is voor settings get.</translation>
    </message>
    <message>
        <source>settings: &apos;%1&apos; is neither get nor set.</source>
        <translation>settings: &apos;%1&apos; is get noch set.</translation>
    </message>
    <message>
        <source>cannot write the settings: %1</source>
        <translation>kan de instellingen niet schrijven: %1</translation>
    </message>
    <message>
        <source>%1: the scanner acknowledged the change but reports %2.</source>
        <translation>%1: de scanner heeft de wijziging bevestigd, maar meldt %2.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>ingesteld: %1</translation>
    </message>
    <message>
        <source>check takes the group to check: --group NAME.</source>
        <translation>check verwacht de groep die moet worden gecontroleerd: --group NAAM.</translation>
    </message>
    <message>
        <source>--since takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%1&apos;.</source>
        <translation>--since verwacht een datum als yyyy-MM-dd of &quot;yyyy-MM-dd hh:mm&quot;, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;: the register has no groups.</source>
        <translation>geen dier zit in groep &apos;%1&apos;: het register heeft geen groepen.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;; the groups are %2.</source>
        <translation>geen dier zit in groep &apos;%1&apos;; de groepen zijn %2.</translation>
    </message>
    <message>
        <source>cannot write the missing animals: %1</source>
        <translation>kan de ontbrekende dieren niet schrijven: %1</translation>
    </message>
    <message>
        <source>%1: %2 of %3 present, %4 missing</source>
        <translation>%1: %2 van %3 aanwezig, %4 ontbreken</translation>
    </message>
    <message>
        <source>--type-form and --type-suffix go with --type.</source>
        <translation>--type-form en --type-suffix horen bij --type.</translation>
    </message>
    <message>
        <source>--type-form takes decimal, digits, hex or shown, not &apos;%1&apos;.</source>
        <translation>--type-form verwacht decimal, digits, hex of shown, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--type-suffix takes enter, tab or none, not &apos;%1&apos;.</source>
        <translation>--type-suffix verwacht enter, tab of none, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the scanner is back on %1; watching again</source>
        <translation>de scanner is terug op %1; het volgen gaat verder</translation>
    </message>
    <message>
        <source>waiting for the scanner to come back on %1; Ctrl-C stops</source>
        <translation>wachten tot de scanner terugkomt op %1; Ctrl-C stopt</translation>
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
        <translation>De seriële poorten tonen die kunnen worden geopend.</translation>
    </message>
    <message>
        <source>Lists the serial ports that can be opened now, one a line: the port, then what the system knows of it (description, USB vendor:product, manufacturer, serial number). Ports named in PELLORIN_EXTRA_PORTS are listed too. Ports in use by another program or without permission are left out unless --all is given; then the reason follows the port.</source>
        <translation>Toont de seriële poorten die nu kunnen worden geopend, één per regel: de poort, daarna wat het systeem ervan weet (beschrijving, USB vendor:product, fabrikant, serienummer). Poorten genoemd in PELLORIN_EXTRA_PORTS worden ook getoond. Poorten die door een ander programma worden gebruikt of waarvoor de rechten ontbreken, worden weggelaten, tenzij --all is gegeven; dan volgt de reden na de poort.</translation>
    </message>
    <message>
        <source>Also list the ports that cannot be opened, with the reason.</source>
        <translation>Ook de poorten tonen die niet kunnen worden geopend, met de reden.</translation>
    </message>
    <message>
        <source>Print the port(s) where a scanner answers.</source>
        <translation>De poort(en) tonen waarop een scanner antwoordt.</translation>
    </message>
    <message>
        <source>Tries the scanner&apos;s handshake on every port that can be opened (those of ports, PELLORIN_EXTRA_PORTS included), all at once, and prints each port where a scanner answers, one a line. The exit status says whether one was found.</source>
        <translation>Probeert de handshake van de scanner op elke poort die kan worden geopend (die van ports, PELLORIN_EXTRA_PORTS inbegrepen), allemaal tegelijk, en toont elke poort waarop een scanner antwoordt, één per regel. De afsluitstatus zegt of er een is gevonden.</translation>
    </message>
    <message>
        <source>Show the scanner&apos;s status and settings.</source>
        <translation>Status en instellingen van de scanner tonen.</translation>
    </message>
    <message>
        <source>Reads every status value of the scanner, as the window&apos;s status panel does, and prints them as aligned &quot;key value&quot; lines: name, battery, memory use, Bluetooth address, state and PIN code, firmware version and build, board and RF versions, and the settings (with the keys of settings set). A value the scanner did not give is left empty and named on stderr.</source>
        <translation>Leest elke statuswaarde van de scanner, zoals het statuspaneel van het venster doet, en toont ze als uitgelijnde regels &quot;sleutel waarde&quot;: naam, batterij, geheugengebruik, Bluetooth-adres, toestand en pincode, firmwareversie en build, printplaat- en RF-versie, en de instellingen (met de sleutels van settings set). Een waarde die de scanner niet gaf, blijft leeg en wordt op stderr genoemd.</translation>
    </message>
    <message>
        <source>Print one JSON object instead.</source>
        <translation>In plaats daarvan één JSON-object tonen.</translation>
    </message>
    <message>
        <source>Read the scanner&apos;s memory as CSV or JSON Lines.</source>
        <translation>Het geheugen van de scanner uitlezen als CSV of JSON Lines.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>Naar BESTAND schrijven in plaats van naar stdout.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV.</source>
        <translation>JSON Lines in plaats van CSV.</translation>
    </message>
    <message>
        <source>Erase the memory after a complete read.</source>
        <translation>Het geheugen wissen na volledig uitlezen.</translation>
    </message>
    <message>
        <source>Erase the scanner&apos;s memory.</source>
        <translation>Het geheugen van de scanner wissen.</translation>
    </message>
    <message>
        <source>Erases every record stored in the scanner, then asks for its record count to verify the erase. Without --yes it asks first, on a terminal only; without a terminal it refuses (exit status 2).</source>
        <translation>Wist elk record dat in de scanner is opgeslagen en vraagt daarna zijn aantal records op om het wissen te controleren. Zonder --yes wordt eerst om bevestiging gevraagd, alleen op een terminal; zonder terminal weigert het (afsluitstatus 2).</translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation>Wissen zonder te vragen.</translation>
    </message>
    <message>
        <source>Print live scans as they arrive.</source>
        <translation>Live-scans tonen zodra ze binnenkomen.</translation>
    </message>
    <message>
        <source>Stop after N scans.</source>
        <translation>Stoppen na N scans.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or change the scanner&apos;s settings.</source>
        <translation>De instellingen van de scanner tonen of wijzigen.</translation>
    </message>
    <message>
        <source>settings get prints the settings as KEY=VALUE lines (or one JSON object with --json). settings set sends only the settings given, each checked first as the settings dialog checks it (a bad value stops everything before anything is sent), then reads the settings back and names every setting the scanner did not take.

Keys: bluetooth, sound, memory (store each scan in the scanner) = on | off; auto-off = 3..255 seconds; name = printable ASCII, at most 254 characters; temperature-unit = C | F; display-base = dec | hex (FDX-B IDs); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 to 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</source>
        <translation>settings get toont de instellingen als regels KEY=VALUE (of één JSON-object met --json). settings set verstuurt alleen de gegeven instellingen, elk eerst gecontroleerd zoals het instellingenvenster dat doet (een ongeldige waarde stopt alles voordat er iets wordt verstuurd), leest daarna de instellingen terug en noemt elke instelling die de scanner niet heeft overgenomen.

Sleutels: bluetooth, sound, memory (elke scan in de scanner opslaan) = on | off; auto-off = 3..255 seconden; name = afdrukbare ASCII, hoogstens 254 tekens; temperature-unit = C | F; display-base = dec | hex (FDX-B-ID&apos;s); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 tot en met 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</translation>
    </message>
    <message>
        <source>settings get: one JSON object.</source>
        <translation>settings get: één JSON-object.</translation>
    </message>
    <message>
        <source>Print the scans kept in the scan history.</source>
        <translation>De scans in de scangeschiedenis tonen.</translation>
    </message>
    <message>
        <source>Scans of IDs that hold FRAGMENT.</source>
        <translation>Scans van ID&apos;s die FRAGMENT bevatten.</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>fragment</translation>
    </message>
    <message>
        <source>Scans received from DATE on.</source>
        <translation>Scans ontvangen vanaf DATUM.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>Scans received up to DATE.</source>
        <translation>Scans ontvangen tot en met DATUM.</translation>
    </message>
    <message>
        <source>FDX-B, FDX-A or Trovan only.</source>
        <translation>Alleen FDX-B, FDX-A of Trovan.</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>live (live scans) or memory (reads of the scanner&apos;s memory) only.</source>
        <translation>Alleen live (live-scans) of memory (uitlezingen van het scannergeheugen).</translation>
    </message>
    <message>
        <source>source</source>
        <translation>bron</translation>
    </message>
    <message>
        <source>Scans taken at station NAME only.</source>
        <translation>Alleen scans genomen op station NAAM.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>No progress and no messages on stderr except errors.</source>
        <translation>Geen voortgang en geen meldingen op stderr behalve fouten.</translation>
    </message>
    <message>
        <source>Log what is sent to and received from the scanner on stderr.</source>
        <translation>Op stderr loggen wat naar de scanner wordt verstuurd en ervan wordt ontvangen.</translation>
    </message>
    <message>
        <source>The scanner&apos;s serial port, e.g. /dev/ttyUSB0 or /dev/rfcomm0. &quot;auto&quot; (the default) uses the one port where a scanner answers (see find).</source>
        <translation>De seriële poort van de scanner, bijv. /dev/ttyUSB0 of /dev/rfcomm0. &quot;auto&quot; (de standaard) gebruikt de ene poort waarop een scanner antwoordt (zie find).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>pad</translation>
    </message>
    <message>
        <source>Do not record the scans in the scan history.</source>
        <translation>De scans niet vastleggen in de scangeschiedenis.</translation>
    </message>
    <message>
        <source>Record the scans as taken at station NAME instead of this station&apos;s name (PELLORIN_STATION, else the name set in the window, File, Station Name, else the host name).</source>
        <translation>De scans vastleggen als genomen op station NAAM in plaats van met de naam van dit station (PELLORIN_STATION, anders de naam die in het venster is ingesteld via Bestand, Stationsnaam, anders de hostnaam).</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Afsluitstatus:</translation>
    </message>
    <message>
        <source>Reads every record stored in the scanner, as the window&apos;s Read does (records that do not answer are asked for again at the end), and writes them in record order to stdout or FILE: as the window&apos;s CSV export writes them (byte for byte), or as JSON Lines with --json (one object a line; IDs, country codes and national numbers as strings).

FILE is written under a temporary name and renamed when complete; a FILE ending in .xlsx is a workbook (IDs as text, dates as dates). If some records could not be read, or the read was cut short (scanner unplugged, Ctrl-C), the records read are still written, stderr says which are missing, and the exit status is 5.

The records read are also kept in the scan history, as the window keeps them (see history), with this station&apos;s name, unless --no-history is given.

--erase-after erases the scanner&apos;s memory only when every record was read and written and the scanner still holds the same number of records; the erase is verified as with erase.</source>
        <translation>Leest elk record dat in de scanner is opgeslagen, zoals Uitlezen in het venster doet (records die niet antwoorden, worden aan het eind opnieuw opgevraagd), en schrijft ze in recordvolgorde naar stdout of BESTAND: zoals de CSV-export van het venster ze schrijft (byte voor byte), of als JSON Lines met --json (één object per regel; ID&apos;s, landcodes en nationale nummers als tekst).

BESTAND wordt onder een tijdelijke naam geschreven en hernoemd zodra het compleet is; een BESTAND dat eindigt op .xlsx is een werkmap (ID&apos;s als tekst, datums als datums). Konden sommige records niet worden gelezen, of werd het uitlezen afgebroken (scanner losgekoppeld, Ctrl-C), dan worden de gelezen records toch geschreven, zegt stderr welke ontbreken en is de afsluitstatus 5.

De gelezen records worden ook in de scangeschiedenis bewaard, zoals het venster dat doet (zie history), met de naam van dit station, tenzij --no-history is gegeven.

--erase-after wist het geheugen van de scanner alleen als elk record is gelezen en geschreven en de scanner nog hetzelfde aantal records bevat; het wissen wordt gecontroleerd zoals bij erase.</translation>
    </message>
    <message>
        <source>Prints each tag the scanner reads, the moment it arrives, one line each (a CSV row as in an export of the instant table, or a JSON object with --json), until Ctrl-C, until the scanner goes away, or after N scans. Each line is written at once, so a pipe gets it without delay. Ctrl-C, N scans and a reader that stops reading (e.g. head) end it with status 0; the scanner going away with 4. The scans are also kept in the scan history, with this station&apos;s name, unless --no-history is given; then each line also carries the animal&apos;s name, group and alert from the animal register (the JSON keys name, group and alert; the CSV stays as it is), and an animal&apos;s alert is said on stderr (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type also types each scan&apos;s ID into whatever window has the keyboard focus, as the window&apos;s &quot;Type scanned IDs&quot; does: by XTest on X11, through /dev/uinput on Wayland or a console, mapped through the keyboard layout. FORM is decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) or shown (as the scanner&apos;s display base shows it); KEY, pressed after each ID, is enter, tab or none. Both default to the window&apos;s choice in the settings file, else decimal and enter. Scans are typed one whole ID after the other, in order; an ID the keyboard layout cannot type is not typed at all and said on stderr. When nothing can be typed (no display, /dev/uinput not writable) stderr says why and what to do, and the exit status is 1.</source>
        <translation>Toont elke chip die de scanner leest op het moment dat hij binnenkomt, één regel per chip (een CSV-rij zoals in een export van de directe tabel, of een JSON-object met --json), tot Ctrl-C, tot de scanner verdwijnt of na N scans. Elke regel wordt direct geschreven, zodat een pipe hem zonder vertraging krijgt. Ctrl-C, N scans en een lezer die stopt met lezen (bijv. head) beëindigen het met status 0; het verdwijnen van de scanner met 4. De scans worden ook in de scangeschiedenis bewaard, met de naam van dit station, tenzij --no-history is gegeven; dan draagt elke regel ook de naam, groep en waarschuwing van het dier uit het dierenregister (de JSON-sleutels name, group en alert; de CSV blijft zoals hij is), en de waarschuwing van een dier wordt op stderr gemeld (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type typt ook het ID van elke scan in het venster dat de toetsenbordfocus heeft, zoals &quot;Gescande ID&apos;s typen&quot; in het venster: via XTest op X11, via /dev/uinput op Wayland of een console, vertaald via de toetsenbordindeling. FORM is decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) of shown (zoals de weergavebasis van de scanner het toont); KEY, ingedrukt na elk ID, is enter, tab of none. Beide volgen anders de keuze van het venster in het instellingenbestand, of anders decimal en enter. Scans worden één heel ID na het andere getypt, op volgorde; een ID dat de toetsenbordindeling niet kan typen, wordt helemaal niet getypt en op stderr gemeld. Als er niets kan worden getypt (geen display, /dev/uinput niet beschrijfbaar), zegt stderr waarom en wat te doen, en is de afsluitstatus 1.</translation>
    </message>
    <message>
        <source>Type each ID into the window that has the keyboard focus.</source>
        <translation>Elk ID typen in het venster dat de toetsenbordfocus heeft.</translation>
    </message>
    <message>
        <source>decimal, digits, hex or shown.</source>
        <translation>decimal, digits, hex of shown.</translation>
    </message>
    <message>
        <source>form</source>
        <translation>form</translation>
    </message>
    <message>
        <source>The key after each ID: enter, tab or none.</source>
        <translation>De toets na elk ID: enter, tab of none.</translation>
    </message>
    <message>
        <source>key</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Prints the scans of the scan history that match, oldest first, with the columns of the history window&apos;s export: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; as CSV lines written as that export writes them, or as JSON Lines with --json (which also carry the animal&apos;s name, group and alert from the animal register); --output FILE.xlsx writes a workbook with those as its last columns. The history is the one the window uses: PELLORIN_DATABASE_URL, else the settings file, else ~/.local/share/pellorin/history.sqlite. It is only read.

DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm[:ss]&quot; in local time; --until takes in the whole of a day given without a time. FRAGMENT is a part of an ID as typed in decimal or hex (blanks and dots may separate the digits); a temperature tag is found by its ID without the temperature. NAME is a station&apos;s name as recorded with its scans; --station &quot;&quot; finds the scans kept before stations were recorded.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</source>
        <translation>Toont de overeenkomende scans uit de scangeschiedenis, oudste eerst, met de kolommen van de export van het geschiedenisvenster: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; als CSV-regels zoals die export ze schrijft, of als JSON Lines met --json (die ook naam, groep en waarschuwing van het dier uit het dierenregister bevatten); --output BESTAND.xlsx schrijft een werkmap met die als laatste kolommen. De geschiedenis is die van het venster: PELLORIN_DATABASE_URL, anders het instellingenbestand, anders ~/.local/share/pellorin/history.sqlite. Hij wordt alleen gelezen.

DATUM is yyyy-MM-dd of &quot;yyyy-MM-dd hh:mm[:ss]&quot; in lokale tijd; --until neemt een dag zonder tijd helemaal mee. FRAGMENT is een deel van een ID, decimaal of hexadecimaal getypt (spaties en punten mogen de cijfers scheiden); een temperatuurchip wordt gevonden op zijn ID zonder de temperatuur. NAAM is de naam van een station zoals die met zijn scans is vastgelegd; --station &quot;&quot; vindt de scans die bewaard zijn voordat stations werden vastgelegd.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</translation>
    </message>
    <message>
        <source>Scans of animals whose ID holds TEXT (as --id) or whose name in the animal register does (any case).</source>
        <translation>Scans van dieren waarvan het ID TEKST bevat (zoals --id) of waarvan de naam in het dierenregister dat doet (hoofdletters maken niet uit).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout; a FILE ending in .xlsx is a workbook (with the register&apos;s Name, Group and Alert).</source>
        <translation>Naar BESTAND schrijven in plaats van naar stdout; een BESTAND dat eindigt op .xlsx is een werkmap (met naam, groep en waarschuwing uit het register).</translation>
    </message>
    <message>
        <source>Keep the animal register: names, groups, notes and alerts.</source>
        <translation>Het dierenregister bijhouden: namen, groepen, notities en waarschuwingen.</translation>
    </message>
    <message>
        <source>The animal register is kept with the scan history (the one history uses): for each animal its name or visual tag, its group (mob, pen, herd, litter), notes and an alert that watch says the moment the animal is scanned. An animal is known by its tag&apos;s ID, however it was shown; stations sharing a history server share the register.

animals import FILE reads a CSV file as spreadsheets write it (comma, semicolon or tab; UTF-8 or Windows-1252) whose first row names the columns: id, tag or eid; name or visual; group or mob; notes; alert (case and blanks do not matter). IDs may be written 999 000000123456, 999000000123456, 999-000000123456, in hex as the tables show them (3e7.00000001e240), or as FDX-A and Trovan IDs are shown. A new animal is added; a known one gets the file&apos;s columns, and keeps what the file has no column for. A row that cannot be read is named on stderr with its line and reason and the rest are imported (exit status 5); when an ID comes twice the later row wins. Importing the same file again changes nothing.

animals export writes the register as CSV with a header row (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), which reads back in with import; --output FILE.xlsx writes a workbook (IDs as text, times as dates). animals list prints one animal a line; animals groups each group and its size. Both list and export take --group, --search and --alerts, and --json for JSON Lines.

animals set ID KEY=VALUE... sets the given fields of one animal (added when new): name, group, notes, alert (an empty value clears it). The other fields stay as they are, also when another station edits them at the same time.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</source>
        <translation>Het dierenregister wordt bij de scangeschiedenis bewaard (die van history): per dier zijn naam of visueel oormerk, zijn groep (koppel, hok, kudde, worp), notities en een waarschuwing die watch meldt op het moment dat het dier wordt gescand. Een dier wordt herkend aan het ID van zijn chip, hoe dat ook werd weergegeven; stations die een geschiedenisserver delen, delen ook het register.

animals import BESTAND leest een CSV-bestand zoals spreadsheets dat schrijven (komma, puntkomma of tab; UTF-8 of Windows-1252) waarvan de eerste rij de kolommen benoemt: id, tag of eid; name of visual; group of mob; notes; alert (hoofdletters en spaties maken niet uit). ID&apos;s mogen geschreven zijn als 999 000000123456, 999000000123456, 999-000000123456, hexadecimaal zoals de tabellen ze tonen (3e7.00000001e240), of zoals FDX-A- en Trovan-ID&apos;s worden getoond. Een nieuw dier wordt toegevoegd; een bekend dier krijgt de kolommen van het bestand en houdt waarvoor het bestand geen kolom heeft. Een rij die niet kan worden gelezen, wordt op stderr genoemd met regel en reden, en de rest wordt geïmporteerd (afsluitstatus 5); komt een ID twee keer voor, dan wint de latere rij. Hetzelfde bestand opnieuw importeren verandert niets.

animals export schrijft het register als CSV met een kopregel (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), die met import weer kan worden ingelezen; --output BESTAND.xlsx schrijft een werkmap (ID&apos;s als tekst, tijden als datums). animals list toont één dier per regel; animals groups elke groep en haar grootte. Zowel list als export kennen --group, --search en --alerts, en --json voor JSON Lines.

animals set ID KEY=VALUE... stelt de gegeven velden van één dier in (toegevoegd als het nieuw is): name, group, notes, alert (een lege waarde wist het veld). De andere velden blijven zoals ze zijn, ook als een ander station ze tegelijk bewerkt.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</translation>
    </message>
    <message>
        <source>export: write to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>export: naar BESTAND schrijven (CSV, of een werkmap als het eindigt op .xlsx) in plaats van naar stdout.</translation>
    </message>
    <message>
        <source>Animals of group NAME only.</source>
        <translation>Alleen dieren uit groep NAAM.</translation>
    </message>
    <message>
        <source>Animals whose name (any case) or ID holds TEXT.</source>
        <translation>Dieren waarvan de naam (hoofdletters maken niet uit) of het ID TEKST bevat.</translation>
    </message>
    <message>
        <source>Animals with an alert only.</source>
        <translation>Alleen dieren met een waarschuwing.</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV or lines of text.</source>
        <translation>JSON Lines in plaats van CSV of tekstregels.</translation>
    </message>
    <message>
        <source>Record the edits as made at station NAME instead of this station&apos;s name.</source>
        <translation>De wijzigingen vastleggen als gedaan op station NAAM in plaats van met de naam van dit station.</translation>
    </message>
    <message>
        <source>Print the animals of a group that have not been scanned.</source>
        <translation>De dieren van een groep tonen die niet zijn gescand.</translation>
    </message>
    <message>
        <source>Prints the animals of the register&apos;s group NAME that the scan history has not seen (since DATE, when given), as CSV with a header row as animals export writes it, or as JSON Lines with --json; stderr says how many of the group are present. The exit status is 0 when none is missing and 1 when some are, so a script can tell. DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot; in local time; a scan&apos;s time is when the PC received it (a read-out of the scanner&apos;s memory counts when it was read).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</source>
        <translation>Toont de dieren van registergroep NAAM die de scangeschiedenis niet heeft gezien (sinds DATUM, indien gegeven), als CSV met een kopregel zoals animals export die schrijft, of als JSON Lines met --json; stderr zegt hoeveel dieren van de groep aanwezig zijn. De afsluitstatus is 0 als er geen ontbreekt en 1 als er ontbreken, zodat een script het kan zien. DATUM is yyyy-MM-dd of &quot;yyyy-MM-dd hh:mm&quot; in lokale tijd; de tijd van een scan is wanneer de pc hem ontving (bij het uitlezen van het scannergeheugen telt het moment van uitlezen).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</translation>
    </message>
    <message>
        <source>The group to check.</source>
        <translation>De groep die moet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>Scans received from DATE on count.</source>
        <translation>Scans ontvangen vanaf DATUM tellen mee.</translation>
    </message>
    <message>
        <source>Write the missing animals to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>De ontbrekende dieren naar BESTAND schrijven (CSV, of een werkmap als het eindigt op .xlsx) in plaats van naar stdout.</translation>
    </message>
    <message>
        <source>Update the scanner&apos;s firmware from a .bin image.</source>
        <translation>De firmware van de scanner bijwerken vanuit een .bin-image.</translation>
    </message>
    <message>
        <source>Updates the firmware as the update dialog does: FILE may hold at most %1 bytes; the scanner is asked up to five times, one second apart, to enter its boot loader, then the image is sent by XModem. After a complete transfer the scanner rewrites its storage; pellorin-cli waits the ten seconds this takes. Ctrl-C cancels the transfer and tells the scanner (CAN), leaving the port usable.</source>
        <translation>Werkt de firmware bij zoals het updatevenster doet: BESTAND mag hoogstens %1 bytes bevatten; de scanner wordt tot vijf keer, met een seconde ertussen, gevraagd zijn bootloader te starten, daarna wordt de image via XModem verstuurd. Na een volledige overdracht herschrijft de scanner zijn opslag; pellorin-cli wacht de tien seconden die dat duurt. Ctrl-C annuleert de overdracht en meldt dat aan de scanner (CAN), waarna de poort bruikbaar blijft.</translation>
    </message>
    <message>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Probeer &apos;%1 %2 --help&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Probeer &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a command; the commands are %2.</source>
        <translation>&apos;%1&apos; is geen opdracht; de opdrachten zijn %2.</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>geen opdracht gegeven.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <translation>%1: %2 verwacht.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <translation>%1: onverwacht argument &apos;%2&apos;.</translation>
    </message>
    <message>
        <source> Default: %1.</source>
        <translation> Standaard: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Gebruik: %1 %2 %3</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Usage: %1 [options] &lt;command&gt; [command options]</source>
        <translation>Gebruik: %1 [opties] &lt;opdracht&gt; [opdrachtopties]</translation>
    </message>
    <message>
        <source>The RFID scanner of animal ID tags (FDX-B, FDX-A, Trovan) from a terminal and from scripts: list its ports, read its status, download and erase its memory, watch live reads, change its settings and update its firmware; and the scan history with its animal register. Data goes to stdout, messages to stderr.</source>
        <translation>De RFID-scanner voor dier-ID-chips (FDX-B, FDX-A, Trovan) vanuit een terminal en vanuit scripts: zijn poorten tonen, zijn status lezen, zijn geheugen uitlezen en wissen, live-scans volgen, zijn instellingen wijzigen en zijn firmware bijwerken; en de scangeschiedenis met het dierenregister. Gegevens gaan naar stdout, meldingen naar stderr.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.</source>
        <translation>Voer &apos;%1 &lt;opdracht&gt; --help&apos; uit voor de opties van een opdracht.</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Omgeving:</translation>
    </message>
    <message>
        <source>Colon-separated ports to try besides those the system lists, e.g. /dev/pts/5:/dev/rfcomm0.</source>
        <translation>Door dubbele punten gescheiden poorten om te proberen naast die welke het systeem toont, bijv. /dev/pts/5:/dev/rfcomm0.</translation>
    </message>
    <message>
        <source>--reconnect keeps watching when the scanner goes away: stderr says so, and once a second it looks for the scanner on the same port (a /dev/serial/by-id link, /dev/rfcomm0) or, for a USB adapter, on the port of the adapter with the same vendor, product and serial number; no other port is sent anything. When the scanner answers again stderr says so and the scans go on. Only Ctrl-C or N scans end it then.</source>
        <translation>--reconnect blijft volgen als de scanner wegvalt: stderr meldt het, en eens per seconde wordt de scanner gezocht op dezelfde poort (een link /dev/serial/by-id, /dev/rfcomm0) of, bij een USB-adapter, op de poort van de adapter met dezelfde fabrikant, hetzelfde product en hetzelfde serienummer; naar geen andere poort wordt iets gestuurd. Antwoordt de scanner weer, dan meldt stderr het en gaan de scans verder. Alleen Ctrl-C of N scans beëindigen het dan.</translation>
    </message>
    <message>
        <source>Wait for the scanner to come back when it goes away.</source>
        <translation>Wachten tot de scanner terugkomt als hij wegvalt.</translation>
    </message>
    <message>
        <source>--port may be given more than once, e.g. for a race reader and a handheld at one crush: watch then connects to the scanner on each port, prints the scans of all of them as they arrive, numbered in one sequence, and ends each line with the port it came from (a last CSV field, or the JSON key port). Messages about one scanner start with its port. Watching goes on while any scanner is left; when the last one goes away it ends with 4.</source>
        <translation>--port mag meer dan eens worden opgegeven, bv. voor een doorloopreader en een handscanner bij één behandelbox: watch maakt dan verbinding met de scanner op elke poort, toont de scans van allemaal zodra ze binnenkomen, doorlopend genummerd, en sluit elke regel af met de poort waar hij vandaan kwam (een laatste CSV-veld, of de JSON-sleutel port). Meldingen over één scanner beginnen met zijn poort. Het volgen gaat door zolang er een scanner over is; als de laatste wegvalt, eindigt het met 4.</translation>
    </message>
    <message>
        <source>%1 talks to one scanner: give --port once.</source>
        <translation>%1 praat met één scanner: geef --port één keer op.</translation>
    </message>
    <message>
        <source>--port auto finds one scanner: name each port when watching several.</source>
        <translation>--port auto vindt één scanner: noem elke poort bij het volgen van meerdere.</translation>
    </message>
    <message>
        <source>--port %1 is given twice.</source>
        <translation>--port %1 is twee keer opgegeven.</translation>
    </message>
</context>
<context>
    <name>EraseOperation</name>
    <message>
        <source>Warnning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Do you want to clear memory?</source>
        <translation>Wilt u het geheugen wissen?</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Geheugen wissen</translation>
    </message>
    <message>
        <source>The scanner did not report its record count after the erase; its memory may not have been cleared.</source>
        <translation>De scanner heeft na het wissen zijn aantal records niet gemeld; zijn geheugen is mogelijk niet gewist.</translation>
    </message>
    <message numerus="yes">
        <source>The scanner still reports %n stored record(s); its memory may not have been cleared.</source>
        <translation>
            <numerusform>De scanner meldt nog %n opgeslagen record; zijn geheugen is mogelijk niet gewist.</numerusform>
            <numerusform>De scanner meldt nog %n opgeslagen records; zijn geheugen is mogelijk niet gewist.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileThread</name>
    <message>
        <source>Firmware update was cancelled by the scanner.</source>
        <translation>De firmware-update is door de scanner geannuleerd.</translation>
    </message>
    <message>
        <source>Can not open the file: &quot;%1&quot;.
%2</source>
        <translation>Kan het bestand niet openen: &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Transmission timeout.</source>
        <translation>Time-out bij de overdracht.</translation>
    </message>
    <message>
        <source>Can not open the file: </source>
        <translation>Kan het bestand niet openen: </translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>Er loopt al een firmware-update.</translation>
    </message>
    <message>
        <source>The update is not resumed by itself: once the scanner is connected again, start it again.</source>
        <translation>De update wordt niet vanzelf hervat: start hem opnieuw zodra de scanner weer verbonden is.</translation>
    </message>
    <message>
        <source>Bin file must be less than 14KB!!</source>
        <translation>Het .bin-bestand moet kleiner zijn dan 14 KB!</translation>
    </message>
    <message>
        <source>Initializing storage, please wait!!!</source>
        <translation>Geheugen wordt voorbereid, even geduld…</translation>
    </message>
    <message>
        <source>Please open the serial port.!!!</source>
        <translation>Open eerst de seriële poort.</translation>
    </message>
    <message>
        <source>Please select the file(*.bin)</source>
        <translation>Kies het bestand (*.bin)</translation>
    </message>
    <message>
        <source>The selected file does not exist!!!</source>
        <translation>Het gekozen bestand bestaat niet!</translation>
    </message>
    <message>
        <source>The COM does not exist!!!</source>
        <translation>De COM-poort bestaat niet!</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Onjuiste COM-poort</translation>
    </message>
    <message>
        <source>Please connect the Scanner</source>
        <translation>Sluit de scanner aan</translation>
    </message>
</context>
<context>
    <name>GroupCheck</name>
    <message>
        <source>%1 of %2 present</source>
        <translation>%1 van %2 aanwezig</translation>
    </message>
    <message numerus="yes">
        <source>%n not in this group</source>
        <translation>
            <numerusform>%n niet in deze groep</numerusform>
            <numerusform>%n niet in deze groep</numerusform>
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
        <translation>Groep controleren</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Load List…</source>
        <translation>Lijst laden…</translation>
    </message>
    <message>
        <source>Check the animals of a CSV file of IDs instead</source>
        <translation>In plaats daarvan de dieren van een CSV-bestand met ID&apos;s controleren</translation>
    </message>
    <message>
        <source>Not yet seen:</source>
        <translation>Nog niet gezien:</translation>
    </message>
    <message>
        <source>A read-out of the scanner&apos;s memory ticks animals off too</source>
        <translation>Ook het uitlezen van het scannergeheugen vinkt dieren af</translation>
    </message>
    <message>
        <source>Save Missing…</source>
        <translation>Ontbrekende opslaan…</translation>
    </message>
    <message>
        <source>Save the animals not yet seen as CSV or XLSX</source>
        <translation>De nog niet geziene dieren opslaan als CSV of XLSX</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Load a List of IDs</source>
        <translation>Lijst met ID&apos;s laden</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-bestanden (*.csv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save Missing Animals</source>
        <translation>Ontbrekende dieren opslaan</translation>
    </message>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>Het dierenregister kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The register has no groups: give animals a group, or load a list.</source>
        <translation>Het register heeft geen groepen: geef dieren een groep of laad een lijst.</translation>
    </message>
    <message>
        <source>Checking the group %1</source>
        <extracomment>%1 is the group&apos;s name.</extracomment>
        <translation>Controle van groep %1</translation>
    </message>
    <message>
        <source>Checking the list %1</source>
        <translation>Controle van lijst %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the list hold no ID and are left out</source>
        <translation>
            <numerusform>%n regel van de lijst bevat geen ID en wordt overgeslagen</numerusform>
            <numerusform>%n regels van de lijst bevatten geen ID en worden overgeslagen</numerusform>
        </translation>
    </message>
    <message>
        <source>The list was not saved: %1</source>
        <translation>De lijst is niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>%1 opgeslagen in %2</translation>
    </message>
    <message numerus="yes">
        <source>%n animal(s) missing</source>
        <translation>
            <numerusform>%n ontbrekend dier</numerusform>
            <numerusform>%n ontbrekende dieren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Received</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Bluetooth-adres</translation>
    </message>
    <message>
        <source>Times seen</source>
        <translation>Keer gezien</translation>
    </message>
    <message>
        <source>First seen</source>
        <translation>Eerst gezien</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Laatst gezien</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Waarschuwing</translation>
    </message>
    <message numerus="yes">
        <source>%Ln scan(s)</source>
        <translation>
            <numerusform>%Ln scan</numerusform>
            <numerusform>%Ln scans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s)</source>
        <translation>
            <numerusform>%Ln dier</numerusform>
            <numerusform>%Ln dieren</numerusform>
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
        <translation>Scangeschiedenis</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle typen</translation>
    </message>
    <message>
        <source>Live and memory</source>
        <translation>Live en geheugen</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>The station (PC) that took the scans</source>
        <translation>Het station (pc) dat de scans nam</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Alle stations</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Save the scans that match the filter as a CSV file</source>
        <translation>De scans die aan het filter voldoen opslaan als CSV-bestand</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>Delete the selected scans from the history</source>
        <translation>De geselecteerde scans uit de geschiedenis verwijderen</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Kopiëren als tekst</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Kopiëren in Excel-indeling</translation>
    </message>
    <message>
        <source>Opening the history...</source>
        <translation>Geschiedenis openen...</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(niet vastgelegd)</translation>
    </message>
    <message>
        <source>An ID holds only the digits 0-9 and a-f (blanks and dots may separate them).</source>
        <translation>Een ID bevat alleen de cijfers 0-9 en a-f (spaties en punten mogen ze scheiden).</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Tellen...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>The scans could not be counted.</source>
        <translation>De scans konden niet worden geteld.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>De geschiedenis kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Delete Scans</source>
        <translation>Scans verwijderen</translation>
    </message>
    <message>
        <source>Select the scans to delete first.</source>
        <translation>Selecteer eerst de scans die u wilt verwijderen.</translation>
    </message>
    <message>
        <source>Delete 1 scan from the history?</source>
        <translation>1 scan uit de geschiedenis verwijderen?</translation>
    </message>
    <message>
        <source>Delete %1 scans from the history?</source>
        <translation>%1 scans uit de geschiedenis verwijderen?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The scans could not be deleted: %1</source>
        <translation>De scans konden niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Geschiedenis exporteren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>CSV-bestand openen</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>CSV-bestand openen mislukt</translation>
    </message>
    <message>
        <source>%1 scans exported to %2</source>
        <translation>%1 scans geëxporteerd naar %2</translation>
    </message>
    <message>
        <source>ID or part of it (decimal or hex), or a name</source>
        <translation>ID of een deel ervan (decimaal of hex), of een naam</translation>
    </message>
    <message>
        <source>Animals…</source>
        <translation>Dieren…</translation>
    </message>
    <message>
        <source>Names, groups and alerts of the animals</source>
        <translation>Namen, groepen en waarschuwingen van de dieren</translation>
    </message>
</context>
<context>
    <name>KeyboardTyper</name>
    <message>
        <source>Cannot type: no keyboard output is open.</source>
        <translation>Kan niet typen: er is geen toetsenborduitvoer geopend.</translation>
    </message>
    <message>
        <source>Pellorin does not type into its own window: click into the window that should receive the IDs.</source>
        <translation>Pellorin typt niet in zijn eigen venster: klik in het venster dat de ID&apos;s moet ontvangen.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Language of the window:</source>
        <translation>Taal van het venster:</translation>
    </message>
    <message>
        <source>The language changes when Pellorin is started next.</source>
        <translation>De taal verandert wanneer Pellorin de volgende keer start.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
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
        <translation>Scanner verbinden</translation>
    </message>
    <message>
        <source>Instant Scan Data</source>
        <translation>Directe scangegevens</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Weergave wissen</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Gegevens exporteren</translation>
    </message>
    <message>
        <source>Scanner Memory</source>
        <translation>Scannergeheugen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Scannerstatus</translation>
    </message>
    <message>
        <source>Device_Name：</source>
        <translation>Apparaatnaam：</translation>
    </message>
    <message>
        <source>Battery_Level：</source>
        <translation>Batterijniveau：</translation>
    </message>
    <message>
        <source>Memory_Use：</source>
        <translation>Geheugengebruik：</translation>
    </message>
    <message>
        <source>BT_Address：</source>
        <translation>BT-adres：</translation>
    </message>
    <message>
        <source>BT_Status：</source>
        <translation>BT-status：</translation>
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
        <translation>Printplaat：</translation>
    </message>
    <message>
        <source>RF：</source>
        <translation>RF：</translation>
    </message>
    <message>
        <source>Send Data</source>
        <translation>Gegevens versturen</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Rij kopiëren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Export instant</source>
        <translation>Directe gegevens exporteren</translation>
    </message>
    <message>
        <source>Export Memory</source>
        <translation>Geheugen exporteren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Geheugen wissen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>MCU firmware update</source>
        <translation>MCU-firmware bijwerken</translation>
    </message>
    <message>
        <source>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</source>
        <translation>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unsaved scans</source>
        <translation>Niet-opgeslagen scans</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s) have not been saved.</source>
        <translation>
            <numerusform>%n scan is niet opgeslagen.</numerusform>
            <numerusform>%n scans zijn niet opgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in Instant Scan Data</source>
        <translation>%1 in Directe scangegevens</translation>
    </message>
    <message>
        <source>%1 in Scanner Memory</source>
        <translation>%1 in Scannergeheugen</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save writes each table to a CSV file; Discard drops them.</source>
        <translation>Opslaan schrijft elke tabel naar een CSV-bestand; Verwerpen gooit ze weg.</translation>
    </message>
    <message>
        <source>Save Instant Scan Data</source>
        <translation>Directe scangegevens opslaan</translation>
    </message>
    <message>
        <source>Save Scanner Memory</source>
        <translation>Scannergeheugen opslaan</translation>
    </message>
    <message>
        <source>Live scans are not journaled: %1</source>
        <translation>Live-scans worden niet bijgehouden in het journaal: %1</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <translation>%1 hersteld uit %2</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n scan</numerusform>
            <numerusform>%n scans</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore scans</source>
        <translation>Scans herstellen</translation>
    </message>
    <message>
        <source>Pellorin did not close normally last time.</source>
        <translation>Pellorin is de vorige keer niet normaal afgesloten.</translation>
    </message>
    <message>
        <source>%1 live scans of %2 Pellorin windows were kept. Restore them into Instant Scan Data?</source>
        <translation>%1 live-scans van %2 Pellorin-vensters zijn bewaard. Herstellen in Directe scangegevens?</translation>
    </message>
    <message>
        <source>1 live scan of that run was kept. Restore it into Instant Scan Data?</source>
        <translation>1 live-scan van die sessie is bewaard. Herstellen in Directe scangegevens?</translation>
    </message>
    <message>
        <source>%1 live scans of that run were kept. Restore them into Instant Scan Data?</source>
        <translation>%1 live-scans van die sessie zijn bewaard. Herstellen in Directe scangegevens?</translation>
    </message>
    <message>
        <source>No discards them.</source>
        <translation>Nee gooit ze weg.</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>CSV-bestand openen</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>CSV-bestand openen mislukt</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rij</numerusform>
            <numerusform>%n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>%1 opgeslagen in %2</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 lezen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Adding the rows</source>
        <translation>Rijen toevoegen</translation>
    </message>
    <message>
        <source>Open cancelled; nothing was added</source>
        <translation>Openen geannuleerd; er is niets toegevoegd</translation>
    </message>
    <message>
        <source>Instant Scan Data cannot take that many more rows; nothing was added.</source>
        <translation>Directe scangegevens kan niet zoveel rijen meer opnemen; er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>Added %1 from %2</source>
        <translation>%1 toegevoegd uit %2</translation>
    </message>
    <message>
        <source>; the file is not UTF-8 and was read as Latin-1</source>
        <translation>; het bestand is geen UTF-8 en is gelezen als Latin-1</translation>
    </message>
    <message>
        <source>; line %1: %2</source>
        <translation>; regel %1: %2</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (en nog %1)</translation>
    </message>
    <message>
        <source>Scan History…</source>
        <translation>Scangeschiedenis…</translation>
    </message>
    <message>
        <source>The history is off</source>
        <translation>De geschiedenis staat uit</translation>
    </message>
    <message>
        <source>Station Name…</source>
        <translation>Stationsnaam…</translation>
    </message>
    <message>
        <source>Whether the animal of the last live scan was seen before</source>
        <translation>Of het dier van de laatste live-scan al eerder is gezien</translation>
    </message>
    <message>
        <source>This session&apos;s live scans and animals</source>
        <translation>Live-scans en dieren van deze sessie</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Stationsnaam</translation>
    </message>
    <message>
        <source>The station&apos;s name cannot be kept: %1</source>
        <translation>De naam van het station kan niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>Scans are recorded as taken at %1.</source>
        <translation>Scans worden vastgelegd als genomen op %1.</translation>
    </message>
    <message>
        <source>The history server cannot be reached: scans wait on this PC and are sent when it answers.</source>
        <translation>De geschiedenisserver is niet bereikbaar: scans wachten op deze pc en worden verstuurd zodra hij antwoordt.</translation>
    </message>
    <message>
        <source>Session: %1, %2</source>
        <translation>Sessie: %1, %2</translation>
    </message>
    <message>
        <source>Scan History</source>
        <translation>Scangeschiedenis</translation>
    </message>
    <message>
        <source>The scan history cannot be used.</source>
        <translation>De scangeschiedenis kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The file is left as it is. Pellorin runs without recording scans until you choose, or starts a new history and keeps the old file beside it under a new name.</source>
        <translation>Het bestand blijft zoals het is. Pellorin werkt zonder scans vast te leggen totdat u kiest, of begint een nieuwe geschiedenis en bewaart het oude bestand ernaast onder een nieuwe naam.</translation>
    </message>
    <message>
        <source>Pellorin runs without recording scans.</source>
        <translation>Pellorin werkt zonder scans vast te leggen.</translation>
    </message>
    <message>
        <source>Start New History</source>
        <translation>Nieuwe geschiedenis beginnen</translation>
    </message>
    <message>
        <source>Keep History Off</source>
        <translation>Geschiedenis uit laten</translation>
    </message>
    <message>
        <source>A new history is started; the old file is kept as %1</source>
        <translation>Er is een nieuwe geschiedenis begonnen; het oude bestand is bewaard als %1</translation>
    </message>
    <message>
        <source>The history is off: %1</source>
        <translation>De geschiedenis staat uit: %1</translation>
    </message>
    <message>
        <source>History off</source>
        <translation>Geschiedenis uit</translation>
    </message>
    <message>
        <source>The scan history is off: %1</source>
        <translation>De scangeschiedenis staat uit: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n scan(s)</source>
        <translation>
            <numerusform>%n scan hersteld</numerusform>
            <numerusform>%n scans hersteld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: seen %n time(s), last on %2</source>
        <extracomment>%1 is the animal&apos;s ID, %2 the day it was last seen; %n counts the earlier scans.</extracomment>
        <translation>
            <numerusform>%1: %n keer gezien, laatst op %2</numerusform>
            <numerusform>%1: %n keer gezien, laatst op %2</numerusform>
        </translation>
    </message>
    <message>
        <source>New animal: %1</source>
        <translation>Nieuw dier: %1</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Kopiëren als tekst</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Kopiëren in Excel-indeling</translation>
    </message>
    <message>
        <source>The Scanner Memory table is incomplete; read again to fetch them.</source>
        <translation>De tabel Scannergeheugen is onvolledig; lees opnieuw uit om de ontbrekende op te halen.</translation>
    </message>
    <message>
        <source>Language…</source>
        <translation>Taal…</translation>
    </message>
    <message>
        <source>The language cannot be kept: %1 cannot be written.</source>
        <translation>De taal kan niet worden bewaard: %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The new language shows when Pellorin is started next.</source>
        <translation>De nieuwe taal verschijnt wanneer Pellorin de volgende keer start.</translation>
    </message>
    <message>
        <source>Disconnect Scanner</source>
        <translation>Scanner loskoppelen</translation>
    </message>
    <message>
        <source>Scanned IDs are typed into the window that has the keyboard focus.</source>
        <translation>Gescande ID&apos;s worden getypt in het venster dat de toetsenbordfocus heeft.</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Gescande ID&apos;s typen</translation>
    </message>
    <message>
        <source>The animal register cannot be read: live scans show no alerts.</source>
        <translation>Het dierenregister kan niet worden gelezen: live-scans tonen geen waarschuwingen.</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Dieren</translation>
    </message>
    <message>
        <source>Alert Sound</source>
        <translation>Waarschuwingsgeluid</translation>
    </message>
    <message>
        <source>Play a sound when a scanned animal has an alert</source>
        <translation>Een geluid afspelen wanneer een gescand dier een waarschuwing heeft</translation>
    </message>
    <message>
        <source>The choice cannot be kept: %1</source>
        <translation>De keuze kan niet worden bewaard: %1</translation>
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
        <translation>Waarschuwing voor %1: %2</translation>
    </message>
    <message>
        <source>group %1</source>
        <extracomment>The animal&apos;s group (mob, pen, herd) in the status bar.</extracomment>
        <translation>groep %1</translation>
    </message>
    <message>
        <source>Animal Register…</source>
        <translation>Dierenregister…</translation>
    </message>
    <message>
        <source>Check a Group…</source>
        <translation>Groep controleren…</translation>
    </message>
    <message>
        <source>Reconnect by Itself</source>
        <translation>Vanzelf opnieuw verbinden</translation>
    </message>
    <message>
        <source>The scanner is back on %1.</source>
        <translation>De scanner is terug op %1.</translation>
    </message>
    <message>
        <source>Read offers to go on from record %1 once the scanner is back.</source>
        <translation>Zodra de scanner terug is, biedt Uitlezen aan verder te gaan vanaf record %1.</translation>
    </message>
</context>
<context>
    <name>MemoryReadOperation</name>
    <message>
        <source>Scanner Memory</source>
        <translation>Scannergeheugen</translation>
    </message>
    <message>
        <source>There is no data in memory</source>
        <translation>Er staan geen gegevens in het geheugen</translation>
    </message>
    <message>
        <source>Reading record %1 of %2 again</source>
        <translation>Record %1 van %2 opnieuw lezen</translation>
    </message>
    <message>
        <source>Reading record %1 of %2</source>
        <translation>Record %1 van %2 lezen</translation>
    </message>
    <message>
        <source>The read-out stopped because the connection to the scanner was closed: %1 of %2 records were read.</source>
        <translation>Het uitlezen is gestopt omdat de verbinding met de scanner is verbroken: %1 van %2 records zijn gelezen.</translation>
    </message>
    <message>
        <source>1 record could not be read: %1.</source>
        <translation>1 record kon niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>%1 records could not be read: %2.</source>
        <translation>%1 records konden niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>Resume reading from record %1?</source>
        <translation>Verder uitlezen vanaf record %1?</translation>
    </message>
</context>
<context>
    <name>MemoryReadout</name>
    <message>
        <source> and %1 more</source>
        <translation> en nog %1</translation>
    </message>
    <message>
        <source>The scanner did not say how many records it holds.</source>
        <translation>De scanner heeft niet gemeld hoeveel records hij bevat.</translation>
    </message>
    <message>
        <source>The scanner reports no stored records.</source>
        <translation>De scanner meldt geen opgeslagen records.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be erased.</source>
        <translation>
            <numerusform>%n record wordt gewist.</numerusform>
            <numerusform>%n records worden gewist.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of them has been read into the Scanner Memory table.</source>
        <translation>Geen ervan is ingelezen in de tabel Scannergeheugen.</translation>
    </message>
    <message>
        <source>Only %1 of them are in the Scanner Memory table; the others have not been read.</source>
        <translation>Slechts %1 ervan staan in de tabel Scannergeheugen; de andere zijn niet gelezen.</translation>
    </message>
    <message>
        <source>They are in the Scanner Memory table but have not been exported to a file.</source>
        <translation>Ze staan in de tabel Scannergeheugen, maar zijn niet naar een bestand geëxporteerd.</translation>
    </message>
</context>
<context>
    <name>PortCatalogue</name>
    <message>
        <source>The port cannot be opened.</source>
        <translation>De poort kan niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 left</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>records</source>
        <translation>records</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1: %2 van %3 %4 (%5%)</translation>
    </message>
</context>
<context>
    <name>Reconnector</name>
    <message>
        <source>Reconnecting… %1 since the scanner was lost</source>
        <translation>Opnieuw verbinden… scanner sinds %1 weg</translation>
    </message>
</context>
<context>
    <name>RegisterEditor</name>
    <message>
        <source>Animal Register</source>
        <translation>Dierenregister</translation>
    </message>
    <message>
        <source>Name or ID, or a part of it</source>
        <translation>Naam of ID, of een deel ervan</translation>
    </message>
    <message>
        <source>Alerts only</source>
        <translation>Alleen waarschuwingen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groep:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation>Waarschuwing:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importeren…</translation>
    </message>
    <message>
        <source>Undo Last Import</source>
        <translation>Laatste import ongedaan maken</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 gewijzigd</translation>
    </message>
    <message>
        <source>Importing: %1 of %2</source>
        <translation>Importeren: %1 van %2</translation>
    </message>
    <message>
        <source>Import Animals</source>
        <translation>Dieren importeren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>CSV-bestanden (*.csv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wordt gelezen</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;</source>
        <translation>%1: %2, kolommen gescheiden door &quot;%3&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field of the register that no column of the file fills.</extracomment>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>Check the columns, then Import.</source>
        <translation>Controleer de kolommen en kies dan Importeren.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Bezig met importeren…</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Er is niets geïmporteerd: %1</translation>
    </message>
    <message>
        <source>Import cancelled; nothing was changed.</source>
        <translation>Importeren geannuleerd; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A row of the imported file that could not be read: %1 its line, %2 why.</extracomment>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>Export Animals</source>
        <translation>Dieren exporteren</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Bezig met exporteren…</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>%1 geëxporteerd naar %2</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Niet geëxporteerd: %1</translation>
    </message>
</context>
<context>
    <name>RegisterFile</name>
    <message>
        <source>%1 is in an unknown encoding: save it as CSV in UTF-8 or Windows-1252 (ANSI) and import that</source>
        <translation>%1 heeft een onbekende codering: sla het op als CSV in UTF-8 of Windows-1252 (ANSI) en importeer dat</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet file, not CSV: save it as CSV (comma or semicolon separated) and import that</source>
        <translation>%1 is een spreadsheetbestand, geen CSV: sla het op als CSV (gescheiden door komma of puntkomma) en importeer dat</translation>
    </message>
    <message>
        <source>a double quote is not closed; the line is read as it stands</source>
        <translation>een dubbel aanhalingsteken is niet gesloten; de regel wordt gelezen zoals hij is</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a register (%2 MB; at most %3 MB)</source>
        <translation>%1 is te groot voor een register (%2 MB; hoogstens %3 MB)</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Het bestand</translation>
    </message>
    <message>
        <source>%1 has more than %2 rows</source>
        <translation>%1 heeft meer dan %2 rijen</translation>
    </message>
    <message>
        <source>%1 holds no rows</source>
        <translation>%1 bevat geen rijen</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>%1 has no ID column: name it id, tag or eid in the first row (the columns are %2)</source>
        <translation>%1 heeft geen ID-kolom: noem die id, tag of eid in de eerste rij (de kolommen zijn %2)</translation>
    </message>
</context>
<context>
    <name>RegisterModel</name>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>Het dierenregister kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The change was not kept: %1</source>
        <translation>De wijziging is niet bewaard: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Laatst gezien</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Scanner disconnect!</source>
        <translation>Scanner losgekoppeld!</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Onjuiste COM-poort</translation>
    </message>
    <message>
        <source>Scan those tags again.</source>
        <translation>Scan die chips opnieuw.</translation>
    </message>
    <message>
        <source>Read the scanner memory to get them.</source>
        <translation>Lees het scannergeheugen uit om ze te krijgen.</translation>
    </message>
    <message>
        <source>Live scans dropped as damaged: %1.</source>
        <translation>Live-scans als beschadigd verworpen: %1.</translation>
    </message>
    <message>
        <source>Get Battery level Error</source>
        <translation>Fout bij opvragen batterijniveau</translation>
    </message>
    <message>
        <source>Get Device Name Error</source>
        <translation>Fout bij opvragen apparaatnaam</translation>
    </message>
    <message>
        <source>Get BT address Error</source>
        <translation>Fout bij opvragen BT-adres</translation>
    </message>
    <message>
        <source>Get BT status Error</source>
        <translation>Fout bij opvragen BT-status</translation>
    </message>
    <message>
        <source>Get last Error</source>
        <translation>Fout bij opvragen aantal records</translation>
    </message>
    <message>
        <source>Get Firmware version Error</source>
        <translation>Fout bij opvragen firmwareversie</translation>
    </message>
    <message>
        <source>Get hardware version Error</source>
        <translation>Fout bij opvragen hardwareversie</translation>
    </message>
    <message>
        <source>Get BT PIN code Error</source>
        <translation>Fout bij opvragen BT-pincode</translation>
    </message>
    <message>
        <source>Get Autooff timer value Error</source>
        <translation>Fout bij opvragen uitschakeltijd</translation>
    </message>
    <message>
        <source>Get Date and time Error</source>
        <translation>Fout bij opvragen datum en tijd</translation>
    </message>
    <message>
        <source>Get temperature display uint Error</source>
        <translation>Fout bij opvragen temperatuureenheid</translation>
    </message>
    <message>
        <source>Get write enable status Error</source>
        <translation>Fout bij opvragen geheugenstatus</translation>
    </message>
    <message>
        <source>Get sound onoff status Error</source>
        <translation>Fout bij opvragen geluidsstatus</translation>
    </message>
    <message>
        <source>Get FDXB tag display base Error</source>
        <translation>Fout bij opvragen FDX-B-weergave</translation>
    </message>
</context>
<context>
    <name>ScannerLink</name>
    <message>
        <source>The port is busy: another program is using it.</source>
        <translation>De poort is bezet: een ander programma gebruikt hem.</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the dialout group and log in again.</source>
        <translation>Toegang geweigerd: voeg uw gebruiker toe aan de groep dialout en meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>There is no such port.</source>
        <translation>Deze poort bestaat niet.</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>De poort is al geopend.</translation>
    </message>
</context>
<context>
    <name>SettingsChange</name>
    <message>
        <source>%1: expected KEY=VALUE, for example sound=off.</source>
        <translation>%1: KEY=VALUE verwacht, bijvoorbeeld sound=off.</translation>
    </message>
    <message>
        <source>%1: unknown setting; the settings are %2.</source>
        <translation>%1: onbekende instelling; de instellingen zijn %2.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 is twee keer gegeven.</translation>
    </message>
    <message>
        <source>%1 takes on or off.</source>
        <translation>%1 verwacht on of off.</translation>
    </message>
    <message>
        <source>temperature-unit takes C or F.</source>
        <translation>temperature-unit verwacht C of F.</translation>
    </message>
    <message>
        <source>display-base takes dec or hex.</source>
        <translation>display-base verwacht dec of hex.</translation>
    </message>
    <message>
        <source>the computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099.</source>
        <translation>de klok van de computer geeft %1 aan, maar de scanner accepteert alleen datums van 2000 tot en met 2099.</translation>
    </message>
    <message>
        <source>Or now for the computer&apos;s clock.</source>
        <translation>Of now voor de klok van de computer.</translation>
    </message>
    <message>
        <source>the value cannot be sent.</source>
        <translation>de waarde kan niet worden verstuurd.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>Set BT status Error</source>
        <translation>Fout bij instellen BT-status</translation>
    </message>
    <message>
        <source>Set sound onoff status Error</source>
        <translation>Fout bij instellen geluidsstatus</translation>
    </message>
    <message>
        <source>Set write Enable status Error</source>
        <translation>Fout bij instellen geheugenstatus</translation>
    </message>
    <message>
        <source>Set temperature display uint Error</source>
        <translation>Fout bij instellen temperatuureenheid</translation>
    </message>
    <message>
        <source>Set Autooff timer value Error</source>
        <translation>Fout bij instellen uitschakeltijd</translation>
    </message>
    <message>
        <source>Set Device Name Error</source>
        <translation>Fout bij instellen apparaatnaam</translation>
    </message>
    <message>
        <source>Set FDXB tag display base Error</source>
        <translation>Fout bij instellen FDX-B-weergave</translation>
    </message>
    <message>
        <source>Set Date and time Error</source>
        <translation>Fout bij instellen datum en tijd</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <source>Station Name</source>
        <translation>Stationsnaam</translation>
    </message>
    <message>
        <source>Every scan is kept in the history with the name of the station that took it.</source>
        <translation>Elke scan wordt in de geschiedenis bewaard met de naam van het station dat hem nam.</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Stationsnaam:</translation>
    </message>
    <message>
        <source>Left empty, scans are recorded as taken at &quot;%1&quot;, this computer&apos;s name.</source>
        <translation>Blijft dit leeg, dan worden scans vastgelegd als genomen op &quot;%1&quot;, de naam van deze computer.</translation>
    </message>
    <message>
        <source>PELLORIN_STATION is set: scans are recorded as taken at &quot;%1&quot; while it is.</source>
        <translation>PELLORIN_STATION is ingesteld: scans worden vastgelegd als genomen op &quot;%1&quot; zolang dat zo is.</translation>
    </message>
</context>
<context>
    <name>StationSetting</name>
    <message>
        <source>A station&apos;s name may be at most %1 characters long.</source>
        <translation>De naam van een station mag hoogstens %1 tekens lang zijn.</translation>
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
        <translation>Excel-werkmap (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TagId</name>
    <message>
        <source>no ID</source>
        <translation>geen ID</translation>
    </message>
    <message>
        <source>%1 is not an ID: a spreadsheet turned it into a number and its digits are lost (format the ID column as text)</source>
        <translation>%1 is geen ID: een spreadsheet heeft er een getal van gemaakt en de cijfers zijn verloren (maak de ID-kolom op als tekst)</translation>
    </message>
    <message>
        <source>%1 is not an ID: in hex an ID is written as the tables show it, e.g. 3e7.00000001e240</source>
        <translation>%1 is geen ID: hexadecimaal wordt een ID geschreven zoals de tabellen het tonen, bijv. 3e7.00000001e240</translation>
    </message>
    <message>
        <source>%1 is not an ID: the number is too large</source>
        <translation>%1 is geen ID: het getal is te groot</translation>
    </message>
    <message>
        <source>%1 is not an ID: it holds &quot;%2&quot;, where only digits belong</source>
        <translation>%1 is geen ID: het bevat &quot;%2&quot;, waar alleen cijfers horen</translation>
    </message>
    <message>
        <source>%1 is not an ID: it has %2 digits, where an FDX-B or Trovan ID has 15 (3 + 12) and an FDX-A ID 10</source>
        <translation>%1 is geen ID: het heeft %2 cijfers, terwijl een FDX-B- of Trovan-ID er 15 heeft (3 + 12) en een FDX-A-ID 10</translation>
    </message>
    <message>
        <source> (a spreadsheet may have dropped a leading zero)</source>
        <translation> (een spreadsheet heeft misschien een voorloopnul weggelaten)</translation>
    </message>
    <message>
        <source>%1 is not an ID: an FDX-B or Trovan ID has 15 digits (3 + 12), an FDX-A ID 10 characters</source>
        <translation>%1 is geen ID: een FDX-B- of Trovan-ID heeft 15 cijfers (3 + 12), een FDX-A-ID 10 tekens</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Types each live scan&apos;s ID into the window that has the keyboard focus</source>
        <translation>Typt het ID van elke live-scan in het venster dat de toetsenbordfocus heeft</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Gescande ID&apos;s typen</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Vorm:</translation>
    </message>
    <message>
        <source>Decimal: 999 000000123456</source>
        <translation>Decimaal: 999 000000123456</translation>
    </message>
    <message>
        <source>15 digits: 999000000123456</source>
        <translation>15 cijfers: 999000000123456</translation>
    </message>
    <message>
        <source>Hex: 3e7.00000001e240</source>
        <translation>Hex: 3e7.00000001e240</translation>
    </message>
    <message>
        <source>As shown in the table</source>
        <translation>Zoals in de tabel</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Daarna:</translation>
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
        <translation>Niets</translation>
    </message>
</context>
<context>
    <name>UinputKeyboard</name>
    <message>
        <source>Cannot type: %1 is missing. Load the uinput module (sudo modprobe uinput), or use an X11 session.</source>
        <translation>Kan niet typen: %1 ontbreekt. Laad de module uinput (sudo modprobe uinput), of gebruik een X11-sessie.</translation>
    </message>
    <message>
        <source>Cannot type: you may not write %1. Add a udev rule that gives it to the input group (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), add your user to that group (sudo usermod -aG input $USER) and log in again.</source>
        <translation>Kan niet typen: u mag niet naar %1 schrijven. Voeg een udev-regel toe die het aan de groep input geeft (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), voeg uw gebruiker toe aan die groep (sudo usermod -aG input $USER) en meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>Cannot type: %1 cannot be opened: %2.</source>
        <translation>Kan niet typen: %1 kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>Cannot type: the virtual keyboard cannot be made on %1: %2.</source>
        <translation>Kan niet typen: het virtuele toetsenbord kan niet worden aangemaakt op %1: %2.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>Kan %1 niet typen: de toetsenbordindeling heeft geen toets voor &apos;%2&apos;. Er is niets van getypt.</translation>
    </message>
</context>
<context>
    <name>UpdateFWDialog</name>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>update FW</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>XModem</source>
        <translation>XModem</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>XTestKeyboard</name>
    <message>
        <source>Cannot type: the X display %1 cannot be opened.</source>
        <translation>Kan niet typen: het X-display %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XTest extension.</source>
        <translation>Kan niet typen: de X-server heeft geen XTest-extensie.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XKB extension, so the keyboard layout cannot be read.</source>
        <translation>Kan niet typen: de X-server heeft geen XKB-extensie, dus de toetsenbordindeling kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Cannot type: the keyboard layout cannot be read from the X server.</source>
        <translation>Kan niet typen: de toetsenbordindeling kan niet van de X-server worden gelezen.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>Kan %1 niet typen: de toetsenbordindeling heeft geen toets voor &apos;%2&apos;. Er is niets van getypt.</translation>
    </message>
</context>
<context>
    <name>XkbKeymapper</name>
    <message>
        <source>Cannot type: the keyboard layout &apos;%1&apos; is not known.</source>
        <translation>Kan niet typen: de toetsenbordindeling &apos;%1&apos; is onbekend.</translation>
    </message>
</context>
<context>
    <name>XlsxTableWriter</name>
    <message>
        <source>no temporary file can be made in %1: %2</source>
        <translation>er kan geen tijdelijk bestand worden gemaakt in %1: %2</translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation>de werkmap kan niet worden begonnen</translation>
    </message>
    <message>
        <source>the worksheet cannot be made</source>
        <translation>het werkblad kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows; save this table as CSV</source>
        <translation>een werkblad bevat hoogstens %1 rijen; sla deze tabel op als CSV</translation>
    </message>
    <message>
        <source>row %1 cannot be written: %2</source>
        <translation>rij %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>the workbook was not started</source>
        <translation>de werkmap is niet begonnen</translation>
    </message>
    <message>
        <source>the workbook cannot be written in %1: %2</source>
        <translation>de werkmap kan niet worden geschreven in %1: %2</translation>
    </message>
</context>
<context>
    <name>com_select_form</name>
    <message>
        <source>COM Select Form</source>
        <translation>Poort kiezen</translation>
    </message>
    <message>
        <source>Connect Scanner</source>
        <translation>Scanner verbinden</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>COM Select</source>
        <translation>COM-poort</translation>
    </message>
    <message>
        <source>No serial port found. Ports in use by another program or without permission (dialout group) are not listed; you can type a device path.</source>
        <translation>Geen seriële poort gevonden. Poorten die door een ander programma worden gebruikt of waarvoor de rechten ontbreken (groep dialout), worden niet getoond; u kunt een apparaatpad typen.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
</context>
<context>
    <name>exitcodes</name>
    <message>
        <source>success</source>
        <translation>gelukt</translation>
    </message>
    <message>
        <source>the operation failed (a setting not taken, the erase not verified, the transfer timed out, a file that cannot be imported, ...); check: animals of the group are missing</source>
        <translation>de bewerking is mislukt (een instelling niet overgenomen, het wissen niet bevestigd, time-out bij de overdracht, een bestand dat niet kan worden geïmporteerd, ...); check: er ontbreken dieren van de groep</translation>
    </message>
    <message>
        <source>usage error: bad option or value; nothing was sent to the scanner</source>
        <translation>gebruiksfout: ongeldige optie of waarde; er is niets naar de scanner verstuurd</translation>
    </message>
    <message>
        <source>no serial port, or the port cannot be opened (busy, no permission, no such port)</source>
        <translation>geen seriële poort, of de poort kan niet worden geopend (bezet, geen rechten, bestaat niet)</translation>
    </message>
    <message>
        <source>no scanner answered, or it stopped answering</source>
        <translation>geen scanner antwoordde, of hij antwoordt niet meer</translation>
    </message>
    <message>
        <source>read: some records were not read (missing, unplugged or Ctrl-C); the records read were written. animals import: some rows could not be read; the others were imported</source>
        <translation>read: sommige records zijn niet gelezen (ontbrekend, losgekoppeld of Ctrl-C); de gelezen records zijn geschreven. animals import: sommige rijen konden niet worden gelezen; de andere zijn geïmporteerd</translation>
    </message>
    <message>
        <source>history, animals, check: there is no scan history, or it is damaged, written by a newer version or cannot be reached</source>
        <translation>history, animals, check: er is geen scangeschiedenis, of ze is beschadigd, door een nieuwere versie geschreven of niet bereikbaar</translation>
    </message>
    <message>
        <source>firmware: the scanner cancelled the transfer</source>
        <translation>firmware: de scanner heeft de overdracht geannuleerd</translation>
    </message>
    <message>
        <source>interrupted by Ctrl-C or SIGTERM (the firmware transfer is cancelled cleanly)</source>
        <translation>onderbroken door Ctrl-C of SIGTERM (de firmware-overdracht wordt netjes geannuleerd)</translation>
    </message>
</context>
<context>
    <name>scanner_setting_form</name>
    <message>
        <source>Setting Form</source>
        <translation>Scannerinstellingen</translation>
    </message>
    <message>
        <source>BT On/Off：</source>
        <translation>BT aan/uit：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>BT PIN Code：</source>
        <translation>BT-pincode：</translation>
    </message>
    <message>
        <source>（ 6 digit）</source>
        <translation>（6 cijfers）</translation>
    </message>
    <message>
        <source>Sound On/Off：</source>
        <translation>Geluid aan/uit：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B Tag Format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B-weergave&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DEC</translation>
    </message>
    <message>
        <source>Internal Memory：</source>
        <translation>Intern geheugen：</translation>
    </message>
    <message>
        <source>Auto Off Timer：</source>
        <translation>Uitschakeltijd：</translation>
    </message>
    <message>
        <source>（3-255 second）</source>
        <translation>（3-255 seconden）</translation>
    </message>
    <message>
        <source>Device Name：</source>
        <translation>Apparaatnaam：</translation>
    </message>
    <message>
        <source>Temperature Unit：</source>
        <translation>Temperatuureenheid：</translation>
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
        <translation>Datum en tijd：</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Systeemklok</translation>
    </message>
    <message>
        <source>No Setting</source>
        <translation>Niet instellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>3-255</source>
        <translation>3-255</translation>
    </message>
    <message>
        <source>Seconds without a read before the scanner switches itself off, 3 to 255.</source>
        <translation>Seconden zonder lezing voordat de scanner zichzelf uitschakelt, 3 tot en met 255.</translation>
    </message>
    <message>
        <source>Up to 254 characters: letters A-Z and a-z, digits, space and punctuation.</source>
        <translation>Hoogstens 254 tekens: letters A-Z en a-z, cijfers, spatie en leestekens.</translation>
    </message>
    <message>
        <source>Date and time for Manual, as yyyy-MM-dd hh:mm:ss, from 2000 to 2099.</source>
        <translation>Datum en tijd voor Handmatig, als yyyy-MM-dd hh:mm:ss, van 2000 tot en met 2099.</translation>
    </message>
    <message>
        <source>The PIN code is shown only; it cannot be changed.</source>
        <translation>De pincode wordt alleen getoond; hij kan niet worden gewijzigd.</translation>
    </message>
</context>
<context>
    <name>settingspackages</name>
    <message>
        <source>Auto Off Timer must be a whole number of seconds from 3 to 255.</source>
        <translation>De uitschakeltijd moet een geheel aantal seconden van 3 tot en met 255 zijn.</translation>
    </message>
    <message>
        <source>Device Name may contain only printable ASCII characters (letters A-Z and a-z, digits, space and punctuation); %1 is not one of them.</source>
        <translation>De apparaatnaam mag alleen afdrukbare ASCII-tekens bevatten (letters A-Z en a-z, cijfers, spatie en leestekens); %1 is er geen van.</translation>
    </message>
    <message>
        <source>Device Name may be at most 254 characters long; it has %1.</source>
        <translation>De apparaatnaam mag hoogstens 254 tekens lang zijn; hij heeft er %1.</translation>
    </message>
    <message>
        <source>Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a real date from 2000 to 2099, for example 2018-05-08 15:41:50.</source>
        <translation>Datum en tijd moeten geschreven zijn als yyyy-MM-dd hh:mm:ss en een echte datum van 2000 tot en met 2099 zijn, bijvoorbeeld 2018-05-08 15:41:50.</translation>
    </message>
    <message>
        <source>The computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099. Correct the computer&apos;s clock or choose Manual.</source>
        <translation>De klok van de computer geeft %1 aan, maar de scanner accepteert alleen datums van 2000 tot en met 2099. Zet de klok van de computer goed of kies Handmatig.</translation>
    </message>
</context>
</TS>
