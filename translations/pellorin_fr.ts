<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlertBanner</name>
    <message>
        <source>Click to close</source>
        <translation>Cliquer pour fermer</translation>
    </message>
</context>
<context>
    <name>AnimalEntry</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>the name has %1 characters; a name may have at most %2</source>
        <translation>le nom a %1 caractères ; un nom peut en avoir au plus %2</translation>
    </message>
    <message>
        <source>the group has %1 characters; a group may have at most %2</source>
        <translation>le groupe a %1 caractères ; un groupe peut en avoir au plus %2</translation>
    </message>
    <message>
        <source>the notes have %1 characters; notes may have at most %2</source>
        <translation>les notes ont %1 caractères ; les notes peuvent en avoir au plus %2</translation>
    </message>
    <message>
        <source>the alert has %1 characters; an alert may have at most %2</source>
        <translation>l&apos;alerte a %1 caractères ; une alerte peut en avoir au plus %2</translation>
    </message>
    <message>
        <source>the %1 holds a control character</source>
        <translation>le champ %1 contient un caractère de contrôle</translation>
    </message>
</context>
<context>
    <name>AnimalRegister</name>
    <message>
        <source>%1 added, %2 changed, %3 unchanged</source>
        <translation>%1 ajoutés, %2 modifiés, %3 inchangés</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ID(s) came twice with other values; the later row(s) taken</source>
        <translation>
            <numerusform>%Ln ID présent deux fois avec d&apos;autres valeurs ; la dernière ligne est retenue</numerusform>
            <numerusform>%Ln ID présents deux fois avec d&apos;autres valeurs ; les dernières lignes sont retenues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) could not be read</source>
        <translation>
            <numerusform>%Ln ligne n&apos;a pas pu être lue</numerusform>
            <numerusform>%Ln lignes n&apos;ont pas pu être lues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s) put back as before the import</source>
        <translation>
            <numerusform>%Ln animal remis comme avant l&apos;importation</numerusform>
            <numerusform>%Ln animaux remis comme avant l&apos;importation</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln edited since left as it is</source>
        <translation>
            <numerusform>%Ln modifié depuis, laissé tel quel</numerusform>
            <numerusform>%Ln modifiés depuis, laissés tels quels</numerusform>
        </translation>
    </message>
    <message>
        <source>the register could not be written: %1</source>
        <translation>le registre des animaux n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>the register cannot be reached: %1</source>
        <translation>le registre des animaux est inaccessible : %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>scanners answer on %1; choose one with --port.</source>
        <translation>des lecteurs répondent sur %1 ; choisissez-en un avec --port.</translation>
    </message>
    <message>
        <source>the scanner is on %1</source>
        <translation>le lecteur est sur %1</translation>
    </message>
    <message>
        <source> %1: no scanner answered.</source>
        <translation> %1 : aucun lecteur n&apos;a répondu.</translation>
    </message>
    <message>
        <source>no serial port can be opened; &apos;%1 ports --all&apos; says why.</source>
        <translation>aucun port série ne peut être ouvert ; &apos;%1 ports --all&apos; indique pourquoi.</translation>
    </message>
    <message>
        <source>no scanner answered on %1.</source>
        <translation>aucun lecteur n&apos;a répondu sur %1.</translation>
    </message>
    <message>
        <source>%1 was not searched: %2</source>
        <translation>%1 n&apos;a pas été interrogé : %2</translation>
    </message>
    <message>
        <source> (%1 has %2 bytes; at most %3 are allowed)</source>
        <translation> (%1 fait %2 octets ; %3 au plus sont admis)</translation>
    </message>
    <message>
        <source>asking the scanner on %1 to enter its boot loader</source>
        <translation>demande au lecteur sur %1 de passer en mode chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>firmware update cancelled; the scanner was told.</source>
        <translation>mise à jour du micrologiciel annulée ; le lecteur en a été informé.</translation>
    </message>
    <message>
        <source>firmware update cancelled before the transfer began.</source>
        <translation>mise à jour du micrologiciel annulée avant le début du transfert.</translation>
    </message>
    <message>
        <source>firmware updated from %1</source>
        <translation>micrologiciel mis à jour depuis %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the scans with.</source>
        <translation>--station attend le nom sous lequel enregistrer les lectures.</translation>
    </message>
    <message>
        <source>the scans are not kept in the history: %1</source>
        <translation>les lectures ne sont pas conservées dans l&apos;historique : %1</translation>
    </message>
    <message>
        <source>the history server cannot be reached (%1); the scans wait on this PC and are sent when it answers</source>
        <translation>le serveur d&apos;historique est inaccessible (%1) ; les lectures attendent sur ce PC et seront envoyées dès qu&apos;il répondra</translation>
    </message>
    <message>
        <source>the scans are not logged: %1</source>
        <translation>les lectures ne sont pas journalisées : %1</translation>
    </message>
    <message>
        <source>--id takes the digits 0-9 and a-f of an ID (blanks and dots may separate them), not &apos;%1&apos;.</source>
        <translation>--id attend les chiffres 0-9 et a-f d&apos;un ID (espaces et points peuvent les séparer), pas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%2&apos;.</source>
        <translation>--%1 attend une date au format yyyy-MM-dd ou &quot;yyyy-MM-dd hh:mm&quot;, pas &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--type takes FDX-B, FDX-A or Trovan, not &apos;%1&apos;.</source>
        <translation>--type attend FDX-B, FDX-A ou Trovan, pas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--source takes live or memory, not &apos;%1&apos;.</source>
        <translation>--source attend live ou memory, pas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>1 scan into %1</source>
        <translation>1 lecture dans %1</translation>
    </message>
    <message>
        <source>%1 scans into %2</source>
        <translation>%1 lectures dans %2</translation>
    </message>
    <message>
        <source>there is no scan history at %1.</source>
        <translation>il n&apos;y a pas d&apos;historique des lectures à %1.</translation>
    </message>
    <message>
        <source>the scan history cannot be read: %1</source>
        <translation>l&apos;historique des lectures ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>cannot write the scans: %1</source>
        <translation>impossible d&apos;écrire les lectures : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n lecture</numerusform>
            <numerusform>%n lectures</numerusform>
        </translation>
    </message>
    <message>
        <source>alert: %1</source>
        <translation>alerte : %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the edits with.</source>
        <translation>--station attend le nom sous lequel enregistrer les modifications.</translation>
    </message>
    <message>
        <source>animals takes import, export, list, groups or set, not &apos;%1&apos;.</source>
        <translation>animals attend import, export, list, groups ou set, pas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>animals %1: %2 expected.</source>
        <translation>animals %1 : il faut %2.</translation>
    </message>
    <message>
        <source>one FILE</source>
        <translation>un seul argument FILE</translation>
    </message>
    <message>
        <source>an ID and at least one KEY=VALUE</source>
        <translation>un ID et au moins un KEY=VALUE</translation>
    </message>
    <message>
        <source>no further argument</source>
        <translation>aucun autre argument</translation>
    </message>
    <message>
        <source>--json writes JSON Lines, not a workbook: name the file without .xlsx.</source>
        <translation>--json écrit du JSON Lines, pas un classeur : nommez le fichier sans .xlsx.</translation>
    </message>
    <message>
        <source>%1: unknown key; the keys are %2.</source>
        <translation>%1 : clé inconnue ; les clés sont %2.</translation>
    </message>
    <message>
        <source>%1 as the ID</source>
        <translation>%1 comme ID</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 comme %2</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;; %4</source>
        <translation>%1 : %2, colonnes séparées par &quot;%3&quot; ; %4</translation>
    </message>
    <message>
        <source>the animal register cannot be read: %1</source>
        <translation>le registre des animaux ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>%1 modifié : %2</translation>
    </message>
    <message>
        <source>cannot write the groups: %1</source>
        <translation>impossible d&apos;écrire les groupes : %1</translation>
    </message>
    <message>
        <source>1 animal</source>
        <translation>1 animal</translation>
    </message>
    <message>
        <source>%1 animals</source>
        <translation>%1 animaux</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>cannot write the animals: %1</source>
        <translation>impossible d&apos;écrire les animaux : %1</translation>
    </message>
    <message>
        <source>read interrupted: %1 of %2 records were read.</source>
        <translation>lecture interrompue : %1 enregistrements sur %2 ont été lus.</translation>
    </message>
    <message>
        <source>cannot write the records: %1</source>
        <translation>impossible d&apos;écrire les enregistrements : %1</translation>
    </message>
    <message>
        <source>read %1 of %2 records%3</source>
        <translation>%1 enregistrements sur %2 lus%3</translation>
    </message>
    <message>
        <source> into %1</source>
        <translation> dans %1</translation>
    </message>
    <message>
        <source>not erased: the scanner did not report its record count.</source>
        <translation>mémoire non effacée : le lecteur n&apos;a pas indiqué son nombre d&apos;enregistrements.</translation>
    </message>
    <message>
        <source>not erased: the scanner now holds %1 records, but %2 were read; read again.</source>
        <translation>mémoire non effacée : le lecteur contient maintenant %1 enregistrements, mais %2 ont été lus ; relancez la lecture.</translation>
    </message>
    <message>
        <source>memory erased</source>
        <translation>mémoire effacée</translation>
    </message>
    <message>
        <source>erase asks before erasing, but there is no terminal to ask on; pass --yes to erase without asking.</source>
        <translation>erase demande confirmation avant d&apos;effacer, mais aucun terminal ne permet de la demander ; ajoutez --yes pour effacer sans confirmation.</translation>
    </message>
    <message>
        <source>memory erased (%1 records)</source>
        <translation>mémoire effacée (%1 enregistrements)</translation>
    </message>
    <message>
        <source>memory not erased</source>
        <translation>mémoire non effacée</translation>
    </message>
    <message>
        <source>--count takes a whole number of scans from 1 up, not &apos;%1&apos;.</source>
        <translation>--count attend un nombre entier de lectures à partir de 1, pas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>alert %1: %2</source>
        <translation>alerte %1 : %2</translation>
    </message>
    <message>
        <source>alert %1 (%2): %3</source>
        <translation>alerte %1 (%2) : %3</translation>
    </message>
    <message>
        <source>the animal register cannot be read; scans are printed without names</source>
        <translation>le registre des animaux ne peut pas être lu ; les lectures sont affichées sans les noms</translation>
    </message>
    <message>
        <source>watching %1 for live scans; Ctrl-C stops</source>
        <translation>écoute des lectures en direct sur %1 ; Ctrl-C pour arrêter</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n° de série %1</translation>
    </message>
    <message>
        <source>named in PELLORIN_EXTRA_PORTS</source>
        <translation>indiqué dans PELLORIN_EXTRA_PORTS</translation>
    </message>
    <message>
        <source>not available: %1</source>
        <translation>indisponible : %1</translation>
    </message>
    <message>
        <source>cannot write the list: %1</source>
        <translation>impossible d&apos;écrire la liste : %1</translation>
    </message>
    <message>
        <source>no serial port can be opened.</source>
        <translation>aucun port série ne peut être ouvert.</translation>
    </message>
    <message>
        <source>cannot write the status: %1</source>
        <translation>impossible d&apos;écrire l&apos;état : %1</translation>
    </message>
    <message>
        <source>settings get: unexpected argument &apos;%1&apos;.</source>
        <translation>settings get : argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>settings set: KEY=VALUE expected; the settings are %1.</source>
        <translation>settings set : KEY=VALUE attendu ; les réglages sont %1.</translation>
    </message>
    <message>
        <source>settings set: --json is for settings get.</source>
        <translation>settings set : --json ne sert qu&apos;avec settings get.</translation>
    </message>
    <message>
        <source>settings: &apos;%1&apos; is neither get nor set.</source>
        <translation>settings : &apos;%1&apos; n&apos;est ni get ni set.</translation>
    </message>
    <message>
        <source>cannot write the settings: %1</source>
        <translation>impossible d&apos;écrire les réglages : %1</translation>
    </message>
    <message>
        <source>%1: the scanner acknowledged the change but reports %2.</source>
        <translation>%1 : le lecteur a accepté la modification mais indique %2.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>réglé : %1</translation>
    </message>
    <message>
        <source>check takes the group to check: --group NAME.</source>
        <translation>check attend le groupe à contrôler : --group NAME.</translation>
    </message>
    <message>
        <source>--since takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%1&apos;.</source>
        <translation>--since attend une date au format yyyy-MM-dd ou &quot;yyyy-MM-dd hh:mm&quot;, pas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;: the register has no groups.</source>
        <translation>aucun animal dans le groupe &apos;%1&apos; : le registre n&apos;a aucun groupe.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;; the groups are %2.</source>
        <translation>aucun animal dans le groupe &apos;%1&apos; ; les groupes sont %2.</translation>
    </message>
    <message>
        <source>cannot write the missing animals: %1</source>
        <translation>impossible d&apos;écrire les animaux manquants : %1</translation>
    </message>
    <message>
        <source>%1: %2 of %3 present, %4 missing</source>
        <translation>%1 : %2 présents sur %3, %4 manquants</translation>
    </message>
    <message>
        <source>--type-form and --type-suffix go with --type.</source>
        <translation>--type-form et --type-suffix s&apos;utilisent avec --type.</translation>
    </message>
    <message>
        <source>--type-form takes decimal, digits, hex or shown, not &apos;%1&apos;.</source>
        <translation>--type-form attend decimal, digits, hex ou shown, pas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--type-suffix takes enter, tab or none, not &apos;%1&apos;.</source>
        <translation>--type-suffix attend enter, tab ou none, pas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the scanner is back on %1; watching again</source>
        <translation>le lecteur est de retour sur %1 ; l&apos;écoute reprend</translation>
    </message>
    <message>
        <source>waiting for the scanner to come back on %1; Ctrl-C stops</source>
        <translation>attente du retour du lecteur sur %1 ; Ctrl-C pour arrêter</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a port, then what is said about its scanner</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>List the serial ports that can be opened.</source>
        <translation>Liste les ports série qui peuvent être ouverts.</translation>
    </message>
    <message>
        <source>Lists the serial ports that can be opened now, one a line: the port, then what the system knows of it (description, USB vendor:product, manufacturer, serial number). Ports named in PELLORIN_EXTRA_PORTS are listed too. Ports in use by another program or without permission are left out unless --all is given; then the reason follows the port.</source>
        <translation>Liste les ports série qui peuvent être ouverts maintenant, un par ligne : le port, puis ce que le système en sait (description, fournisseur:produit USB, fabricant, numéro de série). Les ports indiqués dans PELLORIN_EXTRA_PORTS sont aussi listés. Les ports utilisés par un autre programme ou sans autorisation sont omis, sauf avec --all ; la raison suit alors le port.</translation>
    </message>
    <message>
        <source>Also list the ports that cannot be opened, with the reason.</source>
        <translation>Lister aussi les ports qui ne peuvent pas être ouverts, avec la raison.</translation>
    </message>
    <message>
        <source>Print the port(s) where a scanner answers.</source>
        <translation>Affiche le ou les ports où un lecteur répond.</translation>
    </message>
    <message>
        <source>Tries the scanner&apos;s handshake on every port that can be opened (those of ports, PELLORIN_EXTRA_PORTS included), all at once, and prints each port where a scanner answers, one a line. The exit status says whether one was found.</source>
        <translation>Essaie la prise de contact du lecteur sur chaque port qui peut être ouvert (ceux de ports, PELLORIN_EXTRA_PORTS compris), tous à la fois, et affiche chaque port où un lecteur répond, un par ligne. Le code de sortie indique si un lecteur a été trouvé.</translation>
    </message>
    <message>
        <source>Show the scanner&apos;s status and settings.</source>
        <translation>Affiche l&apos;état et les réglages du lecteur.</translation>
    </message>
    <message>
        <source>Reads every status value of the scanner, as the window&apos;s status panel does, and prints them as aligned &quot;key value&quot; lines: name, battery, memory use, Bluetooth address, state and PIN code, firmware version and build, board and RF versions, and the settings (with the keys of settings set). A value the scanner did not give is left empty and named on stderr.</source>
        <translation>Lit toutes les valeurs d&apos;état du lecteur, comme le panneau d&apos;état de la fenêtre, et les affiche en lignes alignées &quot;clé valeur&quot; : nom, batterie, mémoire utilisée, adresse Bluetooth, état et code PIN, version et build du micrologiciel, versions de la carte et RF, et les réglages (avec les clés de settings set). Une valeur que le lecteur n&apos;a pas donnée reste vide et est signalée sur stderr.</translation>
    </message>
    <message>
        <source>Print one JSON object instead.</source>
        <translation>Afficher plutôt un seul objet JSON.</translation>
    </message>
    <message>
        <source>Read the scanner&apos;s memory as CSV or JSON Lines.</source>
        <translation>Lit la mémoire du lecteur en CSV ou JSON Lines.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>Écrire dans FILE au lieu de stdout.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV.</source>
        <translation>JSON Lines au lieu de CSV.</translation>
    </message>
    <message>
        <source>Erase the memory after a complete read.</source>
        <translation>Effacer la mémoire après une lecture complète.</translation>
    </message>
    <message>
        <source>Erase the scanner&apos;s memory.</source>
        <translation>Efface la mémoire du lecteur.</translation>
    </message>
    <message>
        <source>Erases every record stored in the scanner, then asks for its record count to verify the erase. Without --yes it asks first, on a terminal only; without a terminal it refuses (exit status 2).</source>
        <translation>Efface tous les enregistrements stockés dans le lecteur, puis lui demande son nombre d&apos;enregistrements pour vérifier l&apos;effacement. Sans --yes, demande d&apos;abord confirmation, sur un terminal seulement ; sans terminal, refuse (code de sortie 2).</translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation>Effacer sans demander.</translation>
    </message>
    <message>
        <source>Print live scans as they arrive.</source>
        <translation>Affiche les lectures en direct à leur arrivée.</translation>
    </message>
    <message>
        <source>Stop after N scans.</source>
        <translation>Arrêter après N lectures.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or change the scanner&apos;s settings.</source>
        <translation>Affiche ou modifie les réglages du lecteur.</translation>
    </message>
    <message>
        <source>settings get prints the settings as KEY=VALUE lines (or one JSON object with --json). settings set sends only the settings given, each checked first as the settings dialog checks it (a bad value stops everything before anything is sent), then reads the settings back and names every setting the scanner did not take.

Keys: bluetooth, sound, memory (store each scan in the scanner) = on | off; auto-off = 3..255 seconds; name = printable ASCII, at most 254 characters; temperature-unit = C | F; display-base = dec | hex (FDX-B IDs); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 to 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</source>
        <translation>settings get affiche les réglages en lignes KEY=VALUE (ou un seul objet JSON avec --json). settings set n&apos;envoie que les réglages donnés, chacun vérifié d&apos;abord comme le fait la boîte de dialogue des réglages (une valeur incorrecte arrête tout avant le moindre envoi), puis relit les réglages et signale chaque réglage que le lecteur n&apos;a pas pris en compte.

Clés : bluetooth, sound, memory (enregistrer chaque lecture dans le lecteur) = on | off ; auto-off = 3..255 secondes ; name = ASCII imprimable, 254 caractères au plus ; temperature-unit = C | F ; display-base = dec | hex (ID FDX-B) ; date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (de 2000 à 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</translation>
    </message>
    <message>
        <source>settings get: one JSON object.</source>
        <translation>settings get : un seul objet JSON.</translation>
    </message>
    <message>
        <source>Print the scans kept in the scan history.</source>
        <translation>Affiche les lectures conservées dans l&apos;historique des lectures.</translation>
    </message>
    <message>
        <source>Scans of IDs that hold FRAGMENT.</source>
        <translation>Lectures des ID qui contiennent FRAGMENT.</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>fragment</translation>
    </message>
    <message>
        <source>Scans received from DATE on.</source>
        <translation>Lectures reçues à partir de DATE.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>Scans received up to DATE.</source>
        <translation>Lectures reçues jusqu&apos;à DATE.</translation>
    </message>
    <message>
        <source>FDX-B, FDX-A or Trovan only.</source>
        <translation>FDX-B, FDX-A ou Trovan uniquement.</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>live (live scans) or memory (reads of the scanner&apos;s memory) only.</source>
        <translation>live (lectures en direct) ou memory (lectures de la mémoire du lecteur) uniquement.</translation>
    </message>
    <message>
        <source>source</source>
        <translation>source</translation>
    </message>
    <message>
        <source>Scans taken at station NAME only.</source>
        <translation>Lectures prises au poste NAME uniquement.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>No progress and no messages on stderr except errors.</source>
        <translation>Ni progression ni messages sur stderr, sauf les erreurs.</translation>
    </message>
    <message>
        <source>Log what is sent to and received from the scanner on stderr.</source>
        <translation>Journaliser sur stderr ce qui est envoyé au lecteur et reçu de lui.</translation>
    </message>
    <message>
        <source>The scanner&apos;s serial port, e.g. /dev/ttyUSB0 or /dev/rfcomm0. &quot;auto&quot; (the default) uses the one port where a scanner answers (see find).</source>
        <translation>Le port série du lecteur, p. ex. /dev/ttyUSB0 ou /dev/rfcomm0. &quot;auto&quot; (par défaut) utilise le seul port où un lecteur répond (voir find).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>path</translation>
    </message>
    <message>
        <source>Do not record the scans in the scan history.</source>
        <translation>Ne pas enregistrer les lectures dans l&apos;historique des lectures.</translation>
    </message>
    <message>
        <source>Record the scans as taken at station NAME instead of this station&apos;s name (PELLORIN_STATION, else the name set in the window, File, Station Name, else the host name).</source>
        <translation>Enregistrer les lectures comme prises au poste NAME au lieu du nom de ce poste (PELLORIN_STATION, sinon le nom défini dans la fenêtre, Fichier, Nom du poste, sinon le nom d&apos;hôte).</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Code de sortie :</translation>
    </message>
    <message>
        <source>Reads every record stored in the scanner, as the window&apos;s Read does (records that do not answer are asked for again at the end), and writes them in record order to stdout or FILE: as the window&apos;s CSV export writes them (byte for byte), or as JSON Lines with --json (one object a line; IDs, country codes and national numbers as strings).

FILE is written under a temporary name and renamed when complete; a FILE ending in .xlsx is a workbook (IDs as text, dates as dates). If some records could not be read, or the read was cut short (scanner unplugged, Ctrl-C), the records read are still written, stderr says which are missing, and the exit status is 5.

The records read are also kept in the scan history, as the window keeps them (see history), with this station&apos;s name, unless --no-history is given.

--erase-after erases the scanner&apos;s memory only when every record was read and written and the scanner still holds the same number of records; the erase is verified as with erase.</source>
        <translation>Lit tous les enregistrements stockés dans le lecteur, comme le fait Lire dans la fenêtre (les enregistrements qui ne répondent pas sont redemandés à la fin), et les écrit dans l&apos;ordre des enregistrements sur stdout ou dans FILE : comme les écrit l&apos;export CSV de la fenêtre (octet pour octet), ou en JSON Lines avec --json (un objet par ligne ; ID, codes pays et numéros nationaux en chaînes).

FILE est écrit sous un nom temporaire et renommé une fois complet ; un FILE se terminant par .xlsx est un classeur (ID en texte, dates en dates). Si certains enregistrements n&apos;ont pas pu être lus, ou si la lecture a été interrompue (lecteur débranché, Ctrl-C), les enregistrements lus sont quand même écrits, stderr indique ceux qui manquent, et le code de sortie est 5.

Les enregistrements lus sont aussi conservés dans l&apos;historique des lectures, comme le fait la fenêtre (voir history), avec le nom de ce poste, sauf si --no-history est donné.

--erase-after n&apos;efface la mémoire du lecteur que si chaque enregistrement a été lu et écrit et que le lecteur contient toujours le même nombre d&apos;enregistrements ; l&apos;effacement est vérifié comme avec erase.</translation>
    </message>
    <message>
        <source>Prints each tag the scanner reads, the moment it arrives, one line each (a CSV row as in an export of the instant table, or a JSON object with --json), until Ctrl-C, until the scanner goes away, or after N scans. Each line is written at once, so a pipe gets it without delay. Ctrl-C, N scans and a reader that stops reading (e.g. head) end it with status 0; the scanner going away with 4. The scans are also kept in the scan history, with this station&apos;s name, unless --no-history is given; then each line also carries the animal&apos;s name, group and alert from the animal register (the JSON keys name, group and alert; the CSV stays as it is), and an animal&apos;s alert is said on stderr (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type also types each scan&apos;s ID into whatever window has the keyboard focus, as the window&apos;s &quot;Type scanned IDs&quot; does: by XTest on X11, through /dev/uinput on Wayland or a console, mapped through the keyboard layout. FORM is decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) or shown (as the scanner&apos;s display base shows it); KEY, pressed after each ID, is enter, tab or none. Both default to the window&apos;s choice in the settings file, else decimal and enter. Scans are typed one whole ID after the other, in order; an ID the keyboard layout cannot type is not typed at all and said on stderr. When nothing can be typed (no display, /dev/uinput not writable) stderr says why and what to do, and the exit status is 1.</source>
        <translation>Affiche chaque puce que le lecteur lit, dès son arrivée, une ligne chacune (une ligne CSV comme dans un export du tableau des lectures instantanées, ou un objet JSON avec --json), jusqu&apos;à Ctrl-C, jusqu&apos;à ce que le lecteur disparaisse, ou après N lectures. Chaque ligne est écrite aussitôt, si bien qu&apos;un tube la reçoit sans délai. Ctrl-C, N lectures et un programme qui cesse de lire la sortie (p. ex. head) y mettent fin avec le code 0 ; la disparition du lecteur avec 4. Les lectures sont aussi conservées dans l&apos;historique des lectures, avec le nom de ce poste, sauf si --no-history est donné ; chaque ligne porte alors aussi le nom, le groupe et l&apos;alerte de l&apos;animal tirés du registre des animaux (les clés JSON name, group et alert ; le CSV reste tel quel), et l&apos;alerte d&apos;un animal est signalée sur stderr (&quot;alerte 999 000000123456 (Daisy) : traiter : piétin&quot;).

--type tape aussi l&apos;ID de chaque lecture dans la fenêtre qui a le focus clavier, comme le fait &quot;Saisir les ID lus&quot; dans la fenêtre : par XTest sous X11, via /dev/uinput sous Wayland ou en console, selon la disposition du clavier. FORM vaut decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) ou shown (comme l&apos;affiche la base d&apos;affichage du lecteur) ; KEY, pressée après chaque ID, vaut enter, tab ou none. Par défaut, les deux reprennent le choix de la fenêtre dans le fichier de réglages, sinon decimal et enter. Les lectures sont tapées un ID entier après l&apos;autre, dans l&apos;ordre ; un ID que la disposition du clavier ne permet pas de taper n&apos;est pas tapé du tout et est signalé sur stderr. Quand rien ne peut être tapé (pas d&apos;affichage, /dev/uinput non accessible en écriture), stderr dit pourquoi et quoi faire, et le code de sortie est 1.</translation>
    </message>
    <message>
        <source>Type each ID into the window that has the keyboard focus.</source>
        <translation>Taper chaque ID dans la fenêtre qui a le focus clavier.</translation>
    </message>
    <message>
        <source>decimal, digits, hex or shown.</source>
        <translation>decimal, digits, hex ou shown.</translation>
    </message>
    <message>
        <source>form</source>
        <translation>form</translation>
    </message>
    <message>
        <source>The key after each ID: enter, tab or none.</source>
        <translation>La touche après chaque ID : enter, tab ou none.</translation>
    </message>
    <message>
        <source>key</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Prints the scans of the scan history that match, oldest first, with the columns of the history window&apos;s export: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; as CSV lines written as that export writes them, or as JSON Lines with --json (which also carry the animal&apos;s name, group and alert from the animal register); --output FILE.xlsx writes a workbook with those as its last columns. The history is the one the window uses: PELLORIN_DATABASE_URL, else the settings file, else ~/.local/share/pellorin/history.sqlite. It is only read.

DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm[:ss]&quot; in local time; --until takes in the whole of a day given without a time. FRAGMENT is a part of an ID as typed in decimal or hex (blanks and dots may separate the digits); a temperature tag is found by its ID without the temperature. NAME is a station&apos;s name as recorded with its scans; --station &quot;&quot; finds the scans kept before stations were recorded.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</source>
        <translation>Affiche les lectures de l&apos;historique qui correspondent, de la plus ancienne à la plus récente, avec les colonnes de l&apos;export de la fenêtre d&apos;historique : Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station ; en lignes CSV écrites comme les écrit cet export, ou en JSON Lines avec --json (qui portent aussi le nom, le groupe et l&apos;alerte de l&apos;animal tirés du registre des animaux) ; --output FILE.xlsx écrit un classeur avec ceux-ci comme dernières colonnes. L&apos;historique est celui qu&apos;utilise la fenêtre : PELLORIN_DATABASE_URL, sinon le fichier de réglages, sinon ~/.local/share/pellorin/history.sqlite. Il est seulement lu.

DATE est yyyy-MM-dd ou &quot;yyyy-MM-dd hh:mm[:ss]&quot; en heure locale ; --until inclut toute la journée d&apos;une date donnée sans heure. FRAGMENT est une partie d&apos;ID tapée en décimal ou en hexadécimal (espaces et points peuvent séparer les chiffres) ; une puce à température est trouvée par son ID sans la température. NAME est le nom d&apos;un poste tel qu&apos;enregistré avec ses lectures ; --station &quot;&quot; trouve les lectures conservées avant que les postes soient enregistrés.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</translation>
    </message>
    <message>
        <source>Scans of animals whose ID holds TEXT (as --id) or whose name in the animal register does (any case).</source>
        <translation>Lectures des animaux dont l&apos;ID contient TEXT (comme --id) ou dont le nom dans le registre des animaux le contient (sans tenir compte de la casse).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout; a FILE ending in .xlsx is a workbook (with the register&apos;s Name, Group and Alert).</source>
        <translation>Écrire dans FILE au lieu de stdout ; un FILE se terminant par .xlsx est un classeur (avec les colonnes Name, Group et Alert du registre).</translation>
    </message>
    <message>
        <source>Keep the animal register: names, groups, notes and alerts.</source>
        <translation>Tient le registre des animaux : noms, groupes, notes et alertes.</translation>
    </message>
    <message>
        <source>The animal register is kept with the scan history (the one history uses): for each animal its name or visual tag, its group (mob, pen, herd, litter), notes and an alert that watch says the moment the animal is scanned. An animal is known by its tag&apos;s ID, however it was shown; stations sharing a history server share the register.

animals import FILE reads a CSV file as spreadsheets write it (comma, semicolon or tab; UTF-8 or Windows-1252) whose first row names the columns: id, tag or eid; name or visual; group or mob; notes; alert (case and blanks do not matter). IDs may be written 999 000000123456, 999000000123456, 999-000000123456, in hex as the tables show them (3e7.00000001e240), or as FDX-A and Trovan IDs are shown. A new animal is added; a known one gets the file&apos;s columns, and keeps what the file has no column for. A row that cannot be read is named on stderr with its line and reason and the rest are imported (exit status 5); when an ID comes twice the later row wins. Importing the same file again changes nothing.

animals export writes the register as CSV with a header row (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), which reads back in with import; --output FILE.xlsx writes a workbook (IDs as text, times as dates). animals list prints one animal a line; animals groups each group and its size. Both list and export take --group, --search and --alerts, and --json for JSON Lines.

animals set ID KEY=VALUE... sets the given fields of one animal (added when new): name, group, notes, alert (an empty value clears it). The other fields stay as they are, also when another station edits them at the same time.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</source>
        <translation>Le registre des animaux est conservé avec l&apos;historique des lectures (celui qu&apos;utilise history) : pour chaque animal, son nom ou son numéro de boucle visuelle, son groupe (lot, parc, troupeau, portée), des notes et une alerte que watch signale dès que l&apos;animal est lu. Un animal est reconnu par l&apos;ID de sa puce, quelle que soit la façon dont il a été affiché ; les postes qui partagent un serveur d&apos;historique partagent le registre.

animals import FILE lit un fichier CSV tel que l&apos;écrivent les tableurs (virgule, point-virgule ou tabulation ; UTF-8 ou Windows-1252) dont la première ligne nomme les colonnes : id, tag ou eid ; name ou visual ; group ou mob ; notes ; alert (casse et espaces indifférents). Les ID peuvent s&apos;écrire 999 000000123456, 999000000123456, 999-000000123456, en hexadécimal comme les affichent les tableaux (3e7.00000001e240), ou comme s&apos;affichent les ID FDX-A et Trovan. Un nouvel animal est ajouté ; un animal connu reçoit les colonnes du fichier et garde ce pour quoi le fichier n&apos;a pas de colonne. Une ligne illisible est signalée sur stderr avec son numéro et la raison, et les autres sont importées (code de sortie 5) ; quand un ID apparaît deux fois, la dernière ligne l&apos;emporte. Réimporter le même fichier ne change rien.

animals export écrit le registre en CSV avec une ligne d&apos;en-tête (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), qui se relit avec import ; --output FILE.xlsx écrit un classeur (ID en texte, heures en dates). animals list affiche un animal par ligne ; animals groups, chaque groupe et son effectif. list et export acceptent tous deux --group, --search et --alerts, et --json pour du JSON Lines.

animals set ID KEY=VALUE... définit les champs donnés d&apos;un animal (ajouté s&apos;il est nouveau) : name, group, notes, alert (une valeur vide l&apos;efface). Les autres champs restent tels quels, même quand un autre poste les modifie au même moment.

    pellorin-cli animals import troupeau.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;traiter : piétin&quot;
    pellorin-cli animals export --group Génisses --output genisses.xlsx</translation>
    </message>
    <message>
        <source>export: write to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>export : écrire dans FILE (CSV, ou un classeur s&apos;il se termine par .xlsx) au lieu de stdout.</translation>
    </message>
    <message>
        <source>Animals of group NAME only.</source>
        <translation>Animaux du groupe NAME uniquement.</translation>
    </message>
    <message>
        <source>Animals whose name (any case) or ID holds TEXT.</source>
        <translation>Animaux dont le nom (sans tenir compte de la casse) ou l&apos;ID contient TEXT.</translation>
    </message>
    <message>
        <source>Animals with an alert only.</source>
        <translation>Animaux avec une alerte uniquement.</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV or lines of text.</source>
        <translation>JSON Lines au lieu de CSV ou de lignes de texte.</translation>
    </message>
    <message>
        <source>Record the edits as made at station NAME instead of this station&apos;s name.</source>
        <translation>Enregistrer les modifications comme faites au poste NAME au lieu du nom de ce poste.</translation>
    </message>
    <message>
        <source>Print the animals of a group that have not been scanned.</source>
        <translation>Affiche les animaux d&apos;un groupe qui n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>Prints the animals of the register&apos;s group NAME that the scan history has not seen (since DATE, when given), as CSV with a header row as animals export writes it, or as JSON Lines with --json; stderr says how many of the group are present. The exit status is 0 when none is missing and 1 when some are, so a script can tell. DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot; in local time; a scan&apos;s time is when the PC received it (a read-out of the scanner&apos;s memory counts when it was read).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</source>
        <translation>Affiche les animaux du groupe NAME du registre que l&apos;historique des lectures n&apos;a pas vus (depuis DATE, si elle est donnée), en CSV avec une ligne d&apos;en-tête comme l&apos;écrit animals export, ou en JSON Lines avec --json ; stderr indique combien d&apos;animaux du groupe sont présents. Le code de sortie est 0 quand aucun ne manque et 1 quand certains manquent, pour qu&apos;un script puisse le savoir. DATE est yyyy-MM-dd ou &quot;yyyy-MM-dd hh:mm&quot; en heure locale ; l&apos;heure d&apos;une lecture est celle où le PC l&apos;a reçue (une lecture de la mémoire du lecteur compte au moment où elle a été lue).

    pellorin-cli check --group Génisses --since &quot;2026-12-12 06:00&quot;</translation>
    </message>
    <message>
        <source>The group to check.</source>
        <translation>Le groupe à contrôler.</translation>
    </message>
    <message>
        <source>Scans received from DATE on count.</source>
        <translation>Seules comptent les lectures reçues à partir de DATE.</translation>
    </message>
    <message>
        <source>Write the missing animals to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>Écrire les animaux manquants dans FILE (CSV, ou un classeur s&apos;il se termine par .xlsx) au lieu de stdout.</translation>
    </message>
    <message>
        <source>Update the scanner&apos;s firmware from a .bin image.</source>
        <translation>Met à jour le micrologiciel du lecteur à partir d&apos;une image .bin.</translation>
    </message>
    <message>
        <source>Updates the firmware as the update dialog does: FILE may hold at most %1 bytes; the scanner is asked up to five times, one second apart, to enter its boot loader, then the image is sent by XModem. After a complete transfer the scanner rewrites its storage; pellorin-cli waits the ten seconds this takes. Ctrl-C cancels the transfer and tells the scanner (CAN), leaving the port usable.</source>
        <translation>Met à jour le micrologiciel comme le fait la boîte de dialogue de mise à jour : FILE peut contenir au plus %1 octets ; le lecteur est invité jusqu&apos;à cinq fois, à une seconde d&apos;intervalle, à passer en mode chargeur d&apos;amorçage, puis l&apos;image est envoyée par XModem. Après un transfert complet, le lecteur réécrit sa mémoire ; pellorin-cli attend les dix secondes nécessaires. Ctrl-C annule le transfert et en informe le lecteur (CAN), en laissant le port utilisable.</translation>
    </message>
    <message>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Essayez &apos;%1 %2 --help&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a command; the commands are %2.</source>
        <translation>&apos;%1&apos; n&apos;est pas une commande ; les commandes sont %2.</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>aucune commande donnée.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <translation>%1 : il faut %2.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <translation>%1 : argument inattendu &apos;%2&apos;.</translation>
    </message>
    <message>
        <source> Default: %1.</source>
        <translation> Par défaut : %1.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Utilisation : %1 %2 %3</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Usage: %1 [options] &lt;command&gt; [command options]</source>
        <translation>Utilisation : %1 [options] &lt;commande&gt; [options de la commande]</translation>
    </message>
    <message>
        <source>The RFID scanner of animal ID tags (FDX-B, FDX-A, Trovan) from a terminal and from scripts: list its ports, read its status, download and erase its memory, watch live reads, change its settings and update its firmware; and the scan history with its animal register. Data goes to stdout, messages to stderr.</source>
        <translation>Le lecteur RFID de puces d&apos;identification animale (FDX-B, FDX-A, Trovan) depuis un terminal et des scripts : lister ses ports, lire son état, télécharger et effacer sa mémoire, suivre les lectures en direct, modifier ses réglages et mettre à jour son micrologiciel ; ainsi que l&apos;historique des lectures et son registre des animaux. Les données vont sur stdout, les messages sur stderr.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.</source>
        <translation>Lancez &apos;%1 &lt;commande&gt; --help&apos; pour les options d&apos;une commande.</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Environnement :</translation>
    </message>
    <message>
        <source>Colon-separated ports to try besides those the system lists, e.g. /dev/pts/5:/dev/rfcomm0.</source>
        <translation>Ports séparés par des deux-points à essayer en plus de ceux que liste le système, p. ex. /dev/pts/5:/dev/rfcomm0.</translation>
    </message>
    <message>
        <source>--reconnect keeps watching when the scanner goes away: stderr says so, and once a second it looks for the scanner on the same port (a /dev/serial/by-id link, /dev/rfcomm0) or, for a USB adapter, on the port of the adapter with the same vendor, product and serial number; no other port is sent anything. When the scanner answers again stderr says so and the scans go on. Only Ctrl-C or N scans end it then.</source>
        <translation>--reconnect continue d&apos;écouter quand le lecteur disparaît : stderr le dit et, une fois par seconde, le lecteur est cherché sur le même port (un lien /dev/serial/by-id, /dev/rfcomm0) ou, pour un adaptateur USB, sur le port de l&apos;adaptateur de même fabricant, même produit et même numéro de série ; aucun autre port ne reçoit quoi que ce soit. Quand le lecteur répond de nouveau, stderr le dit et les lectures reprennent. Seuls Ctrl-C ou N lectures l&apos;arrêtent alors.</translation>
    </message>
    <message>
        <source>Wait for the scanner to come back when it goes away.</source>
        <translation>Attendre le retour du lecteur quand il disparaît.</translation>
    </message>
    <message>
        <source>--port may be given more than once, e.g. for a race reader and a handheld at one crush: watch then connects to the scanner on each port, prints the scans of all of them as they arrive, numbered in one sequence, and ends each line with the port it came from (a last CSV field, or the JSON key port). Messages about one scanner start with its port. Watching goes on while any scanner is left; when the last one goes away it ends with 4.</source>
        <translation>--port peut être donné plusieurs fois, p. ex. pour un lecteur de couloir et un lecteur portable au même poste de contention : watch se connecte alors au lecteur sur chaque port, affiche les lectures de tous au fur et à mesure, numérotées en une seule suite, et termine chaque ligne par le port d&apos;où elle vient (un dernier champ CSV, ou la clé JSON port). Les messages sur un lecteur commencent par son port. La surveillance continue tant qu&apos;il reste un lecteur ; quand le dernier s&apos;en va, elle se termine avec 4.</translation>
    </message>
    <message>
        <source>%1 talks to one scanner: give --port once.</source>
        <translation>%1 parle à un seul lecteur : donnez --port une seule fois.</translation>
    </message>
    <message>
        <source>--port auto finds one scanner: name each port when watching several.</source>
        <translation>--port auto trouve un seul lecteur : nommez chaque port pour en surveiller plusieurs.</translation>
    </message>
    <message>
        <source>--port %1 is given twice.</source>
        <translation>--port %1 est donné deux fois.</translation>
    </message>
</context>
<context>
    <name>EraseOperation</name>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Do you want to clear memory?</source>
        <translation>Voulez-vous effacer la mémoire ?</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>The scanner did not report its record count after the erase; its memory may not have been cleared.</source>
        <translation>Le lecteur n&apos;a pas indiqué son nombre d&apos;enregistrements après l&apos;effacement ; sa mémoire n&apos;a peut-être pas été effacée.</translation>
    </message>
    <message numerus="yes">
        <source>The scanner still reports %n stored record(s); its memory may not have been cleared.</source>
        <translation>
            <numerusform>Le lecteur indique encore %n enregistrement stocké ; sa mémoire n&apos;a peut-être pas été effacée.</numerusform>
            <numerusform>Le lecteur indique encore %n enregistrements stockés ; sa mémoire n&apos;a peut-être pas été effacée.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileThread</name>
    <message>
        <source>Firmware update was cancelled by the scanner.</source>
        <translation>La mise à jour du micrologiciel a été annulée par le lecteur.</translation>
    </message>
    <message>
        <source>Can not open the file: &quot;%1&quot;.
%2</source>
        <translation>Impossible d&apos;ouvrir le fichier : &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Transmission timeout.</source>
        <translation>Délai de transmission dépassé.</translation>
    </message>
    <message>
        <source>Can not open the file: </source>
        <translation>Impossible d&apos;ouvrir le fichier : </translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>Une mise à jour du micrologiciel est déjà en cours.</translation>
    </message>
    <message>
        <source>The update is not resumed by itself: once the scanner is connected again, start it again.</source>
        <translation>La mise à jour ne reprend pas d&apos;elle-même : relancez-la une fois le lecteur reconnecté.</translation>
    </message>
    <message>
        <source>Bin file must be less than 14KB!!</source>
        <translation>Le fichier .bin doit faire moins de 14 Ko !</translation>
    </message>
    <message>
        <source>Initializing storage, please wait!!!</source>
        <translation>Préparation de la mémoire, veuillez patienter…</translation>
    </message>
    <message>
        <source>Please open the serial port.!!!</source>
        <translation>Veuillez d&apos;abord ouvrir le port série.</translation>
    </message>
    <message>
        <source>Please select the file(*.bin)</source>
        <translation>Veuillez choisir le fichier (*.bin)</translation>
    </message>
    <message>
        <source>The selected file does not exist!!!</source>
        <translation>Le fichier choisi n&apos;existe pas !</translation>
    </message>
    <message>
        <source>The COM does not exist!!!</source>
        <translation>Le port COM n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Port COM incorrect</translation>
    </message>
    <message>
        <source>Please connect the Scanner</source>
        <translation>Veuillez connecter le lecteur</translation>
    </message>
</context>
<context>
    <name>GroupCheck</name>
    <message>
        <source>%1 of %2 present</source>
        <translation>%1 présents sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n not in this group</source>
        <translation>
            <numerusform>%n hors de ce groupe</numerusform>
            <numerusform>%n hors de ce groupe</numerusform>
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
        <translation>Contrôler un groupe</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Load List…</source>
        <translation>Charger une liste…</translation>
    </message>
    <message>
        <source>Check the animals of a CSV file of IDs instead</source>
        <translation>Contrôler plutôt les animaux d&apos;un fichier CSV d&apos;ID</translation>
    </message>
    <message>
        <source>Not yet seen:</source>
        <translation>Pas encore lus :</translation>
    </message>
    <message>
        <source>A read-out of the scanner&apos;s memory ticks animals off too</source>
        <translation>La lecture de la mémoire du lecteur coche aussi les animaux</translation>
    </message>
    <message>
        <source>Save Missing…</source>
        <translation>Enregistrer les manquants…</translation>
    </message>
    <message>
        <source>Save the animals not yet seen as CSV or XLSX</source>
        <translation>Enregistrer les animaux pas encore lus en CSV ou XLSX</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Load a List of IDs</source>
        <translation>Charger une liste d&apos;ID</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Missing Animals</source>
        <translation>Enregistrer les animaux manquants</translation>
    </message>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>Le registre des animaux est illisible : %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The register has no groups: give animals a group, or load a list.</source>
        <translation>Le registre n&apos;a pas de groupes : donnez un groupe aux animaux ou chargez une liste.</translation>
    </message>
    <message>
        <source>Checking the group %1</source>
        <extracomment>%1 is the group&apos;s name.</extracomment>
        <translation>Contrôle du groupe %1</translation>
    </message>
    <message>
        <source>Checking the list %1</source>
        <translation>Contrôle de la liste %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the list hold no ID and are left out</source>
        <translation>
            <numerusform>%n ligne de la liste ne contient pas d&apos;ID et est ignorée</numerusform>
            <numerusform>%n lignes de la liste ne contiennent pas d&apos;ID et sont ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>The list was not saved: %1</source>
        <translation>La liste n&apos;a pas été enregistrée : %1</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>Enregistré : %1 dans %2</translation>
    </message>
    <message numerus="yes">
        <source>%n animal(s) missing</source>
        <translation>
            <numerusform>%n animal manquant</numerusform>
            <numerusform>%n animaux manquants</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Received</source>
        <translation>Reçue</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Adresse Bluetooth</translation>
    </message>
    <message>
        <source>Times seen</source>
        <translation>Nb de lectures</translation>
    </message>
    <message>
        <source>First seen</source>
        <translation>Première lecture</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Dernière lecture</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
    <message numerus="yes">
        <source>%Ln scan(s)</source>
        <translation>
            <numerusform>%Ln lecture</numerusform>
            <numerusform>%Ln lectures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s)</source>
        <translation>
            <numerusform>%Ln animal</numerusform>
            <numerusform>%Ln animaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Scan History</source>
        <translation>Historique des lectures</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Live and memory</source>
        <translation>Direct et mémoire</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>The station (PC) that took the scans</source>
        <translation>Le poste (PC) qui a fait les lectures</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Tous les postes</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Save the scans that match the filter as a CSV file</source>
        <translation>Enregistrer dans un fichier CSV les lectures qui correspondent au filtre</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Delete the selected scans from the history</source>
        <translation>Supprimer de l&apos;historique les lectures sélectionnées</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Copier au format texte</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Copier au format Excel</translation>
    </message>
    <message>
        <source>Opening the history...</source>
        <translation>Ouverture de l&apos;historique...</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <source>An ID holds only the digits 0-9 and a-f (blanks and dots may separate them).</source>
        <translation>Un ID ne contient que les chiffres 0-9 et a-f (espaces et points peuvent les séparer).</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Comptage...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>The scans could not be counted.</source>
        <translation>Les lectures n&apos;ont pas pu être comptées.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>L&apos;historique ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>Delete Scans</source>
        <translation>Supprimer des lectures</translation>
    </message>
    <message>
        <source>Select the scans to delete first.</source>
        <translation>Sélectionnez d&apos;abord les lectures à supprimer.</translation>
    </message>
    <message>
        <source>Delete 1 scan from the history?</source>
        <translation>Supprimer 1 lecture de l&apos;historique ?</translation>
    </message>
    <message>
        <source>Delete %1 scans from the history?</source>
        <translation>Supprimer %1 lectures de l&apos;historique ?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The scans could not be deleted: %1</source>
        <translation>Les lectures n&apos;ont pas pu être supprimées : %1</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel(*.csv)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Export de l&apos;historique...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>Ouvrir un fichier CSV</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>Échec de l&apos;ouverture du fichier CSV</translation>
    </message>
    <message>
        <source>%1 scans exported to %2</source>
        <translation>%1 lectures exportées vers %2</translation>
    </message>
    <message>
        <source>ID or part of it (decimal or hex), or a name</source>
        <translation>ID ou partie de celui-ci (décimal ou hex), ou un nom</translation>
    </message>
    <message>
        <source>Animals…</source>
        <translation>Animaux…</translation>
    </message>
    <message>
        <source>Names, groups and alerts of the animals</source>
        <translation>Noms, groupes et alertes des animaux</translation>
    </message>
</context>
<context>
    <name>KeyboardTyper</name>
    <message>
        <source>Cannot type: no keyboard output is open.</source>
        <translation>Saisie impossible : aucune sortie clavier n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Pellorin does not type into its own window: click into the window that should receive the IDs.</source>
        <translation>Pellorin ne tape pas dans sa propre fenêtre : cliquez dans la fenêtre qui doit recevoir les ID.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language of the window:</source>
        <translation>Langue de la fenêtre :</translation>
    </message>
    <message>
        <source>The language changes when Pellorin is started next.</source>
        <translation>La langue change au prochain démarrage de Pellorin.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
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
        <translation>Connecter le lecteur</translation>
    </message>
    <message>
        <source>Instant Scan Data</source>
        <translation>Lectures instantanées</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Vider l&apos;écran</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>Scanner Memory</source>
        <translation>Mémoire du lecteur</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>État du lecteur</translation>
    </message>
    <message>
        <source>Device_Name：</source>
        <translation>Nom de l&apos;appareil：</translation>
    </message>
    <message>
        <source>Battery_Level：</source>
        <translation>Niveau de batterie：</translation>
    </message>
    <message>
        <source>Memory_Use：</source>
        <translation>Mémoire utilisée：</translation>
    </message>
    <message>
        <source>BT_Address：</source>
        <translation>Adresse BT：</translation>
    </message>
    <message>
        <source>BT_Status：</source>
        <translation>État BT：</translation>
    </message>
    <message>
        <source>Firmware：</source>
        <translation>Micrologiciel：</translation>
    </message>
    <message>
        <source>Build：</source>
        <translation>Build：</translation>
    </message>
    <message>
        <source>Board：</source>
        <translation>Carte：</translation>
    </message>
    <message>
        <source>RF：</source>
        <translation>RF：</translation>
    </message>
    <message>
        <source>Send Data</source>
        <translation>Envoyer les données</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Export instant</source>
        <translation>Exporter les lectures instantanées</translation>
    </message>
    <message>
        <source>Export Memory</source>
        <translation>Exporter la mémoire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>MCU firmware update</source>
        <translation>Mise à jour du micrologiciel MCU</translation>
    </message>
    <message>
        <source>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</source>
        <translation>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unsaved scans</source>
        <translation>Lectures non enregistrées</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s) have not been saved.</source>
        <translation>
            <numerusform>%n lecture n&apos;a pas été enregistrée.</numerusform>
            <numerusform>%n lectures n&apos;ont pas été enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in Instant Scan Data</source>
        <translation>%1 dans Lectures instantanées</translation>
    </message>
    <message>
        <source>%1 in Scanner Memory</source>
        <translation>%1 dans Mémoire du lecteur</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save writes each table to a CSV file; Discard drops them.</source>
        <translation>« Enregistrer » écrit chaque tableau dans un fichier CSV ; « Ne pas tenir compte » les abandonne.</translation>
    </message>
    <message>
        <source>Save Instant Scan Data</source>
        <translation>Enregistrer les lectures instantanées</translation>
    </message>
    <message>
        <source>Save Scanner Memory</source>
        <translation>Enregistrer la mémoire du lecteur</translation>
    </message>
    <message>
        <source>Live scans are not journaled: %1</source>
        <translation>Les lectures en direct ne sont pas journalisées : %1</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <translation>Restauré : %1 depuis %2</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n lecture</numerusform>
            <numerusform>%n lectures</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore scans</source>
        <translation>Restaurer les lectures</translation>
    </message>
    <message>
        <source>Pellorin did not close normally last time.</source>
        <translation>Pellorin ne s&apos;est pas fermé normalement la dernière fois.</translation>
    </message>
    <message>
        <source>%1 live scans of %2 Pellorin windows were kept. Restore them into Instant Scan Data?</source>
        <translation>%1 lectures en direct de %2 fenêtres Pellorin ont été conservées. Les restaurer dans Lectures instantanées ?</translation>
    </message>
    <message>
        <source>1 live scan of that run was kept. Restore it into Instant Scan Data?</source>
        <translation>1 lecture en direct de cette session a été conservée. La restaurer dans Lectures instantanées ?</translation>
    </message>
    <message>
        <source>%1 live scans of that run were kept. Restore them into Instant Scan Data?</source>
        <translation>%1 lectures en direct de cette session ont été conservées. Les restaurer dans Lectures instantanées ?</translation>
    </message>
    <message>
        <source>No discards them.</source>
        <translation>« Non » les abandonne.</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>Ouvrir un fichier CSV</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>Échec de l&apos;ouverture du fichier CSV</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel(*.csv)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>Enregistré : %1 dans %2</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Adding the rows</source>
        <translation>Ajout des lignes</translation>
    </message>
    <message>
        <source>Open cancelled; nothing was added</source>
        <translation>Ouverture annulée ; rien n&apos;a été ajouté</translation>
    </message>
    <message>
        <source>Instant Scan Data cannot take that many more rows; nothing was added.</source>
        <translation>Le tableau Lectures instantanées ne peut pas recevoir autant de lignes supplémentaires ; rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Added %1 from %2</source>
        <translation>Ajouté : %1 depuis %2</translation>
    </message>
    <message>
        <source>; the file is not UTF-8 and was read as Latin-1</source>
        <translation>; le fichier n&apos;est pas en UTF-8 et a été lu en Latin-1</translation>
    </message>
    <message>
        <source>; line %1: %2</source>
        <translation>; ligne %1 : %2</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (et %1 autres)</translation>
    </message>
    <message>
        <source>Scan History…</source>
        <translation>Historique des lectures…</translation>
    </message>
    <message>
        <source>The history is off</source>
        <translation>L&apos;historique est désactivé</translation>
    </message>
    <message>
        <source>Station Name…</source>
        <translation>Nom du poste…</translation>
    </message>
    <message>
        <source>Whether the animal of the last live scan was seen before</source>
        <translation>Si l&apos;animal de la dernière lecture en direct a déjà été vu</translation>
    </message>
    <message>
        <source>This session&apos;s live scans and animals</source>
        <translation>Lectures en direct et animaux de cette session</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nom du poste</translation>
    </message>
    <message>
        <source>The station&apos;s name cannot be kept: %1</source>
        <translation>Le nom du poste ne peut pas être conservé : %1</translation>
    </message>
    <message>
        <source>Scans are recorded as taken at %1.</source>
        <translation>Les lectures sont enregistrées comme prises au poste %1.</translation>
    </message>
    <message>
        <source>The history server cannot be reached: scans wait on this PC and are sent when it answers.</source>
        <translation>Le serveur d&apos;historique est inaccessible : les lectures attendent sur ce PC et seront envoyées dès qu&apos;il répondra.</translation>
    </message>
    <message>
        <source>Session: %1, %2</source>
        <translation>Session : %1, %2</translation>
    </message>
    <message>
        <source>Scan History</source>
        <translation>Historique des lectures</translation>
    </message>
    <message>
        <source>The scan history cannot be used.</source>
        <translation>L&apos;historique des lectures ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>The file is left as it is. Pellorin runs without recording scans until you choose, or starts a new history and keeps the old file beside it under a new name.</source>
        <translation>Le fichier est laissé tel quel. Pellorin fonctionne sans enregistrer les lectures jusqu&apos;à votre choix, ou démarre un nouvel historique et conserve l&apos;ancien fichier à côté sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Pellorin runs without recording scans.</source>
        <translation>Pellorin fonctionne sans enregistrer les lectures.</translation>
    </message>
    <message>
        <source>Start New History</source>
        <translation>Nouvel historique</translation>
    </message>
    <message>
        <source>Keep History Off</source>
        <translation>Laisser l&apos;historique désactivé</translation>
    </message>
    <message>
        <source>A new history is started; the old file is kept as %1</source>
        <translation>Un nouvel historique est démarré ; l&apos;ancien fichier est conservé sous %1</translation>
    </message>
    <message>
        <source>The history is off: %1</source>
        <translation>L&apos;historique est désactivé : %1</translation>
    </message>
    <message>
        <source>History off</source>
        <translation>Historique désactivé</translation>
    </message>
    <message>
        <source>The scan history is off: %1</source>
        <translation>L&apos;historique des lectures est désactivé : %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n scan(s)</source>
        <translation>
            <numerusform>%n lecture restaurée</numerusform>
            <numerusform>%n lectures restaurées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: seen %n time(s), last on %2</source>
        <extracomment>%1 is the animal&apos;s ID, %2 the day it was last seen; %n counts the earlier scans.</extracomment>
        <translation>
            <numerusform>%1 : vu %n fois, dernière fois le %2</numerusform>
            <numerusform>%1 : vu %n fois, dernière fois le %2</numerusform>
        </translation>
    </message>
    <message>
        <source>New animal: %1</source>
        <translation>Nouvel animal : %1</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Copier au format texte</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Copier au format Excel</translation>
    </message>
    <message>
        <source>The Scanner Memory table is incomplete; read again to fetch them.</source>
        <translation>Le tableau Mémoire du lecteur est incomplet ; relancez la lecture pour récupérer les enregistrements manquants.</translation>
    </message>
    <message>
        <source>Language…</source>
        <translation>Langue…</translation>
    </message>
    <message>
        <source>The language cannot be kept: %1 cannot be written.</source>
        <translation>La langue ne peut pas être conservée : %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The new language shows when Pellorin is started next.</source>
        <translation>La nouvelle langue s&apos;affiche au prochain démarrage de Pellorin.</translation>
    </message>
    <message>
        <source>Disconnect Scanner</source>
        <translation>Déconnecter le lecteur</translation>
    </message>
    <message>
        <source>Scanned IDs are typed into the window that has the keyboard focus.</source>
        <translation>Les ID lus sont tapés dans la fenêtre qui a le focus clavier.</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Saisir les ID lus</translation>
    </message>
    <message>
        <source>The animal register cannot be read: live scans show no alerts.</source>
        <translation>Le registre des animaux est illisible : les lectures en direct n&apos;affichent aucune alerte.</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Alert Sound</source>
        <translation>Son d&apos;alerte</translation>
    </message>
    <message>
        <source>Play a sound when a scanned animal has an alert</source>
        <translation>Jouer un son quand un animal lu a une alerte</translation>
    </message>
    <message>
        <source>The choice cannot be kept: %1</source>
        <translation>Le choix ne peut pas être enregistré : %1</translation>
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
        <translation>Alerte pour %1 : %2</translation>
    </message>
    <message>
        <source>group %1</source>
        <extracomment>The animal&apos;s group (mob, pen, herd) in the status bar.</extracomment>
        <translation>groupe %1</translation>
    </message>
    <message>
        <source>Animal Register…</source>
        <translation>Registre des animaux…</translation>
    </message>
    <message>
        <source>Check a Group…</source>
        <translation>Contrôler un groupe…</translation>
    </message>
    <message>
        <source>Reconnect by Itself</source>
        <translation>Reconnexion automatique</translation>
    </message>
    <message>
        <source>The scanner is back on %1.</source>
        <translation>Le lecteur est de retour sur %1.</translation>
    </message>
    <message>
        <source>Read offers to go on from record %1 once the scanner is back.</source>
        <translation>Une fois le lecteur de retour, Lire propose de reprendre à l&apos;enregistrement %1.</translation>
    </message>
</context>
<context>
    <name>MemoryReadOperation</name>
    <message>
        <source>Scanner Memory</source>
        <translation>Mémoire du lecteur</translation>
    </message>
    <message>
        <source>There is no data in memory</source>
        <translation>Aucune donnée en mémoire</translation>
    </message>
    <message>
        <source>Reading record %1 of %2 again</source>
        <translation>Nouvelle lecture de l&apos;enregistrement %1 sur %2</translation>
    </message>
    <message>
        <source>Reading record %1 of %2</source>
        <translation>Lecture de l&apos;enregistrement %1 sur %2</translation>
    </message>
    <message>
        <source>The read-out stopped because the connection to the scanner was closed: %1 of %2 records were read.</source>
        <translation>La lecture s&apos;est arrêtée car la connexion au lecteur a été fermée : %1 enregistrements sur %2 ont été lus.</translation>
    </message>
    <message>
        <source>1 record could not be read: %1.</source>
        <translation>1 enregistrement n&apos;a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>%1 records could not be read: %2.</source>
        <translation>%1 enregistrements n&apos;ont pas pu être lus : %2.</translation>
    </message>
    <message>
        <source>Resume reading from record %1?</source>
        <translation>Reprendre la lecture à l&apos;enregistrement %1 ?</translation>
    </message>
</context>
<context>
    <name>MemoryReadout</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>The scanner did not say how many records it holds.</source>
        <translation>Le lecteur n&apos;a pas indiqué combien d&apos;enregistrements il contient.</translation>
    </message>
    <message>
        <source>The scanner reports no stored records.</source>
        <translation>Le lecteur n&apos;indique aucun enregistrement stocké.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be erased.</source>
        <translation>
            <numerusform>%n enregistrement sera effacé.</numerusform>
            <numerusform>%n enregistrements seront effacés.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of them has been read into the Scanner Memory table.</source>
        <translation>Aucun d&apos;eux n&apos;a été lu dans le tableau Mémoire du lecteur.</translation>
    </message>
    <message>
        <source>Only %1 of them are in the Scanner Memory table; the others have not been read.</source>
        <translation>Seuls %1 d&apos;entre eux sont dans le tableau Mémoire du lecteur ; les autres n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>They are in the Scanner Memory table but have not been exported to a file.</source>
        <translation>Ils sont dans le tableau Mémoire du lecteur mais n&apos;ont pas été exportés dans un fichier.</translation>
    </message>
</context>
<context>
    <name>PortCatalogue</name>
    <message>
        <source>The port cannot be opened.</source>
        <translation>Le port ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>records</source>
        <translation>enregistrements</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1 : %2 sur %3 %4 (%5 %)</translation>
    </message>
</context>
<context>
    <name>Reconnector</name>
    <message>
        <source>Reconnecting… %1 since the scanner was lost</source>
        <translation>Reconnexion… lecteur perdu depuis %1</translation>
    </message>
</context>
<context>
    <name>RegisterEditor</name>
    <message>
        <source>Animal Register</source>
        <translation>Registre des animaux</translation>
    </message>
    <message>
        <source>Name or ID, or a part of it</source>
        <translation>Nom ou ID, ou une partie</translation>
    </message>
    <message>
        <source>Alerts only</source>
        <translation>Alertes seulement</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation>Alerte :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Undo Last Import</source>
        <translation>Annuler la dernière importation</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modifié</translation>
    </message>
    <message>
        <source>Importing: %1 of %2</source>
        <translation>Importation : %1 sur %2</translation>
    </message>
    <message>
        <source>Import Animals</source>
        <translation>Importer des animaux</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;</source>
        <translation>%1 : %2, colonnes séparées par « %3 »</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field of the register that no column of the file fills.</extracomment>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Check the columns, then Import.</source>
        <translation>Vérifiez les colonnes, puis Importer.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé : %1</translation>
    </message>
    <message>
        <source>Import cancelled; nothing was changed.</source>
        <translation>Importation annulée ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A row of the imported file that could not be read: %1 its line, %2 why.</extracomment>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Export Animals</source>
        <translation>Exporter les animaux</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>Exporté : %1 vers %2</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Non exporté : %1</translation>
    </message>
</context>
<context>
    <name>RegisterFile</name>
    <message>
        <source>%1 is in an unknown encoding: save it as CSV in UTF-8 or Windows-1252 (ANSI) and import that</source>
        <translation>%1 a un codage inconnu : enregistrez-le en CSV en UTF-8 ou Windows-1252 (ANSI) et importez ce fichier</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet file, not CSV: save it as CSV (comma or semicolon separated) and import that</source>
        <translation>%1 est un fichier de tableur, pas un CSV : enregistrez-le en CSV (séparateur virgule ou point-virgule) et importez ce fichier</translation>
    </message>
    <message>
        <source>a double quote is not closed; the line is read as it stands</source>
        <translation>un guillemet n&apos;est pas fermé ; la ligne est lue telle quelle</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is too large for a register (%2 MB; at most %3 MB)</source>
        <translation>%1 est trop grand pour un registre (%2 Mo ; au plus %3 Mo)</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Le fichier</translation>
    </message>
    <message>
        <source>%1 has more than %2 rows</source>
        <translation>%1 a plus de %2 lignes</translation>
    </message>
    <message>
        <source>%1 holds no rows</source>
        <translation>%1 ne contient aucune ligne</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>%1 has no ID column: name it id, tag or eid in the first row (the columns are %2)</source>
        <translation>%1 n&apos;a pas de colonne d&apos;ID : nommez-la id, tag ou eid sur la première ligne (les colonnes sont %2)</translation>
    </message>
</context>
<context>
    <name>RegisterModel</name>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>Le registre des animaux est illisible : %1</translation>
    </message>
    <message>
        <source>The change was not kept: %1</source>
        <translation>La modification n&apos;a pas été enregistrée : %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Dernière lecture</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Scanner disconnect!</source>
        <translation>Lecteur déconnecté !</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Port COM incorrect</translation>
    </message>
    <message>
        <source>Scan those tags again.</source>
        <translation>Relisez ces puces.</translation>
    </message>
    <message>
        <source>Read the scanner memory to get them.</source>
        <translation>Lisez la mémoire du lecteur pour les récupérer.</translation>
    </message>
    <message>
        <source>Live scans dropped as damaged: %1.</source>
        <translation>Lectures en direct rejetées car endommagées : %1.</translation>
    </message>
    <message>
        <source>Get Battery level Error</source>
        <translation>Erreur de lecture du niveau de batterie</translation>
    </message>
    <message>
        <source>Get Device Name Error</source>
        <translation>Erreur de lecture du nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Get BT address Error</source>
        <translation>Erreur de lecture de l&apos;adresse BT</translation>
    </message>
    <message>
        <source>Get BT status Error</source>
        <translation>Erreur de lecture de l&apos;état BT</translation>
    </message>
    <message>
        <source>Get last Error</source>
        <translation>Erreur de lecture du nombre d&apos;enregistrements</translation>
    </message>
    <message>
        <source>Get Firmware version Error</source>
        <translation>Erreur de lecture de la version du micrologiciel</translation>
    </message>
    <message>
        <source>Get hardware version Error</source>
        <translation>Erreur de lecture de la version matérielle</translation>
    </message>
    <message>
        <source>Get BT PIN code Error</source>
        <translation>Erreur de lecture du code PIN BT</translation>
    </message>
    <message>
        <source>Get Autooff timer value Error</source>
        <translation>Erreur de lecture de la minuterie d&apos;arrêt automatique</translation>
    </message>
    <message>
        <source>Get Date and time Error</source>
        <translation>Erreur de lecture de la date et de l&apos;heure</translation>
    </message>
    <message>
        <source>Get temperature display uint Error</source>
        <translation>Erreur de lecture de l&apos;unité de température</translation>
    </message>
    <message>
        <source>Get write enable status Error</source>
        <translation>Erreur de lecture de l&apos;état d&apos;enregistrement en mémoire</translation>
    </message>
    <message>
        <source>Get sound onoff status Error</source>
        <translation>Erreur de lecture de l&apos;état du son</translation>
    </message>
    <message>
        <source>Get FDXB tag display base Error</source>
        <translation>Erreur de lecture de la base d&apos;affichage des puces FDX-B</translation>
    </message>
</context>
<context>
    <name>ScannerLink</name>
    <message>
        <source>The port is busy: another program is using it.</source>
        <translation>Le port est occupé : un autre programme l&apos;utilise.</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the dialout group and log in again.</source>
        <translation>Permission refusée : ajoutez votre utilisateur au groupe dialout et reconnectez-vous.</translation>
    </message>
    <message>
        <source>There is no such port.</source>
        <translation>Ce port n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>Le port est déjà ouvert.</translation>
    </message>
</context>
<context>
    <name>SettingsChange</name>
    <message>
        <source>%1: expected KEY=VALUE, for example sound=off.</source>
        <translation>%1 : KEY=VALUE attendu, par exemple sound=off.</translation>
    </message>
    <message>
        <source>%1: unknown setting; the settings are %2.</source>
        <translation>%1 : réglage inconnu ; les réglages sont %2.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 est donné deux fois.</translation>
    </message>
    <message>
        <source>%1 takes on or off.</source>
        <translation>%1 attend on ou off.</translation>
    </message>
    <message>
        <source>temperature-unit takes C or F.</source>
        <translation>temperature-unit attend C ou F.</translation>
    </message>
    <message>
        <source>display-base takes dec or hex.</source>
        <translation>display-base attend dec ou hex.</translation>
    </message>
    <message>
        <source>the computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099.</source>
        <translation>l&apos;horloge de l&apos;ordinateur indique %1, mais le lecteur n&apos;accepte que les dates de 2000 à 2099.</translation>
    </message>
    <message>
        <source>Or now for the computer&apos;s clock.</source>
        <translation>Ou now pour l&apos;horloge de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>the value cannot be sent.</source>
        <translation>la valeur ne peut pas être envoyée.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>Set BT status Error</source>
        <translation>Erreur de réglage de l&apos;état BT</translation>
    </message>
    <message>
        <source>Set sound onoff status Error</source>
        <translation>Erreur de réglage du son</translation>
    </message>
    <message>
        <source>Set write Enable status Error</source>
        <translation>Erreur de réglage de l&apos;enregistrement en mémoire</translation>
    </message>
    <message>
        <source>Set temperature display uint Error</source>
        <translation>Erreur de réglage de l&apos;unité de température</translation>
    </message>
    <message>
        <source>Set Autooff timer value Error</source>
        <translation>Erreur de réglage de la minuterie d&apos;arrêt automatique</translation>
    </message>
    <message>
        <source>Set Device Name Error</source>
        <translation>Erreur de réglage du nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Set FDXB tag display base Error</source>
        <translation>Erreur de réglage de la base d&apos;affichage des puces FDX-B</translation>
    </message>
    <message>
        <source>Set Date and time Error</source>
        <translation>Erreur de réglage de la date et de l&apos;heure</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <source>Station Name</source>
        <translation>Nom du poste</translation>
    </message>
    <message>
        <source>Every scan is kept in the history with the name of the station that took it.</source>
        <translation>Chaque lecture est conservée dans l&apos;historique avec le nom du poste qui l&apos;a faite.</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nom du poste :</translation>
    </message>
    <message>
        <source>Left empty, scans are recorded as taken at &quot;%1&quot;, this computer&apos;s name.</source>
        <translation>Si vide, les lectures sont enregistrées au poste &quot;%1&quot;, le nom de cet ordinateur.</translation>
    </message>
    <message>
        <source>PELLORIN_STATION is set: scans are recorded as taken at &quot;%1&quot; while it is.</source>
        <translation>PELLORIN_STATION est défini : les lectures sont enregistrées comme prises à &quot;%1&quot; tant qu&apos;il l&apos;est.</translation>
    </message>
</context>
<context>
    <name>StationSetting</name>
    <message>
        <source>A station&apos;s name may be at most %1 characters long.</source>
        <translation>Le nom d&apos;un poste peut compter au plus %1 caractères.</translation>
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
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TagId</name>
    <message>
        <source>no ID</source>
        <translation>aucun ID</translation>
    </message>
    <message>
        <source>%1 is not an ID: a spreadsheet turned it into a number and its digits are lost (format the ID column as text)</source>
        <translation>%1 n&apos;est pas un ID : un tableur l&apos;a transformé en nombre et ses chiffres sont perdus (formatez la colonne des ID en texte)</translation>
    </message>
    <message>
        <source>%1 is not an ID: in hex an ID is written as the tables show it, e.g. 3e7.00000001e240</source>
        <translation>%1 n&apos;est pas un ID : en hexadécimal, un ID s&apos;écrit comme l&apos;affichent les tableaux, p. ex. 3e7.00000001e240</translation>
    </message>
    <message>
        <source>%1 is not an ID: the number is too large</source>
        <translation>%1 n&apos;est pas un ID : le nombre est trop grand</translation>
    </message>
    <message>
        <source>%1 is not an ID: it holds &quot;%2&quot;, where only digits belong</source>
        <translation>%1 n&apos;est pas un ID : il contient &quot;%2&quot;, là où seuls des chiffres sont admis</translation>
    </message>
    <message>
        <source>%1 is not an ID: it has %2 digits, where an FDX-B or Trovan ID has 15 (3 + 12) and an FDX-A ID 10</source>
        <translation>%1 n&apos;est pas un ID : il a %2 chiffres, alors qu&apos;un ID FDX-B ou Trovan en a 15 (3 + 12) et un ID FDX-A 10</translation>
    </message>
    <message>
        <source> (a spreadsheet may have dropped a leading zero)</source>
        <translation> (un tableur a peut-être supprimé un zéro initial)</translation>
    </message>
    <message>
        <source>%1 is not an ID: an FDX-B or Trovan ID has 15 digits (3 + 12), an FDX-A ID 10 characters</source>
        <translation>%1 n&apos;est pas un ID : un ID FDX-B ou Trovan a 15 chiffres (3 + 12), un ID FDX-A 10 caractères</translation>
    </message>
</context>
<context>
    <name>TagTableModel</name>
    <message>
        <source>Index</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Types each live scan&apos;s ID into the window that has the keyboard focus</source>
        <translation>Tape l&apos;ID de chaque lecture en direct dans la fenêtre qui a le focus clavier</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Saisir les ID lus</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Decimal: 999 000000123456</source>
        <translation>Décimal : 999 000000123456</translation>
    </message>
    <message>
        <source>15 digits: 999000000123456</source>
        <translation>15 chiffres : 999000000123456</translation>
    </message>
    <message>
        <source>Hex: 3e7.00000001e240</source>
        <translation>Hexa : 3e7.00000001e240</translation>
    </message>
    <message>
        <source>As shown in the table</source>
        <translation>Comme dans le tableau</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Puis :</translation>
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
        <translation>Rien</translation>
    </message>
</context>
<context>
    <name>UinputKeyboard</name>
    <message>
        <source>Cannot type: %1 is missing. Load the uinput module (sudo modprobe uinput), or use an X11 session.</source>
        <translation>Saisie impossible : %1 est absent. Chargez le module uinput (sudo modprobe uinput) ou utilisez une session X11.</translation>
    </message>
    <message>
        <source>Cannot type: you may not write %1. Add a udev rule that gives it to the input group (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), add your user to that group (sudo usermod -aG input $USER) and log in again.</source>
        <translation>Saisie impossible : vous ne pouvez pas écrire dans %1. Ajoutez une règle udev qui le donne au groupe input (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; dans /etc/udev/rules.d/60-pellorin-uinput.rules), ajoutez votre utilisateur à ce groupe (sudo usermod -aG input $USER) et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Cannot type: %1 cannot be opened: %2.</source>
        <translation>Saisie impossible : %1 ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>Cannot type: the virtual keyboard cannot be made on %1: %2.</source>
        <translation>Saisie impossible : le clavier virtuel ne peut pas être créé sur %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>Impossible de taper %1 : la disposition du clavier n&apos;a pas de touche pour &apos;%2&apos;. Rien n&apos;en a été tapé.</translation>
    </message>
</context>
<context>
    <name>UpdateFWDialog</name>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>update FW</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>XModem</source>
        <translation>XModem</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>XTestKeyboard</name>
    <message>
        <source>Cannot type: the X display %1 cannot be opened.</source>
        <translation>Saisie impossible : l&apos;affichage X %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XTest extension.</source>
        <translation>Saisie impossible : le serveur X n&apos;a pas l&apos;extension XTest.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XKB extension, so the keyboard layout cannot be read.</source>
        <translation>Saisie impossible : le serveur X n&apos;a pas l&apos;extension XKB, la disposition du clavier ne peut donc pas être lue.</translation>
    </message>
    <message>
        <source>Cannot type: the keyboard layout cannot be read from the X server.</source>
        <translation>Saisie impossible : la disposition du clavier ne peut pas être lue depuis le serveur X.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>Impossible de taper %1 : la disposition du clavier n&apos;a pas de touche pour &apos;%2&apos;. Rien n&apos;en a été tapé.</translation>
    </message>
</context>
<context>
    <name>XkbKeymapper</name>
    <message>
        <source>Cannot type: the keyboard layout &apos;%1&apos; is not known.</source>
        <translation>Saisie impossible : la disposition du clavier &apos;%1&apos; est inconnue.</translation>
    </message>
</context>
<context>
    <name>XlsxTableWriter</name>
    <message>
        <source>no temporary file can be made in %1: %2</source>
        <translation>aucun fichier temporaire ne peut être créé dans %1 : %2</translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation>le classeur ne peut pas être commencé</translation>
    </message>
    <message>
        <source>the worksheet cannot be made</source>
        <translation>la feuille ne peut pas être créée</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows; save this table as CSV</source>
        <translation>une feuille contient au plus %1 lignes ; enregistrez ce tableau en CSV</translation>
    </message>
    <message>
        <source>row %1 cannot be written: %2</source>
        <translation>la ligne %1 ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>the workbook was not started</source>
        <translation>le classeur n&apos;a pas été commencé</translation>
    </message>
    <message>
        <source>the workbook cannot be written in %1: %2</source>
        <translation>le classeur ne peut pas être écrit dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>com_select_form</name>
    <message>
        <source>COM Select Form</source>
        <translation>Choix du port</translation>
    </message>
    <message>
        <source>Connect Scanner</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>COM Select</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>No serial port found. Ports in use by another program or without permission (dialout group) are not listed; you can type a device path.</source>
        <translation>Aucun port série trouvé. Les ports utilisés par un autre programme ou sans autorisation (groupe dialout) ne sont pas listés ; vous pouvez saisir le chemin d&apos;un périphérique.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
</context>
<context>
    <name>exitcodes</name>
    <message>
        <source>success</source>
        <translation>succès</translation>
    </message>
    <message>
        <source>the operation failed (a setting not taken, the erase not verified, the transfer timed out, a file that cannot be imported, ...); check: animals of the group are missing</source>
        <translation>l&apos;opération a échoué (un réglage non pris en compte, l&apos;effacement non vérifié, le transfert expiré, un fichier impossible à importer, ...) ; check : des animaux du groupe manquent</translation>
    </message>
    <message>
        <source>usage error: bad option or value; nothing was sent to the scanner</source>
        <translation>erreur d&apos;utilisation : option ou valeur incorrecte ; rien n&apos;a été envoyé au lecteur</translation>
    </message>
    <message>
        <source>no serial port, or the port cannot be opened (busy, no permission, no such port)</source>
        <translation>aucun port série, ou le port ne peut pas être ouvert (occupé, sans autorisation, inexistant)</translation>
    </message>
    <message>
        <source>no scanner answered, or it stopped answering</source>
        <translation>aucun lecteur n&apos;a répondu, ou il a cessé de répondre</translation>
    </message>
    <message>
        <source>read: some records were not read (missing, unplugged or Ctrl-C); the records read were written. animals import: some rows could not be read; the others were imported</source>
        <translation>read : certains enregistrements n&apos;ont pas été lus (manquants, lecteur débranché ou Ctrl-C) ; les enregistrements lus ont été écrits. animals import : certaines lignes n&apos;ont pas pu être lues ; les autres ont été importées</translation>
    </message>
    <message>
        <source>history, animals, check: there is no scan history, or it is damaged, written by a newer version or cannot be reached</source>
        <translation>history, animals, check : il n&apos;y a pas d&apos;historique des lectures, ou il est endommagé, écrit par une version plus récente ou inaccessible</translation>
    </message>
    <message>
        <source>firmware: the scanner cancelled the transfer</source>
        <translation>firmware : le lecteur a annulé le transfert</translation>
    </message>
    <message>
        <source>interrupted by Ctrl-C or SIGTERM (the firmware transfer is cancelled cleanly)</source>
        <translation>interrompu par Ctrl-C ou SIGTERM (le transfert du micrologiciel est annulé proprement)</translation>
    </message>
</context>
<context>
    <name>scanner_setting_form</name>
    <message>
        <source>Setting Form</source>
        <translation>Réglages du lecteur</translation>
    </message>
    <message>
        <source>BT On/Off：</source>
        <translation>Bluetooth：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>BT PIN Code：</source>
        <translation>Code PIN BT：</translation>
    </message>
    <message>
        <source>（ 6 digit）</source>
        <translation>（ 6 chiffres）</translation>
    </message>
    <message>
        <source>Sound On/Off：</source>
        <translation>Son：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B Tag Format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Format des puces FDX-B&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Mémoire interne：</translation>
    </message>
    <message>
        <source>Auto Off Timer：</source>
        <translation>Arrêt automatique：</translation>
    </message>
    <message>
        <source>（3-255 second）</source>
        <translation>（3-255 secondes）</translation>
    </message>
    <message>
        <source>Device Name：</source>
        <translation>Nom de l&apos;appareil：</translation>
    </message>
    <message>
        <source>Temperature Unit：</source>
        <translation>Unité de température：</translation>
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
        <translation>Date et heure：</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Heure du PC</translation>
    </message>
    <message>
        <source>No Setting</source>
        <translation>Inchangée</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>3-255</source>
        <translation>3-255</translation>
    </message>
    <message>
        <source>Seconds without a read before the scanner switches itself off, 3 to 255.</source>
        <translation>Secondes sans lecture avant que le lecteur s&apos;éteigne de lui-même, de 3 à 255.</translation>
    </message>
    <message>
        <source>Up to 254 characters: letters A-Z and a-z, digits, space and punctuation.</source>
        <translation>Jusqu&apos;à 254 caractères : lettres A-Z et a-z, chiffres, espace et ponctuation.</translation>
    </message>
    <message>
        <source>Date and time for Manual, as yyyy-MM-dd hh:mm:ss, from 2000 to 2099.</source>
        <translation>Date et heure pour Manuelle, au format yyyy-MM-dd hh:mm:ss, de 2000 à 2099.</translation>
    </message>
    <message>
        <source>The PIN code is shown only; it cannot be changed.</source>
        <translation>Le code PIN est seulement affiché ; il ne peut pas être modifié.</translation>
    </message>
</context>
<context>
    <name>settingspackages</name>
    <message>
        <source>Auto Off Timer must be a whole number of seconds from 3 to 255.</source>
        <translation>L&apos;arrêt automatique doit être un nombre entier de secondes de 3 à 255.</translation>
    </message>
    <message>
        <source>Device Name may contain only printable ASCII characters (letters A-Z and a-z, digits, space and punctuation); %1 is not one of them.</source>
        <translation>Le nom de l&apos;appareil ne peut contenir que des caractères ASCII imprimables (lettres A-Z et a-z, chiffres, espace et ponctuation) ; %1 n&apos;en fait pas partie.</translation>
    </message>
    <message>
        <source>Device Name may be at most 254 characters long; it has %1.</source>
        <translation>Le nom de l&apos;appareil peut compter au plus 254 caractères ; il en a %1.</translation>
    </message>
    <message>
        <source>Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a real date from 2000 to 2099, for example 2018-05-08 15:41:50.</source>
        <translation>La date et l&apos;heure doivent s&apos;écrire yyyy-MM-dd hh:mm:ss et être une date réelle de 2000 à 2099, par exemple 2018-05-08 15:41:50.</translation>
    </message>
    <message>
        <source>The computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099. Correct the computer&apos;s clock or choose Manual.</source>
        <translation>L&apos;horloge de l&apos;ordinateur indique %1, mais le lecteur n&apos;accepte que les dates de 2000 à 2099. Corrigez l&apos;horloge de l&apos;ordinateur ou choisissez Manuelle.</translation>
    </message>
</context>
</TS>
