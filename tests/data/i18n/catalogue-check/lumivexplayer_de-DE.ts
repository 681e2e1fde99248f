<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Fixture</name>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Not translated yet</source>
        <translation type="unfinished">Noch nicht</translation>
    </message>
    <message>
        <source>Empty translation</source>
        <translation></translation>
    </message>
    <message>
        <source>Gone from the sources</source>
        <translation type="vanished">Weg</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert %1</translation>
    </message>
    <message>
        <source>%L1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>%L1 channels in total</source>
        <translation>%L1 Sender insgesamt</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n Sender</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies</source>
        <translation>
            <numerusform>ein Film</numerusform>
            <numerusform>viele Filme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>eine Serie</numerusform>
            <numerusform>%n Serien</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n Szene</numerusform>
            <numerusform>%n scenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Lumivex Player</source>
        <translation>Lumivex Player</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
</context>
</TS>
