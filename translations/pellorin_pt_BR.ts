<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlertBanner</name>
    <message>
        <source>Click to close</source>
        <translation>Clique para fechar</translation>
    </message>
</context>
<context>
    <name>AnimalEntry</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>the name has %1 characters; a name may have at most %2</source>
        <translation>o nome tem %1 caracteres; um nome pode ter no máximo %2</translation>
    </message>
    <message>
        <source>the group has %1 characters; a group may have at most %2</source>
        <translation>o grupo tem %1 caracteres; um grupo pode ter no máximo %2</translation>
    </message>
    <message>
        <source>the notes have %1 characters; notes may have at most %2</source>
        <translation>as observações têm %1 caracteres; as observações podem ter no máximo %2</translation>
    </message>
    <message>
        <source>the alert has %1 characters; an alert may have at most %2</source>
        <translation>o alerta tem %1 caracteres; um alerta pode ter no máximo %2</translation>
    </message>
    <message>
        <source>the %1 holds a control character</source>
        <translation>o campo %1 contém um caractere de controle</translation>
    </message>
</context>
<context>
    <name>AnimalRegister</name>
    <message>
        <source>%1 added, %2 changed, %3 unchanged</source>
        <translation>adicionados: %1, alterados: %2, inalterados: %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln ID(s) came twice with other values; the later row(s) taken</source>
        <translation>
            <numerusform>%Ln ID apareceu duas vezes com outros valores; ficou a linha posterior</numerusform>
            <numerusform>%Ln IDs apareceram duas vezes com outros valores; ficaram as linhas posteriores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) could not be read</source>
        <translation>
            <numerusform>%Ln linha não pôde ser lida</numerusform>
            <numerusform>%Ln linhas não puderam ser lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s) put back as before the import</source>
        <translation>
            <numerusform>%Ln animal voltou a ficar como antes da importação</numerusform>
            <numerusform>%Ln animais voltaram a ficar como antes da importação</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln edited since left as it is</source>
        <translation>
            <numerusform>%Ln editado depois da importação ficou como estava</numerusform>
            <numerusform>%Ln editados depois da importação ficaram como estavam</numerusform>
        </translation>
    </message>
    <message>
        <source>the register could not be written: %1</source>
        <translation>não foi possível gravar o cadastro: %1</translation>
    </message>
    <message>
        <source>the register cannot be reached: %1</source>
        <translation>o cadastro não está acessível: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>interrupted</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>scanners answer on %1; choose one with --port.</source>
        <translation>há leitores respondendo em %1; escolha um com --port.</translation>
    </message>
    <message>
        <source>the scanner is on %1</source>
        <translation>o leitor está em %1</translation>
    </message>
    <message>
        <source> %1: no scanner answered.</source>
        <translation> %1: nenhum leitor respondeu.</translation>
    </message>
    <message>
        <source>no serial port can be opened; &apos;%1 ports --all&apos; says why.</source>
        <translation>nenhuma porta serial pode ser aberta; &apos;%1 ports --all&apos; diz o motivo.</translation>
    </message>
    <message>
        <source>no scanner answered on %1.</source>
        <translation>nenhum leitor respondeu em %1.</translation>
    </message>
    <message>
        <source>%1 was not searched: %2</source>
        <translation>%1 não foi verificada: %2</translation>
    </message>
    <message>
        <source> (%1 has %2 bytes; at most %3 are allowed)</source>
        <translation> (%1 tem %2 bytes; o máximo permitido é %3)</translation>
    </message>
    <message>
        <source>asking the scanner on %1 to enter its boot loader</source>
        <translation>pedindo ao leitor em %1 que entre no boot loader</translation>
    </message>
    <message>
        <source>firmware update cancelled; the scanner was told.</source>
        <translation>atualização de firmware cancelada; o leitor foi avisado.</translation>
    </message>
    <message>
        <source>firmware update cancelled before the transfer began.</source>
        <translation>atualização de firmware cancelada antes do início da transferência.</translation>
    </message>
    <message>
        <source>firmware updated from %1</source>
        <translation>firmware atualizado a partir de %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the scans with.</source>
        <translation>--station precisa do nome com que as leituras são registradas.</translation>
    </message>
    <message>
        <source>the scans are not kept in the history: %1</source>
        <translation>as leituras não são guardadas no histórico: %1</translation>
    </message>
    <message>
        <source>the history server cannot be reached (%1); the scans wait on this PC and are sent when it answers</source>
        <translation>o servidor do histórico não está acessível (%1); as leituras aguardam neste PC e são enviadas quando ele responder</translation>
    </message>
    <message>
        <source>the scans are not logged: %1</source>
        <translation>as leituras não são registradas: %1</translation>
    </message>
    <message>
        <source>--id takes the digits 0-9 and a-f of an ID (blanks and dots may separate them), not &apos;%1&apos;.</source>
        <translation>--id aceita os dígitos 0-9 e a-f de um ID (espaços e pontos podem separá-los), não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%2&apos;.</source>
        <translation>--%1 aceita uma data como yyyy-MM-dd ou &quot;yyyy-MM-dd hh:mm&quot;, não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--type takes FDX-B, FDX-A or Trovan, not &apos;%1&apos;.</source>
        <translation>--type aceita FDX-B, FDX-A ou Trovan, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--source takes live or memory, not &apos;%1&apos;.</source>
        <translation>--source aceita live ou memory, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>1 scan into %1</source>
        <translation>1 leitura em %1</translation>
    </message>
    <message>
        <source>%1 scans into %2</source>
        <translation>%1 leituras em %2</translation>
    </message>
    <message>
        <source>there is no scan history at %1.</source>
        <translation>não há histórico de leituras em %1.</translation>
    </message>
    <message>
        <source>the scan history cannot be read: %1</source>
        <translation>não é possível ler o histórico de leituras: %1</translation>
    </message>
    <message>
        <source>cannot write the scans: %1</source>
        <translation>não é possível gravar as leituras: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n leitura</numerusform>
            <numerusform>%n leituras</numerusform>
        </translation>
    </message>
    <message>
        <source>alert: %1</source>
        <translation>alerta: %1</translation>
    </message>
    <message>
        <source>--station takes the name to record the edits with.</source>
        <translation>--station precisa do nome com que as edições são registradas.</translation>
    </message>
    <message>
        <source>animals takes import, export, list, groups or set, not &apos;%1&apos;.</source>
        <translation>animals aceita import, export, list, groups ou set, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>animals %1: %2 expected.</source>
        <translation>animals %1: esperado: %2.</translation>
    </message>
    <message>
        <source>one FILE</source>
        <translation>um ARQUIVO</translation>
    </message>
    <message>
        <source>an ID and at least one KEY=VALUE</source>
        <translation>um ID e ao menos um KEY=VALUE</translation>
    </message>
    <message>
        <source>no further argument</source>
        <translation>nenhum outro argumento</translation>
    </message>
    <message>
        <source>--json writes JSON Lines, not a workbook: name the file without .xlsx.</source>
        <translation>--json grava JSON Lines, não uma pasta de trabalho: dê ao arquivo um nome sem .xlsx.</translation>
    </message>
    <message>
        <source>%1: unknown key; the keys are %2.</source>
        <translation>%1: chave desconhecida; as chaves são %2.</translation>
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
        <translation>%1: %2, colunas separadas por &quot;%3&quot;; %4</translation>
    </message>
    <message>
        <source>the animal register cannot be read: %1</source>
        <translation>não é possível ler o cadastro de animais: %1</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>%1 atualizado: %2</translation>
    </message>
    <message>
        <source>cannot write the groups: %1</source>
        <translation>não é possível gravar os grupos: %1</translation>
    </message>
    <message>
        <source>1 animal</source>
        <translation>1 animal</translation>
    </message>
    <message>
        <source>%1 animals</source>
        <translation>%1 animais</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 into %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>cannot write the animals: %1</source>
        <translation>não é possível gravar os animais: %1</translation>
    </message>
    <message>
        <source>read interrupted: %1 of %2 records were read.</source>
        <translation>leitura interrompida: %1 de %2 registros foram lidos.</translation>
    </message>
    <message>
        <source>cannot write the records: %1</source>
        <translation>não é possível gravar os registros: %1</translation>
    </message>
    <message>
        <source>read %1 of %2 records%3</source>
        <translation>%1 de %2 registros lidos%3</translation>
    </message>
    <message>
        <source> into %1</source>
        <translation> em %1</translation>
    </message>
    <message>
        <source>not erased: the scanner did not report its record count.</source>
        <translation>memória não apagada: o leitor não informou quantos registros tem.</translation>
    </message>
    <message>
        <source>not erased: the scanner now holds %1 records, but %2 were read; read again.</source>
        <translation>memória não apagada: o leitor agora tem %1 registros, mas %2 foram lidos; leia novamente.</translation>
    </message>
    <message>
        <source>memory erased</source>
        <translation>memória apagada</translation>
    </message>
    <message>
        <source>erase asks before erasing, but there is no terminal to ask on; pass --yes to erase without asking.</source>
        <translation>erase pergunta antes de apagar, mas não há terminal para perguntar; use --yes para apagar sem perguntar.</translation>
    </message>
    <message>
        <source>memory erased (%1 records)</source>
        <translation>memória apagada (%1 registros)</translation>
    </message>
    <message>
        <source>memory not erased</source>
        <translation>memória não apagada</translation>
    </message>
    <message>
        <source>--count takes a whole number of scans from 1 up, not &apos;%1&apos;.</source>
        <translation>--count aceita um número inteiro de leituras a partir de 1, não &apos;%1&apos;.</translation>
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
        <translation>não é possível ler o cadastro de animais; as leituras são mostradas sem nomes</translation>
    </message>
    <message>
        <source>watching %1 for live scans; Ctrl-C stops</source>
        <translation>aguardando leituras ao vivo em %1; Ctrl-C encerra</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>nº de série %1</translation>
    </message>
    <message>
        <source>named in PELLORIN_EXTRA_PORTS</source>
        <translation>indicada em PELLORIN_EXTRA_PORTS</translation>
    </message>
    <message>
        <source>not available: %1</source>
        <translation>indisponível: %1</translation>
    </message>
    <message>
        <source>cannot write the list: %1</source>
        <translation>não é possível gravar a lista: %1</translation>
    </message>
    <message>
        <source>no serial port can be opened.</source>
        <translation>nenhuma porta serial pode ser aberta.</translation>
    </message>
    <message>
        <source>cannot write the status: %1</source>
        <translation>não é possível gravar o status: %1</translation>
    </message>
    <message>
        <source>settings get: unexpected argument &apos;%1&apos;.</source>
        <translation>settings get: argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>settings set: KEY=VALUE expected; the settings are %1.</source>
        <translation>settings set: esperado KEY=VALUE; as configurações são %1.</translation>
    </message>
    <message>
        <source>settings set: --json is for settings get.</source>
        <translation>settings set: --json é para settings get.</translation>
    </message>
    <message>
        <source>settings: &apos;%1&apos; is neither get nor set.</source>
        <translation>settings: &apos;%1&apos; não é get nem set.</translation>
    </message>
    <message>
        <source>cannot write the settings: %1</source>
        <translation>não é possível gravar as configurações: %1</translation>
    </message>
    <message>
        <source>%1: the scanner acknowledged the change but reports %2.</source>
        <translation>%1: o leitor confirmou a alteração, mas informa %2.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>set %1</source>
        <translation>configurado: %1</translation>
    </message>
    <message>
        <source>check takes the group to check: --group NAME.</source>
        <translation>check precisa do grupo a verificar: --group NOME.</translation>
    </message>
    <message>
        <source>--since takes a date as yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot;, not &apos;%1&apos;.</source>
        <translation>--since aceita uma data como yyyy-MM-dd ou &quot;yyyy-MM-dd hh:mm&quot;, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;: the register has no groups.</source>
        <translation>nenhum animal está no grupo &apos;%1&apos;: o cadastro não tem grupos.</translation>
    </message>
    <message>
        <source>no animal is in group &apos;%1&apos;; the groups are %2.</source>
        <translation>nenhum animal está no grupo &apos;%1&apos;; os grupos são %2.</translation>
    </message>
    <message>
        <source>cannot write the missing animals: %1</source>
        <translation>não é possível gravar os animais ausentes: %1</translation>
    </message>
    <message>
        <source>%1: %2 of %3 present, %4 missing</source>
        <translation>%1: %2 de %3 presentes, %4 ausentes</translation>
    </message>
    <message>
        <source>--type-form and --type-suffix go with --type.</source>
        <translation>--type-form e --type-suffix são usados com --type.</translation>
    </message>
    <message>
        <source>--type-form takes decimal, digits, hex or shown, not &apos;%1&apos;.</source>
        <translation>--type-form aceita decimal, digits, hex ou shown, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--type-suffix takes enter, tab or none, not &apos;%1&apos;.</source>
        <translation>--type-suffix aceita enter, tab ou none, não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the scanner is back on %1; watching again</source>
        <translation>o leitor voltou a responder em %1; aguardando leituras de novo</translation>
    </message>
    <message>
        <source>waiting for the scanner to come back on %1; Ctrl-C stops</source>
        <translation>aguardando o leitor voltar em %1; Ctrl-C encerra</translation>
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
        <translation>Lista as portas seriais que podem ser abertas.</translation>
    </message>
    <message>
        <source>Lists the serial ports that can be opened now, one a line: the port, then what the system knows of it (description, USB vendor:product, manufacturer, serial number). Ports named in PELLORIN_EXTRA_PORTS are listed too. Ports in use by another program or without permission are left out unless --all is given; then the reason follows the port.</source>
        <translation>Lista as portas seriais que podem ser abertas agora, uma por linha: a porta e, em seguida, o que o sistema sabe dela (descrição, fornecedor:produto USB, fabricante, número de série). As portas indicadas em PELLORIN_EXTRA_PORTS também são listadas. Portas em uso por outro programa ou sem permissão ficam de fora, a menos que --all seja dado; nesse caso, o motivo vem depois da porta.</translation>
    </message>
    <message>
        <source>Also list the ports that cannot be opened, with the reason.</source>
        <translation>Lista também as portas que não podem ser abertas, com o motivo.</translation>
    </message>
    <message>
        <source>Print the port(s) where a scanner answers.</source>
        <translation>Mostra a(s) porta(s) em que um leitor responde.</translation>
    </message>
    <message>
        <source>Tries the scanner&apos;s handshake on every port that can be opened (those of ports, PELLORIN_EXTRA_PORTS included), all at once, and prints each port where a scanner answers, one a line. The exit status says whether one was found.</source>
        <translation>Tenta o handshake do leitor em todas as portas que podem ser abertas (as de ports, incluindo PELLORIN_EXTRA_PORTS), todas ao mesmo tempo, e mostra cada porta em que um leitor responde, uma por linha. O código de saída diz se algum foi encontrado.</translation>
    </message>
    <message>
        <source>Show the scanner&apos;s status and settings.</source>
        <translation>Mostra o status e as configurações do leitor.</translation>
    </message>
    <message>
        <source>Reads every status value of the scanner, as the window&apos;s status panel does, and prints them as aligned &quot;key value&quot; lines: name, battery, memory use, Bluetooth address, state and PIN code, firmware version and build, board and RF versions, and the settings (with the keys of settings set). A value the scanner did not give is left empty and named on stderr.</source>
        <translation>Lê todos os valores de status do leitor, como faz o painel de status da janela, e os mostra como linhas alinhadas &quot;chave valor&quot;: nome, bateria, uso da memória, endereço Bluetooth, estado e código PIN, versão e build do firmware, versões da placa e de RF, e as configurações (com as chaves de settings set). Um valor que o leitor não informou fica vazio e é indicado no stderr.</translation>
    </message>
    <message>
        <source>Print one JSON object instead.</source>
        <translation>Mostra um único objeto JSON em vez disso.</translation>
    </message>
    <message>
        <source>Read the scanner&apos;s memory as CSV or JSON Lines.</source>
        <translation>Lê a memória do leitor como CSV ou JSON Lines.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>Grava em ARQUIVO em vez do stdout.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV.</source>
        <translation>JSON Lines em vez de CSV.</translation>
    </message>
    <message>
        <source>Erase the memory after a complete read.</source>
        <translation>Apaga a memória após uma leitura completa.</translation>
    </message>
    <message>
        <source>Erase the scanner&apos;s memory.</source>
        <translation>Apaga a memória do leitor.</translation>
    </message>
    <message>
        <source>Erases every record stored in the scanner, then asks for its record count to verify the erase. Without --yes it asks first, on a terminal only; without a terminal it refuses (exit status 2).</source>
        <translation>Apaga todos os registros guardados no leitor e depois pede o número de registros para verificar a exclusão. Sem --yes, pergunta antes, e somente em um terminal; sem terminal, recusa (código de saída 2).</translation>
    </message>
    <message>
        <source>Erase without asking.</source>
        <translation>Apaga sem perguntar.</translation>
    </message>
    <message>
        <source>Print live scans as they arrive.</source>
        <translation>Mostra as leituras ao vivo à medida que chegam.</translation>
    </message>
    <message>
        <source>Stop after N scans.</source>
        <translation>Para após N leituras.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or change the scanner&apos;s settings.</source>
        <translation>Mostra ou altera as configurações do leitor.</translation>
    </message>
    <message>
        <source>settings get prints the settings as KEY=VALUE lines (or one JSON object with --json). settings set sends only the settings given, each checked first as the settings dialog checks it (a bad value stops everything before anything is sent), then reads the settings back and names every setting the scanner did not take.

Keys: bluetooth, sound, memory (store each scan in the scanner) = on | off; auto-off = 3..255 seconds; name = printable ASCII, at most 254 characters; temperature-unit = C | F; display-base = dec | hex (FDX-B IDs); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 to 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</source>
        <translation>settings get mostra as configurações como linhas KEY=VALUE (ou um único objeto JSON com --json). settings set envia somente as configurações dadas, cada uma verificada antes como a janela de configurações a verifica (um valor inválido interrompe tudo antes de qualquer envio), depois lê as configurações de volta e indica cada configuração que o leitor não aceitou.

Chaves: bluetooth, sound, memory (guardar cada leitura no leitor) = on | off; auto-off = 3..255 segundos; name = ASCII imprimível, no máximo 254 caracteres; temperature-unit = C | F; display-base = dec | hex (IDs FDX-B); date-time = now | &quot;yyyy-MM-dd hh:mm:ss&quot; (2000 a 2099).

    pellorin-cli settings set sound=off auto-off=60 date-time=now</translation>
    </message>
    <message>
        <source>settings get: one JSON object.</source>
        <translation>settings get: um único objeto JSON.</translation>
    </message>
    <message>
        <source>Print the scans kept in the scan history.</source>
        <translation>Mostra as leituras guardadas no histórico de leituras.</translation>
    </message>
    <message>
        <source>Scans of IDs that hold FRAGMENT.</source>
        <translation>Leituras de IDs que contêm TRECHO.</translation>
    </message>
    <message>
        <source>fragment</source>
        <translation>trecho</translation>
    </message>
    <message>
        <source>Scans received from DATE on.</source>
        <translation>Leituras recebidas a partir de DATA.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Scans received up to DATE.</source>
        <translation>Leituras recebidas até DATA.</translation>
    </message>
    <message>
        <source>FDX-B, FDX-A or Trovan only.</source>
        <translation>Somente FDX-B, FDX-A ou Trovan.</translation>
    </message>
    <message>
        <source>type</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>live (live scans) or memory (reads of the scanner&apos;s memory) only.</source>
        <translation>Somente live (leituras ao vivo) ou memory (leituras da memória do leitor).</translation>
    </message>
    <message>
        <source>source</source>
        <translation>origem</translation>
    </message>
    <message>
        <source>Scans taken at station NAME only.</source>
        <translation>Somente leituras feitas na estação NOME.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>No progress and no messages on stderr except errors.</source>
        <translation>Sem progresso nem mensagens no stderr, exceto erros.</translation>
    </message>
    <message>
        <source>Log what is sent to and received from the scanner on stderr.</source>
        <translation>Registra no stderr o que é enviado ao leitor e recebido dele.</translation>
    </message>
    <message>
        <source>The scanner&apos;s serial port, e.g. /dev/ttyUSB0 or /dev/rfcomm0. &quot;auto&quot; (the default) uses the one port where a scanner answers (see find).</source>
        <translation>A porta serial do leitor, por exemplo /dev/ttyUSB0 ou /dev/rfcomm0. &quot;auto&quot; (o padrão) usa a única porta em que um leitor responde (veja find).</translation>
    </message>
    <message>
        <source>path</source>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Do not record the scans in the scan history.</source>
        <translation>Não registra as leituras no histórico de leituras.</translation>
    </message>
    <message>
        <source>Record the scans as taken at station NAME instead of this station&apos;s name (PELLORIN_STATION, else the name set in the window, File, Station Name, else the host name).</source>
        <translation>Registra as leituras como feitas na estação NOME em vez do nome desta estação (PELLORIN_STATION; senão, o nome definido na janela, em Arquivo, Nome da estação; senão, o nome do host).</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Código de saída:</translation>
    </message>
    <message>
        <source>Reads every record stored in the scanner, as the window&apos;s Read does (records that do not answer are asked for again at the end), and writes them in record order to stdout or FILE: as the window&apos;s CSV export writes them (byte for byte), or as JSON Lines with --json (one object a line; IDs, country codes and national numbers as strings).

FILE is written under a temporary name and renamed when complete; a FILE ending in .xlsx is a workbook (IDs as text, dates as dates). If some records could not be read, or the read was cut short (scanner unplugged, Ctrl-C), the records read are still written, stderr says which are missing, and the exit status is 5.

The records read are also kept in the scan history, as the window keeps them (see history), with this station&apos;s name, unless --no-history is given.

--erase-after erases the scanner&apos;s memory only when every record was read and written and the scanner still holds the same number of records; the erase is verified as with erase.</source>
        <translation>Lê todos os registros guardados no leitor, como faz o botão Ler da janela (os registros que não respondem são pedidos de novo no final), e os grava em ordem de registro no stdout ou em ARQUIVO: como a exportação CSV da janela os grava (byte a byte), ou como JSON Lines com --json (um objeto por linha; IDs, códigos de país e números nacionais como strings).

ARQUIVO é gravado com um nome temporário e renomeado quando completo; um ARQUIVO terminado em .xlsx é uma pasta de trabalho (IDs como texto, datas como datas). Se alguns registros não puderam ser lidos, ou se a leitura foi interrompida (leitor desconectado, Ctrl-C), os registros lidos são gravados mesmo assim, o stderr diz quais faltam e o código de saída é 5.

Os registros lidos também são guardados no histórico de leituras, como a janela os guarda (veja history), com o nome desta estação, a menos que --no-history seja dado.

--erase-after apaga a memória do leitor somente quando todos os registros foram lidos e gravados e o leitor ainda tem o mesmo número de registros; a exclusão é verificada como em erase.</translation>
    </message>
    <message>
        <source>Prints each tag the scanner reads, the moment it arrives, one line each (a CSV row as in an export of the instant table, or a JSON object with --json), until Ctrl-C, until the scanner goes away, or after N scans. Each line is written at once, so a pipe gets it without delay. Ctrl-C, N scans and a reader that stops reading (e.g. head) end it with status 0; the scanner going away with 4. The scans are also kept in the scan history, with this station&apos;s name, unless --no-history is given; then each line also carries the animal&apos;s name, group and alert from the animal register (the JSON keys name, group and alert; the CSV stays as it is), and an animal&apos;s alert is said on stderr (&quot;alert 999 000000123456 (Daisy): treat: footrot&quot;).

--type also types each scan&apos;s ID into whatever window has the keyboard focus, as the window&apos;s &quot;Type scanned IDs&quot; does: by XTest on X11, through /dev/uinput on Wayland or a console, mapped through the keyboard layout. FORM is decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) or shown (as the scanner&apos;s display base shows it); KEY, pressed after each ID, is enter, tab or none. Both default to the window&apos;s choice in the settings file, else decimal and enter. Scans are typed one whole ID after the other, in order; an ID the keyboard layout cannot type is not typed at all and said on stderr. When nothing can be typed (no display, /dev/uinput not writable) stderr says why and what to do, and the exit status is 1.</source>
        <translation>Mostra cada chip que o leitor lê, no momento em que chega, uma linha por leitura (uma linha CSV como na exportação da tabela instantânea, ou um objeto JSON com --json), até Ctrl-C, até o leitor sumir ou após N leituras. Cada linha é gravada imediatamente, de modo que um pipe a recebe sem atraso. Ctrl-C, N leituras e um programa que para de ler a saída (por exemplo head) encerram com código 0; o leitor sumindo, com 4. As leituras também são guardadas no histórico de leituras, com o nome desta estação, a menos que --no-history seja dado; então cada linha também traz o nome, o grupo e o alerta do animal vindos do cadastro de animais (as chaves JSON name, group e alert; o CSV fica como está), e o alerta de um animal é dito no stderr (&quot;alerta 999 000000123456 (Daisy): treat: footrot&quot;).

--type também digita o ID de cada leitura na janela que tiver o foco do teclado, como faz a opção &quot;Digitar IDs lidos&quot; da janela: por XTest no X11, por /dev/uinput no Wayland ou em um console, mapeado pelo layout do teclado. FORMATO é decimal (999 000000123456), digits (999000000123456), hex (3e7.00000001e240) ou shown (como a base de exibição do leitor o mostra); TECLA, pressionada após cada ID, é enter, tab ou none. O padrão de ambos é a escolha da janela no arquivo de configurações; senão, decimal e enter. As leituras são digitadas um ID inteiro após o outro, em ordem; um ID que o layout do teclado não consegue digitar não é digitado e é indicado no stderr. Quando nada pode ser digitado (sem display, /dev/uinput sem permissão de escrita), o stderr diz o motivo e o que fazer, e o código de saída é 1.</translation>
    </message>
    <message>
        <source>Type each ID into the window that has the keyboard focus.</source>
        <translation>Digita cada ID na janela que tem o foco do teclado.</translation>
    </message>
    <message>
        <source>decimal, digits, hex or shown.</source>
        <translation>decimal, digits, hex ou shown.</translation>
    </message>
    <message>
        <source>form</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>The key after each ID: enter, tab or none.</source>
        <translation>A tecla após cada ID: enter, tab ou none.</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tecla</translation>
    </message>
    <message>
        <source>Prints the scans of the scan history that match, oldest first, with the columns of the history window&apos;s export: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; as CSV lines written as that export writes them, or as JSON Lines with --json (which also carry the animal&apos;s name, group and alert from the animal register); --output FILE.xlsx writes a workbook with those as its last columns. The history is the one the window uses: PELLORIN_DATABASE_URL, else the settings file, else ~/.local/share/pellorin/history.sqlite. It is only read.

DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm[:ss]&quot; in local time; --until takes in the whole of a day given without a time. FRAGMENT is a part of an ID as typed in decimal or hex (blanks and dots may separate the digits); a temperature tag is found by its ID without the temperature. NAME is a station&apos;s name as recorded with its scans; --station &quot;&quot; finds the scans kept before stations were recorded.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</source>
        <translation>Mostra as leituras do histórico de leituras que correspondem, das mais antigas para as mais novas, com as colunas da exportação da janela do histórico: Index, Type, Date, Time, ID, Temperature, Received, Source, Scanner, Bluetooth address, Times seen, First seen, Last seen, Station; como linhas CSV gravadas como essa exportação as grava, ou como JSON Lines com --json (que também trazem o nome, o grupo e o alerta do animal vindos do cadastro de animais); --output ARQUIVO.xlsx grava uma pasta de trabalho com esses dados como últimas colunas. O histórico é o mesmo que a janela usa: PELLORIN_DATABASE_URL; senão, o arquivo de configurações; senão, ~/.local/share/pellorin/history.sqlite. Ele é apenas lido.

DATA é yyyy-MM-dd ou &quot;yyyy-MM-dd hh:mm[:ss]&quot; no horário local; --until inclui o dia inteiro quando dado sem horário. TRECHO é uma parte de um ID como digitada em decimal ou hex (espaços e pontos podem separar os dígitos); um chip de temperatura é encontrado pelo seu ID sem a temperatura. NOME é o nome de uma estação como registrado com suas leituras; --station &quot;&quot; encontra as leituras guardadas antes de as estações serem registradas.

    pellorin-cli history --id 999000000123456 --since 2026-03-01</translation>
    </message>
    <message>
        <source>Scans of animals whose ID holds TEXT (as --id) or whose name in the animal register does (any case).</source>
        <translation>Leituras de animais cujo ID contém TEXTO (como --id) ou cujo nome no cadastro de animais o contém (sem distinguir maiúsculas).</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout; a FILE ending in .xlsx is a workbook (with the register&apos;s Name, Group and Alert).</source>
        <translation>Grava em ARQUIVO em vez do stdout; um ARQUIVO terminado em .xlsx é uma pasta de trabalho (com Name, Group e Alert do cadastro).</translation>
    </message>
    <message>
        <source>Keep the animal register: names, groups, notes and alerts.</source>
        <translation>Mantém o cadastro de animais: nomes, grupos, observações e alertas.</translation>
    </message>
    <message>
        <source>The animal register is kept with the scan history (the one history uses): for each animal its name or visual tag, its group (mob, pen, herd, litter), notes and an alert that watch says the moment the animal is scanned. An animal is known by its tag&apos;s ID, however it was shown; stations sharing a history server share the register.

animals import FILE reads a CSV file as spreadsheets write it (comma, semicolon or tab; UTF-8 or Windows-1252) whose first row names the columns: id, tag or eid; name or visual; group or mob; notes; alert (case and blanks do not matter). IDs may be written 999 000000123456, 999000000123456, 999-000000123456, in hex as the tables show them (3e7.00000001e240), or as FDX-A and Trovan IDs are shown. A new animal is added; a known one gets the file&apos;s columns, and keeps what the file has no column for. A row that cannot be read is named on stderr with its line and reason and the rest are imported (exit status 5); when an ID comes twice the later row wins. Importing the same file again changes nothing.

animals export writes the register as CSV with a header row (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), which reads back in with import; --output FILE.xlsx writes a workbook (IDs as text, times as dates). animals list prints one animal a line; animals groups each group and its size. Both list and export take --group, --search and --alerts, and --json for JSON Lines.

animals set ID KEY=VALUE... sets the given fields of one animal (added when new): name, group, notes, alert (an empty value clears it). The other fields stay as they are, also when another station edits them at the same time.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</source>
        <translation>O cadastro de animais é mantido junto com o histórico de leituras (o mesmo que history usa): para cada animal, seu nome ou identificação visual, seu grupo (lote, baia, rebanho, ninhada), observações e um alerta que watch informa no momento em que o animal é lido. Um animal é reconhecido pelo ID do seu chip, qualquer que seja a forma em que foi mostrado; estações que compartilham um servidor de histórico compartilham o cadastro.

animals import ARQUIVO lê um arquivo CSV como as planilhas o gravam (vírgula, ponto e vírgula ou tabulação; UTF-8 ou Windows-1252) cuja primeira linha nomeia as colunas: id, tag ou eid; name ou visual; group ou mob; notes; alert (maiúsculas e espaços não importam). Os IDs podem ser escritos 999 000000123456, 999000000123456, 999-000000123456, em hex como as tabelas os mostram (3e7.00000001e240), ou como os IDs FDX-A e Trovan são mostrados. Um animal novo é adicionado; um já conhecido recebe as colunas do arquivo e mantém aquilo para o que o arquivo não tem coluna. Uma linha que não pode ser lida é indicada no stderr com seu número e o motivo, e o restante é importado (código de saída 5); quando um ID aparece duas vezes, vale a linha posterior. Importar o mesmo arquivo de novo não muda nada.

animals export grava o cadastro como CSV com uma linha de cabeçalho (ID, Name, Group, Notes, Alert, Last seen, Edited, Station), que pode ser lido de volta com import; --output ARQUIVO.xlsx grava uma pasta de trabalho (IDs como texto, horários como datas). animals list mostra um animal por linha; animals groups, cada grupo e seu tamanho. Tanto list quanto export aceitam --group, --search e --alerts, e --json para JSON Lines.

animals set ID KEY=VALUE... define os campos dados de um animal (adicionado quando novo): name, group, notes, alert (um valor vazio apaga o campo). Os outros campos ficam como estão, também quando outra estação os edita ao mesmo tempo.

    pellorin-cli animals import herd.csv
    pellorin-cli animals set &quot;999 000000123456&quot; alert=&quot;treat: footrot&quot;
    pellorin-cli animals export --group Heifers --output heifers.xlsx</translation>
    </message>
    <message>
        <source>export: write to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>export: grava em ARQUIVO (CSV, ou uma pasta de trabalho quando termina em .xlsx) em vez do stdout.</translation>
    </message>
    <message>
        <source>Animals of group NAME only.</source>
        <translation>Somente animais do grupo NOME.</translation>
    </message>
    <message>
        <source>Animals whose name (any case) or ID holds TEXT.</source>
        <translation>Animais cujo nome (sem distinguir maiúsculas) ou ID contém TEXTO.</translation>
    </message>
    <message>
        <source>Animals with an alert only.</source>
        <translation>Somente animais com alerta.</translation>
    </message>
    <message>
        <source>JSON Lines instead of CSV or lines of text.</source>
        <translation>JSON Lines em vez de CSV ou linhas de texto.</translation>
    </message>
    <message>
        <source>Record the edits as made at station NAME instead of this station&apos;s name.</source>
        <translation>Registra as edições como feitas na estação NOME em vez do nome desta estação.</translation>
    </message>
    <message>
        <source>Print the animals of a group that have not been scanned.</source>
        <translation>Mostra os animais de um grupo que não foram lidos.</translation>
    </message>
    <message>
        <source>Prints the animals of the register&apos;s group NAME that the scan history has not seen (since DATE, when given), as CSV with a header row as animals export writes it, or as JSON Lines with --json; stderr says how many of the group are present. The exit status is 0 when none is missing and 1 when some are, so a script can tell. DATE is yyyy-MM-dd or &quot;yyyy-MM-dd hh:mm&quot; in local time; a scan&apos;s time is when the PC received it (a read-out of the scanner&apos;s memory counts when it was read).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</source>
        <translation>Mostra os animais do grupo NOME do cadastro que o histórico de leituras não viu (desde DATA, quando dada), como CSV com uma linha de cabeçalho como animals export o grava, ou como JSON Lines com --json; o stderr diz quantos do grupo estão presentes. O código de saída é 0 quando não falta nenhum e 1 quando faltam alguns, para que um script possa saber. DATA é yyyy-MM-dd ou &quot;yyyy-MM-dd hh:mm&quot; no horário local; o horário de uma leitura é quando o PC a recebeu (uma leitura da memória do leitor conta a partir de quando foi lida).

    pellorin-cli check --group Heifers --since &quot;2026-12-12 06:00&quot;</translation>
    </message>
    <message>
        <source>The group to check.</source>
        <translation>O grupo a verificar.</translation>
    </message>
    <message>
        <source>Scans received from DATE on count.</source>
        <translation>Contam as leituras recebidas a partir de DATA.</translation>
    </message>
    <message>
        <source>Write the missing animals to FILE (CSV, or a workbook when it ends in .xlsx) instead of stdout.</source>
        <translation>Grava os animais ausentes em ARQUIVO (CSV, ou uma pasta de trabalho quando termina em .xlsx) em vez do stdout.</translation>
    </message>
    <message>
        <source>Update the scanner&apos;s firmware from a .bin image.</source>
        <translation>Atualiza o firmware do leitor a partir de uma imagem .bin.</translation>
    </message>
    <message>
        <source>Updates the firmware as the update dialog does: FILE may hold at most %1 bytes; the scanner is asked up to five times, one second apart, to enter its boot loader, then the image is sent by XModem. After a complete transfer the scanner rewrites its storage; pellorin-cli waits the ten seconds this takes. Ctrl-C cancels the transfer and tells the scanner (CAN), leaving the port usable.</source>
        <translation>Atualiza o firmware como faz a janela de atualização: ARQUIVO pode ter no máximo %1 bytes; o leitor recebe até cinco pedidos, com um segundo de intervalo, para entrar no boot loader, e então a imagem é enviada por XModem. Após uma transferência completa, o leitor regrava seu armazenamento; o pellorin-cli aguarda os dez segundos que isso leva. Ctrl-C cancela a transferência e avisa o leitor (CAN), deixando a porta utilizável.</translation>
    </message>
    <message>
        <source>Try &apos;%1 %2 --help&apos;.</source>
        <translation>Experimente &apos;%1 %2 --help&apos;.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Experimente &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a command; the commands are %2.</source>
        <translation>&apos;%1&apos; não é um comando; os comandos são %2.</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>nenhum comando informado.</translation>
    </message>
    <message>
        <source>%1: %2 expected.</source>
        <translation>%1: esperado: %2.</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;.</source>
        <translation>%1: argumento inesperado &apos;%2&apos;.</translation>
    </message>
    <message>
        <source> Default: %1.</source>
        <translation> Padrão: %1.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 %3</source>
        <translation>Uso: %1 %2 %3</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Usage: %1 [options] &lt;command&gt; [command options]</source>
        <translation>Uso: %1 [opções] &lt;comando&gt; [opções do comando]</translation>
    </message>
    <message>
        <source>The RFID scanner of animal ID tags (FDX-B, FDX-A, Trovan) from a terminal and from scripts: list its ports, read its status, download and erase its memory, watch live reads, change its settings and update its firmware; and the scan history with its animal register. Data goes to stdout, messages to stderr.</source>
        <translation>O leitor RFID de chips de identificação animal (FDX-B, FDX-A, Trovan) no terminal e em scripts: lista suas portas, lê seu status, baixa e apaga sua memória, acompanha leituras ao vivo, altera suas configurações e atualiza seu firmware; e o histórico de leituras com seu cadastro de animais. Os dados vão para o stdout, as mensagens para o stderr.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Run &apos;%1 &lt;command&gt; --help&apos; for the options of a command.</source>
        <translation>Execute &apos;%1 &lt;comando&gt; --help&apos; para ver as opções de um comando.</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Ambiente:</translation>
    </message>
    <message>
        <source>Colon-separated ports to try besides those the system lists, e.g. /dev/pts/5:/dev/rfcomm0.</source>
        <translation>Portas separadas por dois-pontos a tentar além das que o sistema lista, por exemplo /dev/pts/5:/dev/rfcomm0.</translation>
    </message>
    <message>
        <source>--reconnect keeps watching when the scanner goes away: stderr says so, and once a second it looks for the scanner on the same port (a /dev/serial/by-id link, /dev/rfcomm0) or, for a USB adapter, on the port of the adapter with the same vendor, product and serial number; no other port is sent anything. When the scanner answers again stderr says so and the scans go on. Only Ctrl-C or N scans end it then.</source>
        <translation>--reconnect continua aguardando quando o leitor some: o stderr avisa e, uma vez por segundo, procura o leitor na mesma porta (um link /dev/serial/by-id, /dev/rfcomm0) ou, para um adaptador USB, na porta do adaptador com o mesmo fabricante, produto e número de série; nada é enviado a nenhuma outra porta. Quando o leitor responde de novo, o stderr avisa e as leituras continuam. Então só Ctrl-C ou N leituras o encerram.</translation>
    </message>
    <message>
        <source>Wait for the scanner to come back when it goes away.</source>
        <translation>Aguarda o leitor voltar quando ele some.</translation>
    </message>
    <message>
        <source>--port may be given more than once, e.g. for a race reader and a handheld at one crush: watch then connects to the scanner on each port, prints the scans of all of them as they arrive, numbered in one sequence, and ends each line with the port it came from (a last CSV field, or the JSON key port). Messages about one scanner start with its port. Watching goes on while any scanner is left; when the last one goes away it ends with 4.</source>
        <translation>--port pode ser dado mais de uma vez, p. ex. para um leitor de corredor e um leitor de mão no mesmo tronco: watch então se conecta ao leitor em cada porta, mostra as leituras de todos à medida que chegam, numeradas numa só sequência, e termina cada linha com a porta de onde veio (um último campo CSV, ou a chave JSON port). Mensagens sobre um leitor começam com sua porta. A observação continua enquanto restar algum leitor; quando o último sai, termina com 4.</translation>
    </message>
    <message>
        <source>%1 talks to one scanner: give --port once.</source>
        <translation>%1 fala com um leitor: dê --port uma vez só.</translation>
    </message>
    <message>
        <source>--port auto finds one scanner: name each port when watching several.</source>
        <translation>--port auto encontra um leitor: nomeie cada porta ao observar vários.</translation>
    </message>
    <message>
        <source>--port %1 is given twice.</source>
        <translation>--port %1 foi dado duas vezes.</translation>
    </message>
</context>
<context>
    <name>EraseOperation</name>
    <message>
        <source>Warnning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to clear memory?</source>
        <translation>Deseja apagar a memória?</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Apagar memória</translation>
    </message>
    <message>
        <source>The scanner did not report its record count after the erase; its memory may not have been cleared.</source>
        <translation>O leitor não informou o número de registros após a exclusão; a memória pode não ter sido apagada.</translation>
    </message>
    <message numerus="yes">
        <source>The scanner still reports %n stored record(s); its memory may not have been cleared.</source>
        <translation>
            <numerusform>O leitor ainda informa %n registro guardado; a memória pode não ter sido apagada.</numerusform>
            <numerusform>O leitor ainda informa %n registros guardados; a memória pode não ter sido apagada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileThread</name>
    <message>
        <source>Firmware update was cancelled by the scanner.</source>
        <translation>A atualização de firmware foi cancelada pelo leitor.</translation>
    </message>
    <message>
        <source>Can not open the file: &quot;%1&quot;.
%2</source>
        <translation>Não é possível abrir o arquivo: &quot;%1&quot;.
%2</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdate</name>
    <message>
        <source>Transmission timeout.</source>
        <translation>Tempo de transmissão esgotado.</translation>
    </message>
    <message>
        <source>Can not open the file: </source>
        <translation>Não é possível abrir o arquivo: </translation>
    </message>
    <message>
        <source>A firmware update is already running.</source>
        <translation>Uma atualização de firmware já está em andamento.</translation>
    </message>
    <message>
        <source>The update is not resumed by itself: once the scanner is connected again, start it again.</source>
        <translation>A atualização não é retomada sozinha: inicie-a de novo quando o leitor estiver conectado outra vez.</translation>
    </message>
    <message>
        <source>Bin file must be less than 14KB!!</source>
        <translation>O arquivo .bin deve ter menos de 14 KB!</translation>
    </message>
    <message>
        <source>Initializing storage, please wait!!!</source>
        <translation>Preparando a memória, aguarde…</translation>
    </message>
    <message>
        <source>Please open the serial port.!!!</source>
        <translation>Abra primeiro a porta serial.</translation>
    </message>
    <message>
        <source>Please select the file(*.bin)</source>
        <translation>Selecione o arquivo (*.bin)</translation>
    </message>
    <message>
        <source>The selected file does not exist!!!</source>
        <translation>O arquivo selecionado não existe!</translation>
    </message>
    <message>
        <source>The COM does not exist!!!</source>
        <translation>A porta COM não existe!</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Porta COM incorreta</translation>
    </message>
    <message>
        <source>Please connect the Scanner</source>
        <translation>Conecte o leitor</translation>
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
            <numerusform>%n fora deste grupo</numerusform>
            <numerusform>%n fora deste grupo</numerusform>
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
        <translation>Conferir um grupo</translation>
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
        <translation>Carregar lista…</translation>
    </message>
    <message>
        <source>Check the animals of a CSV file of IDs instead</source>
        <translation>Conferir em vez disso os animais de um arquivo CSV de IDs</translation>
    </message>
    <message>
        <source>Not yet seen:</source>
        <translation>Ainda não lidos:</translation>
    </message>
    <message>
        <source>A read-out of the scanner&apos;s memory ticks animals off too</source>
        <translation>A leitura da memória do leitor também marca os animais como vistos</translation>
    </message>
    <message>
        <source>Save Missing…</source>
        <translation>Salvar ausentes…</translation>
    </message>
    <message>
        <source>Save the animals not yet seen as CSV or XLSX</source>
        <translation>Salvar os animais ainda não lidos como CSV ou XLSX</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Load a List of IDs</source>
        <translation>Carregar uma lista de IDs</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Arquivos CSV (*.csv *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save Missing Animals</source>
        <translation>Salvar animais ausentes</translation>
    </message>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>Não é possível ler o cadastro de animais: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The register has no groups: give animals a group, or load a list.</source>
        <translation>O cadastro não tem grupos: dê um grupo aos animais ou carregue uma lista.</translation>
    </message>
    <message>
        <source>Checking the group %1</source>
        <extracomment>%1 is the group&apos;s name.</extracomment>
        <translation>Conferindo o grupo %1</translation>
    </message>
    <message>
        <source>Checking the list %1</source>
        <translation>Conferindo a lista %1</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of the list hold no ID and are left out</source>
        <translation>
            <numerusform>%n linha da lista não tem ID e fica de fora</numerusform>
            <numerusform>%n linhas da lista não têm ID e ficam de fora</numerusform>
        </translation>
    </message>
    <message>
        <source>The list was not saved: %1</source>
        <translation>A lista não foi salva: %1</translation>
    </message>
    <message>
        <source>%1 saved to %2</source>
        <translation>Salvo em %2: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n animal(s) missing</source>
        <translation>
            <numerusform>%n animal ausente</numerusform>
            <numerusform>%n animais ausentes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Received</source>
        <translation>Recebida</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Origem</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Bluetooth address</source>
        <translation>Endereço Bluetooth</translation>
    </message>
    <message>
        <source>Times seen</source>
        <translation>Vezes lido</translation>
    </message>
    <message>
        <source>First seen</source>
        <translation>Primeira leitura</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Última leitura</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estação</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
            <numerusform>%Ln leitura</numerusform>
            <numerusform>%Ln leituras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s)</source>
        <translation>
            <numerusform>%Ln animal</numerusform>
            <numerusform>%Ln animais</numerusform>
        </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nº</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Scan History</source>
        <translation>Histórico de leituras</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>Live and memory</source>
        <translation>Ao vivo e memória</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>The station (PC) that took the scans</source>
        <translation>A estação (PC) que fez as leituras</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Todas as estações</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save the scans that match the filter as a CSV file</source>
        <translation>Salva em um arquivo CSV as leituras que correspondem ao filtro</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Excluir...</translation>
    </message>
    <message>
        <source>Delete the selected scans from the history</source>
        <translation>Exclui do histórico as leituras selecionadas</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Copiar como texto</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Copiar no formato Excel</translation>
    </message>
    <message>
        <source>Opening the history...</source>
        <translation>Abrindo o histórico...</translation>
    </message>
    <message>
        <source>(not recorded)</source>
        <translation>(não registrada)</translation>
    </message>
    <message>
        <source>An ID holds only the digits 0-9 and a-f (blanks and dots may separate them).</source>
        <translation>Um ID contém apenas os dígitos 0-9 e a-f (espaços e pontos podem separá-los).</translation>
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
        <translation>Não foi possível contar as leituras.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Não é possível ler o histórico: %1</translation>
    </message>
    <message>
        <source>Delete Scans</source>
        <translation>Excluir leituras</translation>
    </message>
    <message>
        <source>Select the scans to delete first.</source>
        <translation>Selecione antes as leituras a excluir.</translation>
    </message>
    <message>
        <source>Delete 1 scan from the history?</source>
        <translation>Excluir 1 leitura do histórico?</translation>
    </message>
    <message>
        <source>Delete %1 scans from the history?</source>
        <translation>Excluir %1 leituras do histórico?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>The scans could not be deleted: %1</source>
        <translation>Não foi possível excluir as leituras: %1</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel(*.csv)</translation>
    </message>
    <message>
        <source>Exporting the history...</source>
        <translation>Exportando o histórico...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>Abrir arquivo CSV</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>Falha ao abrir o arquivo CSV</translation>
    </message>
    <message>
        <source>%1 scans exported to %2</source>
        <translation>%1 leituras exportadas para %2</translation>
    </message>
    <message>
        <source>ID or part of it (decimal or hex), or a name</source>
        <translation>ID ou parte dele (decimal ou hex), ou um nome</translation>
    </message>
    <message>
        <source>Animals…</source>
        <translation>Animais…</translation>
    </message>
    <message>
        <source>Names, groups and alerts of the animals</source>
        <translation>Nomes, grupos e alertas dos animais</translation>
    </message>
</context>
<context>
    <name>KeyboardTyper</name>
    <message>
        <source>Cannot type: no keyboard output is open.</source>
        <translation>Não é possível digitar: nenhuma saída de teclado está aberta.</translation>
    </message>
    <message>
        <source>Pellorin does not type into its own window: click into the window that should receive the IDs.</source>
        <translation>O Pellorin não digita na própria janela: clique na janela que deve receber os IDs.</translation>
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
        <translation>Idioma da janela:</translation>
    </message>
    <message>
        <source>The language changes when Pellorin is started next.</source>
        <translation>O idioma muda na próxima vez que o Pellorin for iniciado.</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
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
        <translation>Conectar leitor</translation>
    </message>
    <message>
        <source>Instant Scan Data</source>
        <translation>Leituras instantâneas</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Limpar tela</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>Scanner Memory</source>
        <translation>Memória do leitor</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>Status do leitor</translation>
    </message>
    <message>
        <source>Device_Name：</source>
        <translation>Nome do leitor：</translation>
    </message>
    <message>
        <source>Battery_Level：</source>
        <translation>Nível da bateria：</translation>
    </message>
    <message>
        <source>Memory_Use：</source>
        <translation>Uso da memória：</translation>
    </message>
    <message>
        <source>BT_Address：</source>
        <translation>Endereço BT：</translation>
    </message>
    <message>
        <source>BT_Status：</source>
        <translation>Status BT：</translation>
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
        <translation>Placa：</translation>
    </message>
    <message>
        <source>RF：</source>
        <translation>RF：</translation>
    </message>
    <message>
        <source>Send Data</source>
        <translation>Enviar dados</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Export instant</source>
        <translation>Exportar leituras instantâneas</translation>
    </message>
    <message>
        <source>Export Memory</source>
        <translation>Exportar memória</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Clear Memory</source>
        <translation>Apagar memória</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>MCU firmware update</source>
        <translation>Atualização do firmware do MCU</translation>
    </message>
    <message>
        <source>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</source>
        <translation>&lt;p align=&apos;center&apos;&gt;Pellorin V2.3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unsaved scans</source>
        <translation>Leituras não salvas</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s) have not been saved.</source>
        <translation>
            <numerusform>%n leitura não foi salva.</numerusform>
            <numerusform>%n leituras não foram salvas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in Instant Scan Data</source>
        <translation>%1 em Leituras instantâneas</translation>
    </message>
    <message>
        <source>%1 in Scanner Memory</source>
        <translation>%1 em Memória do leitor</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save writes each table to a CSV file; Discard drops them.</source>
        <translation>Salvar grava cada tabela em um arquivo CSV; Descartar joga as leituras fora.</translation>
    </message>
    <message>
        <source>Save Instant Scan Data</source>
        <translation>Salvar Leituras instantâneas</translation>
    </message>
    <message>
        <source>Save Scanner Memory</source>
        <translation>Salvar Memória do leitor</translation>
    </message>
    <message>
        <source>Live scans are not journaled: %1</source>
        <translation>As leituras ao vivo estão sem cópia de segurança: %1</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <translation>Restaurado de %2: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n leitura</numerusform>
            <numerusform>%n leituras</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore scans</source>
        <translation>Restaurar leituras</translation>
    </message>
    <message>
        <source>Pellorin did not close normally last time.</source>
        <translation>O Pellorin não foi fechado normalmente da última vez.</translation>
    </message>
    <message>
        <source>%1 live scans of %2 Pellorin windows were kept. Restore them into Instant Scan Data?</source>
        <translation>%1 leituras ao vivo de %2 janelas do Pellorin foram guardadas. Restaurá-las em Leituras instantâneas?</translation>
    </message>
    <message>
        <source>1 live scan of that run was kept. Restore it into Instant Scan Data?</source>
        <translation>1 leitura ao vivo daquela execução foi guardada. Restaurá-la em Leituras instantâneas?</translation>
    </message>
    <message>
        <source>%1 live scans of that run were kept. Restore them into Instant Scan Data?</source>
        <translation>%1 leituras ao vivo daquela execução foram guardadas. Restaurá-las em Leituras instantâneas?</translation>
    </message>
    <message>
        <source>No discards them.</source>
        <translation>Com Não, elas são descartadas.</translation>
    </message>
    <message>
        <source>Open CSV File</source>
        <translation>Abrir arquivo CSV</translation>
    </message>
    <message>
        <source>Open CSV File failed</source>
        <translation>Falha ao abrir o arquivo CSV</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel(*.csv)</source>
        <translation>Excel(*.csv)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Saved %1 to %2</source>
        <translation>Salvo em %2: %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Adding the rows</source>
        <translation>Adicionando as linhas</translation>
    </message>
    <message>
        <source>Open cancelled; nothing was added</source>
        <translation>Abertura cancelada; nada foi adicionado</translation>
    </message>
    <message>
        <source>Instant Scan Data cannot take that many more rows; nothing was added.</source>
        <translation>A tabela Leituras instantâneas não comporta tantas linhas a mais; nada foi adicionado.</translation>
    </message>
    <message>
        <source>Added %1 from %2</source>
        <translation>Adicionado de %2: %1</translation>
    </message>
    <message>
        <source>; the file is not UTF-8 and was read as Latin-1</source>
        <translation>; o arquivo não está em UTF-8 e foi lido como Latin-1</translation>
    </message>
    <message>
        <source>; line %1: %2</source>
        <translation>; linha %1: %2</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (e mais %1)</translation>
    </message>
    <message>
        <source>Scan History…</source>
        <translation>Histórico de leituras…</translation>
    </message>
    <message>
        <source>The history is off</source>
        <translation>O histórico está desligado</translation>
    </message>
    <message>
        <source>Station Name…</source>
        <translation>Nome da estação…</translation>
    </message>
    <message>
        <source>Whether the animal of the last live scan was seen before</source>
        <translation>Se o animal da última leitura ao vivo já foi visto antes</translation>
    </message>
    <message>
        <source>This session&apos;s live scans and animals</source>
        <translation>Leituras ao vivo e animais desta sessão</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nome da estação</translation>
    </message>
    <message>
        <source>The station&apos;s name cannot be kept: %1</source>
        <translation>Não é possível guardar o nome da estação: %1</translation>
    </message>
    <message>
        <source>Scans are recorded as taken at %1.</source>
        <translation>As leituras são registradas como feitas em %1.</translation>
    </message>
    <message>
        <source>The history server cannot be reached: scans wait on this PC and are sent when it answers.</source>
        <translation>O servidor do histórico não está acessível: as leituras aguardam neste PC e são enviadas quando ele responder.</translation>
    </message>
    <message>
        <source>Session: %1, %2</source>
        <translation>Sessão: %1, %2</translation>
    </message>
    <message>
        <source>Scan History</source>
        <translation>Histórico de leituras</translation>
    </message>
    <message>
        <source>The scan history cannot be used.</source>
        <translation>O histórico de leituras não pode ser usado.</translation>
    </message>
    <message>
        <source>The file is left as it is. Pellorin runs without recording scans until you choose, or starts a new history and keeps the old file beside it under a new name.</source>
        <translation>O arquivo fica como está. O Pellorin funciona sem registrar leituras até você escolher, ou inicia um novo histórico e mantém o arquivo antigo ao lado, com um novo nome.</translation>
    </message>
    <message>
        <source>Pellorin runs without recording scans.</source>
        <translation>O Pellorin funciona sem registrar leituras.</translation>
    </message>
    <message>
        <source>Start New History</source>
        <translation>Iniciar novo histórico</translation>
    </message>
    <message>
        <source>Keep History Off</source>
        <translation>Manter histórico desligado</translation>
    </message>
    <message>
        <source>A new history is started; the old file is kept as %1</source>
        <translation>Um novo histórico foi iniciado; o arquivo antigo foi mantido como %1</translation>
    </message>
    <message>
        <source>The history is off: %1</source>
        <translation>O histórico está desligado: %1</translation>
    </message>
    <message>
        <source>History off</source>
        <translation>Histórico desligado</translation>
    </message>
    <message>
        <source>The scan history is off: %1</source>
        <translation>O histórico de leituras está desligado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Restored %n scan(s)</source>
        <translation>
            <numerusform>%n leitura restaurada</numerusform>
            <numerusform>%n leituras restauradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: seen %n time(s), last on %2</source>
        <extracomment>%1 is the animal&apos;s ID, %2 the day it was last seen; %n counts the earlier scans.</extracomment>
        <translation>
            <numerusform>%1: visto %n vez, por último em %2</numerusform>
            <numerusform>%1: visto %n vezes, por último em %2</numerusform>
        </translation>
    </message>
    <message>
        <source>New animal: %1</source>
        <translation>Animal novo: %1</translation>
    </message>
    <message>
        <source>Copy Text Format</source>
        <translation>Copiar como texto</translation>
    </message>
    <message>
        <source>Copy Excel Format</source>
        <translation>Copiar no formato Excel</translation>
    </message>
    <message>
        <source>The Scanner Memory table is incomplete; read again to fetch them.</source>
        <translation>A tabela Memória do leitor está incompleta; leia novamente para buscar os registros que faltam.</translation>
    </message>
    <message>
        <source>Language…</source>
        <translation>Idioma…</translation>
    </message>
    <message>
        <source>The language cannot be kept: %1 cannot be written.</source>
        <translation>Não é possível guardar o idioma: não é possível gravar %1.</translation>
    </message>
    <message>
        <source>The new language shows when Pellorin is started next.</source>
        <translation>O novo idioma aparece na próxima vez que o Pellorin for iniciado.</translation>
    </message>
    <message>
        <source>Disconnect Scanner</source>
        <translation>Desconectar leitor</translation>
    </message>
    <message>
        <source>Scanned IDs are typed into the window that has the keyboard focus.</source>
        <translation>Os IDs lidos são digitados na janela que tem o foco do teclado.</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Digitar IDs lidos</translation>
    </message>
    <message>
        <source>The animal register cannot be read: live scans show no alerts.</source>
        <translation>Não é possível ler o cadastro de animais: as leituras ao vivo não mostram alertas.</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>Alert Sound</source>
        <translation>Som de alerta</translation>
    </message>
    <message>
        <source>Play a sound when a scanned animal has an alert</source>
        <translation>Toca um som quando um animal lido tem um alerta</translation>
    </message>
    <message>
        <source>The choice cannot be kept: %1</source>
        <translation>Não é possível guardar a escolha: %1</translation>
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
        <translation>Cadastro de animais…</translation>
    </message>
    <message>
        <source>Check a Group…</source>
        <translation>Conferir um grupo…</translation>
    </message>
    <message>
        <source>Reconnect by Itself</source>
        <translation>Reconectar automaticamente</translation>
    </message>
    <message>
        <source>The scanner is back on %1.</source>
        <translation>O leitor voltou a responder em %1.</translation>
    </message>
    <message>
        <source>Read offers to go on from record %1 once the scanner is back.</source>
        <translation>Quando o leitor voltar, Ler oferece continuar a partir do registro %1.</translation>
    </message>
</context>
<context>
    <name>MemoryReadOperation</name>
    <message>
        <source>Scanner Memory</source>
        <translation>Memória do leitor</translation>
    </message>
    <message>
        <source>There is no data in memory</source>
        <translation>Não há dados na memória</translation>
    </message>
    <message>
        <source>Reading record %1 of %2 again</source>
        <translation>Lendo novamente o registro %1 de %2</translation>
    </message>
    <message>
        <source>Reading record %1 of %2</source>
        <translation>Lendo o registro %1 de %2</translation>
    </message>
    <message>
        <source>The read-out stopped because the connection to the scanner was closed: %1 of %2 records were read.</source>
        <translation>A leitura da memória parou porque a conexão com o leitor foi fechada: %1 de %2 registros foram lidos.</translation>
    </message>
    <message>
        <source>1 record could not be read: %1.</source>
        <translation>1 registro não pôde ser lido: %1.</translation>
    </message>
    <message>
        <source>%1 records could not be read: %2.</source>
        <translation>%1 registros não puderam ser lidos: %2.</translation>
    </message>
    <message>
        <source>Resume reading from record %1?</source>
        <translation>Continuar a leitura a partir do registro %1?</translation>
    </message>
</context>
<context>
    <name>MemoryReadout</name>
    <message>
        <source> and %1 more</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>The scanner did not say how many records it holds.</source>
        <translation>O leitor não informou quantos registros tem.</translation>
    </message>
    <message>
        <source>The scanner reports no stored records.</source>
        <translation>O leitor não informa nenhum registro guardado.</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be erased.</source>
        <translation>
            <numerusform>%n registro será apagado.</numerusform>
            <numerusform>%n registros serão apagados.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of them has been read into the Scanner Memory table.</source>
        <translation>Nenhum deles foi lido para a tabela Memória do leitor.</translation>
    </message>
    <message>
        <source>Only %1 of them are in the Scanner Memory table; the others have not been read.</source>
        <translation>Apenas %1 deles estão na tabela Memória do leitor; os outros não foram lidos.</translation>
    </message>
    <message>
        <source>They are in the Scanner Memory table but have not been exported to a file.</source>
        <translation>Eles estão na tabela Memória do leitor, mas não foram exportados para um arquivo.</translation>
    </message>
</context>
<context>
    <name>PortCatalogue</name>
    <message>
        <source>The port cannot be opened.</source>
        <translation>A porta não pode ser aberta.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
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
        <translation>%1: %2 de %3 %4 (%5%)</translation>
    </message>
</context>
<context>
    <name>Reconnector</name>
    <message>
        <source>Reconnecting… %1 since the scanner was lost</source>
        <translation>Reconectando… leitor perdido há %1</translation>
    </message>
</context>
<context>
    <name>RegisterEditor</name>
    <message>
        <source>Animal Register</source>
        <translation>Cadastro de animais</translation>
    </message>
    <message>
        <source>Name or ID, or a part of it</source>
        <translation>Nome ou ID, ou parte dele</translation>
    </message>
    <message>
        <source>Alerts only</source>
        <translation>Só com alerta</translation>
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
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Observações:</translation>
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
        <translation>Desfazer a última importação</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 alterado</translation>
    </message>
    <message>
        <source>Importing: %1 of %2</source>
        <translation>Importando: %1 de %2</translation>
    </message>
    <message>
        <source>Import Animals</source>
        <translation>Importar animais</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt);;All files (*)</source>
        <translation>Arquivos CSV (*.csv *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulação</translation>
    </message>
    <message>
        <source>%1: %2, columns separated by &quot;%3&quot;</source>
        <translation>%1: %2, colunas separadas por &quot;%3&quot;</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>A field of the register that no column of the file fills.</extracomment>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Check the columns, then Import.</source>
        <translation>Confira as colunas e clique em Importar.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nada foi importado: %1</translation>
    </message>
    <message>
        <source>Import cancelled; nothing was changed.</source>
        <translation>Importação cancelada; nada foi alterado.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A row of the imported file that could not be read: %1 its line, %2 why.</extracomment>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Export Animals</source>
        <translation>Exportar animais</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <translation>Exportado para %2: %1</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Não exportado: %1</translation>
    </message>
</context>
<context>
    <name>RegisterFile</name>
    <message>
        <source>%1 is in an unknown encoding: save it as CSV in UTF-8 or Windows-1252 (ANSI) and import that</source>
        <translation>%1 está em uma codificação desconhecida: salve-o como CSV em UTF-8 ou Windows-1252 (ANSI) e importe esse arquivo</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet file, not CSV: save it as CSV (comma or semicolon separated) and import that</source>
        <translation>%1 é um arquivo de planilha, não CSV: salve-o como CSV (separado por vírgula ou ponto e vírgula) e importe esse arquivo</translation>
    </message>
    <message>
        <source>a double quote is not closed; the line is read as it stands</source>
        <translation>uma aspa dupla não foi fechada; a linha é lida como está</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a register (%2 MB; at most %3 MB)</source>
        <translation>%1 é grande demais para um cadastro (%2 MB; no máximo %3 MB)</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>O arquivo</translation>
    </message>
    <message>
        <source>%1 has more than %2 rows</source>
        <translation>%1 tem mais de %2 linhas</translation>
    </message>
    <message>
        <source>%1 holds no rows</source>
        <translation>%1 não contém linhas</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>%1 has no ID column: name it id, tag or eid in the first row (the columns are %2)</source>
        <translation>%1 não tem coluna de ID: dê a ela o nome id, tag ou eid na primeira linha (as colunas são %2)</translation>
    </message>
</context>
<context>
    <name>RegisterModel</name>
    <message>
        <source>The animal register cannot be read: %1</source>
        <translation>Não é possível ler o cadastro de animais: %1</translation>
    </message>
    <message>
        <source>The change was not kept: %1</source>
        <translation>A alteração não foi guardada: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Última leitura</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Scanner disconnect!</source>
        <translation>Leitor desconectado!</translation>
    </message>
    <message>
        <source>Incorrect COM Port</source>
        <translation>Porta COM incorreta</translation>
    </message>
    <message>
        <source>Scan those tags again.</source>
        <translation>Leia esses chips novamente.</translation>
    </message>
    <message>
        <source>Read the scanner memory to get them.</source>
        <translation>Leia a memória do leitor para obtê-las.</translation>
    </message>
    <message>
        <source>Live scans dropped as damaged: %1.</source>
        <translation>Leituras ao vivo descartadas por estarem danificadas: %1.</translation>
    </message>
    <message>
        <source>Get Battery level Error</source>
        <translation>Erro ao obter o nível da bateria</translation>
    </message>
    <message>
        <source>Get Device Name Error</source>
        <translation>Erro ao obter o nome do leitor</translation>
    </message>
    <message>
        <source>Get BT address Error</source>
        <translation>Erro ao obter o endereço BT</translation>
    </message>
    <message>
        <source>Get BT status Error</source>
        <translation>Erro ao obter o status BT</translation>
    </message>
    <message>
        <source>Get last Error</source>
        <translation>Erro ao obter o número de registros</translation>
    </message>
    <message>
        <source>Get Firmware version Error</source>
        <translation>Erro ao obter a versão do firmware</translation>
    </message>
    <message>
        <source>Get hardware version Error</source>
        <translation>Erro ao obter a versão do hardware</translation>
    </message>
    <message>
        <source>Get BT PIN code Error</source>
        <translation>Erro ao obter o código PIN BT</translation>
    </message>
    <message>
        <source>Get Autooff timer value Error</source>
        <translation>Erro ao obter o tempo de desligamento automático</translation>
    </message>
    <message>
        <source>Get Date and time Error</source>
        <translation>Erro ao obter a data e a hora</translation>
    </message>
    <message>
        <source>Get temperature display uint Error</source>
        <translation>Erro ao obter a unidade de temperatura</translation>
    </message>
    <message>
        <source>Get write enable status Error</source>
        <translation>Erro ao obter o status da memória interna</translation>
    </message>
    <message>
        <source>Get sound onoff status Error</source>
        <translation>Erro ao obter o status do som</translation>
    </message>
    <message>
        <source>Get FDXB tag display base Error</source>
        <translation>Erro ao obter o formato do chip FDX-B</translation>
    </message>
</context>
<context>
    <name>ScannerLink</name>
    <message>
        <source>The port is busy: another program is using it.</source>
        <translation>A porta está ocupada: outro programa a está usando.</translation>
    </message>
    <message>
        <source>Permission denied: add your user to the dialout group and log in again.</source>
        <translation>Permissão negada: adicione seu usuário ao grupo dialout e entre novamente na sessão.</translation>
    </message>
    <message>
        <source>There is no such port.</source>
        <translation>Essa porta não existe.</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>A porta já está aberta.</translation>
    </message>
</context>
<context>
    <name>SettingsChange</name>
    <message>
        <source>%1: expected KEY=VALUE, for example sound=off.</source>
        <translation>%1: esperado KEY=VALUE, por exemplo sound=off.</translation>
    </message>
    <message>
        <source>%1: unknown setting; the settings are %2.</source>
        <translation>%1: configuração desconhecida; as configurações são %2.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 foi informado duas vezes.</translation>
    </message>
    <message>
        <source>%1 takes on or off.</source>
        <translation>%1 aceita on ou off.</translation>
    </message>
    <message>
        <source>temperature-unit takes C or F.</source>
        <translation>temperature-unit aceita C ou F.</translation>
    </message>
    <message>
        <source>display-base takes dec or hex.</source>
        <translation>display-base aceita dec ou hex.</translation>
    </message>
    <message>
        <source>the computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099.</source>
        <translation>o relógio do computador mostra %1, mas o leitor só aceita datas de 2000 a 2099.</translation>
    </message>
    <message>
        <source>Or now for the computer&apos;s clock.</source>
        <translation>Ou now para usar o relógio do computador.</translation>
    </message>
    <message>
        <source>the value cannot be sent.</source>
        <translation>o valor não pode ser enviado.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 cannot be written.</source>
        <translation>Não é possível gravar %1.</translation>
    </message>
</context>
<context>
    <name>SettingsTransfer</name>
    <message>
        <source>Set BT status Error</source>
        <translation>Erro ao definir o status BT</translation>
    </message>
    <message>
        <source>Set sound onoff status Error</source>
        <translation>Erro ao definir o status do som</translation>
    </message>
    <message>
        <source>Set write Enable status Error</source>
        <translation>Erro ao definir o status da memória interna</translation>
    </message>
    <message>
        <source>Set temperature display uint Error</source>
        <translation>Erro ao definir a unidade de temperatura</translation>
    </message>
    <message>
        <source>Set Autooff timer value Error</source>
        <translation>Erro ao definir o tempo de desligamento automático</translation>
    </message>
    <message>
        <source>Set Device Name Error</source>
        <translation>Erro ao definir o nome do leitor</translation>
    </message>
    <message>
        <source>Set FDXB tag display base Error</source>
        <translation>Erro ao definir o formato do chip FDX-B</translation>
    </message>
    <message>
        <source>Set Date and time Error</source>
        <translation>Erro ao definir a data e a hora</translation>
    </message>
</context>
<context>
    <name>StationDialog</name>
    <message>
        <source>Station Name</source>
        <translation>Nome da estação</translation>
    </message>
    <message>
        <source>Every scan is kept in the history with the name of the station that took it.</source>
        <translation>Cada leitura é guardada no histórico com o nome da estação que a fez.</translation>
    </message>
    <message>
        <source>Station name:</source>
        <translation>Nome da estação:</translation>
    </message>
    <message>
        <source>Left empty, scans are recorded as taken at &quot;%1&quot;, this computer&apos;s name.</source>
        <translation>Se ficar vazio, usa-se &quot;%1&quot;, o nome deste computador.</translation>
    </message>
    <message>
        <source>PELLORIN_STATION is set: scans are recorded as taken at &quot;%1&quot; while it is.</source>
        <translation>PELLORIN_STATION está definida: usa-se &quot;%1&quot; enquanto ela estiver.</translation>
    </message>
</context>
<context>
    <name>StationSetting</name>
    <message>
        <source>A station&apos;s name may be at most %1 characters long.</source>
        <translation>O nome de uma estação pode ter no máximo %1 caracteres.</translation>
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
        <translation>Pasta de trabalho do Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TagId</name>
    <message>
        <source>no ID</source>
        <translation>sem ID</translation>
    </message>
    <message>
        <source>%1 is not an ID: a spreadsheet turned it into a number and its digits are lost (format the ID column as text)</source>
        <translation>%1 não é um ID: uma planilha o transformou em número e seus dígitos se perderam (formate a coluna de ID como texto)</translation>
    </message>
    <message>
        <source>%1 is not an ID: in hex an ID is written as the tables show it, e.g. 3e7.00000001e240</source>
        <translation>%1 não é um ID: em hex, um ID é escrito como as tabelas o mostram, por exemplo 3e7.00000001e240</translation>
    </message>
    <message>
        <source>%1 is not an ID: the number is too large</source>
        <translation>%1 não é um ID: o número é grande demais</translation>
    </message>
    <message>
        <source>%1 is not an ID: it holds &quot;%2&quot;, where only digits belong</source>
        <translation>%1 não é um ID: contém &quot;%2&quot;, onde só cabem dígitos</translation>
    </message>
    <message>
        <source>%1 is not an ID: it has %2 digits, where an FDX-B or Trovan ID has 15 (3 + 12) and an FDX-A ID 10</source>
        <translation>%1 não é um ID: tem %2 dígitos, mas um ID FDX-B ou Trovan tem 15 (3 + 12) e um ID FDX-A, 10</translation>
    </message>
    <message>
        <source> (a spreadsheet may have dropped a leading zero)</source>
        <translation> (uma planilha pode ter removido um zero à esquerda)</translation>
    </message>
    <message>
        <source>%1 is not an ID: an FDX-B or Trovan ID has 15 digits (3 + 12), an FDX-A ID 10 characters</source>
        <translation>%1 não é um ID: um ID FDX-B ou Trovan tem 15 dígitos (3 + 12), um ID FDX-A, 10 caracteres</translation>
    </message>
</context>
<context>
    <name>TagTableModel</name>
    <message>
        <source>Index</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Digita o ID de cada leitura ao vivo na janela que tem o foco do teclado</translation>
    </message>
    <message>
        <source>Type scanned IDs</source>
        <translation>Digitar IDs lidos</translation>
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
        <translation>Como mostrado na tabela</translation>
    </message>
    <message>
        <source>Then:</source>
        <translation>Depois:</translation>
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
        <translation>Não é possível digitar: %1 não existe. Carregue o módulo uinput (sudo modprobe uinput) ou use uma sessão X11.</translation>
    </message>
    <message>
        <source>Cannot type: you may not write %1. Add a udev rule that gives it to the input group (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/60-pellorin-uinput.rules), add your user to that group (sudo usermod -aG input $USER) and log in again.</source>
        <translation>Não é possível digitar: você não tem permissão de escrita em %1. Adicione uma regra udev que o atribua ao grupo input (KERNEL==&quot;uinput&quot;, GROUP=&quot;input&quot;, MODE=&quot;0660&quot; em /etc/udev/rules.d/60-pellorin-uinput.rules), adicione seu usuário a esse grupo (sudo usermod -aG input $USER) e entre novamente na sessão.</translation>
    </message>
    <message>
        <source>Cannot type: %1 cannot be opened: %2.</source>
        <translation>Não é possível digitar: não é possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot type: the virtual keyboard cannot be made on %1: %2.</source>
        <translation>Não é possível digitar: não é possível criar o teclado virtual em %1: %2.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>Não é possível digitar %1: o layout do teclado não tem tecla para &apos;%2&apos;. Nada dele foi digitado.</translation>
    </message>
</context>
<context>
    <name>UpdateFWDialog</name>
    <message>
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message>
        <source>update FW</source>
        <translation>Atualizar FW</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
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
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>XTestKeyboard</name>
    <message>
        <source>Cannot type: the X display %1 cannot be opened.</source>
        <translation>Não é possível digitar: não é possível abrir o display X %1.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XTest extension.</source>
        <translation>Não é possível digitar: o servidor X não tem a extensão XTest.</translation>
    </message>
    <message>
        <source>Cannot type: the X server has no XKB extension, so the keyboard layout cannot be read.</source>
        <translation>Não é possível digitar: o servidor X não tem a extensão XKB, então o layout do teclado não pode ser lido.</translation>
    </message>
    <message>
        <source>Cannot type: the keyboard layout cannot be read from the X server.</source>
        <translation>Não é possível digitar: não é possível ler o layout do teclado do servidor X.</translation>
    </message>
    <message>
        <source>Cannot type %1: the keyboard layout has no key for &apos;%2&apos;. Nothing of it was typed.</source>
        <translation>Não é possível digitar %1: o layout do teclado não tem tecla para &apos;%2&apos;. Nada dele foi digitado.</translation>
    </message>
</context>
<context>
    <name>XkbKeymapper</name>
    <message>
        <source>Cannot type: the keyboard layout &apos;%1&apos; is not known.</source>
        <translation>Não é possível digitar: o layout de teclado &apos;%1&apos; é desconhecido.</translation>
    </message>
</context>
<context>
    <name>XlsxTableWriter</name>
    <message>
        <source>no temporary file can be made in %1: %2</source>
        <translation>não é possível criar um arquivo temporário em %1: %2</translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation>não é possível iniciar a pasta de trabalho</translation>
    </message>
    <message>
        <source>the worksheet cannot be made</source>
        <translation>não é possível criar a planilha</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows; save this table as CSV</source>
        <translation>uma planilha comporta no máximo %1 linhas; salve esta tabela como CSV</translation>
    </message>
    <message>
        <source>row %1 cannot be written: %2</source>
        <translation>não é possível gravar a linha %1: %2</translation>
    </message>
    <message>
        <source>the workbook was not started</source>
        <translation>a pasta de trabalho não foi iniciada</translation>
    </message>
    <message>
        <source>the workbook cannot be written in %1: %2</source>
        <translation>não é possível gravar a pasta de trabalho em %1: %2</translation>
    </message>
</context>
<context>
    <name>com_select_form</name>
    <message>
        <source>COM Select Form</source>
        <translation>Seleção da porta COM</translation>
    </message>
    <message>
        <source>Connect Scanner</source>
        <translation>Conectar leitor</translation>
    </message>
    <message>
        <source>Cannel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>COM Select</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>No serial port found. Ports in use by another program or without permission (dialout group) are not listed; you can type a device path.</source>
        <translation>Nenhuma porta serial encontrada. Portas em uso por outro programa ou sem permissão (grupo dialout) não são listadas; você pode digitar o caminho de um dispositivo.</translation>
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
        <translation>sucesso</translation>
    </message>
    <message>
        <source>the operation failed (a setting not taken, the erase not verified, the transfer timed out, a file that cannot be imported, ...); check: animals of the group are missing</source>
        <translation>a operação falhou (uma configuração não aceita, a exclusão não verificada, tempo esgotado na transferência, um arquivo que não pode ser importado, ...); check: faltam animais do grupo</translation>
    </message>
    <message>
        <source>usage error: bad option or value; nothing was sent to the scanner</source>
        <translation>erro de uso: opção ou valor inválido; nada foi enviado ao leitor</translation>
    </message>
    <message>
        <source>no serial port, or the port cannot be opened (busy, no permission, no such port)</source>
        <translation>nenhuma porta serial, ou a porta não pode ser aberta (ocupada, sem permissão, porta inexistente)</translation>
    </message>
    <message>
        <source>no scanner answered, or it stopped answering</source>
        <translation>nenhum leitor respondeu, ou ele parou de responder</translation>
    </message>
    <message>
        <source>read: some records were not read (missing, unplugged or Ctrl-C); the records read were written. animals import: some rows could not be read; the others were imported</source>
        <translation>read: alguns registros não foram lidos (ausentes, leitor desconectado ou Ctrl-C); os registros lidos foram gravados. animals import: algumas linhas não puderam ser lidas; as outras foram importadas</translation>
    </message>
    <message>
        <source>history, animals, check: there is no scan history, or it is damaged, written by a newer version or cannot be reached</source>
        <translation>history, animals, check: não há histórico de leituras, ou ele está danificado, foi gravado por uma versão mais nova ou não está acessível</translation>
    </message>
    <message>
        <source>firmware: the scanner cancelled the transfer</source>
        <translation>firmware: o leitor cancelou a transferência</translation>
    </message>
    <message>
        <source>interrupted by Ctrl-C or SIGTERM (the firmware transfer is cancelled cleanly)</source>
        <translation>interrompido por Ctrl-C ou SIGTERM (a transferência do firmware é cancelada de forma limpa)</translation>
    </message>
</context>
<context>
    <name>scanner_setting_form</name>
    <message>
        <source>Setting Form</source>
        <translation>Configurações do leitor</translation>
    </message>
    <message>
        <source>BT On/Off：</source>
        <translation>Bluetooth：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>BT PIN Code：</source>
        <translation>PIN BT：</translation>
    </message>
    <message>
        <source>（ 6 digit）</source>
        <translation>（ 6 dígitos）</translation>
    </message>
    <message>
        <source>Sound On/Off：</source>
        <translation>Som：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;FDX-B Tag Format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Formato do chip FDX-B&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Memória interna：</translation>
    </message>
    <message>
        <source>Auto Off Timer：</source>
        <translation>Desligar após：</translation>
    </message>
    <message>
        <source>（3-255 second）</source>
        <translation>（3-255 segundos）</translation>
    </message>
    <message>
        <source>Device Name：</source>
        <translation>Nome do leitor：</translation>
    </message>
    <message>
        <source>Temperature Unit：</source>
        <translation>Temperatura：</translation>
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
        <translation>Data e hora：</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>System Clock</source>
        <translation>Relógio do PC</translation>
    </message>
    <message>
        <source>No Setting</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Segundos sem leitura antes de o leitor se desligar sozinho, de 3 a 255.</translation>
    </message>
    <message>
        <source>Up to 254 characters: letters A-Z and a-z, digits, space and punctuation.</source>
        <translation>Até 254 caracteres: letras A-Z e a-z, dígitos, espaço e pontuação.</translation>
    </message>
    <message>
        <source>Date and time for Manual, as yyyy-MM-dd hh:mm:ss, from 2000 to 2099.</source>
        <translation>Data e hora para Manual, no formato yyyy-MM-dd hh:mm:ss, de 2000 a 2099.</translation>
    </message>
    <message>
        <source>The PIN code is shown only; it cannot be changed.</source>
        <translation>O código PIN é apenas exibido; não pode ser alterado.</translation>
    </message>
</context>
<context>
    <name>settingspackages</name>
    <message>
        <source>Auto Off Timer must be a whole number of seconds from 3 to 255.</source>
        <translation>O tempo para desligar deve ser um número inteiro de segundos de 3 a 255.</translation>
    </message>
    <message>
        <source>Device Name may contain only printable ASCII characters (letters A-Z and a-z, digits, space and punctuation); %1 is not one of them.</source>
        <translation>O nome do leitor pode conter apenas caracteres ASCII imprimíveis (letras A-Z e a-z, dígitos, espaço e pontuação); %1 não é um deles.</translation>
    </message>
    <message>
        <source>Device Name may be at most 254 characters long; it has %1.</source>
        <translation>O nome do leitor pode ter no máximo 254 caracteres; ele tem %1.</translation>
    </message>
    <message>
        <source>Date and Time must be written as yyyy-MM-dd hh:mm:ss and be a real date from 2000 to 2099, for example 2018-05-08 15:41:50.</source>
        <translation>A data e hora devem ser escritas como yyyy-MM-dd hh:mm:ss e ser uma data real de 2000 a 2099, por exemplo 2018-05-08 15:41:50.</translation>
    </message>
    <message>
        <source>The computer&apos;s clock shows %1, but the scanner takes only dates from 2000 to 2099. Correct the computer&apos;s clock or choose Manual.</source>
        <translation>O relógio do computador mostra %1, mas o leitor só aceita datas de 2000 a 2099. Corrija o relógio do computador ou escolha Manual.</translation>
    </message>
</context>
</TS>
