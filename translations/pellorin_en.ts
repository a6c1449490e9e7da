<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AnimalRegister</name>
    <message numerus="yes">
        <source>%Ln ID(s) came twice with other values; the later row(s) taken</source>
        <translation>
            <numerusform>%Ln ID came twice with other values; the later row was taken</numerusform>
            <numerusform>%Ln IDs came twice with other values; the later rows were taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s) could not be read</source>
        <translation>
            <numerusform>%Ln row could not be read</numerusform>
            <numerusform>%Ln rows could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln animal(s) put back as before the import</source>
        <translation>
            <numerusform>%Ln animal put back as it was before the import</numerusform>
            <numerusform>%Ln animals put back as they were before the import</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln edited since left as it is</source>
        <translation>
            <numerusform>%Ln edited since is left as it is</numerusform>
            <numerusform>%Ln edited since are left as they are</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n scan</numerusform>
            <numerusform>%n scans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EraseOperation</name>
    <message numerus="yes">
        <source>The scanner still reports %n stored record(s); its memory may not have been cleared.</source>
        <translation>
            <numerusform>The scanner still reports %n stored record; its memory may not have been cleared.</numerusform>
            <numerusform>The scanner still reports %n stored records; its memory may not have been cleared.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroupCheck</name>
    <message numerus="yes">
        <source>%n not in this group</source>
        <translation>
            <numerusform>%n not in this group</numerusform>
            <numerusform>%n not in this group</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroupCheckWindow</name>
    <message numerus="yes">
        <source>%n row(s) of the list hold no ID and are left out</source>
        <translation>
            <numerusform>%n row of the list holds no ID and is left out</numerusform>
            <numerusform>%n rows of the list hold no ID and are left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n animal(s) missing</source>
        <translation>
            <numerusform>%n animal missing</numerusform>
            <numerusform>%n animals missing</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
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
            <numerusform>%Ln animal</numerusform>
            <numerusform>%Ln animals</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n scan(s) have not been saved.</source>
        <translation>
            <numerusform>%n scan has not been saved.</numerusform>
            <numerusform>%n scans have not been saved.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scan(s)</source>
        <translation>
            <numerusform>%n scan</numerusform>
            <numerusform>%n scans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n scan(s)</source>
        <translation>
            <numerusform>Restored %n scan</numerusform>
            <numerusform>Restored %n scans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: seen %n time(s), last on %2</source>
        <extracomment>%1 is the animal&apos;s ID, %2 the day it was last seen; %n counts the earlier scans.</extracomment>
        <translation>
            <numerusform>%1: seen once, last on %2</numerusform>
            <numerusform>%1: seen %n times, last on %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemoryReadout</name>
    <message numerus="yes">
        <source>%n record(s) will be erased.</source>
        <translation>
            <numerusform>%n record will be erased.</numerusform>
            <numerusform>%n records will be erased.</numerusform>
        </translation>
    </message>
</context>
</TS>
