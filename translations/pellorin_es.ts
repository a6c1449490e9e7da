<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlertBanner</name>
    <message>
        <source>Click to close</source>
        <translation>Haga clic para cerrar</translation>
    </message>
</context>
<context>
    <name>AnimalEntry</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>the name has %1 characters; a name may have at most %2</source>
        <translation>el nombre tiene %1 caracteres; un nombre puede tener como máximo %2</translation>
    </message>
    <message>
        <source>the group has %1 characters; a group may have at most %2</source>
        <translation>el grupo tiene %1 caracteres; un grupo puede tener como máximo %2</translation>
    </message>
    <message>
        <source>the notes have %1 characters; notes may have at most %2</source>
        <translation>las notas tienen %1 caracteres; las notas pueden tener como máximo %2</translation>
    </message>
    <message>
        <source>the alert has %1 characters; an alert may have at most %2</source>
        <translation>la alerta tiene %1 caracteres; una alerta puede tener como máximo %2</translation>
    </message>
    <message>
        <source>the %1 holds a control character</source>
        <translation>el campo %1 contiene un carácter de control</translation>
    </message>
</context>
<context>
    <name>AnimalRegister</name>
    <message>
        <source>%1 added, %2 changed, %3 unchanged</source>
        <translation>%1 añadidos, %2 modificados, %3 sin cambios</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ID(s) came twice with other values; the later row(s) taken</source>
        <translation>
            <numerusform>%Ln ID aparece dos veces con otros valores; se toma la fila posterior</numerusform>
            <numerusform>%Ln ID aparecen dos veces con otros valores; se toman las filas posteriores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) could not be read</source>
        <translation>
            <numerusform>%Ln fila no se pudo leer</numerusform>
            <numerusform>%Ln filas no se pudieron leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s) put back as before the import</source>
        <translation>
            <numerusform>%Ln animal restaurado como antes de la importación</numerusform>
            <numerusform>%Ln animales restaurados como antes de la importación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln edited since left as it is</source>
        <translation>
            <numerusform>%Ln editado desde entonces, se deja como está</numerusform>
            <numerusform>%Ln editados desde entonces, se dejan como están</numerusform>
        </translation>
    </message>
    <message>
        <source>the register could not be written: %1</source>
        <translation>no se pudo escribir el registro de animales: %1</translation>
    </message>
    <message>
        <source>the register cannot be reached: %1</source>
        <translation>no se puede acceder al registro de animales: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>scanners answer on %1; choose one with --port.</source>
        <translation>hay lectores que responden en %1; elija uno con --port.</translation>
    </message>
    <message>
        <source>the scanner is on %1</source>
        <translation>el lector está en %1</translation>
    </message>
    <message>
        <source> %1: no scanner answered.</source>
        <translation> %1: ningún lector respondió.</translation>
    </message>
    <message>
        <source>no serial port can be opened; &apos;%1 ports --all&apos; says why.</source>
        <translation>no se puede abrir ningún puerto serie; &apos;%1 ports --all&apos; indica el motivo.</translation>
    </message>
    <message>
        <source>no scanner answered on %1.</source>
        <translation>ningún lector respondió en %1.</translation>
    </message>
    <message>
        <source>%1 was not searched: %2</source>
        <translation>%1 no se consultó: %2</translation>
    </message>
    <message>
        <source> (%1 has %2 bytes; at most %3 are allowed)</source>
        <translation> (%1 tiene %2 bytes; se admiten como máximo %3)</translation>
    </message>
    <message>
        <source>asking the scanner on %1 to enter its boot loader</source>
        <translation>se pide al lector en %1 que entre en su cargador de arranque</translation>
    </message>
    <message>
        <source>firmware update cancelled; the scanner was told.</source>
        <translation>actualización del firmware cancelada; se ha avisado al lector.</translation>
    </message>
    <message>
        <source>firmware update cancelled before the transfer began.</source>
        <translation>actualización del firmware cancelada antes de empezar la transferencia.</translation>
    </message>
    <message>
        <source>firmware updated from %1</source>
        <translation>firmware actualizado desde %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the scans with.</source>
        <translation>--station requiere el nombre con el que registrar las lecturas.</translation>
    </message>
    <message>
        <source>the scans are not kept in the history: %1</source>
        <translation>las lecturas no se guardan en el historial: %1</translation>
    </message>
    <message>
        <source>the history server cannot be reached (%1); the scans wait on this PC and are sent when it answers</source>
        <translation>no se puede acceder al servidor del historial (%1); las lecturas esperan en este PC y se enviarán cuando responda</translation>
    </message>
    <message>
        <source>the scans are not logged: %1</source>
        <translation>las lecturas no se guardan en el diario: %1</translation>
    </message>
    <message>
        <source>--id takes the digits 0-9 and a-f of an ID (blanks and dots may separate them), not &apos;%1&apos;.</source>
        <translation>--id requiere los dígitos 0-9 y a-f de un ID (pueden separarse con espacios y puntos), no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%2&apos;.</source>
        <translation>--%1 requiere una fecha como yyyy-MM-dd o &quot;yyyy-MM-dd hh:mm&quot;, no &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--type takes FDX-B, FDX-A or Trovan, not &apos;%1&apos;.</source>
        <translation>--type requiere FDX-B, FDX-A o Trovan, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--source takes live or memory, not &apos;%1&apos;.</source>
        <translation>--source requiere live o memory, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>1 scan into %1</source>
        <translation>1 lectura en %1</translation>
    </message>
    <message>
        <source>%1 scans into %2</source>
        <translation>%1 lecturas en %2</translation>
    </message>
    <message>
        <source>there is no scan history at %1.</source>
        <translation>no hay historial de lecturas en %1.</translation>
    </message>
    <message>
        <source>the scan history cannot be read: %1</source>
        <translation>no se puede leer el historial de lecturas: %1</translation>
    </message>
    <message>
        <source>cannot write the scans: %1</source>
        <translation>no se pueden escribir las lecturas: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n lectura</numerusform>
            <numerusform>%n lecturas</numerusform>
        </translation>
    </message>
    <message>
        <source>alert: %1</source>
        <translation>alerta: %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the edits with.</source>
        <translation>--station requiere el nombre con el que registrar los cambios.</translation>
    </message>
    <message>
        <source>animals takes import, export, list, groups or set, not &apos;%1&apos;.</source>
        <translation>animals requiere import, export, list, groups o set, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>animals %1: %2 expected.</source>
        <translation>animals %1: se esperaba %2.</translation>
    </message>
    <message>
        <source>one FILE</source>
        <translation>un único argumento FILE</translation>
    </message>
    <message>
        <source>an ID and at least one KEY=VALUE</source>
        <translation>un ID y al menos un KEY=VALUE</translation>
    </message>
    <message>
        <source>no further argument</source>
        <translation>ningún otro argumento</translation>
    </message>
    <message>
        <source>--json writes JSON Lines, not a workbook: name the file without .xlsx.</source>
        <translation>--json escribe JSON Lines, no un libro de Excel: dé al archivo un nombre sin .xlsx.</translation>
    </message>
    <message>
        <source>%1: unknown key; the keys are %2.</source>
        <translation>%1: clave desconocida; las claves son %2.</translation>
    </message>
    <message>
        <source>%1 as the ID</source>
        <translation>%1 como ID</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 como %2</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;; %4</source>
        <translation>%1: %2, columnas separadas por &quot;%3&quot;; %4</translation>
    </message>
    <message>
        <source>the animal register cannot be read: %1</source>
        <translation>no se puede leer el registro de animales: %1</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>%1 modificado: %2</translation>
    </message>
    <message>
        <source>cannot write the groups: %1</source>
        <translation>no se pueden escribir los grupos: %1</translation>
    </message>
    <message>
        <source>1 animal</source>
        <translation>1 animal</translation>
    </message>
    <message>
        <source>%1 animals</source>
        <translation>%1 animales</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>cannot write the animals: %1</source>
        <translation>no se pueden escribir los animales: %1</translation>
    </message>
    <message>
        <source>read interrupted: %1 of %2 records were read.</source>
        <translation>lectura interrumpida: se leyeron %1 de %2 registros.</translation>
    </message>
    <message>
        <source>cannot write the records: %1</source>
        <translation>no se pueden escribir los registros: %1</translation>
    </message>
    <message>
        <source>read %1 of %2 records%3</source>
        <translation>leídos %1 de %2 registros%3</translation>
    </message>
    <message>
        <source> into %1</source>
        <translation> en %1</translation>
    </message>
    <message>
        <source>not erased: the scanner did not report its record count.</source>
        <translation>memoria no borrada: el lector no indicó su número de registros.</translation>
    </message>
    <message>
        <source>not erased: the scanner now holds %1 records, but %2 were read; read again.</source>
        <translation>memoria no borrada: el lector contiene ahora %1 registros, pero se leyeron %2; vuelva a leer.</translation>
    </message>
    <message>
        <source>memory erased</source>
        <translation>memoria borrada</translation>
    </message>
    <message>
        <source>erase asks before erasing, but there is no terminal to ask on; pass --yes to erase without asking.</source>
        <translation>erase pide confirmación antes de borrar, pero no hay ningún terminal en el que preguntar; añada --yes para borrar sin preguntar.</translation>
    </message>
    <message>
        <source>memory erased (%1 records)</source>
        <translation>memoria borrada (%1 registros)</translation>
    </message>
    <message>
        <source>memory not erased</source>
        <translation>memoria no borrada</translation>
    </message>
    <message>
        <source>--count takes a whole number of scans from 1 up, not &apos;%1&apos;.</source>
        <translation>--count requiere un número entero de lecturas a partir de 1, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>alert %1: %2</source>
        <translation>alerta %1: %2</translation>
    </message>
    <message>
        <source>alert %1 (%2): %3</source>
        <translation>alerta %1 (%2): %3</translation>
    </message>
    <message>
        <source>the animal register cannot be read; scans are printed without names</source>
        <translation>no se puede leer el registro de animales; las lecturas se muestran sin nombres</translation>
    </message>
    <message>
        <source>watching %1 for live scans; Ctrl-C stops</source>
        <translation>esperando lecturas en directo en %1; Ctrl-C para detener</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>n.º de serie %1</translation>
    </message>
    <message>
        <source>named in PELLORIN_EXTRA_PORTS</source>
        <translation>indicado en PELLORIN_EXTRA_PORTS</translation>
    </message>
    <message>
        <source>not available: %1</source>
        <translation>no disponible: %1</translation>
    </message>
    <message>
        <source>cannot write the list: %1</source>
        <translation>no se puede escribir la lista: %1</translation>
    </message>
    <message>
        <source>no serial port can be opened.</source>
        <translation>no se puede abrir ningún puerto serie.</translation>
    </message>
    <message>
        <source>cannot write the status: %1</source>
        <translation>no se puede escribir el estado: %1</translation>
    </message>
    <message>
        <source>settings get: unexpected argument &apos;%1&apos;.</source>
        <translation>settings get: argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>settings set: KEY=VALUE expected; the settings are %1.</source>
        <translation>settings set: se esperaba KEY=VALUE; los ajustes son %1.</translation>
    </message>
    <message>
        <source>settings set: --json is for settings get.</source>
        <translation>settings set: --json es solo para settings get.</translation>
    </message>
    <message>
        <source>settings: &apos;%1&apos; is neither get nor set.</source>
        <translation>settings: &apos;%1&apos; no es ni get ni set.</translation>
    </message>
    <message>
        <source>cannot write the settings: %1</source>
        <translation>no se pueden escribir los ajustes: %1</translation>
    </message>
    <message>
        <source>%1: the scanner acknowledged the change but reports %2.</source>
        <translation>%1: el lector confirmó el cambio pero indica %2.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>ajustado: %1</translation>
    </message>
    <message>
        <source>check takes the group to check: --group NAME.</source>
        <translation>check requiere el grupo que comprobar: --group NAME.</translation>
    </message>
    <message>
        <source>--since takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%1&apos;.</source>
        <translation>--since requiere una fecha como yyyy-MM-dd o &quot;yyyy-MM-dd hh:mm&quot;, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;: the register has no groups.</source>
        <translation>ningún animal está en el grupo &apos;%1&apos;: el registro no tiene grupos.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;; the groups are %2.</source>
        <translation>ningún animal está en el grupo &apos;%1&apos;; los grupos son %2.</translation>
    </message>
    <message>
        <source>cannot write the missing animals: %1</source>
        <translation>no se pueden escribir los animales que faltan: %1</translation>
    </message>
    <message>
        <source>%1: %2 of %3 present, %4 missing</source>
        <translation>%1: %2 de %3 presentes, faltan %4</translation>
    </message>
    <message>
        <source>--type-form and --type-suffix go with --type.</source>
        <translation>--type-form y --type-suffix se usan con --type.</translation>
    </message>
    <message>
        <source>--type-form takes decimal, digits, hex or shown, not &apos;%1&apos;.</source>
        <translation>--type-form requiere decimal, digits, hex o shown, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--type-suffix takes enter, tab or none, not &apos;%1&apos;.</source>
        <translation>--type-suffix requiere enter, tab o none, no &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the scanner is back on %1; watching again</source>
        <translation>el lector ha vuelto en %1; se sigue esperando lecturas</translation>
    </message>
    <message>
        <source>waiting for the scanner to come back on %1; Ctrl-C stops</source>
        <translation>esperando a que el lector vuelva en %1; Ctrl-C para detener</translation>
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
        <translation>Lista los puertos serie que se pueden abrir.</translation>
    </message>
    <message>
        <source>Lists the serial ports that can be opened now, one a line: the port, then what the system knows of it (description, USB vendor:product, manufacturer, serial number). Ports named in PELLORIN_EXTRA_PORTS are listed too. Ports in use by another program or without permission are left out unless --all is given; then the reason follows the port.</source>
        <translation>Lista los puertos serie que se pueden abrir ahora, uno por línea: el puerto y lo que el sistema sabe de él (descripción, proveedor:producto USB, fabricante, número de serie). También se listan los puertos indicados en PELLORIN_EXTRA_PORTS. Los puertos que usa otro programa o sin permiso se omiten salvo con --all; entonces el motivo sigue al puerto.</translation>
    </message>
    <message>
        <source>Also list the ports that cannot be opened, with the reason.</source>
        <translation>Listar también los puertos que no se pueden abrir, con el motivo.</translation>
    </message>
    <message>
        <source>Print the port(s) where a scanner answers.</source>
        <translation>Muestra el puerto o los puertos donde responde un lector.</translation>
    </message>
    <message>
        <source>Tries the scanner&apos;s handshake on every port that can be opened (those of ports, PELLORIN_EXTRA_PORTS included), all at once, and prints each port where a scanner answers, one a line. The exit status says whether one was found.</source>
        <translation>Prueba el saludo inicial del lector en cada puerto que se puede abrir (los de ports, incluidos los de PELLORIN_EXTRA_PORTS), todos a la vez, y muestra cada puerto donde responde un lector, uno por línea. El código de salida indica si se encontró alguno.</translation>
    </message>
    <message>
        <source>Show the scanner&apos;s status and settings.</source>
        <translation>Muestra el estado y los ajustes del lector.</translation>
    </message>
    <message>
        <source>Reads every status value of the scanner, as the window&apos;s status panel does, and prints them as aligned &quot;key value&quot; lines: name, battery, memory use, Bluetooth address, state and PIN code, firmware version and build, board and RF versions, and the settings (with the keys of settings set). A value the scanner did not give is left empty and named on stderr.</source>
        <translation>Lee todos los valores de estado del lector, como el panel de estado de la ventana, y los muestra en líneas alineadas &quot;clave valor&quot;: nombre, batería, uso de memoria, dirección Bluetooth, estado y código PIN, versión y compilación del firmware, versiones de placa y RF, y los ajustes (con las claves de settings set). Un valor que el lector no dio queda vacío y se indica en stderr.</translation>
    </message>
    <message>
        <source>Print one JSON object instead.</source>
        <translation>Mostrar en su lugar un único objeto JSON.</translation>
    </message>
    <message>
        <source>Read the scanner&apos;s memory as CSV or JSON Lines.</source>
        <translation>Lee la memoria del lector como CSV o JSON Lines.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>Escribir en FILE en lugar de stdout.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV.</source>
        <translation>JSON Lines en lugar de CSV.</translation>
    </message>
    <message>
        <source>Erase the memory after a complete read.</source>
        <translation>Borrar la memoria tras una lectura completa.</translation>
    </message>
    <message>
        <source>Erase the scanner&apos;s memory.</source>
        <translation>Borra la memoria del lector.</translation>
    </message>
    <message>
        <source>Erases every record stored in the scanner, then asks for its record count to verify the erase. Without --yes it asks first, on a terminal only; without a terminal it refuses (exit status 2).</source>
        <translation>Borra todos los registros guardados en el lector y luego le pide su número de registros para verificar el borrado. Sin --yes pregunta antes, solo en un terminal; sin terminal se niega (código de salida 2).</translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation>Borrar sin preguntar.</translation>
    </message>
    <message>
        <source>Print live scans as they arrive.</source>
        <translation>Muestra las lecturas en directo según llegan.</translation>
    </message>
    <message>
        <source>Stop after N scans.</source>
        <translation>Detenerse tras N lecturas.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or change the scanner&apos;s settings.</source>
        <translation>Muestra o cambia los ajustes del lector.</translation>
    </message>
    <message>
        <source>settings get prints the settings as KEY=VALUE lines (or one JSON object with --json). settings set sends only the settings given, each checked first as the settings dialog checks it (a bad value stops everything before anything is sent), then reads the settings back and names every setting the scanner did not take.

Keys: bluetooth, sound, memory (store each scan in the scanner) = on | off; auto-off = 3..255 seconds; name = printable ASCII, at most 254 characters; temperature-unit = C | F; display-base = dec | hex (FDX-B IDs); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 to 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</source>
        <translation>settings get muestra los ajustes como líneas KEY=VALUE (o un único objeto JSON con --json). settings set envía solo los ajustes indicados, cada uno comprobado antes como lo comprueba el diálogo de ajustes (un valor incorrecto lo detiene todo antes de enviar nada), luego vuelve a leer los ajustes e indica cada ajuste que el lector no aceptó.

Claves: bluetooth, sound, memory (guardar cada lectura en el lector) = on | off; auto-off = 3..255 segundos; name = ASCII imprimible, como máximo 254 caracteres; temperature-unit = C | F; display-base = dec | hex (ID FDX-B); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (de 2000 a 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</translation>
    </message>
    <message>
        <source>settings get: one JSON object.</source>
        <translation>settings get: un único objeto JSON.</translation>
    </message>
    <message>
        <source>Print the scans kept in the scan history.</source>
        <translation>Muestra las lecturas guardadas en el historial de lecturas.</translation>
    </message>
    <message>
        <source>Scans of IDs that hold FRAGMENT.</source>
        <translation>Lecturas de los ID que contienen FRAGMENT.</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>fragment</translation>
    </message>
    <message>
        <source>Scans received from DATE on.</source>
        <translation>Lecturas recibidas desde DATE.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>Scans received up to DATE.</source>
        <translation>Lecturas recibidas hasta DATE.</translation>
    </message>
    <message>
        <source>FDX-B, FDX-A or Trovan only.</source>
        <translation>Solo FDX-B, FDX-A o Trovan.</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>live (live scans) or memory (reads of the scanner&apos;s memory) only.</source>
        <translation>Solo live (lecturas en directo) o memory (lecturas de la memoria del lector).</translation>
    </message>
    <message>
        <source>source</source>
        <translation>source</translation>
    </message>
    <message>
        <source>Scans taken at station NAME only.</source>
        <translation>Solo lecturas tomadas en el puesto NAME.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>No progress and no messages on stderr except errors.</source>
        <translation>Sin progreso ni mensajes en stderr, salvo los errores.</translation>
    </message>
    <message>
        <source>Log what is sent to and received from the scanner on stderr.</source>
        <translation>Registrar en stderr lo que se envía al lector y se recibe de él.</translation>
    </message>
    <message>
        <source>The scanner&apos;s serial port, e.g. /dev/ttyUSB0 or /dev/rfcomm0. &quot;auto&quot; (the default) uses the one port where a scanner answers (see find).</source>
        <translation>El puerto serie del lector, p. ej. /dev/ttyUSB0 o /dev/rfcomm0. &quot;auto&quot; (el valor predeterminado) usa el único puerto donde responde un lector (véase find).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>path</translation>
    </message>
    <message>
        <source>Do not record the scans in the scan history.</source>
        <translation>No guardar las lecturas en el historial de lecturas.</translation>
    </message>
    <message>
        <source>Record the scans as taken at station NAME instead of this station&apos;s name (PELLORIN_STATION, else the name set in the window, File, Station Name, else the host name).</source>
        <translation>Guardar las lecturas como tomadas en el puesto NAME en lugar del nombre de este puesto (PELLORIN_STATION; si no, el nombre fijado en la ventana, Archivo, Nombre del puesto; si no, el nombre del equipo).</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Código de salida:</translation>
    </message>
    <message>
        <source>Reads every record stored in the scanner, as the window&apos;s Read does (records that do not answer are asked for again at the end), and writes them in record order to stdout or FILE: as the window&apos;s CSV export writes them (byte for byte), or as JSON Lines with --json (one object a line; IDs, country codes and national numbers as strings).

FILE is written under a temporary name and renamed when complete; a FILE ending in .xlsx is a workbook (IDs as text, dates as dates). If some records could not be read, or the read was cut short (scanner unplugged, Ctrl-C), the records read are still written, stderr says which are missing, and the exit status is 5.

The records read are also kept in the scan history, as the window keeps them (see history), with this station&apos;s name, unless --no-history is given.

--erase-after erases the scanner&apos;s memory only when every record was read and written and the scanner still holds the same number of records; the erase is verified as with erase.</source>
        <translation>Lee todos los registros guardados en el lector, como Leer en la ventana (los registros que no responden se vuelven a pedir al final), y los escribe en orden de registro en stdout o en FILE: como los escribe la exportación CSV de la ventana (byte a byte), o como JSON Lines con --json (un objeto por línea; ID, códigos de país y números nacionales como cadenas).

FILE se escribe con un nombre temporal y se renombra al completarse; un FILE que termina en .xlsx es un libro de Excel (ID como texto, fechas como fechas). Si algunos registros no se pudieron leer o la lectura se interrumpió (lector desconectado, Ctrl-C), los registros leídos se escriben igualmente, stderr indica cuáles faltan y el código de salida es 5.

Los registros leídos también se guardan en el historial de lecturas, como hace la ventana (véase history), con el nombre de este puesto, salvo si se indica --no-history.

--erase-after borra la memoria del lector solo cuando todos los registros se leyeron y escribieron y el lector sigue conteniendo el mismo número de registros; el borrado se verifica como con erase.</translation>
    </message>
    <message>
        <source>Prints each tag the scanner reads, the moment it arrives, one line each (a CSV row as in an export of the instant table, or a JSON object with --json), until Ctrl-C, until the scanner goes away, or after N scans. Each line is written at once, so a pipe gets it without delay. Ctrl-C, N scans and a reader that stops reading (e.g. head) end it with status 0; the scanner going away with 4. The scans are also kept in the scan history, with this station&apos;s name, unless --no-history is given; then each line also carries the animal&apos;s name, group and alert from the animal register (the JSON keys name, group and alert; the CSV stays as it is), and an animal&apos;s alert is said on stderr (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type also types each scan&apos;s ID into whatever window has the keyboard focus, as the window&apos;s &quot;Type scanned IDs&quot; does: by XTest on X11, through /dev/uinput on Wayland or a console, mapped through the keyboard layout. FORM is decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) or shown (as the scanner&apos;s display base shows it); KEY, pressed after each ID, is enter, tab or none. Both default to the window&apos;s choice in the settings file, else decimal and enter. Scans are typed one whole ID after the other, in order; an ID the keyboard layout cannot type is not typed at all and said on stderr. When nothing can be typed (no display, /dev/uinput not writable) stderr says why and what to do, and the exit status is 1.</source>
        <translation>Muestra cada chip que lee el lector, en el momento en que llega, una línea cada uno (una fila CSV como en una exportación de la tabla de lecturas instantáneas, o un objeto JSON con --json), hasta Ctrl-C, hasta que el lector desaparece o tras N lecturas. Cada línea se escribe al instante, así que una tubería la recibe sin demora. Ctrl-C, N lecturas y un programa que deja de leer la salida (p. ej. head) terminan con el código 0; la desaparición del lector, con 4. Las lecturas también se guardan en el historial de lecturas, con el nombre de este puesto, salvo si se indica --no-history; entonces cada línea lleva además el nombre, el grupo y la alerta del animal según el registro de animales (las claves JSON name, group y alert; el CSV queda como está), y la alerta de un animal se indica en stderr (&quot;alerta 999 000000123456 (Daisy): tratar: pedero&quot;).

--type también teclea el ID de cada lectura en la ventana que tiene el foco del teclado, como &quot;Teclear los ID leídos&quot; en la ventana: mediante XTest en X11, a través de /dev/uinput en Wayland o en una consola, según la distribución del teclado. FORM es decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) o shown (como lo muestra la base de visualización del lector); KEY, pulsada tras cada ID, es enter, tab o none. Ambos toman por defecto la elección de la ventana en el archivo de ajustes; si no, decimal y enter. Las lecturas se teclean un ID entero tras otro, en orden; un ID que la distribución del teclado no puede teclear no se teclea en absoluto y se indica en stderr. Cuando no se puede teclear nada (sin pantalla, /dev/uinput sin permiso de escritura), stderr dice por qué y qué hacer, y el código de salida es 1.</translation>
    </message>
    <message>
        <source>Type each ID into the window that has the keyboard focus.</source>
        <translation>Teclear cada ID en la ventana que tiene el foco del teclado.</translation>
    </message>
    <message>
        <source>decimal, digits, hex or shown.</source>
        <translation>decimal, digits, hex o shown.</translation>
    </message>
    <message>
        <source>form</source>
        <translation>form</translation>
    </message>
    <message>
        <source>The key after each ID: enter, tab or none.</source>
        <translation>La tecla tras cada ID: enter, tab o none.</translation>
    </message>
    <message>
        <source>key</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Prints the scans of the scan history that match, oldest first, with the columns of the history window&apos;s export: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; as CSV lines written as that export writes them, or as JSON Lines with --json (which also carry the animal&apos;s name, group and alert from the animal register); --output FILE.xlsx writes a workbook with those as its last columns. The history is the one the window uses: PELLORIN_DATABASE_URL, else the settings file, else ~/.local/share/pellorin/history.sqlite. It is only read.

DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm[:ss]&quot; in local time; --until takes in the whole of a day given without a time. FRAGMENT is a part of an ID as typed in decimal or hex (blanks and dots may separate the digits); a temperature tag is found by its ID without the temperature. NAME is a station&apos;s name as recorded with its scans; --station &quot;&quot; finds the scans kept before stations were recorded.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</source>
        <translation>Muestra las lecturas del historial que coinciden, de la más antigua a la más reciente, con las columnas de la exportación de la ventana del historial: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; como líneas CSV escritas como las escribe esa exportación, o como JSON Lines con --json (que llevan además el nombre, el grupo y la alerta del animal según el registro de animales); --output FILE.xlsx escribe un libro de Excel con esos datos como últimas columnas. El historial es el que usa la ventana: PELLORIN_DATABASE_URL; si no, el archivo de ajustes; si no, ~/.local/share/pellorin/history.sqlite. Solo se lee.

DATE es yyyy-MM-dd o &quot;yyyy-MM-dd hh:mm[:ss]&quot; en hora local; --until incluye el día entero si se da sin hora. FRAGMENT es una parte de un ID escrita en decimal o hexadecimal (los dígitos pueden separarse con espacios y puntos); un chip con temperatura se encuentra por su ID sin la temperatura. NAME es el nombre de un puesto tal como se registró con sus lecturas; --station &quot;&quot; encuentra las lecturas guardadas antes de que se registraran los puestos.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</translation>
    </message>
    <message>
        <source>Scans of animals whose ID holds TEXT (as --id) or whose name in the animal register does (any case).</source>
        <translation>Lecturas de los animales cuyo ID contiene TEXT (como --id) o cuyo nombre en el registro de animales lo contiene (sin distinguir mayúsculas).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout; a FILE ending in .xlsx is a workbook (with the register&apos;s Name, Group and Alert).</source>
        <translation>Escribir en FILE en lugar de stdout; un FILE que termina en .xlsx es un libro de Excel (con las columnas Name, Group y Alert del registro).</translation>
    </message>
    <message>
        <source>Keep the animal register: names, groups, notes and alerts.</source>
        <translation>Gestiona el registro de animales: nombres, grupos, notas y alertas.</translation>
    </message>
    <message>
        <source>The animal register is kept with the scan history (the one history uses): for each animal its name or visual tag, its group (mob, pen, herd, litter), notes and an alert that watch says the moment the animal is scanned. An animal is known by its tag&apos;s ID, however it was shown; stations sharing a history server share the register.

animals import FILE reads a CSV file as spreadsheets write it (comma, semicolon or tab; UTF-8 or Windows-1252) whose first row names the columns: id, tag or eid; name or visual; group or mob; notes; alert (case and blanks do not matter). IDs may be written 999 000000123456, 999000000123456, 999-000000123456, in hex as the tables show them (3e7.00000001e240), or as FDX-A and Trovan IDs are shown. A new animal is added; a known one gets the file&apos;s columns, and keeps what the file has no column for. A row that cannot be read is named on stderr with its line and reason and the rest are imported (exit status 5); when an ID comes twice the later row wins. Importing the same file again changes nothing.

animals export writes the register as CSV with a header row (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), which reads back in with import; --output FILE.xlsx writes a workbook (IDs as text, times as dates). animals list prints one animal a line; animals groups each group and its size. Both list and export take --group, --search and --alerts, and --json for JSON Lines.

animals set ID KEY=VALUE... sets the given fields of one animal (added when new): name, group, notes, alert (an empty value clears it). The other fields stay as they are, also when another station edits them at the same time.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</source>
        <translation>El registro de animales se guarda con el historial de lecturas (el que usa history): para cada animal, su nombre o su número de crotal visual, su grupo (lote, corral, rebaño, camada), notas y una alerta que watch indica en el momento en que se lee el animal. Un animal se reconoce por el ID de su chip, se haya mostrado como se haya mostrado; los puestos que comparten un servidor del historial comparten el registro.

animals import FILE lee un archivo CSV tal como lo escriben las hojas de cálculo (coma, punto y coma o tabulador; UTF-8 o Windows-1252) cuya primera fila nombra las columnas: id, tag o eid; name o visual; group o mob; notes; alert (no importan mayúsculas ni espacios). Los ID pueden escribirse 999 000000123456, 999000000123456, 999-000000123456, en hexadecimal como los muestran las tablas (3e7.00000001e240), o como se muestran los ID FDX-A y Trovan. Un animal nuevo se añade; uno conocido recibe las columnas del archivo y conserva aquello para lo que el archivo no tiene columna. Una fila que no se puede leer se indica en stderr con su línea y el motivo, y el resto se importa (código de salida 5); cuando un ID aparece dos veces, gana la fila posterior. Importar de nuevo el mismo archivo no cambia nada.

animals export escribe el registro como CSV con una fila de encabezado (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), que se vuelve a leer con import; --output FILE.xlsx escribe un libro de Excel (ID como texto, horas como fechas). animals list muestra un animal por línea; animals groups, cada grupo y su tamaño. Tanto list como export aceptan --group, --search y --alerts, y --json para JSON Lines.

animals set ID KEY=VALUE... fija los campos indicados de un animal (que se añade si es nuevo): name, group, notes, alert (un valor vacío lo borra). Los demás campos quedan como están, también cuando otro puesto los edita al mismo tiempo.

    pellorin-cli animals import rebano.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;tratar: pedero&quot;
    pellorin-cli animals export --group Novillas --output novillas.xlsx</translation>
    </message>
    <message>
        <source>export: write to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>export: escribir en FILE (CSV, o un libro de Excel si termina en .xlsx) en lugar de stdout.</translation>
    </message>
    <message>
        <source>Animals of group NAME only.</source>
        <translation>Solo animales del grupo NAME.</translation>
    </message>
    <message>
        <source>Animals whose name (any case) or ID holds TEXT.</source>
        <translation>Animales cuyo nombre (sin distinguir mayúsculas) o ID contiene TEXT.</translation>
    </message>
    <message>
        <source>Animals with an alert only.</source>
        <translation>Solo animales con alerta.</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV or lines of text.</source>
        <translation>JSON Lines en lugar de CSV o líneas de texto.</translation>
    </message>
    <message>
        <source>Record the edits as made at station NAME instead of this station&apos;s name.</source>
        <translation>Registrar los cambios como hechos en el puesto NAME en lugar del nombre de este puesto.</translation>
    </message>
    <message>
        <source>Print the animals of a group that have not been scanned.</source>
        <translation>Muestra los animales de un grupo que no se han leído.</translation>
    </message>
    <message>
        <source>Prints the animals of the register&apos;s group NAME that the scan history has not seen (since DATE, when given), as CSV with a header row as animals export writes it, or as JSON Lines with --json; stderr says how many of the group are present. The exit status is 0 when none is missing and 1 when some are, so a script can tell. DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot; in local time; a scan&apos;s time is when the PC received it (a read-out of the scanner&apos;s memory counts when it was read).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</source>
        <translation>Muestra los animales del grupo NAME del registro que el historial de lecturas no ha visto (desde DATE, si se indica), como CSV con una fila de encabezado como la escribe animals export, o como JSON Lines con --json; stderr indica cuántos del grupo están presentes. El código de salida es 0 cuando no falta ninguno y 1 cuando faltan algunos, para que un script lo sepa. DATE es yyyy-MM-dd o &quot;yyyy-MM-dd hh:mm&quot; en hora local; la hora de una lectura es cuando el PC la recibió (una descarga de la memoria del lector cuenta cuando se leyó).

    pellorin-cli check --group Novillas --since &quot;2026-12-12 06:00&quot;</translation>
    </message>
    <message>
        <source>The group to check.</source>
        <translation>El grupo que comprobar.</translation>
    </message>
    <message>
        <source>Scans received from DATE on count.</source>
        <translation>Cuentan las lecturas recibidas desde DATE.</translation>
    </message>
    <message>
        <source>Write the missing animals to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>Escribir los animales que faltan en FILE (CSV, o un libro de Excel si termina en .xlsx) en lugar de stdout.</translation>
    </message>
    <message>
        <source>Update the scanner&apos;s firmware from a .bin image.</source>
        <translation>Actualiza el firmware del lector desde una imagen .bin.</translation>
    </message>
    <message>
        <source>Updates the firmware as the update dialog does: FILE may hold at most %1 bytes; the scanner is asked up to five times, one second apart, to enter its boot loader, then the image is sent by XModem. After a complete transfer the scanner rewrites its storage; pellorin-cli waits the ten seconds this takes. Ctrl-C cancels the transfer and tells the scanner (CAN), leaving the port usable.</source>
        <translation>Actualiza el firmware como el diálogo de actualización: FILE puede contener como máximo %1 bytes; se pide al lector hasta cinco veces, con un segundo de intervalo, que entre en su cargador de arranque, y luego se envía la imagen por XModem. Tras una transferencia completa el lector reescribe su almacenamiento; pellorin-cli espera los diez segundos que tarda. Ctrl-C cancela la transferencia y avisa al lector (CAN), dejando el puerto utilizable.</translation>
    </message>
    <message>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Pruebe &apos;%1 %2 --help&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a command; the commands are %2.</source>
        <translation>&apos;%1&apos; no es un comando; los comandos son %2.</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>no se indicó ningún comando.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <translation>%1: se esperaba %2.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <translation>%1: argumento inesperado &apos;%2&apos;.</translation>
    </message>
    <message>
        <source> Default: %1.</source>
        <translation> Predeterminado: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Uso: %1 %2 %3</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Usage: %1 [options] &lt;command&gt; [command options]</source>
        <translation>Uso: %1 [opciones] &lt;comando&gt; [opciones del comando]</translation>
    </message>
    <message>
        <source>The RFID scanner of animal ID tags (FDX-B, FDX-A, Trovan) from a terminal and from scripts: list its ports, read its status, download and erase its memory, watch live reads, change its settings and update its firmware; and the scan history with its animal register. Data goes to stdout, messages to stderr.</source>
        <translation>El lector RFID de chips de identificación animal (FDX-B, FDX-A, Trovan) desde un terminal y desde scripts: listar sus puertos, leer su estado, descargar y borrar su memoria, seguir las lecturas en directo, cambiar sus ajustes y actualizar su firmware; y el historial de lecturas con su registro de animales. Los datos van a stdout y los mensajes a stderr.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.</source>
        <translation>Ejecute &apos;%1 &lt;comando&gt; --help&apos; para ver las opciones de un comando.</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Entorno:</translation>
    </message>
    <message>
        <source>Colon-separated ports to try besides those the system lists, e.g. /dev/pts/5:/dev/rfcomm0.</source>
        <translation>Puertos separados por dos puntos que probar además de los que lista el sistema, p. ej. /dev/pts/5:/dev/rfcomm0.</translation>
    </message>
    <message>
        <source>--reconnect keeps watching when the scanner goes away: stderr says so, and once a second it looks for the scanner on the same port (a /dev/serial/by-id link, /dev/rfcomm0) or, for a USB adapter, on the port of the adapter with the same vendor, product and serial number; no other port is sent anything. When the scanner answers again stderr says so and the scans go on. Only Ctrl-C or N scans end it then.</source>
        <translation>--reconnect sigue esperando lecturas cuando el lector desaparece: stderr lo dice y, una vez por segundo, busca el lector en el mismo puerto (un enlace /dev/serial/by-id, /dev/rfcomm0) o, para un adaptador USB, en el puerto del adaptador con el mismo fabricante, producto y número de serie; a ningún otro puerto se le envía nada. Cuando el lector vuelve a responder, stderr lo dice y las lecturas continúan. Entonces solo Ctrl-C o N lecturas lo terminan.</translation>
    </message>
    <message>
        <source>Wait for the scanner to come back when it goes away.</source>
        <translation>Esperar a que el lector vuelva cuando desaparece.</translation>
    </message>
    <message>
        <source>--port may be given more than once, e.g. for a race reader and a handheld at one crush: watch then connects to the scanner on each port, prints the scans of all of them as they arrive, numbered in one sequence, and ends each line with the port it came from (a last CSV field, or the JSON key port). Messages about one scanner start with its port. Watching goes on while any scanner is left; when the last one goes away it ends with 4.</source>
        <translation>--port puede darse más de una vez, p. ej. para un lector de manga y uno de mano en el mismo cepo: watch se conecta entonces al lector de cada puerto, muestra las lecturas de todos según llegan, numeradas en una sola serie, y termina cada línea con el puerto del que vino (un último campo CSV, o la clave JSON port). Los mensajes sobre un lector empiezan con su puerto. La vigilancia sigue mientras quede algún lector; cuando se va el último, termina con 4.</translation>
    </message>
    <message>
        <source>%1 talks to one scanner: give --port once.</source>
        <translation>%1 habla con un solo lector: indique --port una sola vez.</translation>
    </message>
    <message>
        <source>--port auto finds one scanner: name each port when watching several.</source>
        <translation>--port auto encuentra un solo lector: nombre cada puerto al vigilar varios.</translation>
    </message>
    <message>
        <source>--port %1 is given twice.</source>
        <translation>--port %1 se ha indicado dos veces.</translation>
    </message>
</context>
<context>
    <name>EraseOperation</name>
    <message>
        <source>Warnning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Do you want to clear memory?</source>
        <translation>¿Desea borrar la memoria?</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <source>The scanner did not report its record count after the erase; its memory may not have been cleared.</source>
        <translation>El lector no indicó su número de registros tras el borrado; puede que su memoria no se haya borrado.</translation>
    </message>
    <message numerus="yes">
        <source>The scanner still reports %n stored record(s); its memory may not have been cleared.</source>
        <translation>
            <numerusform>El lector aún indica %n registro guardado; puede que su memoria no se haya borrado.</numerusform>
            <numerusform>El lector aún indica %n registros guardados; puede que su memoria no se haya borrado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileThread</name>
    <message>
        <source>Firmware update was cancelled by the scanner.</source>
        <translation>El lector canceló la actualización del firmware.</translation>
    </message>
    <message>
        <source>Can not open the file: &quot;%1&quot;.
%2</source>
        <translation>No se puede abrir el archivo: &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Transmission timeout.</source>
        <translation>Tiempo de transmisión agotado.</translation>
    </message>
    <message>
        <source>Can not open the file: </source>
        <translation>No se puede abrir el archivo: </translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>Ya hay una actualización del firmware en curso.</translation>
    </message>
    <message>
        <source>The update is not resumed by itself: once the scanner is connected again, start it again.</source>
        <translation>La actualización no se reanuda sola: iníciela de nuevo cuando el lector esté conectado otra vez.</translation>
    </message>
    <message>
        <source>Bin file must be less than 14KB!!</source>
        <translation>¡El archivo .bin debe ocupar menos de 14 KB!</translation>
    </message>
    <message>
        <source>Initializing storage, please wait!!!</source>
        <translation>Preparando la memoria, espere por favor…</translation>
    </message>
    <message>
        <source>Please open the serial port.!!!</source>
        <translation>Abra primero el puerto serie.</translation>
    </message>
    <message>
        <source>Please select the file(*.bin)</source>
        <translation>Seleccione el archivo (*.bin)</translation>
    </message>
    <message>
        <source>The selected file does not exist!!!</source>
        <translation>¡El archivo seleccionado no existe!</translation>
    </message>
    <message>
        <source>The COM does not exist!!!</source>
        <translation>¡El puerto COM no existe!</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Puerto COM incorrecto</translation>
    </message>
    <message>
        <source>Please connect the Scanner</source>
        <translation>Conecte el lector</translation>
    </message>
</context>
<context>
    <name>GroupCheck</name>
    <message>
        <source>%1 of %2 present</source>
        <translation>%1 de %2 presentes</translation>
    </message>
    <message numerus="yes">
        <source>%n not in this group</source>
        <translation>
            <numerusform>%n fuera de este grupo</numerusform>
            <numerusform>%n fuera de este grupo</numerusform>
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
        <translation>Comprobar un grupo</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Load List…</source>
        <translation>Cargar lista…</translation>
    </message>
    <message>
        <source>Check the animals of a CSV file of IDs instead</source>
        <translation>Comprobar en su lugar los animales de un archivo CSV de ID</translation>
    </message>
    <message>
        <source>Not yet seen:</source>
        <translation>Aún no leídos:</translation>
    </message>
    <message>
        <source>A read-out of the scanner&apos;s memory ticks animals off too</source>
        <translation>La lectura de la memoria del lector también marca animales</translation>
    </message>
    <message>
        <source>Save Missing…</source>
        <translation>Guardar ausentes…</translation>
    </message>
    <message>
        <source>Save the animals not yet seen as CSV or XLSX</source>
        <translation>Guardar los animales aún no leídos como CSV o XLSX</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Load a List of IDs</source>
        <translation>Cargar una lista de ID</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Missing Animals</source>
        <translation>Guardar animales ausentes</translation>
    </message>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>No se puede leer el registro de animales: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The register has no groups: give animals a group, or load a list.</source>
        <translation>El registro no tiene grupos: asigne un grupo a los animales o cargue una lista.</translation>
    </message>
    <message>
        <source>Checking the group %1</source>
        <extracomment>%1 is the group&apos;s name.</extracomment>
        <translation>Comprobando el grupo %1</translation>
    </message>
    <message>
        <source>Checking the list %1</source>
        <translation>Comprobando la lista %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the list hold no ID and are left out</source>
        <translation>
            <numerusform>%n fila de la lista no tiene ID y se omite</numerusform>
            <numerusform>%n filas de la lista no tienen ID y se omiten</numerusform>
        </translation>
    </message>
    <message>
        <source>The list was not saved: %1</source>
        <translation>La lista no se guardó: %1</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>Guardado: %1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n animal(s) missing</source>
        <translation>
            <numerusform>%n animal ausente</numerusform>
            <numerusform>%n animales ausentes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Received</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Dirección Bluetooth</translation>
    </message>
    <message>
        <source>Times seen</source>
        <translation>N.º de lecturas</translation>
    </message>
    <message>
        <source>First seen</source>
        <translation>Primera lectura</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Última lectura</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message numerus="yes">
        <source>%Ln scan(s)</source>
        <translation>
            <numerusform>%Ln lectura</numerusform>
            <numerusform>%Ln lecturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s)</source>
        <translation>
            <numerusform>%Ln animal</numerusform>
            <numerusform>%Ln animales</numerusform>
        </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>N.º</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Scan History</source>
        <translation>Historial de lecturas</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Live and memory</source>
        <translation>Directo y memoria</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>The station (PC) that took the scans</source>
        <translation>El puesto (PC) que tomó las lecturas</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Todos los puestos</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save the scans that match the filter as a CSV file</source>
        <translation>Guardar en un archivo CSV las lecturas que coinciden con el filtro</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Delete the selected scans from the history</source>
        <translation>Eliminar del historial las lecturas seleccionadas</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Copiar en formato texto</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Copiar en formato Excel</translation>
    </message>
    <message>
        <source>Opening the history...</source>
        <translation>Abriendo el historial...</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(no registrado)</translation>
    </message>
    <message>
        <source>An ID holds only the digits 0-9 and a-f (blanks and dots may separate them).</source>
        <translation>Un ID solo contiene los dígitos 0-9 y a-f (pueden separarse con espacios y puntos).</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Contando...</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>The scans could not be counted.</source>
        <translation>No se pudieron contar las lecturas.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>Delete Scans</source>
        <translation>Eliminar lecturas</translation>
    </message>
    <message>
        <source>Select the scans to delete first.</source>
        <translation>Seleccione primero las lecturas que desea eliminar.</translation>
    </message>
    <message>
        <source>Delete 1 scan from the history?</source>
        <translation>¿Eliminar 1 lectura del historial?</translation>
    </message>
    <message>
        <source>Delete %1 scans from the history?</source>
        <translation>¿Eliminar %1 lecturas del historial?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>The scans could not be deleted: %1</source>
        <translation>No se pudieron eliminar las lecturas: %1</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel(*.csv)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Exportando el historial...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>Abrir archivo CSV</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>Error al abrir el archivo CSV</translation>
    </message>
    <message>
        <source>%1 scans exported to %2</source>
        <translation>%1 lecturas exportadas a %2</translation>
    </message>
    <message>
        <source>ID or part of it (decimal or hex), or a name</source>
        <translation>ID o parte de él (decimal o hex), o un nombre</translation>
    </message>
    <message>
        <source>Animals…</source>
        <translation>Animales…</translation>
    </message>
    <message>
        <source>Names, groups and alerts of the animals</source>
        <translation>Nombres, grupos y alertas de los animales</translation>
    </message>
</context>
<context>
    <name>KeyboardTyper</name>
    <message>
        <source>Cannot type: no keyboard output is open.</source>
        <translation>No se puede teclear: no hay ninguna salida de teclado abierta.</translation>
    </message>
    <message>
        <source>Pellorin does not type into its own window: click into the window that should receive the IDs.</source>
        <translation>Pellorin no teclea en su propia ventana: haga clic en la ventana que debe recibir los ID.</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language of the window:</source>
        <translation>Idioma de la ventana:</translation>
    </message>
    <message>
        <source>The language changes when Pellorin is started next.</source>
        <translation>El idioma cambia la próxima vez que se inicie Pellorin.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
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
        <translation>Conectar lector</translation>
    </message>
    <message>
        <source>Instant Scan Data</source>
        <translation>Lecturas instantáneas</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Limpiar pantalla</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>Scanner Memory</source>
        <translation>Memoria del lector</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Estado del lector</translation>
    </message>
    <message>
        <source>Device_Name：</source>
        <translation>Nombre del dispositivo：</translation>
    </message>
    <message>
        <source>Battery_Level：</source>
        <translation>Nivel de batería：</translation>
    </message>
    <message>
        <source>Memory_Use：</source>
        <translation>Memoria usada：</translation>
    </message>
    <message>
        <source>BT_Address：</source>
        <translation>Dirección BT：</translation>
    </message>
    <message>
        <source>BT_Status：</source>
        <translation>Estado BT：</translation>
    </message>
    <message>
        <source>Firmware：</source>
        <translation>Firmware：</translation>
    </message>
    <message>
        <source>Build：</source>
        <translation>Compilación：</translation>
    </message>
    <message>
        <source>Board：</source>
        <translation>Placa：</translation>
    </message>
    <message>
        <source>RF：</source>
        <translation>RF：</translation>
    </message>
    <message>
        <source>Send Data</source>
        <translation>Enviar datos</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar fila</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Export instant</source>
        <translation>Exportar lecturas instantáneas</translation>
    </message>
    <message>
        <source>Export Memory</source>
        <translation>Exportar memoria</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>MCU firmware update</source>
        <translation>Actualización del firmware MCU</translation>
    </message>
    <message>
        <source>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</source>
        <translation>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unsaved scans</source>
        <translation>Lecturas sin guardar</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s) have not been saved.</source>
        <translation>
            <numerusform>%n lectura no se ha guardado.</numerusform>
            <numerusform>%n lecturas no se han guardado.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in Instant Scan Data</source>
        <translation>%1 en Lecturas instantáneas</translation>
    </message>
    <message>
        <source>%1 in Scanner Memory</source>
        <translation>%1 en Memoria del lector</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save writes each table to a CSV file; Discard drops them.</source>
        <translation>«Guardar» escribe cada tabla en un archivo CSV; «Descartar» las desecha.</translation>
    </message>
    <message>
        <source>Save Instant Scan Data</source>
        <translation>Guardar lecturas instantáneas</translation>
    </message>
    <message>
        <source>Save Scanner Memory</source>
        <translation>Guardar memoria del lector</translation>
    </message>
    <message>
        <source>Live scans are not journaled: %1</source>
        <translation>Las lecturas en directo no se guardan en el diario: %1</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <translation>Restaurado: %1 desde %2</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n lectura</numerusform>
            <numerusform>%n lecturas</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore scans</source>
        <translation>Restaurar lecturas</translation>
    </message>
    <message>
        <source>Pellorin did not close normally last time.</source>
        <translation>Pellorin no se cerró correctamente la última vez.</translation>
    </message>
    <message>
        <source>%1 live scans of %2 Pellorin windows were kept. Restore them into Instant Scan Data?</source>
        <translation>Se conservaron %1 lecturas en directo de %2 ventanas de Pellorin. ¿Restaurarlas en Lecturas instantáneas?</translation>
    </message>
    <message>
        <source>1 live scan of that run was kept. Restore it into Instant Scan Data?</source>
        <translation>Se conservó 1 lectura en directo de esa sesión. ¿Restaurarla en Lecturas instantáneas?</translation>
    </message>
    <message>
        <source>%1 live scans of that run were kept. Restore them into Instant Scan Data?</source>
        <translation>Se conservaron %1 lecturas en directo de esa sesión. ¿Restaurarlas en Lecturas instantáneas?</translation>
    </message>
    <message>
        <source>No discards them.</source>
        <translation>«No» las descarta.</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>Abrir archivo CSV</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>Error al abrir el archivo CSV</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel(*.csv)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>Guardado: %1 en %2</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adding the rows</source>
        <translation>Añadiendo las filas</translation>
    </message>
    <message>
        <source>Open cancelled; nothing was added</source>
        <translation>Apertura cancelada; no se añadió nada</translation>
    </message>
    <message>
        <source>Instant Scan Data cannot take that many more rows; nothing was added.</source>
        <translation>La tabla Lecturas instantáneas no admite tantas filas más; no se añadió nada.</translation>
    </message>
    <message>
        <source>Added %1 from %2</source>
        <translation>Añadido: %1 desde %2</translation>
    </message>
    <message>
        <source>; the file is not UTF-8 and was read as Latin-1</source>
        <translation>; el archivo no está en UTF-8 y se leyó como Latin-1</translation>
    </message>
    <message>
        <source>; line %1: %2</source>
        <translation>; línea %1: %2</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (y %1 más)</translation>
    </message>
    <message>
        <source>Scan History…</source>
        <translation>Historial de lecturas…</translation>
    </message>
    <message>
        <source>The history is off</source>
        <translation>El historial está desactivado</translation>
    </message>
    <message>
        <source>Station Name…</source>
        <translation>Nombre del puesto…</translation>
    </message>
    <message>
        <source>Whether the animal of the last live scan was seen before</source>
        <translation>Si el animal de la última lectura en directo ya se había visto</translation>
    </message>
    <message>
        <source>This session&apos;s live scans and animals</source>
        <translation>Lecturas en directo y animales de esta sesión</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nombre del puesto</translation>
    </message>
    <message>
        <source>The station&apos;s name cannot be kept: %1</source>
        <translation>No se puede guardar el nombre del puesto: %1</translation>
    </message>
    <message>
        <source>Scans are recorded as taken at %1.</source>
        <translation>Las lecturas se registran como tomadas en el puesto %1.</translation>
    </message>
    <message>
        <source>The history server cannot be reached: scans wait on this PC and are sent when it answers.</source>
        <translation>No se puede acceder al servidor del historial: las lecturas esperan en este PC y se enviarán cuando responda.</translation>
    </message>
    <message>
        <source>Session: %1, %2</source>
        <translation>Sesión: %1, %2</translation>
    </message>
    <message>
        <source>Scan History</source>
        <translation>Historial de lecturas</translation>
    </message>
    <message>
        <source>The scan history cannot be used.</source>
        <translation>No se puede usar el historial de lecturas.</translation>
    </message>
    <message>
        <source>The file is left as it is. Pellorin runs without recording scans until you choose, or starts a new history and keeps the old file beside it under a new name.</source>
        <translation>El archivo se deja como está. Pellorin funciona sin registrar lecturas hasta que usted elija, o inicia un historial nuevo y conserva el archivo antiguo al lado con otro nombre.</translation>
    </message>
    <message>
        <source>Pellorin runs without recording scans.</source>
        <translation>Pellorin funciona sin registrar lecturas.</translation>
    </message>
    <message>
        <source>Start New History</source>
        <translation>Nuevo historial</translation>
    </message>
    <message>
        <source>Keep History Off</source>
        <translation>Dejar el historial desactivado</translation>
    </message>
    <message>
        <source>A new history is started; the old file is kept as %1</source>
        <translation>Se ha iniciado un historial nuevo; el archivo antiguo se conserva como %1</translation>
    </message>
    <message>
        <source>The history is off: %1</source>
        <translation>El historial está desactivado: %1</translation>
    </message>
    <message>
        <source>History off</source>
        <translation>Historial desactivado</translation>
    </message>
    <message>
        <source>The scan history is off: %1</source>
        <translation>El historial de lecturas está desactivado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n scan(s)</source>
        <translation>
            <numerusform>%n lectura restaurada</numerusform>
            <numerusform>%n lecturas restauradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: seen %n time(s), last on %2</source>
        <extracomment>%1 is the animal&apos;s ID, %2 the day it was last seen; %n counts the earlier scans.</extracomment>
        <translation>
            <numerusform>%1: visto %n vez, la última el %2</numerusform>
            <numerusform>%1: visto %n veces, la última el %2</numerusform>
        </translation>
    </message>
    <message>
        <source>New animal: %1</source>
        <translation>Animal nuevo: %1</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Copiar en formato texto</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Copiar en formato Excel</translation>
    </message>
    <message>
        <source>The Scanner Memory table is incomplete; read again to fetch them.</source>
        <translation>La tabla Memoria del lector está incompleta; vuelva a leer para obtener los que faltan.</translation>
    </message>
    <message>
        <source>Language…</source>
        <translation>Idioma…</translation>
    </message>
    <message>
        <source>The language cannot be kept: %1 cannot be written.</source>
        <translation>No se puede guardar el idioma: no se puede escribir %1.</translation>
    </message>
    <message>
        <source>The new language shows when Pellorin is started next.</source>
        <translation>El nuevo idioma se mostrará la próxima vez que se inicie Pellorin.</translation>
    </message>
    <message>
        <source>Disconnect Scanner</source>
        <translation>Desconectar lector</translation>
    </message>
    <message>
        <source>Scanned IDs are typed into the window that has the keyboard focus.</source>
        <translation>Los ID leídos se teclean en la ventana que tiene el foco del teclado.</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Teclear los ID leídos</translation>
    </message>
    <message>
        <source>The animal register cannot be read: live scans show no alerts.</source>
        <translation>No se puede leer el registro de animales: las lecturas en directo no muestran alertas.</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>Alert Sound</source>
        <translation>Sonido de alerta</translation>
    </message>
    <message>
        <source>Play a sound when a scanned animal has an alert</source>
        <translation>Reproducir un sonido cuando un animal leído tiene una alerta</translation>
    </message>
    <message>
        <source>The choice cannot be kept: %1</source>
        <translation>No se puede guardar la elección: %1</translation>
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
        <translation>Alerta para %1: %2</translation>
    </message>
    <message>
        <source>group %1</source>
        <extracomment>The animal&apos;s group (mob, pen, herd) in the status bar.</extracomment>
        <translation>grupo %1</translation>
    </message>
    <message>
        <source>Animal Register…</source>
        <translation>Registro de animales…</translation>
    </message>
    <message>
        <source>Check a Group…</source>
        <translation>Comprobar un grupo…</translation>
    </message>
    <message>
        <source>Reconnect by Itself</source>
        <translation>Reconectar automáticamente</translation>
    </message>
    <message>
        <source>The scanner is back on %1.</source>
        <translation>El lector ha vuelto en %1.</translation>
    </message>
    <message>
        <source>Read offers to go on from record %1 once the scanner is back.</source>
        <translation>Cuando el lector vuelva, Leer ofrecerá seguir desde el registro %1.</translation>
    </message>
</context>
<context>
    <name>MemoryReadOperation</name>
    <message>
        <source>Scanner Memory</source>
        <translation>Memoria del lector</translation>
    </message>
    <message>
        <source>There is no data in memory</source>
        <translation>No hay datos en la memoria</translation>
    </message>
    <message>
        <source>Reading record %1 of %2 again</source>
        <translation>Volviendo a leer el registro %1 de %2</translation>
    </message>
    <message>
        <source>Reading record %1 of %2</source>
        <translation>Leyendo el registro %1 de %2</translation>
    </message>
    <message>
        <source>The read-out stopped because the connection to the scanner was closed: %1 of %2 records were read.</source>
        <translation>La lectura se detuvo porque se cerró la conexión con el lector: se leyeron %1 de %2 registros.</translation>
    </message>
    <message>
        <source>1 record could not be read: %1.</source>
        <translation>No se pudo leer 1 registro: %1.</translation>
    </message>
    <message>
        <source>%1 records could not be read: %2.</source>
        <translation>No se pudieron leer %1 registros: %2.</translation>
    </message>
    <message>
        <source>Resume reading from record %1?</source>
        <translation>¿Seguir leyendo desde el registro %1?</translation>
    </message>
</context>
<context>
    <name>MemoryReadout</name>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>The scanner did not say how many records it holds.</source>
        <translation>El lector no indicó cuántos registros contiene.</translation>
    </message>
    <message>
        <source>The scanner reports no stored records.</source>
        <translation>El lector no indica ningún registro guardado.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be erased.</source>
        <translation>
            <numerusform>Se borrará %n registro.</numerusform>
            <numerusform>Se borrarán %n registros.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of them has been read into the Scanner Memory table.</source>
        <translation>Ninguno se ha leído en la tabla Memoria del lector.</translation>
    </message>
    <message>
        <source>Only %1 of them are in the Scanner Memory table; the others have not been read.</source>
        <translation>Solo %1 de ellos están en la tabla Memoria del lector; los demás no se han leído.</translation>
    </message>
    <message>
        <source>They are in the Scanner Memory table but have not been exported to a file.</source>
        <translation>Están en la tabla Memoria del lector pero no se han exportado a un archivo.</translation>
    </message>
</context>
<context>
    <name>PortCatalogue</name>
    <message>
        <source>The port cannot be opened.</source>
        <translation>No se puede abrir el puerto.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>records</source>
        <translation>registros</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1: %2 de %3 %4 (%5 %)</translation>
    </message>
</context>
<context>
    <name>Reconnector</name>
    <message>
        <source>Reconnecting… %1 since the scanner was lost</source>
        <translation>Reconectando… lector perdido hace %1</translation>
    </message>
</context>
<context>
    <name>RegisterEditor</name>
    <message>
        <source>Animal Register</source>
        <translation>Registro de animales</translation>
    </message>
    <message>
        <source>Name or ID, or a part of it</source>
        <translation>Nombre o ID, o una parte</translation>
    </message>
    <message>
        <source>Alerts only</source>
        <translation>Solo alertas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation>Alerta:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Undo Last Import</source>
        <translation>Deshacer la última importación</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modificado</translation>
    </message>
    <message>
        <source>Importing: %1 of %2</source>
        <translation>Importando: %1 de %2</translation>
    </message>
    <message>
        <source>Import Animals</source>
        <translation>Importar animales</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;</source>
        <translation>%1: %2, columnas separadas por «%3»</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field of the register that no column of the file fills.</extracomment>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Check the columns, then Import.</source>
        <translation>Compruebe las columnas y luego Importar.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>No se importó nada: %1</translation>
    </message>
    <message>
        <source>Import cancelled; nothing was changed.</source>
        <translation>Importación cancelada; no se cambió nada.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A row of the imported file that could not be read: %1 its line, %2 why.</extracomment>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Export Animals</source>
        <translation>Exportar animales</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>Exportado: %1 a %2</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>No exportado: %1</translation>
    </message>
</context>
<context>
    <name>RegisterFile</name>
    <message>
        <source>%1 is in an unknown encoding: save it as CSV in UTF-8 or Windows-1252 (ANSI) and import that</source>
        <translation>%1 tiene una codificación desconocida: guárdelo como CSV en UTF-8 o Windows-1252 (ANSI) e importe ese archivo</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet file, not CSV: save it as CSV (comma or semicolon separated) and import that</source>
        <translation>%1 es un archivo de hoja de cálculo, no CSV: guárdelo como CSV (separado por comas o punto y coma) e importe ese archivo</translation>
    </message>
    <message>
        <source>a double quote is not closed; the line is read as it stands</source>
        <translation>unas comillas no están cerradas; la línea se lee tal cual</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a register (%2 MB; at most %3 MB)</source>
        <translation>%1 es demasiado grande para un registro (%2 MB; como máximo %3 MB)</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>%1 has more than %2 rows</source>
        <translation>%1 tiene más de %2 filas</translation>
    </message>
    <message>
        <source>%1 holds no rows</source>
        <translation>%1 no contiene filas</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>%1 has no ID column: name it id, tag or eid in the first row (the columns are %2)</source>
        <translation>%1 no tiene columna de ID: llámela id, tag o eid en la primera fila (las columnas son %2)</translation>
    </message>
</context>
<context>
    <name>RegisterModel</name>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>No se puede leer el registro de animales: %1</translation>
    </message>
    <message>
        <source>The change was not kept: %1</source>
        <translation>El cambio no se guardó: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Última lectura</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Scanner disconnect!</source>
        <translation>¡Lector desconectado!</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Puerto COM incorrecto</translation>
    </message>
    <message>
        <source>Scan those tags again.</source>
        <translation>Vuelva a leer esos chips.</translation>
    </message>
    <message>
        <source>Read the scanner memory to get them.</source>
        <translation>Lea la memoria del lector para obtenerlas.</translation>
    </message>
    <message>
        <source>Live scans dropped as damaged: %1.</source>
        <translation>Lecturas en directo descartadas por dañadas: %1.</translation>
    </message>
    <message>
        <source>Get Battery level Error</source>
        <translation>Error al obtener el nivel de batería</translation>
    </message>
    <message>
        <source>Get Device Name Error</source>
        <translation>Error al obtener el nombre del dispositivo</translation>
    </message>
    <message>
        <source>Get BT address Error</source>
        <translation>Error al obtener la dirección BT</translation>
    </message>
    <message>
        <source>Get BT status Error</source>
        <translation>Error al obtener el estado BT</translation>
    </message>
    <message>
        <source>Get last Error</source>
        <translation>Error al obtener el número de registros</translation>
    </message>
    <message>
        <source>Get Firmware version Error</source>
        <translation>Error al obtener la versión del firmware</translation>
    </message>
    <message>
        <source>Get hardware version Error</source>
        <translation>Error al obtener la versión del hardware</translation>
    </message>
    <message>
        <source>Get BT PIN code Error</source>
        <translation>Error al obtener el código PIN BT</translation>
    </message>
    <message>
        <source>Get Autooff timer value Error</source>
        <translation>Error al obtener el temporizador de apagado automático</translation>
    </message>
    <message>
        <source>Get Date and time Error</source>
        <translation>Error al obtener la fecha y la hora</translation>
    </message>
    <message>
        <source>Get temperature display uint Error</source>
        <translation>Error al obtener la unidad de temperatura</translation>
    </message>
    <message>
        <source>Get write enable status Error</source>
        <translation>Error al obtener el estado de escritura en memoria</translation>
    </message>
    <message>
        <source>Get sound onoff status Error</source>
        <translation>Error al obtener el estado del sonido</translation>
    </message>
    <message>
        <source>Get FDXB tag display base Error</source>
        <translation>Error al obtener la base de visualización de chips FDX-B</translation>
    </message>
</context>
<context>
    <name>ScannerLink</name>
    <message>
        <source>The port is busy: another program is using it.</source>
        <translation>El puerto está ocupado: otro programa lo está usando.</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the dialout group and log in again.</source>
        <translation>Permiso denegado: añada su usuario al grupo dialout y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>There is no such port.</source>
        <translation>Ese puerto no existe.</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>El puerto ya está abierto.</translation>
    </message>
</context>
<context>
    <name>SettingsChange</name>
    <message>
        <source>%1: expected KEY=VALUE, for example sound=off.</source>
        <translation>%1: se esperaba KEY=VALUE, por ejemplo sound=off.</translation>
    </message>
    <message>
        <source>%1: unknown setting; the settings are %2.</source>
        <translation>%1: ajuste desconocido; los ajustes son %2.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 se indica dos veces.</translation>
    </message>
    <message>
        <source>%1 takes on or off.</source>
        <translation>%1 requiere on u off.</translation>
    </message>
    <message>
        <source>temperature-unit takes C or F.</source>
        <translation>temperature-unit requiere C o F.</translation>
    </message>
    <message>
        <source>display-base takes dec or hex.</source>
        <translation>display-base requiere dec o hex.</translation>
    </message>
    <message>
        <source>the computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099.</source>
        <translation>el reloj del ordenador indica %1, pero el lector solo admite fechas de 2000 a 2099.</translation>
    </message>
    <message>
        <source>Or now for the computer&apos;s clock.</source>
        <translation>O now para el reloj del ordenador.</translation>
    </message>
    <message>
        <source>the value cannot be sent.</source>
        <translation>no se puede enviar el valor.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>Set BT status Error</source>
        <translation>Error al ajustar el estado BT</translation>
    </message>
    <message>
        <source>Set sound onoff status Error</source>
        <translation>Error al ajustar el sonido</translation>
    </message>
    <message>
        <source>Set write Enable status Error</source>
        <translation>Error al ajustar la escritura en memoria</translation>
    </message>
    <message>
        <source>Set temperature display uint Error</source>
        <translation>Error al ajustar la unidad de temperatura</translation>
    </message>
    <message>
        <source>Set Autooff timer value Error</source>
        <translation>Error al ajustar el temporizador de apagado automático</translation>
    </message>
    <message>
        <source>Set Device Name Error</source>
        <translation>Error al ajustar el nombre del dispositivo</translation>
    </message>
    <message>
        <source>Set FDXB tag display base Error</source>
        <translation>Error al ajustar la base de visualización de chips FDX-B</translation>
    </message>
    <message>
        <source>Set Date and time Error</source>
        <translation>Error al ajustar la fecha y la hora</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <source>Station Name</source>
        <translation>Nombre del puesto</translation>
    </message>
    <message>
        <source>Every scan is kept in the history with the name of the station that took it.</source>
        <translation>Cada lectura se guarda en el historial con el nombre del puesto que la tomó.</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nombre del puesto:</translation>
    </message>
    <message>
        <source>Left empty, scans are recorded as taken at &quot;%1&quot;, this computer&apos;s name.</source>
        <translation>Si queda vacío, las lecturas se registran en el puesto &quot;%1&quot;, el nombre de este ordenador.</translation>
    </message>
    <message>
        <source>PELLORIN_STATION is set: scans are recorded as taken at &quot;%1&quot; while it is.</source>
        <translation>PELLORIN_STATION está definida: las lecturas se registran como tomadas en &quot;%1&quot; mientras lo esté.</translation>
    </message>
</context>
<context>
    <name>StationSetting</name>
    <message>
        <source>A station&apos;s name may be at most %1 characters long.</source>
        <translation>El nombre de un puesto puede tener como máximo %1 caracteres.</translation>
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
        <translation>Libro de Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TagId</name>
    <message>
        <source>no ID</source>
        <translation>sin ID</translation>
    </message>
    <message>
        <source>%1 is not an ID: a spreadsheet turned it into a number and its digits are lost (format the ID column as text)</source>
        <translation>%1 no es un ID: una hoja de cálculo lo convirtió en un número y se perdieron sus dígitos (dé formato de texto a la columna de ID)</translation>
    </message>
    <message>
        <source>%1 is not an ID: in hex an ID is written as the tables show it, e.g. 3e7.00000001e240</source>
        <translation>%1 no es un ID: en hexadecimal un ID se escribe como lo muestran las tablas, p. ej. 3e7.00000001e240</translation>
    </message>
    <message>
        <source>%1 is not an ID: the number is too large</source>
        <translation>%1 no es un ID: el número es demasiado grande</translation>
    </message>
    <message>
        <source>%1 is not an ID: it holds &quot;%2&quot;, where only digits belong</source>
        <translation>%1 no es un ID: contiene &quot;%2&quot;, donde solo caben dígitos</translation>
    </message>
    <message>
        <source>%1 is not an ID: it has %2 digits, where an FDX-B or Trovan ID has 15 (3 + 12) and an FDX-A ID 10</source>
        <translation>%1 no es un ID: tiene %2 dígitos, y un ID FDX-B o Trovan tiene 15 (3 + 12) y un ID FDX-A, 10</translation>
    </message>
    <message>
        <source> (a spreadsheet may have dropped a leading zero)</source>
        <translation> (puede que una hoja de cálculo haya quitado un cero inicial)</translation>
    </message>
    <message>
        <source>%1 is not an ID: an FDX-B or Trovan ID has 15 digits (3 + 12), an FDX-A ID 10 characters</source>
        <translation>%1 no es un ID: un ID FDX-B o Trovan tiene 15 dígitos (3 + 12), un ID FDX-A, 10 caracteres</translation>
    </message>
</context>
<context>
    <name>TagTableModel</name>
    <message>
        <source>Index</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
</context>
<context>
    <name>TypingPanel</name>
    <message>
        <source>Types each live scan&apos;s ID into the window that has the keyboard focus</source>
        <translation>Teclea el ID de cada lectura en directo en la ventana que tiene el foco del teclado</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Teclear los ID leídos</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Decimal: 999 000000123456</source>
        <translation>Decimal: 999 000000123456</translation>
    </message>
    <message>
        <source>15 digits: 999000000123456</source>
        <translation>15 dígitos: 999000000123456</translation>
    </message>
    <message>
        <source>Hex: 3e7.00000001e240</source>
        <translation>Hex: 3e7.00000001e240</translation>
    </message>
    <message>
        <source>As shown in the table</source>
        <translation>Como en la tabla</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Después:</translation>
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
        <translation>Nada</translation>
    </message>
</context>
<context>
    <name>UinputKeyboard</name>
    <message>
        <source>Cannot type: %1 is missing. Load the uinput module (sudo modprobe uinput), or use an X11 session.</source>
        <translation>No se puede teclear: falta %1. Cargue el módulo uinput (sudo modprobe uinput) o use una sesión X11.</translation>
    </message>
    <message>
        <source>Cannot type: you may not write %1. Add a udev rule that gives it to the input group (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), add your user to that group (sudo usermod -aG input $USER) and log in again.</source>
        <translation>No se puede teclear: no tiene permiso para escribir en %1. Añada una regla udev que lo asigne al grupo input (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; en /etc/udev/rules.d/60-pellorin-uinput.rules), añada su usuario a ese grupo (sudo usermod -aG input $USER) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Cannot type: %1 cannot be opened: %2.</source>
        <translation>No se puede teclear: no se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot type: the virtual keyboard cannot be made on %1: %2.</source>
        <translation>No se puede teclear: no se puede crear el teclado virtual en %1: %2.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>No se puede teclear %1: la distribución del teclado no tiene tecla para &apos;%2&apos;. No se tecleó nada de él.</translation>
    </message>
</context>
<context>
    <name>UpdateFWDialog</name>
    <message>
        <source>Firmware Update</source>
        <translation>Actualización del firmware</translation>
    </message>
    <message>
        <source>update FW</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>XModem</source>
        <translation>XModem</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>XTestKeyboard</name>
    <message>
        <source>Cannot type: the X display %1 cannot be opened.</source>
        <translation>No se puede teclear: no se puede abrir la pantalla X %1.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XTest extension.</source>
        <translation>No se puede teclear: el servidor X no tiene la extensión XTest.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XKB extension, so the keyboard layout cannot be read.</source>
        <translation>No se puede teclear: el servidor X no tiene la extensión XKB, así que no se puede leer la distribución del teclado.</translation>
    </message>
    <message>
        <source>Cannot type: the keyboard layout cannot be read from the X server.</source>
        <translation>No se puede teclear: no se puede leer la distribución del teclado del servidor X.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>No se puede teclear %1: la distribución del teclado no tiene tecla para &apos;%2&apos;. No se tecleó nada de él.</translation>
    </message>
</context>
<context>
    <name>XkbKeymapper</name>
    <message>
        <source>Cannot type: the keyboard layout &apos;%1&apos; is not known.</source>
        <translation>No se puede teclear: la distribución del teclado &apos;%1&apos; es desconocida.</translation>
    </message>
</context>
<context>
    <name>XlsxTableWriter</name>
    <message>
        <source>no temporary file can be made in %1: %2</source>
        <translation>no se puede crear ningún archivo temporal en %1: %2</translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation>no se puede iniciar el libro</translation>
    </message>
    <message>
        <source>the worksheet cannot be made</source>
        <translation>no se puede crear la hoja</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows; save this table as CSV</source>
        <translation>una hoja admite como máximo %1 filas; guarde esta tabla como CSV</translation>
    </message>
    <message>
        <source>row %1 cannot be written: %2</source>
        <translation>no se puede escribir la fila %1: %2</translation>
    </message>
    <message>
        <source>the workbook was not started</source>
        <translation>el libro no se ha iniciado</translation>
    </message>
    <message>
        <source>the workbook cannot be written in %1: %2</source>
        <translation>no se puede escribir el libro en %1: %2</translation>
    </message>
</context>
<context>
    <name>com_select_form</name>
    <message>
        <source>COM Select Form</source>
        <translation>Selección de puerto</translation>
    </message>
    <message>
        <source>Connect Scanner</source>
        <translation>Conectar lector</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>COM Select</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>No serial port found. Ports in use by another program or without permission (dialout group) are not listed; you can type a device path.</source>
        <translation>No se encontró ningún puerto serie. Los puertos que usa otro programa o sin permiso (grupo dialout) no se listan; puede escribir la ruta de un dispositivo.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
</context>
<context>
    <name>exitcodes</name>
    <message>
        <source>success</source>
        <translation>éxito</translation>
    </message>
    <message>
        <source>the operation failed (a setting not taken, the erase not verified, the transfer timed out, a file that cannot be imported, ...); check: animals of the group are missing</source>
        <translation>la operación falló (un ajuste no aceptado, el borrado no verificado, la transferencia agotó el tiempo, un archivo que no se puede importar, ...); check: faltan animales del grupo</translation>
    </message>
    <message>
        <source>usage error: bad option or value; nothing was sent to the scanner</source>
        <translation>error de uso: opción o valor incorrecto; no se envió nada al lector</translation>
    </message>
    <message>
        <source>no serial port, or the port cannot be opened (busy, no permission, no such port)</source>
        <translation>no hay puerto serie, o no se puede abrir el puerto (ocupado, sin permiso, inexistente)</translation>
    </message>
    <message>
        <source>no scanner answered, or it stopped answering</source>
        <translation>ningún lector respondió, o dejó de responder</translation>
    </message>
    <message>
        <source>read: some records were not read (missing, unplugged or Ctrl-C); the records read were written. animals import: some rows could not be read; the others were imported</source>
        <translation>read: algunos registros no se leyeron (faltan, lector desconectado o Ctrl-C); los registros leídos se escribieron. animals import: algunas filas no se pudieron leer; las demás se importaron</translation>
    </message>
    <message>
        <source>history, animals, check: there is no scan history, or it is damaged, written by a newer version or cannot be reached</source>
        <translation>history, animals, check: no hay historial de lecturas, o está dañado, lo escribió una versión más reciente o no se puede acceder a él</translation>
    </message>
    <message>
        <source>firmware: the scanner cancelled the transfer</source>
        <translation>firmware: el lector canceló la transferencia</translation>
    </message>
    <message>
        <source>interrupted by Ctrl-C or SIGTERM (the firmware transfer is cancelled cleanly)</source>
        <translation>interrumpido por Ctrl-C o SIGTERM (la transferencia del firmware se cancela limpiamente)</translation>
    </message>
</context>
<context>
    <name>scanner_setting_form</name>
    <message>
        <source>Setting Form</source>
        <translation>Ajustes del lector</translation>
    </message>
    <message>
        <source>BT On/Off：</source>
        <translation>Bluetooth：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>No</translation>
    </message>
    <message>
        <source>BT PIN Code：</source>
        <translation>Código PIN BT：</translation>
    </message>
    <message>
        <source>（ 6 digit）</source>
        <translation>（ 6 dígitos）</translation>
    </message>
    <message>
        <source>Sound On/Off：</source>
        <translation>Sonido：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B Tag Format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Formato de chips FDX-B&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Memoria interna：</translation>
    </message>
    <message>
        <source>Auto Off Timer：</source>
        <translation>Apagado automático：</translation>
    </message>
    <message>
        <source>（3-255 second）</source>
        <translation>（3-255 segundos）</translation>
    </message>
    <message>
        <source>Device Name：</source>
        <translation>Nombre del dispositivo：</translation>
    </message>
    <message>
        <source>Temperature Unit：</source>
        <translation>Unidad de temperatura：</translation>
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
        <translation>Fecha y hora：</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Hora del PC</translation>
    </message>
    <message>
        <source>No Setting</source>
        <translation>No ajustar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>3-255</source>
        <translation>3-255</translation>
    </message>
    <message>
        <source>Seconds without a read before the scanner switches itself off, 3 to 255.</source>
        <translation>Segundos sin lectura antes de que el lector se apague solo, de 3 a 255.</translation>
    </message>
    <message>
        <source>Up to 254 characters: letters A-Z and a-z, digits, space and punctuation.</source>
        <translation>Hasta 254 caracteres: letras A-Z y a-z, dígitos, espacio y puntuación.</translation>
    </message>
    <message>
        <source>Date and time for Manual, as yyyy-MM-dd hh:mm:ss, from 2000 to 2099.</source>
        <translation>Fecha y hora para Manual, como yyyy-MM-dd hh:mm:ss, de 2000 a 2099.</translation>
    </message>
    <message>
        <source>The PIN code is shown only; it cannot be changed.</source>
        <translation>El código PIN solo se muestra; no se puede cambiar.</translation>
    </message>
</context>
<context>
    <name>settingspackages</name>
    <message>
        <source>Auto Off Timer must be a whole number of seconds from 3 to 255.</source>
        <translation>El apagado automático debe ser un número entero de segundos de 3 a 255.</translation>
    </message>
    <message>
        <source>Device Name may contain only printable ASCII characters (letters A-Z and a-z, digits, space and punctuation); %1 is not one of them.</source>
        <translation>El nombre del dispositivo solo puede contener caracteres ASCII imprimibles (letras A-Z y a-z, dígitos, espacio y puntuación); %1 no es uno de ellos.</translation>
    </message>
    <message>
        <source>Device Name may be at most 254 characters long; it has %1.</source>
        <translation>El nombre del dispositivo puede tener como máximo 254 caracteres; tiene %1.</translation>
    </message>
    <message>
        <source>Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a real date from 2000 to 2099, for example 2018-05-08 15:41:50.</source>
        <translation>La fecha y la hora deben escribirse como yyyy-MM-dd hh:mm:ss y ser una fecha real de 2000 a 2099, por ejemplo 2018-05-08 15:41:50.</translation>
    </message>
    <message>
        <source>The computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099. Correct the computer&apos;s clock or choose Manual.</source>
        <translation>El reloj del ordenador indica %1, pero el lector solo admite fechas de 2000 a 2099. Corrija el reloj del ordenador o elija Manual.</translation>
    </message>
</context>
</TS>
