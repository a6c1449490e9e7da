# cmake -DCLI=<pellorin-cli> -DOUT=<page.1> [-DHELP2MAN=<help2man>] -DVERSION=<x.y>
#       -P makeman.cmake
# Writes the man page of pellorin-cli from its --help and the --help of each
# command: with help2man when given, else a plain page of the same texts.

# The page is English whatever the language of the build machine.
set(ENV{LANGUAGE} "")
set(ENV{LC_MESSAGES} "")
set(ENV{LC_ALL} "C.UTF-8")
set(ENV{LANG} "C.UTF-8")

function(run_help out)
  execute_process(COMMAND ${CLI} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CLI} ${ARGN} --help failed (${rc})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text as roff that is shown as it stands.
function(roff_literal out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} ".nf\n${text}.fi\n" PARENT_SCOPE)
endfunction()

run_help(help)
# The command names: the lines of the "Commands:" block.
string(REGEX MATCH "\nCommands:\n(  [^\n]*\n)+" block "${help}")
string(REGEX MATCHALL "\n  ([a-z]+) " names "${block}")
set(commands "")
foreach(n ${names})
  string(STRIP "${n}" n)
  list(APPEND commands ${n})
endforeach()
if(NOT commands)
  message(FATAL_ERROR "no commands found in the help of ${CLI}")
endif()

set(details "")
foreach(c ${commands})
  run_help(text ${c})
  # The exit status and the environment are the same for every command.
  string(REGEX REPLACE "\nExit status:.*" "" text "${text}")
  roff_literal(text "${text}\n")
  string(APPEND details ".SS ${c}\n${text}")
endforeach()

set(examples [=[
.nf
# A nightly job: today's records to a dated file, then erase.
pellorin-cli read \-\-output /srv/tags/$(date +%F).csv \-\-erase\-after
case $? in
  0) ;;                       # all read, written and erased
  5) echo "partial read" ;;   # written, not erased
  *) echo "failed" ;;
esac

# Live reads into another program, one line each.
pellorin-cli watch \-\-json | my-herd-tool \-\-import \-

# Change settings; nothing is sent if any value is refused.
pellorin-cli settings set sound=off auto\-off=60 date\-time=now
.fi
]=])

if(HELP2MAN)
  set(include "${OUT}.h2m")
  file(WRITE "${include}" "[COMMANDS]\n${details}\n[EXAMPLES]\n${examples}")
  execute_process(
    COMMAND ${HELP2MAN} --no-info --section=1
            "--name=the RFID scanner of animal ID tags from a terminal and from scripts"
            "--include=${include}" "--output=${OUT}" ${CLI}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "help2man failed (${rc})")
  endif()
else()
  roff_literal(body "${help}")
  file(WRITE "${OUT}"
       ".TH PELLORIN-CLI 1 \"\" \"pellorin-cli ${VERSION}\" \"User Commands\"\n"
       ".SH NAME\npellorin-cli \\- the RFID scanner of animal ID tags from a terminal and "
       "from scripts\n"
       ".SH SYNOPSIS\n.B pellorin-cli\n[\\fIoptions\\fR] \\fIcommand\\fR [\\fIcommand options\\fR]\n"
       ".SH DESCRIPTION\n${body}"
       ".SH COMMANDS\n${details}"
       ".SH EXAMPLES\n${examples}")
endif()
