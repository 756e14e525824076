<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The game&apos;s language: the desktop&apos;s, or one of these whatever the desktop uses. The change is made at once, in every window.</source>
        <translation>Die Sprache des Spiels: die des Desktops oder eine dieser Sprachen, ganz gleich, was der Desktop nutzt. Der Wechsel gilt sofort, in jedem Fenster.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in it: &quot;Deutsch&quot; for German.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
</TS>
