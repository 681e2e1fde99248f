<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TstI18n</name>
    <message>
        <source>Hello world</source>
        <translation>Bonjour le monde</translation>
    </message>
</context>
</TS>
