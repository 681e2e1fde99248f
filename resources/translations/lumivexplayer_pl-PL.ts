<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ApiClient</name>
    <message>
        <source>The server&apos;s answer was stopped: it grew past %1, far beyond any answer of the service. A proxy or the server may be broken.</source>
        <translation>Odpowiedź serwera została przerwana: przekroczyła %1, znacznie więcej niż jakakolwiek odpowiedź usługi. Serwer proxy lub serwer może być uszkodzony.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Lumivex Player</source>
        <translation>Pokaż Lumivex Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Przełączanie</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Aplikacja nadal działa w obszarze powiadomień</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Aby zakończyć, kliknij prawym przyciskiem ikonę w zasobniku.</translation>
    </message>
    <message>
        <source>Quit Lumivex Player</source>
        <translation>Zakończ Lumivex Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Zostań</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Nie udało się wyczyścić pamięci podręcznej. Może być nadal w użyciu. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Usuń pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Usunąć lokalną pamięć podręczną tej playlisty?&lt;br&gt;Zostaną wyczyszczone kanały, filmy, seriale i przewodnik TV (EPG), które zostaną pobrane ponownie przy następnym otwarciu. Ulubione i ustawienia zostaną zachowane.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Pamięć podręczna tej playlisty została wyczyszczona. Otwórz ją, aby pobrać świeże dane z serwera.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Usuń ustawienia</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Usunąć zapisane ustawienia tej playlisty?&lt;br&gt;Zostaną usunięte ulubione, historia oglądania, blokady rodzicielskie oraz preferencje odtwarzacza, EPG i połączenia. Zawartość w pamięci podręcznej zostanie zachowana. Ustawień EPG i strumieni nie można przywrócić z serwera.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Ustawienia tej playlisty zostały usunięte.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Nie udało się usunąć ustawień. Pamięć podręczna może być nadal w użyciu. Spróbuj ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Nie udało się uruchomić lokalnego odbiornika wywołania zwrotnego: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Nieprawidłowe żądanie wywołania zwrotnego logowania.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>W wywołaniu zwrotnym logowania brakuje parametrów zapytania.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>W wywołaniu zwrotnym brakuje kodu logowania.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Upłynął limit czasu logowania. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Nie masz jeszcze playlist.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Dodaj pierwszą playlistę, aby zacząć.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Wczytywanie playlist…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Twoje</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>playlisty</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Zarządzaj zapisanymi źródłami i przełączaj się między nimi.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Kontynuuj offline</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nowa playlista</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Niedostępne w trybie offline.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>Dodano „%1” do listy.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>edytować</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>usunąć</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Usuń playlistę</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Czy na pewno chcesz usunąć &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;Playlista i jej lokalna pamięć podręczna zostaną usunięte.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Nie udało się usunąć</translation>
    </message>
    <message>
        <source>&lt;p&gt;Deleting the settings also removes this playlist&apos;s parental locks.&lt;/p&gt;&lt;p&gt;Enter your parental password to delete the settings of &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usunięcie ustawień usuwa też blokady rodzicielskie tej playlisty.&lt;/p&gt;&lt;p&gt;Wpisz hasło rodzicielskie, aby usunąć ustawienia &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Hasło jest nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Tryb offline. Wyświetlane są playlisty zapisane w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>otworzyć</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ta playlista jest chroniona hasłem.&lt;/p&gt;&lt;p&gt;Wpisz hasło, aby %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Odblokuj playlistę</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Nieprawidłowa playlista</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>W adresie URL tej playlisty brakuje nazwy użytkownika lub hasła potrzebnych do uwierzytelnienia u dostawcy.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Nie udało się zweryfikować konta tej playlisty, ponieważ serwer nie odpowiedział. Sprawdź połączenie sieciowe i spróbuj ponownie.%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Masz łącznie %n playlistę.</numerusform>
            <numerusform>Masz łącznie %n playlisty.</numerusform>
            <numerusform>Masz łącznie %n playlist.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Nie udało się uruchomić lokalnego odbiornika wywołania zwrotnego: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Nieprawidłowe żądanie wywołania zwrotnego OAuth.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>W wywołaniu zwrotnym OAuth brakuje parametrów zapytania.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Wymiana tokenu nie powiodła się: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google nie zwrócił id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Twoje playlisty,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>wszędzie.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Playlisty M3U w chmurze, dostępne z każdego Twojego urządzenia. Bez eksportowania i ponownego wklejania linków.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Jedna chmura, każde urządzenie</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Zapisz raz, loguj się wszędzie. Bez ponownego wklejania i konfiguracji.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Wbudowane bezpieczeństwo</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Uwierzytelnianie dwuskładnikowe, OAuth i kontrola aktywnych urządzeń.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Szybko, przejrzyście, prywatnie</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Bez reklam i śledzenia. Tylko Twoje playlisty.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Dokończ logowanie w przeglądarce.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>Adres e-mail jest wymagany.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Wymagany jest prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Hasło jest wymagane.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Logowanie…</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problem z serwerem</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problem z połączeniem</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Adres e-mail niezweryfikowany</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Logowanie przez Apple nie powiodło się</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Logowanie przez Google nie powiodło się</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nie masz konta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Zaloguj się przez Apple</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>lub kontynuuj z adresem e-mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>ty@przyklad.pl</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Twoje hasło</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Pokaż / ukryj hasło</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Przejdź do strony głównej</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Mgła</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Szałwia</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Irys</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized jasny</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Świt</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox jasny</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Północ</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiord</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mokka</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Otchłań</translation>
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
        <translation>Solarized ciemny</translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message>
        <source>The disk is full. Make room on it and try again, or quit without these changes.</source>
        <translation>Dysk jest pełny. Zwolnij miejsce i spróbuj ponownie albo zakończ bez tych zmian.</translation>
    </message>
    <message>
        <source>The playlist&apos;s file cannot be written. Make it writable and try again, or quit without these changes.</source>
        <translation>Nie można zapisać pliku playlisty. Zezwól na zapis i spróbuj ponownie albo zakończ bez tych zmian.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Zmiany niezapisane</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Quit without them</source>
        <translation>Zakończ bez nich</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>%n ulubiony</numerusform>
            <numerusform>%n ulubione</numerusform>
            <numerusform>%n ulubionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>%n pozycja oglądania</numerusform>
            <numerusform>%n pozycje oglądania</numerusform>
            <numerusform>%n pozycji oglądania</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be saved.</source>
        <translation>Nie zapisano: %1 i %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>Nie zapisano: %1.</translation>
    </message>
    <message>
        <source>They were made while the window closed, so this question comes after it.</source>
        <translation>Powstały podczas zamykania okna, dlatego to pytanie pojawia się po nim.</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Wymagana krytyczna aktualizacja</translation>
    </message>
    <message>
        <source>Lumivex Player needs to install a critical update before you can continue.</source>
        <translation>Zanim będzie można kontynuować, Lumivex Player musi zainstalować krytyczną aktualizację.</translation>
    </message>
</context>
<context>
    <name>account_check</name>
    <message>
        <source>Credentials rejected</source>
        <translation>Dane logowania odrzucone</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Dostawca odrzucił nazwę użytkownika i hasło tej playlisty.

Otwórz menu edycji playlisty i sprawdź dane logowania albo skontaktuj się z dostawcą, jeśli uważasz, że powinny działać.</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Twoja subskrypcja wygasła %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Odnów subskrypcję u dostawcy, a potem wróć i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Subskrypcja wygasła</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Konto zablokowane</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Dostawca trwale zablokował to konto.

Skontaktuj się z dostawcą, aby poznać przyczynę. Nie możemy otworzyć playlisty, dopóki konto jest w tym stanie.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Konto wyłączone</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Dostawca tymczasowo wyłączył to konto.

Zwykle ustępuje to po ponownym włączeniu przez dostawcę. Spróbuj ponownie później lub skontaktuj się z nim, jeśli problem nie zniknie.</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation> („%1”)</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Konto nieaktywne</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Dostawca zwrócił nieoczekiwany status%1 dla tego konta, więc nie możemy teraz otworzyć playlisty.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Wiadomość od dostawcy: %1</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The playlist download was cut short or is damaged.</source>
        <translation>Pobieranie playlisty zostało przerwane lub plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Ten adres URL playlisty jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Pobieranie playlisty</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Serwer zwrócił pustą playlistę.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analizowanie playlisty</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analizowanie %1  ·  0.0 s</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlista została pobrana, ale nie zawiera żadnych pozycji.</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Ten adres URL nie wygląda na prawidłową playlistę M3U.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Nie udało się zaimportować playlisty. Plik pamięci podręcznej może być zablokowany lub dysk pełny.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Kończenie</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Zapisywanie w lokalnej pamięci podręcznej</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Tej playliście brakuje publicznego identyfikatora z serwera. Odśwież listę playlist i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This playlist has an invalid identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Ta playlista ma nieprawidłowy identyfikator z serwera. Odśwież listę playlist i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Nie udało się otworzyć lokalnej pamięci podręcznej tej playlisty.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Ta playlista nie ma jeszcze treści offline.
Połącz się raz, aby ją pobrać — potem będzie dostępna offline.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Łączenie z serwerem…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Serwer odrzucił dane logowania tej playlisty.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Wczytywanie kanałów na żywo</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Wczytywanie filmów</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Wczytywanie seriali</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Nie udało się zapisać kategorii (%1) w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Wczytywanie kanałów</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Nie udało się zapisać kanałów na żywo w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Wczytywanie filmów</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Nie udało się zapisać filmów w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Wczytywanie seriali</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Nie udało się zapisać seriali w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Serwer zwrócił błąd podczas synchronizacji.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>Zapisywanie %Ln kategorii</numerusform>
            <numerusform>Zapisywanie %Ln kategorii</numerusform>
            <numerusform>Zapisywanie %Ln kategorii</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist holds more than %1 entries, more than any real playlist; it was not loaded.</source>
        <translation>Playlista zawiera ponad %1 pozycji, więcej niż jakakolwiek prawdziwa playlista; nie została wczytana.</translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>Serwer odpowiedział, ale odczyt jego odpowiedzi trwał dłużej niż %n s.</numerusform>
            <numerusform>Serwer odpowiedział, ale odczyt jego odpowiedzi trwał dłużej niż %n s.</numerusform>
            <numerusform>Serwer odpowiedział, ale odczyt jego odpowiedzi trwał dłużej niż %n s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the disk is full. Free some space and try again.</source>
        <translation>Nie udało się zapisać playlisty w pamięci podręcznej: dysk jest pełny. Zwolnij trochę miejsca i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the cache file cannot be written. Check that its folder can be written to.</source>
        <translation>Nie udało się zapisać playlisty w pamięci podręcznej: nie można zapisać pliku pamięci podręcznej. Sprawdź, czy do jego folderu można zapisywać.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist is damaged and could not be repaired: nothing can be written beside it (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are still in it.</source>
        <translation>Zapisana kopia tej playlisty jest uszkodzona i nie udało się jej naprawić: obok niej nie można nic zapisać (dysk może być pełny). Zwolnij miejsce i otwórz playlistę ponownie; Twoje ulubione i pozycje odtwarzania nadal w niej są.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again. Favourites kept: %1. Watch positions kept: %2.</source>
        <translation>Zapisana kopia tej playlisty była uszkodzona. Odłożono ją na bok, a playlista jest pobierana ponownie. Zachowane ulubione: %1. Zachowane pozycje odtwarzania: %2.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again; your favourites and watch positions are kept beside it and will be put back when the playlist is opened again.</source>
        <translation>Zapisana kopia tej playlisty była uszkodzona. Odłożono ją na bok, a playlista jest pobierana ponownie; Twoje ulubione i pozycje odtwarzania są przechowywane obok i zostaną przywrócone przy następnym otwarciu playlisty.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged and has been set aside, but a new one cannot be written (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are kept beside it and will be put back then.</source>
        <translation>Zapisana kopia tej playlisty była uszkodzona i została odłożona, ale nie można zapisać nowej (dysk może być pełny). Zwolnij miejsce i otwórz playlistę ponownie; ulubione i pozycje oglądania są przechowywane obok i zostaną wtedy przywrócone.</translation>
    </message>
    <message>
        <source>Some of your favourites and watch positions could not be kept: the damage took them.</source>
        <translation>Części ulubionych i pozycji odtwarzania nie udało się zachować: uszkodzenie je zabrało.</translation>
    </message>
    <message>
        <source>Some of your favourites could not be kept: the damage took them.</source>
        <translation>Części ulubionych nie udało się zachować: uszkodzenie je zabrało.</translation>
    </message>
    <message>
        <source>Some of your watch positions could not be kept: the damage took them.</source>
        <translation>Części pozycji odtwarzania nie udało się zachować: uszkodzenie je zabrało.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Nie udało się utworzyć pliku pobierania (%1).</translation>
    </message>
    <message>
        <source>The download is larger than announced (more than %1 bytes).</source>
        <translation>Pobierany plik jest większy niż zapowiedziano (ponad %1 bajtów).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Nie udało się zapisać pobranego pliku na dysku (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Serwer pobierania odpowiedział kodem HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Pobieranie nie powiodło się (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Pobrany plik jest niekompletny (%1 z %2 bajtów).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Pobrany plik nie przeszedł kontroli integralności.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Nie udało się zapisać instalatora (%1).</translation>
    </message>
</context>
<context>
    <name>dashboard_failure</name>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Coś poszło nie tak na serwerze</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Prace konserwacyjne</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Usługa jest na krótko wyłączona z powodu konserwacji. Spróbuj ponownie wkrótce.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Nie udało się wczytać playlist</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Nie udało się otworzyć lokalnej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Nieprawidłowy adres URL EPG.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Nie udało się zaktualizować lokalnej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Nie udało się przetworzyć przewodnika TV.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the disk is full. Free some space and it will be fetched again.</source>
        <translation>Nie udało się zapisać przewodnika po programach: dysk jest pełny. Zwolnij trochę miejsca, a zostanie pobrany ponownie.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file cannot be written.</source>
        <translation>Nie udało się zapisać przewodnika po programach: nie można zapisać pliku pamięci podręcznej.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file is damaged.</source>
        <translation>Nie udało się zapisać przewodnika po programach: plik pamięci podręcznej jest uszkodzony.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file was locked by other work. It will be fetched again.</source>
        <translation>Nie udało się zapisać przewodnika po programach: plik pamięci podręcznej był zablokowany przez inne zadanie. Zostanie pobrany ponownie.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: its temporary file cannot be written.</source>
        <translation>Nie udało się zapisać przewodnika po programach: nie można zapisać jego pliku tymczasowego.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Nieprawidłowy format żądania (HTTP 400). Serwer nie zrozumiał żądania.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Uwierzytelnianie nie powiodło się (HTTP 401). Sprawdź nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Wymagana płatność (HTTP 402). Subskrypcja może być nieaktywna.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Odmowa dostępu (HTTP 403). Konto mogło wygasnąć lub Twój adres IP może być zablokowany.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>Nie znaleziono adresu URL playlisty na serwerze (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Serwer nie zezwala na tę metodę (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Serwer nie może zwrócić playlisty w użytecznym formacie (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Wymagane uwierzytelnienie serwera proxy (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Serwer nie doczekał się żądania (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>Żądanie jest sprzeczne ze stanem serwera (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Playlista została trwale usunięta z serwera (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Serwer wymaga podania długości treści (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Warunek wstępny nie został spełniony (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Żądanie jest zbyt duże (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>Adres URL żądania jest zbyt długi (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Nieobsługiwany typ treści (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Nie można zrealizować żądanego zakresu (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Serwer nie mógł spełnić oczekiwań żądania (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>Żądanie wysłano do niewłaściwego serwera (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Serwer zrozumiał żądanie, ale nie może go przetworzyć (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Zasób jest zablokowany (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Serwer nie przetworzy przedwczesnego żądania (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Serwer wymaga nowszego protokołu (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Serwer wymaga warunku wstępnego (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Zbyt wiele żądań. Odczekaj chwilę i spróbuj ponownie (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Nagłówki żądania są zbyt duże (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Treść jest niedostępna z przyczyn prawnych (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Serwer uległ awarii podczas przetwarzania żądania (HTTP 500). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Serwer nie obsługuje tej operacji (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Błędna brama. Serwer otrzymał błędną odpowiedź od serwera nadrzędnego (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Serwer jest tymczasowo niedostępny (HTTP 503). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Przekroczono czas oczekiwania bramy (HTTP 504). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Serwer nie obsługuje tej wersji HTTP (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Serwer ma pętlę negocjacji wariantów (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Na serwerze zabrakło miejsca (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Serwer wykrył pętlę żądań (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Serwer wymaga dodatkowych rozszerzeń żądania (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Wymagane uwierzytelnienie w sieci (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Serwer zwrócił nieoczekiwaną odpowiedź.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia (HTTPS). Certyfikat może być nieprawidłowy lub wygasły.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Połączenie sieciowe zawodzi.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Żądania sieciowe w tle są niedozwolone.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Serwer przekierował zbyt wiele razy.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Serwer przekierował z HTTPS na HTTP, co jest niedozwolone.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Błąd serwera proxy. Sprawdź ustawienia proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>Żądana operacja jest niedozwolona dla tej treści.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Serwer poprosił o ponowne wysłanie żądania, czego nie można zrobić bezpiecznie.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Błąd protokołu. Odpowiedź serwera jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Wystąpił nieznany błąd sieci.</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Żądanie sieciowe nie powiodło się.</translation>
    </message>
    <message>
        <source>The server could not be reached: it refused the connection. It may be down, or the playlist&apos;s address may be wrong.</source>
        <translation>Nie można połączyć się z serwerem: odrzucił połączenie. Może być niedostępny albo adres playlisty może być błędny.</translation>
    </message>
    <message>
        <source>The server could not be reached: its name was not found. Check the playlist&apos;s address and your connection.</source>
        <translation>Nie można połączyć się z serwerem: nie znaleziono jego nazwy. Sprawdź adres playlisty i swoje połączenie.</translation>
    </message>
    <message>
        <source>The server stopped answering. It may be busy, or your connection may be failing. Try again later.</source>
        <translation>Serwer przestał odpowiadać. Może być zajęty albo połączenie może zawodzić. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while syncing. Check your connection and try again.</source>
        <translation>Połączenie z serwerem zostało zerwane podczas synchronizacji. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is neither http nor https, which is not followed.</source>
        <translation>Serwer przekierował na adres, który nie jest ani http, ani https; to przekierowanie nie jest wykonywane.</translation>
    </message>
    <message>
        <source>The download took longer than it is allowed and was stopped.</source>
        <translation>Pobieranie trwało dłużej, niż jest dozwolone, i zostało przerwane.</translation>
    </message>
    <message>
        <source>The server redirected to an address on this computer or its local network, which is not followed.</source>
        <translation>Serwer przekierował na adres na tym komputerze lub w jego sieci lokalnej, za którym odtwarzacz nie podąża.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more header lines or interim answers than allowed.</source>
        <translation>Odpowiedź serwera została odrzucona: wysłał więcej wierszy nagłówka lub odpowiedzi pośrednich, niż jest dozwolone.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more chunk framing than allowed.</source>
        <translation>Odpowiedź serwera została odrzucona: wysłał więcej danych podziału na fragmenty (chunki), niż jest dozwolone.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Transfer został anulowany.</translation>
    </message>
</context>
<context>
    <name>net::DownloadGuard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>The download was stopped: it took longer than %1.</source>
        <translation>Pobieranie zatrzymano: trwało dłużej niż %1.</translation>
    </message>
    <message>
        <source>The download was stopped: it grew past %1.</source>
        <translation>Pobieranie zatrzymano: przekroczyło %1.</translation>
    </message>
    <message>
        <source>The download was stopped: the server sent less than %1 in %2 s.</source>
        <translation>Pobieranie zatrzymano: serwer wysłał mniej niż %1 w ciągu %2 s.</translation>
    </message>
    <message>
        <source>The download was stopped: once unpacked it grew past %1.</source>
        <translation>Pobieranie zatrzymano: po rozpakowaniu przekroczyło %1.</translation>
    </message>
    <message>
        <source>The download was stopped: at %1 a second it came in too slowly for its size.</source>
        <translation>Pobieranie zostało przerwane: przy %1 na sekundę napływało zbyt wolno jak na swój rozmiar.</translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Nie można połączyć się z serwerem testu prędkości.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Połączenie testu prędkości zostało zerwane.</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Przesyłaj na TV</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Nadal szukam. Upewnij się, że telewizor i to urządzenie są w tej samej sieci.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Wyszukiwanie urządzeń do przesyłania...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Poprzedni sezon</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Następny sezon</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Przeglądaj sezony</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>O%1</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Sezony</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenTile</name>
    <message>
        <source>Stream stopped</source>
        <translation>Strumień zatrzymany</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Brak strumieni</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Wiele ekranów</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Kliknij prawym przyciskiem kanał na żywo i wybierz „Odtwórz w widoku wielu ekranów”. Naraz może być odtwarzany najwyżej %n strumień.</numerusform>
            <numerusform>Kliknij prawym przyciskiem kanał na żywo i wybierz „Odtwórz w widoku wielu ekranów”. Naraz mogą być odtwarzane najwyżej %n strumienie.</numerusform>
            <numerusform>Kliknij prawym przyciskiem kanał na żywo i wybierz „Odtwórz w widoku wielu ekranów”. Naraz może być odtwarzanych najwyżej %n strumieni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Odtwarzanie w trybie obrazu w obrazie</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Obraz w obrazie</translation>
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
        <translation>Odcinek %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Następny odcinek %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Następny odcinek</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Najpierw rozpocznij odtwarzanie</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Przesyłanie wysyła to, co oglądasz, na telewizor. Najpierw otwórz kanał lub wideo, a potem je prześlij. Urządzenia w sieci są wykrywane po rozpoczęciu odtwarzania.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Przesyłanie jest wyłączone</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Włącz Chromecast w Ustawieniach, a następnie uruchom aplikację ponownie.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Przesyłanie niedostępne</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast jest wyłączony w silniku VLC 4.0, bo ta wersja nie jest jeszcze stabilna. To ograniczenie VLC, nie aplikacji. Przełącz się na VLC 3.0 w Ustawieniach; obsługa VLC 4.0 wróci wraz z wydaniem stabilnym.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast nie jest dostępny w silniku VLC 2.x. Aby przesyłać, przełącz się na silnik VLC 3.0 w Ustawieniach.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Zamknij odtwarzacz</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Przesyłanie na %1</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Źródło na żywo zamknęło połączenie.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>The connection closed before the end of the title.</source>
        <translation>Połączenie zostało zamknięte przed końcem materiału.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Nie można odtworzyć strumienia</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Strumień się nie uruchomił</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Przekroczono czas oczekiwania na strumień</translation>
    </message>
    <message>
        <source>Playback interrupted</source>
        <translation>Odtwarzanie przerwane</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Przesyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Nie można połączyć się z urządzeniem. Powrót do odtwarzania lokalnego.</translation>
    </message>
    <message>
        <source>The stream stopped sending data.</source>
        <translation>Strumień przestał wysyłać dane.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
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
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Opóźnienie ścieżki</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Ustawienia wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Uruchom strumień od nowa</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / wstrzymaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Wycisz / wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Przesyłaj na urządzenie</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista kanałów</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ścieżki dźwiękowe</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Zamknij obraz w obrazie</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Chcesz obejrzeć ponownie?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Odtwórz ponownie</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Ścieżki</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Ścieżka %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Zatrzymano na %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Kontynuuj · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Kontynuować oglądanie?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Przesunięcie czasowe</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Otwieranie</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buforowanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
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
        <translation>%1 kan.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 popr. · %2 nieciągł.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>w %1 / a %2</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>ADRES URL ŹRÓDŁA</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Typ strumienia</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Kodek audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Przepływność wejściowa</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Przepływność demultipleksera</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Bufor</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Utracone klatki</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Wyświetlone klatki</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Utracone bufory audio</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Stan strumienia</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Zdekodowano</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Odczytane dane</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Zapisz w playliście</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Korektor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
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
        <translation>Nie udało się wczytać libvlc z %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new zwróciło null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new zwróciło null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Błąd odtwarzania VLC</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player to an address that is not a network stream.</source>
        <translation>Serwer strumienia skierował odtwarzacz pod adres, który nie jest strumieniem sieciowym.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another kind of stream (%1), which the player does not follow.</source>
        <translation>Serwer strumienia przekierował odtwarzacz do innego rodzaju strumienia (%1), za którym odtwarzacz nie podąża.</translation>
    </message>
    <message>
        <source>The stream&apos;s server redirected the player too many times, so the stream was not opened.</source>
        <translation>Serwer strumienia przekierował odtwarzacz zbyt wiele razy, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream&apos;s server did not answer in time, so the stream was not opened.</source>
        <translation>Serwer strumienia nie odpowiedział na czas, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream&apos;s server could not be reached, so the stream was not opened.</source>
        <translation>Nie udało się połączyć z serwerem strumienia, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The secure connection to the stream&apos;s server failed, so the stream was not opened.</source>
        <translation>Bezpieczne połączenie z serwerem strumienia nie powiodło się, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream&apos;s server gave no usable answer, so the stream was not opened.</source>
        <translation>Serwer strumienia nie udzielił użytecznej odpowiedzi, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens.</source>
        <translation>Adres strumienia nie jest strumieniem sieciowym, który odtwarzacz otwiera.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens (%1).</source>
        <translation>Adres strumienia nie jest strumieniem sieciowym, który odtwarzacz otwiera (%1).</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer with more header lines than the player reads, so the stream was not opened.</source>
        <translation>Serwer strumienia wysłał odpowiedź z większą liczbą wierszy nagłówka, niż odtwarzacz odczytuje, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent something that is not a video or radio stream the player plays, so the stream was stopped.</source>
        <translation>Serwer strumienia wysłał coś, co nie jest strumieniem wideo ani radia odtwarzanym przez odtwarzacz, więc strumień został zatrzymany.</translation>
    </message>
    <message>
        <source>The stream&apos;s playlist is larger than any the player reads, so the stream was stopped.</source>
        <translation>Lista odtwarzania strumienia jest większa niż każda, którą odczytuje odtwarzacz, więc strumień został zatrzymany.</translation>
    </message>
    <message>
        <source>The player could not start its reader for network streams.</source>
        <translation>Odtwarzacz nie mógł uruchomić swojego czytnika strumieni sieciowych.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another address on this computer, which the player does not follow, so the stream was not opened.</source>
        <translation>Serwer strumienia przekierował odtwarzacz na inny adres na tym komputerze, za którym odtwarzacz nie podąża, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to an address on the local network link, which the player does not follow, so the stream was not opened.</source>
        <translation>Serwer strumienia przekierował odtwarzacz na adres w lokalnym łączu sieciowym, za którym odtwarzacz nie podąża, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream&apos;s server kept sending interim answers instead of the stream, so the stream was not opened.</source>
        <translation>Serwer strumienia zamiast strumienia wciąż wysyłał odpowiedzi tymczasowe, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream named another address that the player does not open for it, so the stream was stopped.</source>
        <translation>Strumień wskazał inny adres, którego odtwarzacz dla niego nie otwiera, więc strumień został zatrzymany.</translation>
    </message>
    <message>
        <source>The connection to the stream&apos;s server closed before its answer was whole, so the stream was not opened.</source>
        <translation>Połączenie z serwerem strumienia zostało zamknięte, zanim jego odpowiedź była kompletna, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer the player cannot read, so the stream was not opened.</source>
        <translation>Serwer strumienia wysłał odpowiedź, której odtwarzacz nie potrafi odczytać, więc strumień nie został otwarty.</translation>
    </message>
    <message>
        <source>The stream is an MMS stream (%1), which the player does not play.</source>
        <translation>Strumień jest strumieniem MMS (%1), którego odtwarzacz nie odtwarza.</translation>
    </message>
    <message>
        <source>The provider refused the stream because the account&apos;s connections are all in use. Stop a stream of this account on another screen or device, then try again.</source>
        <translation>Dostawca odrzucił strumień, ponieważ wszystkie połączenia konta są w użyciu. Zatrzymaj strumień tego konta na innym ekranie lub urządzeniu, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the stream packed in a compressed file, which the player does not unpack, so the stream was stopped.</source>
        <translation>Serwer strumienia wysłał strumień spakowany w skompresowanym pliku, którego odtwarzacz nie rozpakowuje, więc strumień został zatrzymany.</translation>
    </message>
    <message>
        <source>The player could not read the stream&apos;s format, so the stream was stopped.</source>
        <translation>Odtwarzacz nie mógł odczytać formatu strumienia, więc strumień został zatrzymany.</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Czyszczenie starej pamięci podręcznej</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Zapisywanie kategorii</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Zapisywanie kanałów</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Ustawienia EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Ustawienia playlisty</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Ustawienia odtwarzacza</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Playlista jest aktualizowana</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>All Channels</source>
        <translation>Wszystkie kanały</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Wszystkie filmy</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Wszystkie seriale</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Szukaj w kategorii</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Zablokuj kategorię</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Odblokuj kategorię</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Ukryj kategorię</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Wymagane hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Zanim zablokujesz kategorie, ustaw hasło rodzicielskie w Ustawieniach, w sekcji Kontrola rodzicielska.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>Szukaj w %n kategorii</numerusform>
            <numerusform>Szukaj w %n kategoriach</numerusform>
            <numerusform>Szukaj w %n kategoriach</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>Stream host</source>
        <translation>Host strumieni</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Punkt końcowy, z którym odtwarzacz łączy się podczas odtwarzania. Wpisany przez Ciebie host i host zgłaszany przez API mogą się różnić — wtedy oba są prawidłowym wyborem.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Niektórzy dostawcy udostępniają strumienie z innego hosta niż serwer API, do którego się zalogowano. Wybierz punkt końcowy, który u Ciebie faktycznie działa. Zmiana hosta dotyczy tylko strumieni na żywo, nie synchronizacji katalogu.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Format strumienia</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS i HLS używają standardowej ścieżki /live/ z odpowiednim rozszerzeniem. Tryb zgodności pomija /live/ i rozszerzenie — przydatne, gdy dostawca internetu blokuje ścieżkę /live/.</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API playlisty</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Wysyłany, gdy aplikacja łączy się z dostawcą, w tym przy pobieraniu playlisty i wywołaniach API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Nagłówek HTTP User-Agent wysyłany przy pobieraniu playlisty i wywołaniach API (adresy na żywo, uwierzytelnianie, katalog). Niektórzy dostawcy blokują nieznane agenty; pozostaw puste, aby użyć domyślnego agenta aplikacji.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Wysyłany przy pobieraniu przewodnika TV tej playlisty.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent dla pobierania przewodnika TV. Tylko niektóre zewnętrzne hosty XMLTV sprawdzają ten nagłówek.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Wysyłany przy pobieraniu logo kanałów i plakatów.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent dla żądań plakatów i logo kanałów. Przydatny, gdy CDN odrzuca domyślnego agenta.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Przerwij żądanie playlisty lub API, jeśli dane nie nadejdą na czas.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Jak długo czekać na pierwszy bajt z żądania playlisty lub API, zanim zostanie uznane za nieudane. Zwiększ w wolnych sieciach; zero oznacza wbudowaną wartość domyślną.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Przerwij pobieranie przewodnika TV, jeśli utknie bez danych.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Ten sam limit dla pobierania przewodnika TV, które u obciążonych dostawców bywa duże i wolne.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Przerwij pobieranie grafiki, jeśli utknie bez danych.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Ten sam limit dla pobierania grafik. Niższe wartości szybciej odrzucają martwe linki do obrazów.</translation>
    </message>
    <message>
        <source>Accept invalid certificates</source>
        <translation>Akceptuj nieprawidłowe certyfikaty</translation>
    </message>
    <message>
        <source>Warning: anyone on the network path could read or change this provider&apos;s traffic, including your account password. Turn on only for a provider you trust whose certificate is broken.</source>
        <translation>Ostrzeżenie: każdy na trasie sieciowej mógłby odczytać lub zmienić ruch tego dostawcy, w tym hasło do konta. Włączaj tylko dla zaufanego dostawcy z wadliwym certyfikatem.</translation>
    </message>
    <message>
        <source>Skips the TLS certificate check for this playlist&apos;s API, guide and artwork requests. Other playlists and the app&apos;s own services keep checking certificates.</source>
        <translation>Pomija sprawdzanie certyfikatu TLS dla żądań API, przewodnika TV i grafik tej playlisty. Inne playlisty i własne usługi aplikacji nadal sprawdzają certyfikaty.</translation>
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
        <translation>Zgodność</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Transmisja na żywo</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>Agenty użytkownika</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Limity czasu połączenia</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certyfikaty</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Pozostaw puste, aby użyć wartości domyślnej.</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Domyślnie · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>z adresu URL playlisty (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>z adresu URL playlisty</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>z serwera</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>z serwera (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(brak dostępnego punktu końcowego)</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Limit wyników wyszukiwania</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Ile dopasowań pokazuje każda kategoria podczas wyszukiwania.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Ogranicza liczbę wyników w każdej kategorii (Na żywo, Filmy, Seriale) podczas wyszukiwania. Wyższe wartości lub Bez limitu mogą spowalniać wyszukiwanie w bardzo dużych playlistach. Działa od następnego wyszukiwania.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Potwierdzaj zamknięcie odtwarzacza</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Pytaj przed zatrzymaniem oglądanego strumienia.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Gdy włączone, zamknięcie odtwarzanego filmu lub serialu wymaga potwierdzenia. Wyłącz, aby zamykać od razu.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Automatycznie odtwarzaj następny odcinek</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Przechodź automatycznie do następnego odcinka, gdy bieżący się kończy.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Gdy włączone, następny odcinek startuje sam tuż przed końcem bieżącego. Dotyczy seriali, nie filmów ani kanałów na żywo.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Przełącz przed końcem</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Ile sekund przed końcem włącza się następny odcinek.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Następny odcinek włącza się tyle sekund przed końcem bieżącego, więc nie ma między nimi przerwy.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Okna dialogowe</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Obsada: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Reżyseria: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Close player</source>
        <translation>Zamknij odtwarzacz</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Oglądany strumień zostanie zatrzymany. Czy na pewno?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Oglądaj dalej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Wyczyść historię oglądania</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Pobieranie informacji</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Obejrzyj zwiastun</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Brak połączenia.</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Nie można teraz wczytać szczegółów filmu.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Nie można teraz wczytać szczegółów serialu.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Nie udało się utworzyć adresu URL dla „%1”.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Wyłącznik czasowy · zatrzyma za %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Strumień został zatrzymany przez wyłącznik czasowy.</translation>
    </message>
    <message>
        <source>The resume position could not be forgotten.</source>
        <translation>Nie udało się zapomnieć miejsca wznowienia.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Zapomnieć miejsca wznowienia wszystkich odcinków „%1”? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Zapomnieć miejsce wznowienia „%1”? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historia oglądania wyczyszczona.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Nie udało się wyczyścić historii oglądania.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/odc.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Obsada: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Reżyseria: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Odcinek · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Ten kanał nie ma identyfikatora EPG, więc program nie jest dostępny.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Przewodnik TV nie jest jeszcze dostępny. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Brak programów w tym dniu.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>PRZEWODNIK TV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>Następnie</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Odświeżanie ręczne</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Wymuś ponowne pobranie teraz.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Wymuś ponowne pobranie przewodnika TV dla tej playlisty, nawet jeśli pamięć podręczna jeszcze nie wygasła.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Pobieraj EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Pobieraj dane przewodnika TV dla tej playlisty.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Główny przełącznik tej playlisty. Po wyłączeniu aplikacja przestaje pobierać nowe dane przewodnika TV, ale zachowuje to, co już jest w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Źródło EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Skąd pochodzi przewodnik TV tej playlisty.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG dostawcy korzysta z przewodnika udostępnianego przez dostawcę. Adres URL XMLTV pobiera dane przewodnika z osobnego, wskazanego przez Ciebie pliku. Zmiana źródła usuwa nieaktualną pamięć podręczną przy następnym odświeżeniu.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Używane, gdy źródłem jest adres URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Częstotliwość odświeżania</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Jak często to urządzenie pobiera przewodnik ponownie.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Minimalny czas, po którym to urządzenie automatycznie pobiera przewodnik TV ponownie w tle. Odświeżanie ręczne zawsze może pobrać go wcześniej.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Przesunięcie czasu</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Przesuń godzinę każdego programu o tyle godzin.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Przesuwa godzinę rozpoczęcia i zakończenia każdego programu o wybraną wartość. Użyj, gdy godziny w przewodniku są stale wcześniejsze lub późniejsze niż faktyczna emisja.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Pokazuj bieżący program na kartach kanałów</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Bieżący program pod każdym tytułem.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Wyświetlaj nazwę bieżącego programu i cienki pasek postępu pod tytułem każdego kanału na żywo.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Czas w EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Strefa czasowa godzin programów.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Automatycznie używa strefy czasowej systemu. Zmień tylko wtedy, gdy dostawca publikuje godziny w stałej strefie czasowej innej niż Twoja.</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG dostawcy</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>Adres URL XMLTV</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Przewodnik TV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ostatnia aktualizacja</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Następna aktualizacja</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>W pamięci podręcznej</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Własny adres URL XMLTV</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>Adres URL EPG dostawcy</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Obsługiwane formaty: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Tylko do odczytu, podany przez dostawcę.</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 kan.  /  %2 progr.</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Błąd · %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Do aktualizacji · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Jeszcze nie pobrano</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Odśwież teraz</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Synchronizacja pamięci podręcznej wyłączona</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Oczekiwanie na źródło EPG</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Ostatnia synchronizacja nie powiodła się · ponowna próba za %1 s</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Zapisywanie w lokalnej pamięci podręcznej…</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Pobieranie danych przewodnika…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Pamięć podręczna aktualna</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Pobieranie…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Pobieranie… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Zapisywanie programów…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Zapisywanie… %1%  ·  %2 / %3 programów</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Zegar urządzenia: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg  ·  the guide was larger; only the first %2 programmes were kept</source>
        <translation>%1 kan.  /  %2 progr.  ·  przewodnik był większy; zachowano tylko pierwsze %2 programów</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Brak ulubionych</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Dotknij serca przy kanale, filmie lub serialu, aby zapisać go tutaj.</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Wyczyścić ulubione: %1?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Wszystkie zapisane w ulubionych %1 zostaną usunięte. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>series</source>
        <translation>seriale</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>filmy</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>kanały na żywo</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanały</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>KANAŁY</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n ulubiony</numerusform>
            <numerusform>%n ulubione</numerusform>
            <numerusform>%n ulubionych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Subskrypcja wygasa</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Konto próbne</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Maks. połączeń</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Dozwolone formaty</translation>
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
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Czas serwera</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Wiadomość od dostawcy</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlista M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>No movies</source>
        <translation>Brak filmów</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Brak seriali</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Ta playlista nie zawiera filmów.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Ta playlista nie zawiera seriali.</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>filmach</translation>
    </message>
    <message>
        <source>series</source>
        <translation>serialach</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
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
        <translation>Ocena: najwyższa</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Ocena: najniższa</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Najdawniej dodane</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Ostatnio dodane</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Szukaj w %1</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Szukaj w %n filmie</numerusform>
            <numerusform>Szukaj w %n filmach</numerusform>
            <numerusform>Szukaj w %n filmach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Szukaj w %n serialu</numerusform>
            <numerusform>Szukaj w %n serialach</numerusform>
            <numerusform>Szukaj w %n serialach</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewiń w prawo</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Brak kategorii</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Ta playlista nie ma jeszcze kategorii na żywo, filmów ani seriali do zarządzania.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ukryj wszystkie</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n kategoria</numerusform>
            <numerusform>%1/%n kategorie</numerusform>
            <numerusform>%1/%n kategorii</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Dodaj parametr</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klucz</translation>
    </message>
    <message>
        <source>value</source>
        <translation>wartość</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Usuń parametr</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Adding...</source>
        <translation>Dodawanie...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Import from Tessivo Desk</source>
        <translation>Import z Tessivo Desk</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Znaleźliśmy te konta z Twojej poprzedniej aplikacji. Wybierz, które dodać do biblioteki.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Bezpośrednie źródło (link zewnętrzny)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Poprzednia kategoria</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Następna kategoria</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Przeglądaj kategorie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Szukaj kanałów na żywo</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Wyłącznik czasowy · zatrzyma za %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Strumień zatrzymany</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Strumień został zatrzymany przez wyłącznik czasowy.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Wybierz kanał</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Brak kanałów na żywo</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Ta playlista nie zawiera kanałów na żywo.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Przewodnik TV</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Odtwórz w widoku wielu ekranów</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Szukaj w %n kanale na żywo</numerusform>
            <numerusform>Szukaj w %n kanałach na żywo</numerusform>
            <numerusform>Szukaj w %n kanałach na żywo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Dziennik aplikacji</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Szukaj w dzienniku</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nowy wpis</numerusform>
            <numerusform>%n nowe wpisy</numerusform>
            <numerusform>%n nowych wpisów</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Zapisz dziennik</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Pliki dziennika (*.log);;Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Logs saved.</source>
        <translation>Dziennik zapisany.</translation>
    </message>
    <message>
        <source>The logs cannot be saved over the application&apos;s own log file.</source>
        <translation>Nie można zapisać dziennika w miejsce własnego pliku dziennika aplikacji.</translation>
    </message>
    <message>
        <source>The logs could not be saved there. Choose another folder.</source>
        <translation>Nie udało się zapisać dziennika w tym miejscu. Wybierz inny folder.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Wpisz adres URL serwera.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Wpisz nazwę użytkownika.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Generuj adres URL playlisty</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Generuj adres URL playlisty</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Adres URL serwera</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Wpisz „%1”, aby potwierdzić</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Zablokowana kategoria</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Wpisz hasło rodzicielskie, aby wyświetlić tę kategorię.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Wpisz hasło rodzicielskie, aby wyświetlić „%1”.</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Use custom styling</source>
        <translation>Własny wygląd</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Zastąp domyślne ustawienia VLC: czcionka, rozmiar, kolor, obrys i tło.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Wyłączone zachowuje wbudowany wygląd napisów VLC. Włącz tylko, jeśli chcesz dostosować napisy tekstowe (SRT, ASS itp.). Zapisany wygląd obowiązuje od następnego uruchomienia aplikacji.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Krój pisma napisów tekstowych.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Względny rozmiar napisów na obrazie.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Kolor wyświetlanego tekstu napisów.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Obrys tekstu</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Obramowanie liter dla czytelności w jasnych scenach.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Kolor obrysu</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Kolor obramowania liter.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Tło napisów</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Półprzezroczyste tło pod wierszem napisów.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Kolor wypełnienia, gdy tło napisów jest włączone.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opcje strumienia</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opcje libvlc stosowane do każdego strumienia otwieranego z tej playlisty, jedna :klucz=wartość w wierszu (pozostaw wartość pustą dla flagi). Działają od następnego otwarcia strumienia, bez ponownego uruchamiania.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Zaawansowane opcje multimediów libVLC przekazywane do każdego strumienia otwieranego z tej playlisty. Podaj jedną :klucz=wartość w wierszu albo nazwę flagi bez wartości. Błędne wartości mogą zakłócić odtwarzanie; w razie wątpliwości przywróć domyślne.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Automatycznie wznawiaj strumienie na żywo</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Gdy strumień na żywo zostanie przerwany, spróbuj automatycznie otworzyć go ponownie, zanim pojawi się błąd.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Jeśli dostawca zerwie strumień na żywo, odtwarzacz kilka razy ponownie otwiera ten sam kanał zamiast zamrażać obraz. Jeśli wszystkie próby zawiodą, pojawi się błąd, żebyś nie czekał na próżno.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Próby ponownego połączenia</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Ile razy ponawiać, zanim odtwarzacz się podda.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Odstęp między próbami</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Jak długo czekać przed każdą kolejną próbą.</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mniejszy</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Cienki</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Gruby</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lekkie</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Mocne</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślna systemowa</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Własny wygląd napisów</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parametry odtwarzania</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Wznawianie na żywo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Wygląd napisów został zmieniony. Aby zaczął obowiązywać podczas odtwarzania, trzeba ponownie uruchomić aplikację. Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Zamknij i otwórz aplikację ponownie ręcznie.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Zapisano ustawienia wznawiania na żywo.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Password-protected</source>
        <translation>Chroniona hasłem</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Usuwanie</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Otwierana przez API dostawcy</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Otwierana jako zwykła playlista M3U</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Dodaj notatki</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Nigdy nie synchronizowano</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Zsynchronizowano przed chwilą</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Zsynchronizowano %1 min temu</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Zsynchronizowano %1 godz. temu</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Zsynchronizowano %1 dn. temu</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Zsynchronizowano %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewiń w prawo</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Łączenie z serwerem</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlista zaktualizowana w tle</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Playlista jest już aktualna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Wróć do playlist</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Pokaż dziennik aplikacji</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlista zaktualizowana</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Zobacz szczegóły</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Nie udało się utworzyć adresu URL dla „%1”.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Odtwarzanie „%1” w widoku wielu ekranów (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>„%1” jest już odtwarzany w widoku wielu ekranów.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Zbyt wiele zmian, by wyświetlić je osobno (łącznie %L1).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> i </translation>
    </message>
    <message>
        <source> added and </source>
        <translation> dodano, </translation>
    </message>
    <message>
        <source> removed</source>
        <translation> usunięto</translation>
    </message>
    <message>
        <source> added</source>
        <translation> dodano</translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Od ostatniej aktualizacji: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Widok wielu ekranów jest pełny (%n strumień). Najpierw zamknij tam jeden.</numerusform>
            <numerusform>Widok wielu ekranów jest pełny (%n strumienie). Najpierw zamknij tam jeden.</numerusform>
            <numerusform>Widok wielu ekranów jest pełny (%n strumieni). Najpierw zamknij tam jeden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln kanał</numerusform>
            <numerusform>%Ln kanały</numerusform>
            <numerusform>%Ln kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln film</numerusform>
            <numerusform>%Ln filmy</numerusform>
            <numerusform>%Ln filmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln serial</numerusform>
            <numerusform>%Ln seriale</numerusform>
            <numerusform>%Ln seriali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln kategoria</numerusform>
            <numerusform>%Ln kategorie</numerusform>
            <numerusform>%Ln kategorii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 kanał</numerusform>
            <numerusform>%1 kanały</numerusform>
            <numerusform>%1 kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 film</numerusform>
            <numerusform>%1 filmy</numerusform>
            <numerusform>%1 filmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 serial</numerusform>
            <numerusform>%1 seriale</numerusform>
            <numerusform>%1 seriali</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the disk is full. They will be saved as soon as there is room.</source>
        <translation>Twoje zmiany nie są jeszcze zapisane: dysk jest pełny. Zostaną zapisane, gdy tylko zwolni się miejsce.</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the playlist&apos;s file cannot be written. They will be saved as soon as it can.</source>
        <translation>Twoje zmiany nie są jeszcze zapisane: nie można zapisać pliku playlisty. Zostaną zapisane, gdy tylko będzie to możliwe.</translation>
    </message>
    <message>
        <source>A change could not be saved. The page shows what is saved.</source>
        <translation>Nie udało się zapisać zmiany. Strona pokazuje to, co jest zapisane.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Edytuj playlistę</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>Adres URL playlisty nie może być pusty.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Nie udało się zaktualizować playlisty</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Nie udało się dodać playlisty</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Dodawanie…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Opcje zaawansowane</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Moja playlista</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>Adres URL playlisty</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalnie</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Hasło blokady</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Dodatkowe hasło interfejsu, wymagane przy otwieraniu tej playlisty w aplikacji. Pozostaw puste, aby nie blokować.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Obsługa API dostawcy</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Włącz, jeśli dostawca obsługuje API playlist. Wyłącz dla zwykłych adresów URL M3U.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Wczytaj ponownie pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Usuń pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Usuń ustawienia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Zamknij playlistę</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Częstotliwość odświeżania</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Jak długo lokalny katalog jest uznawany za aktualny.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Kanały na żywo, filmy i seriale pozostają w pamięci podręcznej tego urządzenia przez wybrany czas. Po jego upływie przy następnym otwarciu playlista jest pobierana ponownie z serwera.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Odświeżaj przy każdym otwarciu</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Zawsze pobieraj ponownie przy wejściu do tej playlisty.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Pomija okres pamięci podręcznej. Przydatne dla małych playlist, gdzie aktualność jest ważniejsza niż czas wczytywania.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Aktualizuj w tle</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Otwieraj od razu z pamięci podręcznej, potem odświeżaj po cichu.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Gdy pamięć podręczna już istnieje, playlista otwiera się od razu, a katalog aktualizuje się w tle. W nagłówku widać wtedy mały wskaźnik. Niedostępne, gdy włączone jest „Odświeżaj przy każdym otwarciu”.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Kontynuuj oglądanie</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Zapamiętuj, gdzie przerwano filmy i odcinki, i proponuj wznowienie.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Gdy włączone, ta playlista śledzi pozycję w filmach i odcinkach, pokazuje paski postępu i proponuje kontynuację. Wyłączenie usuwa zapisane pozycje tej playlisty.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Miejsca wznowienia</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Zapomnij, gdzie przerwano wszystkie filmy i odcinki w tej playliście. Paski postępu i propozycja wznowienia zostaną zresetowane.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Czyści zapisany postęp oglądania tylko dla tej playlisty. Filmy i odcinki zapomną, gdzie je przerwano; propozycja kontynuacji i paski postępu zostaną zresetowane. Nie wpływa na pamięć podręczną katalogu ani ulubione.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Dane playlisty</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historia oglądania</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Wyczyść historię oglądania</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Zapomnieć miejsca wznowienia wszystkich filmów i odcinków w tej playliście? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Could not clear the watch history.</source>
        <translation>Nie udało się wyczyścić historii oglądania.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historia oglądania wyczyszczona.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Wyłącz kontynuowanie oglądania</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Przestać zapamiętywać, gdzie przerwano, i usunąć zapisane pozycje wszystkich filmów i odcinków w tej playliście? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Wyłączono kontynuowanie oglądania, ale nie udało się usunąć zapisanych pozycji.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Wyłączono kontynuowanie oglądania.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Krótkie podsumowanie problemu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Opisz, co się stało, i kroki, by to powtórzyć.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Dołącz zrzut ekranu aplikacji</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Kliknij, aby podejrzeć</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Usuń zrzut ekranu</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Ten formularz służy tylko do zgłaszania problemów z aplikacją. Zgłoszenia trafiają do %1, a nie do dostawcy playlisty. Do zgłoszenia dołączany jest plik app.log, aby ułatwić nam analizę.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Dziękujemy. Zgłoszenie zostało wysłane.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Nie udało się wysłać zgłoszenia</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Co najmniej %n znak</numerusform>
            <numerusform>Co najmniej %n znaki</numerusform>
            <numerusform>Co najmniej %n znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Enjoying Lumivex Player?</source>
        <translation>Podoba Ci się Lumivex Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Oceń swoje wrażenia</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Twoja opinia pomaga nam ulepszać aplikację.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Powiedz nam więcej (opcjonalnie)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Co Ci się podoba, a co można poprawić?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Twoja ocena</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Twoja ocena (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Dziękujemy za opinię.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Nie udało się wysłać opinii</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n scena</numerusform>
            <numerusform>%n sceny</numerusform>
            <numerusform>%n scen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Odtwórz od %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Przechwytywanie %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Nie udało się wczytać podglądu tego materiału.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Zrzut okna</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Pierwsze %1 z wielu</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Znajdź kanał</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Znajdź film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Znajdź serial</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Szukaj w kanałach na żywo, filmach i serialach</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>First %1 of %2</source>
        <translation>Pierwsze %1 z %2</translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Zezwól na przesyłanie przez Zaporę systemu Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Lumivex Player through the firewall. You will see a permission request. Continue?</source>
        <translation>Aby przesyłanie działało bez powtarzających się monitów, system Windows musi przepuścić Lumivex Player przez zaporę. Zobaczysz prośbę o zgodę. Kontynuować?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>Przesyłanie jest włączone. Jeśli przy pierwszym przesyłaniu Windows zapyta o dostęp przez zaporę, wybierz „Zezwól”.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Zmieniono ustawienia silnika VLC. Aby zaczęły działać, aplikację trzeba uruchomić ponownie. Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Zamknij i otwórz aplikację ponownie ręcznie.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parametry globalne</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opcje libvlc przekazywane przy starcie silnika, po jednym --key=value w wierszu (dla flagi pozostaw pustą wartość). Obowiązują dla każdej playlisty po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Przywróć standardowe parametry silnika, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Jedna instancja</translation>
    </message>
    <message>
        <source>Only allow one Lumivex Player window at a time.</source>
        <translation>Zezwalaj tylko na jedno okno Lumivex Player naraz.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Gdy włączone, ponowne uruchomienie aplikacji przenosi istniejące okno na wierzch zamiast otwierać drugą kopię.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Zamykaj do zasobnika</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Ukrywaj w obszarze powiadomień zamiast kończyć.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Gdy włączone, przycisk X minimalizuje Lumivex Player do zasobnika systemowego. Aby całkowicie zakończyć, użyj menu ikony w zasobniku.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Potwierdzaj zakończenie</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Pytaj przed zamknięciem aplikacji z pulpitu lub playlisty.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Wyłączane automatycznie, gdy włączona jest opcja „Zamykaj do zasobnika”, ponieważ przycisk X wtedy nie kończy aplikacji i potwierdzenie jest zbędne.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Przycisk zrzutu ekranu</translation>
    </message>
    <message>
        <source>Show a small capture button at the right end of the top bar.</source>
        <translation>Pokazuj mały przycisk zrzutu na prawym końcu górnego paska.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then restores the button.</source>
        <translation>Kliknięcie ukrywa przycisk, zapisuje obraz PNG okna w Pictures/LumivexPlayer, a następnie przywraca przycisk.</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Pamięć podręczna obrazów</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Rozmiar pamięci podręcznej obrazów</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM na obrazy.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Ile pamięci RAM przeznaczyć na obrazy do natychmiastowego wyświetlania. Więcej = mniej odczytów z dysku przy powrocie do kategorii.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limit pamięci podręcznej na dysku</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Maks. miejsce na dysku na obrazy.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Maksymalne miejsce na dysku na pobrane obrazy. Po osiągnięciu limitu usuwane są najstarsze pliki.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Kolor akcentu</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalizacja</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Motyw systemowy, zalecany rozmiar okna i koralowy kolor akcentu.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Ustawia motyw systemowy, akcent koralowy i czyści zapisany rozmiar okna. Zmiany zostaną zastosowane po kliknięciu Zastosuj.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Zablokuj kategorie hasłem. Jest przechowywane tylko na tym urządzeniu i dotyczy wszystkich playlist.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Wyślij mi hasło e-mailem</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Wyślij hasło na adres e-mail konta, jeśli je zapomnisz.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Usuń ochronę</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Usuń hasło i odblokuj wszystkie kategorie.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Nieprawidłowe obecne hasło</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Ustawiono hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Zaktualizowano hasło rodzicielskie</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Aby to zrobić, musisz być zalogowany.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Wysłano. Sprawdź pocztę, aby odczytać hasło rodzicielskie.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Wysyłanie hasła rodzicielskiego na Twój e-mail...</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Usuń ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Wpisz hasło rodzicielskie, aby je usunąć i odblokować wszystkie kategorie.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Usunięto ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Silnik odtwarzania</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Silnik wideo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Która generacja libVLC dekoduje i renderuje wideo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Wybierz silnik, który dekoduje i renderuje wideo. Ustawienie domyślne pasuje do większości konfiguracji. Działa po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Renderowanie bez kopiowania: VLC 4.0 trzyma każdą zdekodowaną klatkę w GPU zamiast kopiować ją przez pamięć systemową, co zmniejsza opóźnienie i obciążenie CPU.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Wykrywaj urządzenia Chromecast w sieci i przesyłaj do nich obraz. Napisy nie są obsługiwane podczas przesyłania; ścieżki dźwiękowe tak.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Przesyłanie działa tylko z silnikiem VLC 3.0. Na VLC 2.x nie jest możliwe, a na VLC 4.0 jest wyłączone, bo ta wersja nie jest jeszcze stabilna. To ograniczenie VLC, nie aplikacji; obsługa VLC 4.0 wróci wraz z wydaniem stabilnym. Domyślnie wyłączone; działa po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>On macOS a device may connect without the video starting on the TV. This is a macOS IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</source>
        <translation>W systemie macOS urządzenie może się połączyć, ale wideo nie uruchomi się na telewizorze. To problem IPv6 w macOS, nie aplikacji. W takim przypadku otwórz Terminal i uruchom (cofniesz to później poleceniem setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tylko błędy</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Błędy i ostrzeżenia</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Szczegółowy</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Poziom dziennika</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Jak szczegółowo odtwarzacz zapisuje dziennik diagnostyczny.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Domyślnie: Błędy i ostrzeżenia. Szczegółowy zapisuje pełny ślad VLC do diagnozowania problemów; Wyłączone wyłącza dziennik odtwarzacza. Działa od następnego kanału.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Moduł renderujący</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Format koloru</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Format pikseli, w którym dekoder dostarcza klatki.</translation>
    </message>
    <message>
        <source>I420 (8-bit, 4:2:0)</source>
        <translation>I420 (8 bitów, 4:2:0)</translation>
    </message>
    <message>
        <source>Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Zawsze I420 (8 bitów, 4:2:0). Wyższa głębia bitowa wymaga 10-bitowego ekranu i potoku.</translation>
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
        <translation>Przestrzeń barw</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Macierz konwersji YUV na RGB używana przez renderer.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 pasuje do większości treści HD. Stosują go tylko silniki 2.2 i 3.0; w 4.0 decyduje GPU. Działa od następnego kanału.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ograniczony</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Zakres kolorów</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Jak poziomy luminancji i chrominancji przekładają się na wartości ekranu.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Ograniczony (16–235) odpowiada wideo telewizyjnemu. Stosują go tylko silniki 2.2 i 3.0; w 4.0 decyduje GPU. Działa od następnego kanału.</translation>
    </message>
    <message>
        <source>System libVLC</source>
        <translation>Systemowa biblioteka libVLC</translation>
    </message>
    <message>
        <source>System libVLC %1</source>
        <translation>Systemowa biblioteka libVLC %1</translation>
    </message>
    <message>
        <source>Show a small capture button at the left end of the top bar.</source>
        <translation>Pokazuj mały przycisk zrzutu na lewym końcu górnego paska.</translation>
    </message>
    <message>
        <source>How decoded video frames are drawn: by the graphics card (OpenGL) or in software.</source>
        <translation>Jak rysowane są zdekodowane klatki wideo: przez kartę graficzną (OpenGL) lub programowo.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programowy</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Zamknij menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Ustawienia motywu</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlisty</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Wiele ekranów</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test prędkości</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Dziennik aplikacji</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Oceń aplikację</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Wersja aplikacji: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikacji</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Zatrzyma za %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Odtwarzanie zatrzyma się po upływie czasu.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Odtwarzanie zatrzyma się za %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Wyłącznik czasowy wyłączony.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Server: %1</source>
        <translation>Serwer: %1</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Test prędkości</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Gotowy, gdy Ty jesteś</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>POBIERANIE</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>WYSYŁANIE</translation>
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
        <translation>Rozpocznij test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Zatrzymaj test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Mierzenie opóźnienia…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Test pobierania…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Test wysyłania…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mb/s</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Testuj ponownie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test nie powiódł się</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Odczytywanie informacji o strumieniu „%1”…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Nie udało się odczytać informacji o strumieniu tego kanału.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Skopiowano informacje o strumieniu do schowka.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>To jest podgląd napisów</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nic nie dodano</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Usunięte</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nic nie usunięto</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Zmiany synchronizacji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Tryb: %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Wpisz 6-cyfrowy kod.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-cyfrowy kod</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Weryfikowanie…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Zweryfikuj</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message>
        <source>No browser opened</source>
        <translation>Nie otwarto przeglądarki</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser. Copy its address and open it in your browser.</source>
        <translation>Nie udało się otworzyć zwiastuna w przeglądarce internetowej. Skopiuj jego adres i otwórz go w swojej przeglądarce.</translation>
    </message>
    <message>
        <source>Trailer address</source>
        <translation>Adres zwiastuna</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Nie udało się zainstalować aktualizacji</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Weryfikowanie pobranego pliku...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Uruchamianie instalatora...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Instalator został pobrany, ale nie udało się go uruchomić. Aktualizację możesz pobrać ręcznie z naszej strony.</translation>
    </message>
    <message>
        <source>The file was saved as %1.</source>
        <translation>Plik zapisano jako %1.</translation>
    </message>
    <message>
        <source>The update was saved as %1 and opened.</source>
        <translation>Aktualizację zapisano jako %1 i otwarto.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Quit to install</source>
        <translation>Zakończ, aby zainstalować</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Aktualizacja pobrana</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Lumivex Player</source>
        <translation>Witamy w Lumivex Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Wybierz język i wygląd. Możesz je zmienić w dowolnej chwili w Ustawieniach.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Kolor akcentu</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 godzin</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 godzin</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dni</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Co 3 godziny</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Co 24 godziny (codziennie)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Co 2 dni</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Co 3 dni</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automatycznie (strefa czasowa systemu)</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kb/s</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>O%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Odcinek %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Sezon %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
</TS>
