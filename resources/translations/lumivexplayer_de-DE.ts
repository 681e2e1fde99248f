<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ApiClient</name>
    <message>
        <source>The server&apos;s answer was stopped: it grew past %1, far beyond any answer of the service. A proxy or the server may be broken.</source>
        <translation>Die Antwort des Servers wurde abgebrochen: Sie wuchs über %1 hinaus, weit über jede Antwort des Dienstes. Ein Proxy oder der Server ist möglicherweise defekt.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Lumivex Player</source>
        <translation>Lumivex Player anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Wird gewechselt</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Läuft weiter im Infobereich</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Zum Beenden mit der rechten Maustaste auf das Tray-Symbol klicken.</translation>
    </message>
    <message>
        <source>Quit Lumivex Player</source>
        <translation>Lumivex Player beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Der Cache konnte nicht geleert werden. Er wird eventuell noch verwendet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Cache löschen</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Den lokalen Cache dieser Playlist löschen?&lt;br&gt;Dabei werden Sender, Filme, Serien und der Programmführer (EPG) entfernt; sie werden beim nächsten Öffnen neu heruntergeladen. Ihre Favoriten und Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Der Cache dieser Playlist wurde geleert. Öffnen Sie sie, um aktuelle Daten vom Server zu laden.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Einstellungen löschen</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Ihre gespeicherten Einstellungen für diese Playlist löschen?&lt;br&gt;Dabei werden Favoriten, Wiedergabeverlauf, Jugendschutzsperren sowie Player-, EPG- und Verbindungseinstellungen entfernt. Der zwischengespeicherte Inhalt bleibt erhalten. EPG- und Stream-Einstellungen lassen sich nicht vom Server wiederherstellen.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Ihre Einstellungen für diese Playlist wurden entfernt.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Die Einstellungen konnten nicht entfernt werden. Der Cache wird eventuell noch verwendet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Lokaler Rückruf-Listener konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Ungültige Anmelde-Rückrufanfrage.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Der Anmelde-Rückruf enthält keine Abfrageparameter.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Im Rückruf fehlt der Anmeldecode.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Zeitüberschreitung bei der Anmeldung. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Noch keine Playlists.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Fügen Sie Ihre erste Playlist hinzu, um loszulegen.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Playlists werden geladen…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Ihre</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Verwalten Sie Ihre gespeicherten Quellen und wechseln Sie zwischen ihnen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Offline fortfahren</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Im Offlinemodus nicht verfügbar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>„%1“ wurde Ihrer Liste hinzugefügt.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Möchten Sie &lt;b&gt;%1&lt;/b&gt; wirklich löschen?&lt;br&gt;Die Playlist und ihr lokaler Cache werden entfernt.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Deleting the settings also removes this playlist&apos;s parental locks.&lt;/p&gt;&lt;p&gt;Enter your parental password to delete the settings of &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Löschen der Einstellungen werden auch die Jugendschutzsperren dieser Playlist entfernt.&lt;/p&gt;&lt;p&gt;Geben Sie Ihr Jugendschutz-Passwort ein, um die Einstellungen von &lt;b&gt;%1&lt;/b&gt; zu löschen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Jugendschutz-Passwort</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Das Passwort ist falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Offlinemodus. Ihre gespeicherten Playlists werden aus dem Cache angezeigt.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diese Playlist ist passwortgeschützt.&lt;/p&gt;&lt;p&gt;Geben Sie das Passwort ein, um &lt;b&gt;%2&lt;/b&gt; zu %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Playlist entsperren</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Ungültige Playlist</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>In der URL dieser Playlist fehlen Benutzername oder Passwort für die Anmeldung beim Anbieter.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Das Konto dieser Playlist konnte nicht geprüft werden, weil der Server nicht geantwortet hat. Prüfen Sie Ihr Netzwerk und versuchen Sie es erneut.%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Sie haben insgesamt %n Playlist.</numerusform>
            <numerusform>Sie haben insgesamt %n Playlists.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Lokaler Rückruf-Listener konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Ungültige OAuth-Rückrufanfrage.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Dem OAuth-Rückruf fehlen Abfrageparameter.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Token-Austausch fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google hat kein id_token zurückgegeben.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Ihre Playlists,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>überall.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>M3U-Playlists in der Cloud, erreichbar von all Ihren Geräten. Kein Exportieren, kein erneutes Einfügen von Links.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Eine Cloud, alle Geräte</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Einmal speichern, überall anmelden. Kein erneutes Einfügen, keine Einrichtung.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Integrierte Sicherheit</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Zwei-Faktor-Authentifizierung, OAuth und Kontrolle aktiver Geräte.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Schnell, übersichtlich, privat</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Keine Werbung, kein Tracking. Nur Ihre Playlists.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Schließen Sie die Anmeldung in Ihrem Browser ab.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>E-Mail-Adresse ist erforderlich.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Eine gültige E-Mail-Adresse ist erforderlich.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Passwort ist erforderlich.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Serverproblem</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Verbindungsproblem</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>E-Mail nicht bestätigt</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Anmeldung mit Apple fehlgeschlagen</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Anmeldung mit Google fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Mit Apple anmelden</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>oder mit E-Mail fortfahren</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>name@beispiel.de</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Ihr Passwort</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Passwort ein-/ausblenden</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Zur Website</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Hell</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Morgenröte</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Hell</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fjord</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mokka</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abgrund</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Tokyo Night</source>
        <translation>Tokyo Night</translation>
    </message>
    <message>
        <source>Catppuccin</source>
        <translation>Catppuccin</translation>
    </message>
    <message>
        <source>Gruvbox</source>
        <translation>Gruvbox</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized Dunkel</translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message>
        <source>The disk is full. Make room on it and try again, or quit without these changes.</source>
        <translation>Der Datenträger ist voll. Schaffen Sie Platz und versuchen Sie es erneut, oder beenden Sie ohne diese Änderungen.</translation>
    </message>
    <message>
        <source>The playlist&apos;s file cannot be written. Make it writable and try again, or quit without these changes.</source>
        <translation>Die Datei der Playlist kann nicht geschrieben werden. Machen Sie sie beschreibbar und versuchen Sie es erneut, oder beenden Sie ohne diese Änderungen.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit without them</source>
        <translation>Ohne sie beenden</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>%n Favorit</numerusform>
            <numerusform>%n Favoriten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>%n Wiedergabeposition</numerusform>
            <numerusform>%n Wiedergabepositionen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be saved.</source>
        <translation>Nicht gespeichert: %1 und %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>Nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>They were made while the window closed, so this question comes after it.</source>
        <translation>Sie entstanden, während sich das Fenster schloss, daher kommt diese Frage danach.</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Wichtiges Update erforderlich</translation>
    </message>
    <message>
        <source>Lumivex Player needs to install a critical update before you can continue.</source>
        <translation>Lumivex Player muss ein wichtiges Update installieren, bevor Sie fortfahren können.</translation>
    </message>
</context>
<context>
    <name>account_check</name>
    <message>
        <source>Credentials rejected</source>
        <translation>Zugangsdaten abgelehnt</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Der Anbieter hat Benutzername und Passwort dieser Playlist abgelehnt.

Öffnen Sie das Bearbeitungsmenü der Playlist und prüfen Sie die Zugangsdaten, oder wenden Sie sich an Ihren Anbieter, wenn sie eigentlich noch funktionieren sollten.</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Ihr Abonnement ist am %1 abgelaufen.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Verlängern Sie es bei Ihrem Anbieter und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abonnement abgelaufen</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Konto gesperrt</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Der Anbieter hat dieses Konto dauerhaft gesperrt.

Wenden Sie sich an Ihren Anbieter, um den Grund zu erfahren. Solange das Konto in diesem Zustand ist, können wir die Playlist nicht öffnen.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Konto deaktiviert</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Der Anbieter hat dieses Konto vorübergehend deaktiviert.

Das erledigt sich meist, sobald der Anbieter es wieder freischaltet. Versuchen Sie es später erneut oder wenden Sie sich an ihn, wenn es so bleibt.</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation> („%1“)</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Konto nicht aktiv</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Der Anbieter hat für dieses Konto einen unerwarteten Status%1 gemeldet, daher können wir die Playlist gerade nicht öffnen.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Nachricht des Anbieters: %1</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3 %</translation>
    </message>
    <message>
        <source>The playlist download was cut short or is damaged.</source>
        <translation>Der Download der Playlist wurde abgebrochen oder ist beschädigt.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Diese Playlist-URL ist ungültig.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Playlist wird heruntergeladen</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Der Server hat eine leere Playlist geliefert.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Playlist wird verarbeitet</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>%1 wird verarbeitet  ·  0,0 s</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Die Playlist wurde heruntergeladen, enthält aber keine Einträge.</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Diese URL scheint keine gültige M3U-Playlist zu sein.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Die Playlist konnte nicht importiert werden. Die Cache-Datei ist eventuell gesperrt oder der Datenträger voll.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Wird abgeschlossen</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Wird im lokalen Cache gespeichert</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Dieser Playlist fehlt eine öffentliche Kennung vom Server. Aktualisieren Sie die Liste der Playlists und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This playlist has an invalid identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Diese Playlist hat eine ungültige Kennung vom Server. Aktualisieren Sie die Liste der Playlists und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Der lokale Cache dieser Playlist konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Für diese Playlist sind noch keine Offline-Inhalte vorhanden.
Verbinden Sie sich einmal, um sie herunterzuladen; danach ist sie offline verfügbar.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Verbindung zum Server wird hergestellt…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Der Server hat die Zugangsdaten dieser Playlist abgelehnt.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Live-TV wird geladen</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Filme werden geladen</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Serien werden geladen</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>%1-Kategorien konnten nicht im Cache gespeichert werden.</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Sender werden geladen</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Live-TV-Sender konnten nicht im Cache gespeichert werden. Die Cache-Datei ist eventuell gesperrt.</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Filme werden geladen</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Filme konnten nicht im Cache gespeichert werden. Die Cache-Datei ist eventuell gesperrt.</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Serien werden geladen</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Serien konnten nicht im Cache gespeichert werden. Die Cache-Datei ist eventuell gesperrt.</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Der Server hat beim Synchronisieren einen Fehler gemeldet.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>%Ln Kategorie wird gespeichert</numerusform>
            <numerusform>%Ln Kategorien werden gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist holds more than %1 entries, more than any real playlist; it was not loaded.</source>
        <translation>Die Playlist enthält mehr als %1 Einträge, mehr als jede echte Playlist; sie wurde nicht geladen.</translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>Der Server hat geantwortet, aber das Lesen seiner Antwort dauerte länger als %n Sekunden.</numerusform>
            <numerusform>Der Server hat geantwortet, aber das Lesen seiner Antwort dauerte länger als %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the disk is full. Free some space and try again.</source>
        <translation>Die Playlist konnte nicht im Cache gespeichert werden: Der Datenträger ist voll. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the cache file cannot be written. Check that its folder can be written to.</source>
        <translation>Die Playlist konnte nicht im Cache gespeichert werden: Die Cache-Datei kann nicht geschrieben werden. Prüfen Sie, ob in ihren Ordner geschrieben werden darf.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist is damaged and could not be repaired: nothing can be written beside it (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are still in it.</source>
        <translation>Die gespeicherte Kopie dieser Playlist ist beschädigt und konnte nicht repariert werden: Daneben kann nichts geschrieben werden (der Datenträger ist vielleicht voll). Geben Sie Speicherplatz frei und öffnen Sie die Playlist erneut; Ihre Favoriten und Wiedergabepositionen sind noch darin.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again. Favourites kept: %1. Watch positions kept: %2.</source>
        <translation>Die gespeicherte Kopie dieser Playlist war beschädigt. Sie wurde beiseitegelegt und die Playlist wird neu heruntergeladen. Übernommene Favoriten: %1. Übernommene Wiedergabepositionen: %2.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again; your favourites and watch positions are kept beside it and will be put back when the playlist is opened again.</source>
        <translation>Die gespeicherte Kopie dieser Playlist war beschädigt. Sie wurde beiseitegelegt und die Playlist wird neu heruntergeladen; Ihre Favoriten und Wiedergabepositionen sind daneben aufbewahrt und werden beim nächsten Öffnen der Playlist wiederhergestellt.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged and has been set aside, but a new one cannot be written (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are kept beside it and will be put back then.</source>
        <translation>Die gespeicherte Kopie dieser Playlist war beschädigt und wurde beiseitegelegt, aber eine neue kann nicht geschrieben werden (der Datenträger ist möglicherweise voll). Schaffen Sie Platz und öffnen Sie die Playlist erneut; Ihre Favoriten und Wiedergabepositionen sind daneben aufbewahrt und werden dann wiederhergestellt.</translation>
    </message>
    <message>
        <source>Some of your favourites and watch positions could not be kept: the damage took them.</source>
        <translation>Einige deiner Favoriten und Wiedergabepositionen konnten nicht übernommen werden: Die Beschädigung hat sie zerstört.</translation>
    </message>
    <message>
        <source>Some of your favourites could not be kept: the damage took them.</source>
        <translation>Einige deiner Favoriten konnten nicht übernommen werden: Die Beschädigung hat sie zerstört.</translation>
    </message>
    <message>
        <source>Some of your watch positions could not be kept: the damage took them.</source>
        <translation>Einige deiner Wiedergabepositionen konnten nicht übernommen werden: Die Beschädigung hat sie zerstört.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Die Download-Datei konnte nicht erstellt werden (%1).</translation>
    </message>
    <message>
        <source>The download is larger than announced (more than %1 bytes).</source>
        <translation>Der Download ist größer als angekündigt (mehr als %1 Byte).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Der Download konnte nicht auf den Datenträger geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Der Download-Server hat mit HTTP %1 geantwortet.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Der Download ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Die heruntergeladene Datei ist unvollständig (%1 von %2 Byte).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Die heruntergeladene Datei hat die Integritätsprüfung nicht bestanden.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Das Installationsprogramm konnte nicht gespeichert werden (%1).</translation>
    </message>
</context>
<context>
    <name>dashboard_failure</name>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Auf dem Server ist etwas schiefgelaufen</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Wartungsarbeiten</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Der Dienst ist wegen Wartungsarbeiten kurz nicht verfügbar. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Ihre Playlists konnten nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Lokaler Cache konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Ungültige EPG-URL.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Lokaler Cache konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Der Programmführer konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the disk is full. Free some space and it will be fetched again.</source>
        <translation>Der Programmführer konnte nicht gespeichert werden: Der Datenträger ist voll. Geben Sie Speicherplatz frei, dann wird er erneut abgerufen.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file cannot be written.</source>
        <translation>Der Programmführer konnte nicht gespeichert werden: Die Cache-Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file is damaged.</source>
        <translation>Der Programmführer konnte nicht gespeichert werden: Die Cache-Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file was locked by other work. It will be fetched again.</source>
        <translation>Der Programmführer konnte nicht gespeichert werden: Die Cache-Datei war durch einen anderen Vorgang gesperrt. Er wird erneut abgerufen.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: its temporary file cannot be written.</source>
        <translation>Der Programmführer konnte nicht gespeichert werden: Seine temporäre Datei kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Ungültiges Anfrageformat (HTTP 400). Der Server hat die Anfrage nicht verstanden.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Authentifizierung fehlgeschlagen (HTTP 401). Prüfen Sie Benutzername und Passwort.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Zahlung erforderlich (HTTP 402). Ihr Abonnement ist eventuell nicht aktiv.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Zugriff verweigert (HTTP 403). Ihr Konto ist eventuell abgelaufen oder Ihre IP gesperrt.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>Die Playlist-URL wurde auf dem Server nicht gefunden (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Der Server erlaubt diese Methode nicht (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Der Server kann die Playlist nicht in einem verwendbaren Format liefern (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Proxy-Authentifizierung erforderlich (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Zeitüberschreitung des Servers beim Warten auf die Anfrage (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>Die Anfrage steht im Konflikt mit dem Zustand des Servers (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Die Playlist wurde dauerhaft vom Server entfernt (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Der Server verlangt eine Inhaltslänge (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Eine Vorbedingung ist fehlgeschlagen (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Die Anfrage ist zu groß (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>Die Anfrage-URL ist zu lang (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Nicht unterstützter Inhaltstyp (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Der angeforderte Bereich ist nicht verfügbar (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Der Server konnte die Erwartungen der Anfrage nicht erfüllen (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>Die Anfrage wurde an den falschen Server gesendet (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Der Server hat die Anfrage verstanden, kann sie aber nicht verarbeiten (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Die Ressource ist gesperrt (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Der Server verarbeitet keine verfrühte Anfrage (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Der Server verlangt ein neueres Protokoll (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Der Server verlangt eine Vorbedingung (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Zu viele Anfragen. Warten Sie einen Moment und versuchen Sie es erneut (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Die Anfrage-Header sind zu groß (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Der Inhalt ist aus rechtlichen Gründen nicht verfügbar (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Der Server ist beim Verarbeiten der Anfrage abgestürzt (HTTP 500). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Der Server unterstützt diesen Vorgang nicht (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Fehlerhaftes Gateway. Der Server hat eine fehlerhafte Antwort vom Upstream erhalten (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Der Server ist vorübergehend nicht verfügbar (HTTP 503). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Zeitüberschreitung am Gateway (HTTP 504). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Die HTTP-Version wird vom Server nicht unterstützt (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Der Server hat eine Schleife bei der Variantenaushandlung (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Der Server hat keinen Speicherplatz mehr (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Der Server hat eine Anfrageschleife erkannt (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Der Server verlangt weitere Anfrageerweiterungen (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Netzwerk-Authentifizierung erforderlich (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Der Server hat eine unerwartete Antwort geliefert.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Die sichere Verbindung (HTTPS) ist fehlgeschlagen. Das Zertifikat ist eventuell ungültig oder abgelaufen.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Ihre Netzwerkverbindung ist gestört.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Netzwerkanfragen im Hintergrund sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Der Server hat zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Der Server hat von HTTPS auf HTTP umgeleitet, was nicht erlaubt ist.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Fehler des Proxyservers. Prüfen Sie Ihre Proxy-Einstellungen.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>Der angeforderte Vorgang ist für diesen Inhalt nicht erlaubt.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Der Server hat verlangt, die Anfrage erneut zu senden, was nicht sicher möglich ist.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Protokollfehler. Die Antwort des Servers ist fehlerhaft.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Ein unbekannter Netzwerkfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Netzwerkanfrage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The server could not be reached: it refused the connection. It may be down, or the playlist&apos;s address may be wrong.</source>
        <translation>Der Server ist nicht erreichbar: Er hat die Verbindung abgelehnt. Er ist vielleicht ausgefallen, oder die Adresse der Playlist ist falsch.</translation>
    </message>
    <message>
        <source>The server could not be reached: its name was not found. Check the playlist&apos;s address and your connection.</source>
        <translation>Der Server ist nicht erreichbar: Sein Name wurde nicht gefunden. Prüfen Sie die Adresse der Playlist und Ihre Verbindung.</translation>
    </message>
    <message>
        <source>The server stopped answering. It may be busy, or your connection may be failing. Try again later.</source>
        <translation>Der Server antwortet nicht mehr. Er ist vielleicht ausgelastet, oder Ihre Verbindung bricht ab. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while syncing. Check your connection and try again.</source>
        <translation>Die Verbindung zum Server ist während der Synchronisierung abgebrochen. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is neither http nor https, which is not followed.</source>
        <translation>Der Server hat auf eine Adresse umgeleitet, die weder http noch https ist; dieser Umleitung wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The download took longer than it is allowed and was stopped.</source>
        <translation>Der Download dauerte länger als erlaubt und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server redirected to an address on this computer or its local network, which is not followed.</source>
        <translation>Der Server hat an eine Adresse auf diesem Computer oder in seinem lokalen Netzwerk weitergeleitet; dem wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more header lines or interim answers than allowed.</source>
        <translation>Die Antwort des Servers wurde abgelehnt: Er sandte mehr Kopfzeilen oder Zwischenantworten als erlaubt.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more chunk framing than allowed.</source>
        <translation>Die Antwort des Servers wurde abgelehnt: Er sandte mehr Chunk-Rahmendaten als erlaubt.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Die Übertragung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>net::DownloadGuard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>The download was stopped: it took longer than %1.</source>
        <translation>Der Download wurde abgebrochen: Er dauerte länger als %1.</translation>
    </message>
    <message>
        <source>The download was stopped: it grew past %1.</source>
        <translation>Der Download wurde abgebrochen: Er wurde größer als %1.</translation>
    </message>
    <message>
        <source>The download was stopped: the server sent less than %1 in %2 s.</source>
        <translation>Der Download wurde abgebrochen: Der Server hat in %2 s weniger als %1 gesendet.</translation>
    </message>
    <message>
        <source>The download was stopped: once unpacked it grew past %1.</source>
        <translation>Der Download wurde abgebrochen: Entpackt wurde er größer als %1.</translation>
    </message>
    <message>
        <source>The download was stopped: at %1 a second it came in too slowly for its size.</source>
        <translation>Der Download wurde abgebrochen: Mit %1 pro Sekunde kam er für seine Größe zu langsam an.</translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Der Server für den Geschwindigkeitstest ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Die Verbindung des Geschwindigkeitstests ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Auf TV streamen</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Suche läuft noch. Achten Sie darauf, dass Fernseher und dieses Gerät im selben Netzwerk sind.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Suche nach Streaming-Geräten...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Vorherige Staffel</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Nächste Staffel</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Staffeln durchsuchen</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Staffeln</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Individuell</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenTile</name>
    <message>
        <source>Stream stopped</source>
        <translation>Stream gestoppt</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Noch keine Streams</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Klicken Sie mit der rechten Maustaste auf einen Live-Sender und wählen Sie „In Mehrfachansicht abspielen“. Es kann %n Stream gleichzeitig laufen.</numerusform>
            <numerusform>Klicken Sie mit der rechten Maustaste auf einen Live-Sender und wählen Sie „In Mehrfachansicht abspielen“. Bis zu %n Streams können gleichzeitig laufen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Wiedergabe im Bild-in-Bild</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 ms</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 s</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Episode %1</source>
        <translation>Folge %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Nächste Folge %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Nächste Folge</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Starten Sie zuerst die Wiedergabe</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Beim Streamen wird das, was Sie gerade sehen, an Ihren Fernseher gesendet. Öffnen Sie zuerst einen Sender oder ein Video und streamen Sie es dann. Geräte in Ihrem Netzwerk werden gesucht, sobald die Wiedergabe beginnt.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Streaming ist aus</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Schalten Sie Chromecast in den Einstellungen ein und starten Sie die App dann neu.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Streaming nicht verfügbar</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast ist mit der VLC-4.0-Engine abgeschaltet, weil diese Version noch nicht stabil ist. Das ist eine Einschränkung von VLC, nicht der App. Wechseln Sie in den Einstellungen zu VLC 3.0; die Unterstützung für VLC 4.0 kommt mit dessen stabiler Version zurück.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast ist mit der VLC-2.x-Engine nicht verfügbar. Wechseln Sie in den Einstellungen zur VLC-3.0-Engine, um zu streamen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Player schließen</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Streamen auf %1</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Die Live-Quelle hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The connection closed before the end of the title.</source>
        <translation>Die Verbindung wurde vor dem Ende des Titels geschlossen.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Stream konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Stream ist nicht gestartet</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Zeitüberschreitung beim Warten auf den Stream</translation>
    </message>
    <message>
        <source>Playback interrupted</source>
        <translation>Wiedergabe unterbrochen</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Streaming fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Das Gerät ist nicht erreichbar. Zurück zur lokalen Wiedergabe.</translation>
    </message>
    <message>
        <source>The stream stopped sending data.</source>
        <translation>Der Stream sendet keine Daten mehr.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>0 ms</source>
        <translation>0 ms</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 ms</translation>
    </message>
    <message>
        <source>0 s</source>
        <translation>0 s</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 s</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Spurverzögerung</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Stream neu starten</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Zu Live</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Ton an / aus</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Auf Gerät streamen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Vollbild ein/aus</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tonspuren</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Keine Tonspuren</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Bild-in-Bild beenden</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Bild-in-Bild</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Möchten Sie es noch einmal ansehen?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Erneut abspielen</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Keine Tonspuren</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Sie haben bei %1 aufgehört.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Fortsetzen · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Weiterschauen?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Zeitversetzt</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Wird geöffnet</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Puffern</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 Kan.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 korr. · %2 verw.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>V %1 / A %2</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>QUELL-URL</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Stream-Typ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video-Codec</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audio-Codec</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Eingangsbitrate</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Demux-Bitrate</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Verworfene Bilder</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Angezeigte Bilder</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Verlorene Audiopuffer</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Stream-Zustand</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Dekodiert</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Gelesene Daten</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>In Playlist speichern</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>libvlc konnte nicht aus %1 geladen werden</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new hat null zurückgegeben</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new hat null zurückgegeben</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>VLC-Wiedergabefehler</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player to an address that is not a network stream.</source>
        <translation>Der Server des Streams hat den Player an eine Adresse verwiesen, die kein Netzwerkstream ist.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another kind of stream (%1), which the player does not follow.</source>
        <translation>Der Server des Streams hat den Player an eine andere Art von Stream (%1) weitergeleitet, der der Player nicht folgt.</translation>
    </message>
    <message>
        <source>The stream&apos;s server redirected the player too many times, so the stream was not opened.</source>
        <translation>Der Server des Streams hat den Player zu oft umgeleitet, daher wurde der Stream nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s server did not answer in time, so the stream was not opened.</source>
        <translation>Der Server des Streams hat nicht rechtzeitig geantwortet, daher wurde der Stream nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s server could not be reached, so the stream was not opened.</source>
        <translation>Der Server des Streams war nicht erreichbar, daher wurde der Stream nicht geöffnet.</translation>
    </message>
    <message>
        <source>The secure connection to the stream&apos;s server failed, so the stream was not opened.</source>
        <translation>Die sichere Verbindung zum Server des Streams ist fehlgeschlagen, daher wurde der Stream nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s server gave no usable answer, so the stream was not opened.</source>
        <translation>Der Server des Streams hat keine verwertbare Antwort gegeben, daher wurde der Stream nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens.</source>
        <translation>Die Adresse des Streams ist kein Netzwerkstream, den der Player öffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens (%1).</source>
        <translation>Die Adresse des Streams ist kein Netzwerkstream, den der Player öffnet (%1).</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer with more header lines than the player reads, so the stream was not opened.</source>
        <translation>Der Server des Streams hat eine Antwort mit mehr Kopfzeilen gesendet, als der Player liest; der Stream wurde daher nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent something that is not a video or radio stream the player plays, so the stream was stopped.</source>
        <translation>Der Server des Streams hat etwas gesendet, das kein Video- oder Radiostream ist, den der Player abspielt; der Stream wurde daher beendet.</translation>
    </message>
    <message>
        <source>The stream&apos;s playlist is larger than any the player reads, so the stream was stopped.</source>
        <translation>Die Wiedergabeliste des Streams ist größer als jede, die der Player liest; der Stream wurde daher beendet.</translation>
    </message>
    <message>
        <source>The player could not start its reader for network streams.</source>
        <translation>Der Player konnte seinen Leser für Netzwerkstreams nicht starten.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another address on this computer, which the player does not follow, so the stream was not opened.</source>
        <translation>Der Server des Streams hat den Player an eine andere Adresse auf diesem Computer weitergeleitet, der der Player nicht folgt, daher wurde der Stream nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to an address on the local network link, which the player does not follow, so the stream was not opened.</source>
        <translation>Der Server des Streams hat den Player an eine Adresse im lokalen Netzwerksegment weitergeleitet, der der Player nicht folgt, daher wurde der Stream nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s server kept sending interim answers instead of the stream, so the stream was not opened.</source>
        <translation>Der Server des Streams hat statt des Streams immer wieder Zwischenantworten gesendet, daher wurde der Stream nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream named another address that the player does not open for it, so the stream was stopped.</source>
        <translation>Der Stream hat eine andere Adresse genannt, die der Player für ihn nicht öffnet; der Stream wurde daher beendet.</translation>
    </message>
    <message>
        <source>The connection to the stream&apos;s server closed before its answer was whole, so the stream was not opened.</source>
        <translation>Die Verbindung zum Server des Streams wurde geschlossen, bevor seine Antwort vollständig war; der Stream wurde daher nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer the player cannot read, so the stream was not opened.</source>
        <translation>Der Server des Streams hat eine Antwort gesendet, die der Player nicht lesen kann; der Stream wurde daher nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stream is an MMS stream (%1), which the player does not play.</source>
        <translation>Der Stream ist ein MMS-Stream (%1), den der Player nicht abspielt.</translation>
    </message>
    <message>
        <source>The provider refused the stream because the account&apos;s connections are all in use. Stop a stream of this account on another screen or device, then try again.</source>
        <translation>Der Anbieter hat den Stream abgelehnt, weil alle Verbindungen des Kontos belegt sind. Beenden Sie einen Stream dieses Kontos auf einem anderen Bildschirm oder Gerät und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the stream packed in a compressed file, which the player does not unpack, so the stream was stopped.</source>
        <translation>Der Server des Streams hat den Stream in einer komprimierten Datei gesendet, die der Player nicht entpackt; der Stream wurde daher beendet.</translation>
    </message>
    <message>
        <source>The player could not read the stream&apos;s format, so the stream was stopped.</source>
        <translation>Der Player konnte das Format des Streams nicht lesen; der Stream wurde daher beendet.</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Alter Cache wird geleert</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Kategorien werden gespeichert</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Sender werden gespeichert</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Allgemeine Infos</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>EPG-Einstellungen</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Playlist-Einstellungen</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Player-Einstellungen</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Ihre Playlist wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>All Channels</source>
        <translation>Alle Sender</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Alle Filme</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Alle Serien</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>In Kategorie suchen</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Kategorie sperren</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Kategorie entsperren</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Kategorie ausblenden</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Jugendschutz-Passwort erforderlich</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Legen Sie unter Einstellungen › Jugendschutz ein Jugendschutz-Passwort fest, bevor Sie Kategorien sperren.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>%n Kategorie durchsuchen</numerusform>
            <numerusform>%n Kategorien durchsuchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>Stream host</source>
        <translation>Stream-Host</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Endpunkt, mit dem sich der Player beim Streamen verbindet. Der eingegebene Host und der von der API gemeldete können sich unterscheiden; dann sind beide gültig.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Manche Anbieter nutzen für Streams einen anderen Host als den API-Server, bei dem Sie angemeldet sind. Wählen Sie den Endpunkt, der bei Ihnen tatsächlich abspielt. Ein Hostwechsel betrifft nur Live-Streams, nicht die Katalogsynchronisierung.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Stream-Format</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS und HLS verwenden den üblichen Pfad /live/ mit passender Endung. „Kompatibilität“ lässt /live/ und die Endung weg; nützlich, wenn ein Internetanbieter den Pfad /live/ sperrt.</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>Playlist-API</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Wird gesendet, wenn diese App Ihren Anbieter kontaktiert, auch beim Playlist-Download und bei API-Aufrufen.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>HTTP-User-Agent-Header, der beim Herunterladen der Playlist und bei API-Aufrufen (Live-URLs, Anmeldung, Katalog) gesendet wird. Manche Anbieter sperren unbekannte Agents; leer lassen für den Standard der App.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Wird beim Herunterladen des Programmführers dieser Playlist gesendet.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent für Downloads des Programmführers. Nur manche externen XMLTV-Hosts prüfen diesen Header.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Wird beim Abrufen von Senderlogos und Postern gesendet.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent für Poster- und Senderlogo-Anfragen. Nützlich, wenn ein CDN den Standard-Agent ablehnt.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Playlist- oder API-Anfrage abbrechen, wenn nicht rechtzeitig Daten ankommen.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Wie lange auf das erste Byte einer Playlist- oder API-Anfrage gewartet wird, bevor sie als fehlgeschlagen gilt. In langsamen Netzen erhöhen; null verwendet den eingebauten Standard.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Download des Programmführers abbrechen, wenn er ohne Daten stockt.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Dieselbe Grenze für Downloads des Programmführers, die bei ausgelasteten Anbietern groß und langsam sein können.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Bild-Download abbrechen, wenn er ohne Daten stockt.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Dieselbe Grenze für Bild-Downloads. Niedrigere Werte scheitern schneller bei toten Bildlinks.</translation>
    </message>
    <message>
        <source>Accept invalid certificates</source>
        <translation>Ungültige Zertifikate akzeptieren</translation>
    </message>
    <message>
        <source>Warning: anyone on the network path could read or change this provider&apos;s traffic, including your account password. Turn on only for a provider you trust whose certificate is broken.</source>
        <translation>Warnung: Jeder auf dem Netzwerkweg könnte den Datenverkehr dieses Anbieters mitlesen oder verändern, einschließlich Ihres Kontopassworts. Nur für einen vertrauenswürdigen Anbieter mit fehlerhaftem Zertifikat einschalten.</translation>
    </message>
    <message>
        <source>Skips the TLS certificate check for this playlist&apos;s API, guide and artwork requests. Other playlists and the app&apos;s own services keep checking certificates.</source>
        <translation>Überspringt die TLS-Zertifikatsprüfung für API-, Programmführer- und Bildanfragen dieser Playlist. Andere Playlists und die eigenen Dienste der App prüfen Zertifikate weiterhin.</translation>
    </message>
    <message>
        <source>MPEG-TS</source>
        <translation>MPEG-TS</translation>
    </message>
    <message>
        <source>HLS (M3U8)</source>
        <translation>HLS (M3U8)</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilität</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Live-Streaming</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agents</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Verbindungs-Zeitlimits</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Zertifikate</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Leer lassen für den Standardwert.</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Standard · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Diese Felder auf ihre Standardwerte zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Ungespeicherte Änderungen · zum Übernehmen auf „Speichern“ klicken</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>aus der Playlist-URL (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>aus der Playlist-URL</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>vom Server</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>vom Server (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(kein Endpunkt verfügbar)</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Limit für Suchergebnisse</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Wie viele Treffer jede Kategorie bei einer Suche zeigt.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Begrenzt, wie viele Ergebnisse bei einer Suche pro Kategorie (Live, Filme, Serien) erscheinen. Höhere Werte oder „Unbegrenzt“ können die Suche in sehr großen Playlists verlangsamen. Gilt ab Ihrer nächsten Suche.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Vor dem Schließen des Players nachfragen</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Nachfragen, bevor ein laufender Stream beendet wird.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Wenn aktiv, wird beim Schließen eines laufenden Films oder einer Serie zuerst nachgefragt. Ausschalten, um sofort zu schließen.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Nächste Folge automatisch abspielen</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Automatisch zur nächsten Folge springen, wenn die aktuelle endet.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Wenn aktiv, startet die nächste Folge von selbst kurz vor dem Ende der aktuellen. Gilt für Serien, nicht für Filme oder Live.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Vor dem Ende wechseln</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Wie viele Sekunden vor dem Ende die nächste Folge übernimmt.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Die nächste Folge übernimmt so viele Sekunden vor dem Ende der aktuellen, sodass keine Lücke entsteht.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialoge</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Diese Felder auf ihre Standardwerte zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Ungespeicherte Änderungen · zum Übernehmen auf „Speichern“ klicken</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Besetzung: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regie: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Close player</source>
        <translation>Player schließen</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Der laufende Stream wird beendet. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Weiterschauen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Wiedergabeverlauf löschen</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Szenenvorschau</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Infos werden geladen</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Trailer ansehen</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Filmdetails können gerade nicht geladen werden.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Seriendetails können gerade nicht geladen werden.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Für „%1“ konnte keine URL erstellt werden.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Abschalttimer · stoppt in %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Abschalttimer</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Wiedergabe gestoppt</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Ihr Stream wurde vom Abschalttimer gestoppt.</translation>
    </message>
    <message>
        <source>The resume position could not be forgotten.</source>
        <translation>Die Wiedergabeposition konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Ihre Wiedergabepositionen für alle Folgen von „%1“ löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Ihre Wiedergabeposition für „%1“ löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Wiedergabeverlauf gelöscht.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Der Wiedergabeverlauf konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 Min./Folge</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Besetzung: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regie: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Folge · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d. MMM</translation>
    </message>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Dieser Sender hat keine EPG-Kennung, daher sind keine Programmdaten verfügbar.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Der Programmführer ist noch nicht verfügbar. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Keine Sendungen an diesem Tag.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>PROGRAMMFÜHRER</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>Danach</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Manuelle Aktualisierung</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Jetzt erneut herunterladen.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Lädt den Programmführer dieser Playlist erneut herunter, auch wenn der Cache noch nicht abgelaufen ist.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>EPG-Abruf aktivieren</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Daten des Programmführers für diese Playlist herunterladen.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Hauptschalter für diese Playlist. Wenn er aus ist, lädt die App keine neuen Daten des Programmführers mehr herunter, behält aber alles bereits Zwischengespeicherte.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>EPG-Quelle</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Woher der Programmführer dieser Playlist stammt.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>„Anbieter-EPG“ verwendet den Programmführer Ihres Anbieters. „XMLTV-URL“ lädt die Daten aus einer separaten Datei, die Sie angeben. Nach einem Wechsel der Quelle wird der veraltete Cache bei der nächsten Aktualisierung verworfen.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Wird verwendet, wenn die Quelle „XMLTV-URL“ ist.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Wie oft dieses Gerät den Programmführer neu herunterlädt.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Mindestwartezeit, bevor dieses Gerät den Programmführer automatisch im Hintergrund neu herunterlädt. Eine manuelle Aktualisierung ist jederzeit früher möglich.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Zeitverschiebung</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Alle Sendezeiten um so viele Stunden verschieben.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Verschiebt Beginn und Ende jeder Sendung um den gewählten Wert. Nützlich, wenn die Zeiten im Programmführer durchweg früher oder später liegen als die tatsächliche Ausstrahlung.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Laufende Sendung auf Senderkarten anzeigen</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Aktuelle Sendung unter jedem Titel.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Zeigt den Namen der aktuellen Sendung und einen dünnen Fortschrittsbalken unter dem Titel jedes Live-Senders.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>EPG-Zeitanzeige</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Zeitzone für die Sendezeiten.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>„Auto“ folgt der Zeitzone Ihres Systems. Ändern Sie sie nur, wenn der Anbieter Zeiten in einer festen Zeitzone veröffentlicht, die von Ihrer abweicht.</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>Anbieter-EPG</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>XMLTV-URL</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Programmführer</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Letzte Aktualisierung</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Nächste Aktualisierung</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>Im Cache</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Diese Felder auf ihre Standardwerte zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Ungespeicherte Änderungen · zum Übernehmen auf „Speichern“ klicken</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort ausblenden</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Eigene XMLTV-URL</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>EPG-URL des Anbieters</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Unterstützte Formate: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Schreibgeschützt, von Ihrem Anbieter bereitgestellt.</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 Sender  /  %2 Sendungen</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Fehlgeschlagen · %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Wird jetzt aktualisiert…</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Jetzt fällig · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Noch nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Cache-Synchronisierung deaktiviert</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Warten auf eine EPG-Quelle</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Letzte Synchronisierung fehlgeschlagen · neuer Versuch in %1 s</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Wird in den lokalen Cache geschrieben…</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Daten des Programmführers werden heruntergeladen…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache ist aktuell</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Wird heruntergeladen…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Wird heruntergeladen… %1 %  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Sendungen werden gespeichert…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Wird geschrieben… %1 %  ·  %2 / %3 Sendungen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Geräteuhr: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg  ·  the guide was larger; only the first %2 programmes were kept</source>
        <translation>%1 Sender  /  %2 Sendungen  ·  der Programmführer war größer; nur die ersten %2 Sendungen wurden behalten</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Noch keine Favoriten</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Tippen Sie bei einem Sender, Film oder einer Serie auf das Herz, um sie hier zu speichern.</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>%1 leeren?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Dadurch werden alle gespeicherten Favoriten (%1) entfernt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>Live-Sender</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>SENDER</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n Favorit</numerusform>
            <numerusform>%n Favoriten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Abonnement läuft ab</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Testkonto</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Max. Verbindungen</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Erlaubte Formate</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Port (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Port (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Serverzeit</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Nachricht des Anbieters</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort ausblenden</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>M3U-Playlist</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>No movies</source>
        <translation>Keine Filme</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Keine Serien</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Diese Playlist enthält keine Filme.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Diese Playlist enthält keine Serien.</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z–A</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>Bewertung: hoch</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Bewertung: niedrig</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Zuletzt hinzugefügt</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>%1 durchsuchen</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>%n Film durchsuchen</numerusform>
            <numerusform>%n Filme durchsuchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>%n Serie durchsuchen</numerusform>
            <numerusform>%n Serien durchsuchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts blättern</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Keine Kategorien</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Diese Playlist hat noch keine Live-, Film- oder Serienkategorien zum Verwalten.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIEN</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle einblenden</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n Kategorie</numerusform>
            <numerusform>%1/%n Kategorien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Parameter hinzufügen</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Parameter entfernen</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Adding...</source>
        <translation>Wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Import from Tessivo Desk</source>
        <translation>Aus Tessivo Desk importieren</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Wir haben diese Konten aus Ihrer bisherigen App gefunden. Wählen Sie, welche Sie Ihrer Bibliothek hinzufügen möchten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Direkte Quelle (externer Link)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Vorherige Kategorie</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Nächste Kategorie</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Kategorien durchsuchen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Live-Sender suchen</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Abschalttimer · stoppt in %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Abschalttimer</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream gestoppt</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Ihr Stream wurde vom Abschalttimer gestoppt.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Sender auswählen</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Keine Live-Sender</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Diese Playlist enthält keine Live-Sender.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Programmführer</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Rückschau</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>In Mehrfachansicht abspielen</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>%n Live-Sender durchsuchen</numerusform>
            <numerusform>%n Live-Sender durchsuchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Anwendungsprotokolle</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Protokolle durchsuchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n neuer Protokolleintrag</numerusform>
            <numerusform>%n neue Protokolleinträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Protokolle speichern</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Protokolldateien (*.log);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Logs saved.</source>
        <translation>Protokolle gespeichert.</translation>
    </message>
    <message>
        <source>The logs cannot be saved over the application&apos;s own log file.</source>
        <translation>Die Protokolle können nicht über die eigene Protokolldatei der Anwendung gespeichert werden.</translation>
    </message>
    <message>
        <source>The logs could not be saved there. Choose another folder.</source>
        <translation>Die Protokolle konnten dort nicht gespeichert werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Geben Sie die Server-URL ein.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Geben Sie den Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Playlist-URL erzeugen</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Playlist-URL erzeugen</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>xui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Geben Sie „%1“ zur Bestätigung ein</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Gesperrte Kategorie</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Jugendschutz-Passwort</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Geben Sie Ihr Jugendschutz-Passwort ein, um diese Kategorie anzuzeigen.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Geben Sie Ihr Jugendschutz-Passwort ein, um „%1“ anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Use custom styling</source>
        <translation>Eigene Gestaltung verwenden</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Die VLC-Standards durch eigene Schrift, Größe, Farbe, Kontur und eigenen Hintergrund ersetzen.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Aus behält die eingebaute Untertitelgestaltung von VLC bei. Nur einschalten, wenn Sie Textuntertitel (SRT, ASS usw.) anpassen möchten. Die gespeicherte Gestaltung gilt ab dem nächsten Start der App.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Schriftart für textbasierte Untertitel.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Relative Größe der Untertitel im Video.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Vordergrundfarbe des dargestellten Untertiteltexts.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Textkontur</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Rand um die Buchstaben für bessere Lesbarkeit in hellen Szenen.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Farbe des Buchstabenrands.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Hintergrundfeld</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Halbtransparentes Feld hinter der Untertitelzeile.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Füllfarbe, wenn das Hintergrundfeld aktiviert ist.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Optionen pro Stream</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>libvlc-Optionen für jeden Stream, den diese Playlist öffnet, eine :key=value pro Zeile (Wert für einen Schalter leer lassen). Gilt beim nächsten Öffnen eines Streams, ohne Neustart.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Erweiterte libVLC-Medienoptionen für jeden Stream, der aus dieser Playlist geöffnet wird. Eine :key=value pro Zeile oder einen Schalternamen ohne Wert angeben. Falsche Werte können die Wiedergabe verhindern; im Zweifel zurücksetzen.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Live-Streams automatisch neu verbinden</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Wird ein Live-Stream unterbrochen, automatisch versuchen, ihn erneut zu öffnen, bevor ein Fehler angezeigt wird.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Bricht der Anbieter einen Live-Stream ab, öffnet der Player denselben Sender einige Male neu, statt das Bild einzufrieren. Schlagen alle Versuche fehl, wird ein Fehler angezeigt, damit Sie nicht vergeblich warten.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Verbindungsversuche</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Wie oft es erneut versucht wird, bevor aufgegeben wird.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Pause zwischen den Versuchen</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Wie lange vor jedem neuen Versuch gewartet wird.</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Eigenes Aussehen der Untertitel</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Wiedergabeparameter</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Live-Neuverbindung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Diese Felder auf ihre Standardwerte zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Ungespeicherte Änderungen · zum Übernehmen auf „Speichern“ klicken</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Die Untertitelgestaltung wurde geändert. Die App muss neu gestartet werden, damit sie bei der Wiedergabe gilt. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Bitte schließen Sie die App und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Einstellungen für die Live-Neuverbindung gespeichert.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Password-protected</source>
        <translation>Passwortgeschützt</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Wird gelöscht</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Öffnet über die Anbieter-API</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Öffnet als reine M3U-Playlist</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Notizen hinzufügen</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Nie synchronisiert</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Gerade synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Vor %1 Min. synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Vor %1 Std. synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Vor %1 T. synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisiert am %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts blättern</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Connecting</source>
        <translation>Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Server wird kontaktiert</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist im Hintergrund aktualisiert</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Ihre Playlist ist bereits aktuell</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Zurück zu den Playlists</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>App-Protokolle anzeigen</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist aktualisiert</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Für „%1“ konnte keine URL erstellt werden.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>„%1“ läuft in der Mehrfachansicht (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>„%1“ läuft bereits in der Mehrfachansicht.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Zu viele Änderungen für eine Einzelliste (insgesamt %L1).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> added and </source>
        <translation> hinzugefügt und </translation>
    </message>
    <message>
        <source> removed</source>
        <translation> entfernt</translation>
    </message>
    <message>
        <source> added</source>
        <translation> hinzugefügt</translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Seit der letzten Aktualisierung: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Die Mehrfachansicht ist voll (%n Stream). Schließen Sie dort zuerst einen.</numerusform>
            <numerusform>Die Mehrfachansicht ist voll (%n Streams). Schließen Sie dort zuerst einen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln Sender</numerusform>
            <numerusform>%Ln Sender</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln Film</numerusform>
            <numerusform>%Ln Filme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln Serie</numerusform>
            <numerusform>%Ln Serien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln Kategorie</numerusform>
            <numerusform>%Ln Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 Sender</numerusform>
            <numerusform>%1 Sender</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 Film</numerusform>
            <numerusform>%1 Filme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 Serie</numerusform>
            <numerusform>%1 Serien</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the disk is full. They will be saved as soon as there is room.</source>
        <translation>Ihre Änderungen sind noch nicht gespeichert: Der Datenträger ist voll. Sie werden gespeichert, sobald wieder Platz ist.</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the playlist&apos;s file cannot be written. They will be saved as soon as it can.</source>
        <translation>Ihre Änderungen sind noch nicht gespeichert: Die Datei der Playlist kann nicht beschrieben werden. Sie werden gespeichert, sobald das wieder geht.</translation>
    </message>
    <message>
        <source>A change could not be saved. The page shows what is saved.</source>
        <translation>Eine Änderung konnte nicht gespeichert werden. Die Seite zeigt, was gespeichert ist.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>Die Playlist-URL darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Playlist konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Playlist konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Wird hinzugefügt…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Meine Playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>Playlist-URL</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Sperrpasswort</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Zusätzliches Passwort in der Oberfläche, das beim Öffnen dieser Playlist in einem nativen Player abgefragt wird. Leer lassen für keine Sperre.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Anbieter-API-Unterstützung</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Aktivieren, wenn Ihr Anbieter eine Playlist-API unterstützt. Für einfache M3U-URLs deaktivieren.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Cache neu laden</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Cache löschen</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Einstellungen löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Playlist verlassen</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Wie lange der lokale Katalog als aktuell gilt.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Live-Sender, Filme und Serien bleiben für den gewählten Zeitraum auf diesem Gerät zwischengespeichert. Danach lädt das nächste Öffnen der Playlist sie neu vom Server.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Bei jedem Öffnen aktualisieren</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Beim Öffnen dieser Playlist immer neu laden.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Umgeht den Cache-Zeitraum. Für kleine Playlists, bei denen Aktualität wichtiger ist als Ladezeit.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Im Hintergrund aktualisieren</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Sofort aus dem Cache öffnen, dann leise aktualisieren.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Wenn bereits ein Cache vorhanden ist, öffnet sich die Playlist sofort und der Katalog wird im Hintergrund aktualisiert. Solange das läuft, dreht sich ein kleines Symbol in der Kopfzeile. Nicht verfügbar, wenn „Bei jedem Öffnen aktualisieren“ aktiv ist.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Weiterschauen</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Merken, wo Sie bei Filmen und Folgen aufgehört haben, und das Fortsetzen anbieten.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Wenn aktiv, merkt sich diese Playlist Ihre Position in Filmen und Folgen, zeigt Fortschrittsbalken und bietet das Weiterschauen an. Beim Ausschalten werden die gespeicherten Positionen dieser Playlist gelöscht.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Wiedergabepositionen</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Vergessen, wo Sie bei allen Filmen und Folgen dieser Playlist aufgehört haben. Fortschrittsbalken und Fortsetzen-Abfrage werden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Löscht den gespeicherten Fortschritt nur für diese Playlist. Filme und Folgen vergessen, wo Sie aufgehört haben; Fortsetzen-Abfrage und Fortschrittsbalken werden zurückgesetzt. Katalog-Cache und Favoriten bleiben unberührt.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Playlist-Daten</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Wiedergabeverlauf</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Wiedergabeverlauf löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Diese Felder auf ihre Standardwerte zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Ungespeicherte Änderungen · zum Übernehmen auf „Speichern“ klicken</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Ihre Wiedergabepositionen für alle Filme und Folgen dieser Playlist löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Could not clear the watch history.</source>
        <translation>Der Wiedergabeverlauf konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Wiedergabeverlauf gelöscht.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Weiterschauen ausschalten</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Nicht mehr merken, wo Sie aufgehört haben, und die gespeicherten Positionen aller Filme und Folgen dieser Playlist löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Weiterschauen ist ausgeschaltet, aber die gespeicherten Positionen konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Weiterschauen ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Kurze Zusammenfassung des Problems</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Beschreiben Sie, was passiert ist und wie es sich nachstellen lässt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>App-Screenshot anhängen</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Klicken für Vorschau</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Screenshot entfernen</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Dieses Formular ist nur für Probleme mit der App. Meldungen gehen an %1, nicht an Ihren Playlist-Anbieter. Ihre Datei app.log wird angehängt, damit wir das Problem untersuchen können.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Danke. Ihre Meldung wurde gesendet.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Meldung konnte nicht gesendet werden</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Mindestens %n Zeichen</numerusform>
            <numerusform>Mindestens %n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Enjoying Lumivex Player?</source>
        <translation>Gefällt Ihnen Lumivex Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Bewerten Sie Ihre Erfahrung</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Ihr Feedback hilft uns, die App zu verbessern.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Erzählen Sie mehr (optional)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Was gefällt Ihnen, oder was könnte besser sein?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Ihre Bewertung</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Ihre Bewertung (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Danke für Ihr Feedback.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Feedback konnte nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Szenenvorschau</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n Szene</numerusform>
            <numerusform>%n Szenen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Szenenvorschau</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Ab %1 abspielen</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Erfasse %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Für diesen Titel konnte keine Vorschau geladen werden.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Die ersten %1 von vielen</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Sender finden</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Film finden</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Serie finden</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>In Live, Filmen und Serien suchen</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message>
        <source>First %1 of %2</source>
        <translation>Die ersten %1 von %2</translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Jugendschutz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Streaming durch die Windows-Firewall erlauben</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Lumivex Player through the firewall. You will see a permission request. Continue?</source>
        <translation>Damit das Streamen ohne wiederholte Abfragen funktioniert, muss Windows Lumivex Player durch die Firewall lassen. Sie sehen gleich eine Berechtigungsanfrage. Fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>Streaming ist aktiv. Falls Windows beim ersten Streamen nach Firewall-Zugriff fragt, wählen Sie „Zulassen“.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Die Einstellungen der VLC-Engine wurden geändert. Die App muss neu starten, damit sie wirksam werden. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Bitte schließen Sie die App und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Globale Parameter</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>libvlc-Optionen, die beim Start der Engine übergeben werden, eine --key=value pro Zeile (Wert für einen Schalter leer lassen). Gilt nach einem Neustart der App für alle Playlists.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Liste auf die Standardparameter der Engine zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Einzelne Instanz</translation>
    </message>
    <message>
        <source>Only allow one Lumivex Player window at a time.</source>
        <translation>Immer nur ein Lumivex-Player-Fenster zulassen.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Wenn aktiviert, holt ein erneuter Start der App das vorhandene Fenster nach vorne, statt eine zweite Kopie zu öffnen.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>In den Infobereich schließen</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>In den Infobereich ausblenden statt beenden.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Wenn aktiviert, minimiert die X-Schaltfläche Lumivex Player in den Infobereich. Über das Menü des Tray-Symbols beenden Sie die App vollständig.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Vor dem Beenden nachfragen</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Nachfragen, bevor die App von der Übersicht oder einer Playlist aus geschlossen wird.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Automatisch deaktiviert, wenn „In den Infobereich schließen“ aktiv ist, da die X-Schaltfläche dann nicht beendet und keine Bestätigung nötig ist.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Screenshot-Schaltfläche</translation>
    </message>
    <message>
        <source>Show a small capture button at the right end of the top bar.</source>
        <translation>Eine kleine Aufnahme-Schaltfläche rechts in der oberen Leiste anzeigen.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then restores the button.</source>
        <translation>Ein Klick blendet die Schaltfläche aus, speichert ein PNG des Fensters unter Bilder/LumivexPlayer und zeigt die Schaltfläche wieder an.</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Bild-Cache</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Größe des Bild-Caches</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>Arbeitsspeicher für Bilder.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Wie viel Arbeitsspeicher Bilder für die sofortige Anzeige belegen dürfen. Mehr = weniger Lesezugriffe auf die Festplatte beim erneuten Öffnen von Kategorien.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Grenze des Festplatten-Caches</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Max. Speicherplatz für Bilder.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Maximaler Speicherplatz für heruntergeladene Bilder. Bei Erreichen der Grenze werden die ältesten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>System-Design, empfohlene Fenstergröße und Akzentfarbe Koralle.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Setzt das Design auf System und die Akzentfarbe auf Koralle und löscht die gespeicherte Fenstergröße. Die Änderungen gelten, sobald Sie auf „Anwenden“ klicken.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Jugendschutz-Passwort</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Kategorien mit einem Passwort sperren. Es wird nur auf diesem Gerät gespeichert und gilt für alle Playlists.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Passwort per E-Mail senden</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Das Passwort an die E-Mail-Adresse Ihres Kontos senden, falls Sie es vergessen.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Schutz entfernen</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Passwort löschen und alle Kategorien entsperren.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Aktuelles Passwort ist falsch</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Jugendschutz-Passwort festgelegt</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Jugendschutz-Passwort aktualisiert</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Dafür müssen Sie angemeldet sein.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Gesendet. Ihr Jugendschutz-Passwort finden Sie in Ihren E-Mails.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Ihr Jugendschutz-Passwort wird an Ihre E-Mail-Adresse gesendet...</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Jugendschutz entfernen</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Geben Sie Ihr Jugendschutz-Passwort ein, um es zu entfernen und alle Kategorien zu entsperren.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Jugendschutz entfernt</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Wiedergabe-Engine</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Video-Engine</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Welche libVLC-Generation Video dekodiert und darstellt.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Wählen Sie die Engine, die Video dekodiert und darstellt. Die Voreinstellung passt für die meisten Systeme. Wird nach einem Neustart der App wirksam.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Zero-Copy-Rendering: VLC 4.0 behält jedes dekodierte Bild auf der GPU, statt es über den Arbeitsspeicher zu kopieren. Das senkt Latenz und CPU-Last.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Chromecast-Geräte im Netzwerk finden und auf sie streamen. Untertitel werden beim Streamen nicht unterstützt, Tonspuren schon.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Streaming funktioniert nur mit der VLC-3.0-Engine. Mit VLC 2.x ist es nicht möglich, und mit VLC 4.0 ist es abgeschaltet, weil diese Version noch nicht stabil ist. Das ist eine Einschränkung von VLC, nicht der App; die Unterstützung für VLC 4.0 kommt mit dessen stabiler Version zurück. Standardmäßig deaktiviert; wird nach einem Neustart der App wirksam.</translation>
    </message>
    <message>
        <source>On macOS a device may connect without the video starting on the TV. This is a macOS IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</source>
        <translation>Unter macOS verbindet sich ein Gerät eventuell, ohne dass das Video auf dem Fernseher startet. Das ist ein IPv6-Problem von macOS, nicht der App. Öffnen Sie in diesem Fall das Terminal und führen Sie Folgendes aus (später mit setv6automatic rückgängig machen):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Nur Fehler</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Fehler und Warnungen</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Wie detailliert der Player ins Diagnoseprotokoll schreibt.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>„Fehler und Warnungen“ ist die Voreinstellung. „Ausführlich“ zeichnet zur Fehlersuche den vollständigen VLC-Verlauf auf; „Aus“ schaltet die Player-Protokollierung ab. Wird beim nächsten Sender wirksam.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Farbformat</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Pixelformat, in dem der Decoder die Bilder liefert.</translation>
    </message>
    <message>
        <source>I420 (8-bit, 4:2:0)</source>
        <translation>I420 (8 Bit, 4:2:0)</translation>
    </message>
    <message>
        <source>Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fest auf I420 (8 Bit 4:2:0). Höhere Farbtiefen erfordern ein 10-Bit-Display und eine passende Verarbeitungskette.</translation>
    </message>
    <message>
        <source>Rec. 709</source>
        <translation>Rec. 709</translation>
    </message>
    <message>
        <source>Rec. 601</source>
        <translation>Rec. 601</translation>
    </message>
    <message>
        <source>Rec. 2020</source>
        <translation>Rec. 2020</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Umrechnungsmatrix von YUV nach RGB, die der Renderer verwendet.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 passt für die meisten HD-Inhalte. Nur die Engines 2.2 und 3.0 wenden dies an; bei 4.0 entscheidet die GPU. Wird beim nächsten Sender wirksam.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begrenzt</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Farbbereich</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Wie Luma- und Chroma-Pegel auf Anzeigewerte abgebildet werden.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Begrenzt (16–235) entspricht Broadcast-Video. Nur die Engines 2.2 und 3.0 wenden dies an; bei 4.0 entscheidet die GPU. Wird beim nächsten Sender wirksam.</translation>
    </message>
    <message>
        <source>System libVLC</source>
        <translation>System-libVLC</translation>
    </message>
    <message>
        <source>System libVLC %1</source>
        <translation>System-libVLC %1</translation>
    </message>
    <message>
        <source>Show a small capture button at the left end of the top bar.</source>
        <translation>Eine kleine Aufnahme-Schaltfläche links in der oberen Leiste anzeigen.</translation>
    </message>
    <message>
        <source>How decoded video frames are drawn: by the graphics card (OpenGL) or in software.</source>
        <translation>Wie dekodierte Videobilder gezeichnet werden: von der Grafikkarte (OpenGL) oder per Software.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Menü schließen</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Design-Einstellungen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Mehrfachansicht</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Speedtest</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>App-Protokolle</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>App-Version: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Abschalttimer</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Stoppt in %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Die Wiedergabe stoppt, wenn der Timer abläuft.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Die Wiedergabe stoppt in %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Abschalttimer ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Speedtest</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Bereit, wenn Sie es sind</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>JITTER</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Test stoppen</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Latenz wird gemessen…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Download wird getestet…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Upload wird getestet…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbit/s</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Erneut testen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Stream-Informationen für „%1“ werden gelesen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Die Stream-Informationen dieses Senders konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Stream-Info in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Dies ist eine Untertitelvorschau</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nichts hinzugefügt</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nichts entfernt</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Synchronisierte Änderungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>%1-Modus</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Geben Sie den 6-stelligen Code ein.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Wird überprüft…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Überprüfen</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>No browser opened</source>
        <translation>Kein Browser geöffnet</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser. Copy its address and open it in your browser.</source>
        <translation>Der Trailer konnte nicht in einem Webbrowser geöffnet werden. Kopiere seine Adresse und öffne sie in deinem Browser.</translation>
    </message>
    <message>
        <source>Trailer address</source>
        <translation>Trailer-Adresse</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Das Update konnte nicht installiert werden</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Download wird überprüft...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Installationsprogramm wird gestartet...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Das Installationsprogramm wurde heruntergeladen, konnte aber nicht gestartet werden. Sie können das Update manuell von unserer Website herunterladen.</translation>
    </message>
    <message>
        <source>The file was saved as %1.</source>
        <translation>Die Datei wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>The update was saved as %1 and opened.</source>
        <translation>Das Update wurde als %1 gespeichert und geöffnet.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Quit to install</source>
        <translation>Beenden und installieren</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Update heruntergeladen</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Lumivex Player</source>
        <translation>Willkommen bei Lumivex Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Wählen Sie Sprache und Darstellung. Sie können das jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Ungespeicherte Änderungen · zum Übernehmen auf „Speichern“ klicken</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Diese Felder auf ihre Standardwerte zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Alle 3 Stunden</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Alle 12 Stunden</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Alle 24 Stunden (täglich)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Alle 2 Tage</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Alle 3 Tage</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automatisch (Systemzeitzone)</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Folge %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Staffel %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
</context>
</TS>
