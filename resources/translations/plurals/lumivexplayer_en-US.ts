<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>DashboardPage</name>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>You have %n playlist in total.</numerusform>
            <numerusform>You have %n playlists in total.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>%n favourite</numerusform>
            <numerusform>%n favourites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>%n watch position</numerusform>
            <numerusform>%n watch positions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>Saving %Ln category</numerusform>
            <numerusform>Saving %Ln categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>The server answered, but reading its answer took longer than %n second.</numerusform>
            <numerusform>The server answered, but reading its answer took longer than %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Right-click a live channel and choose Play in Multi Screen. Up to %n stream can play at once.</numerusform>
            <numerusform>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>Search in %n category</numerusform>
            <numerusform>Search in %n categories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n favorite</numerusform>
            <numerusform>%n favorites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Search in %n movie</numerusform>
            <numerusform>Search in %n movies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Search in %n series</numerusform>
            <numerusform>Search in %n series</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n category</numerusform>
            <numerusform>%1/%n categories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Search in %n live channel</numerusform>
            <numerusform>Search in %n live channels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n new log</numerusform>
            <numerusform>%n new logs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n attempt</numerusform>
            <numerusform>%n attempts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Multi Screen is full (%n stream). Close one there first.</numerusform>
            <numerusform>Multi Screen is full (%n streams). Close one there first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln channel</numerusform>
            <numerusform>%Ln channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln movie</numerusform>
            <numerusform>%Ln movies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln series</numerusform>
            <numerusform>%Ln series</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln category</numerusform>
            <numerusform>%Ln categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 channel</numerusform>
            <numerusform>%1 channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 movie</numerusform>
            <numerusform>%1 movies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 series</numerusform>
            <numerusform>%1 series</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Minimum %n character</numerusform>
            <numerusform>Minimum %n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n scene</numerusform>
            <numerusform>%n scenes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
</context>
</TS>
