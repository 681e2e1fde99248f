<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ApiClient</name>
    <message>
        <source>The server&apos;s answer was stopped: it grew past %1, far beyond any answer of the service. A proxy or the server may be broken.</source>
        <translation>La risposta del server è stata interrotta: ha superato %1, ben oltre qualsiasi risposta del servizio. Un proxy o il server potrebbe essere guasto.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Lumivex Player</source>
        <translation>Mostra Lumivex Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambio in corso</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Ancora attivo nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Fai clic destro sull&apos;icona nell&apos;area di notifica per uscire.</translation>
    </message>
    <message>
        <source>Quit Lumivex Player</source>
        <translation>Esci da Lumivex Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Impossibile svuotare la cache. Potrebbe essere ancora in uso. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Elimina cache</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Eliminare la cache locale di questa playlist?&lt;br&gt;Verranno cancellati canali, film, serie e la guida TV (EPG), che saranno scaricati di nuovo alla prossima apertura. Preferiti e impostazioni vengono mantenuti.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>La cache di questa playlist è stata svuotata. Aprila per scaricare dati aggiornati dal server.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Elimina impostazioni</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Eliminare le impostazioni salvate per questa playlist?&lt;br&gt;Verranno rimossi preferiti, cronologia di visione, blocchi parentali e preferenze di player, EPG e connessione. Il contenuto in cache viene mantenuto. Le impostazioni EPG e dello stream non possono essere ripristinate dal server.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Le impostazioni di questa playlist sono state rimosse.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Impossibile rimuovere le impostazioni. La cache potrebbe essere ancora in uso. Riprova tra un momento.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossibile avviare il listener di callback locale: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Richiesta di callback di accesso non valida.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Parametri di query mancanti nel callback di accesso.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Codice di accesso mancante nel callback.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Tempo scaduto per l&apos;accesso. Riprova.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Ancora nessuna playlist.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Aggiungi la tua prima playlist per iniziare.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Caricamento playlist…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Le tue</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gestisci le fonti salvate e passa dall&apos;una all&apos;altra.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continua offline</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nuova playlist</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Non disponibile in modalità offline.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>«%1» è stata aggiunta al tuo elenco.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>modificare</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminare</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Elimina playlist</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Vuoi davvero eliminare &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;Verranno rimosse la playlist e la sua cache locale.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>&lt;p&gt;Deleting the settings also removes this playlist&apos;s parental locks.&lt;/p&gt;&lt;p&gt;Enter your parental password to delete the settings of &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eliminando le impostazioni vengono rimossi anche i blocchi parentali di questa playlist.&lt;/p&gt;&lt;p&gt;Inserisci la password parentale per eliminare le impostazioni di &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Password parentale</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>La password non è corretta. Riprova.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Modalità offline. Vengono mostrate le playlist salvate nella cache.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aprire</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questa playlist è protetta da password.&lt;/p&gt;&lt;p&gt;Inserisci la password per %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Sblocca playlist</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Playlist non valida</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Nell&apos;URL di questa playlist mancano il nome utente o la password necessari per l&apos;autenticazione presso il provider.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Server non raggiungibile</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Non è stato possibile verificare l&apos;account di questa playlist perché il server non ha risposto. Controlla la rete e riprova.%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Hai %n playlist in totale.</numerusform>
            <numerusform>Hai %n playlist in totale.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossibile avviare il listener di callback locale: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Richiesta di callback OAuth non valida.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Parametri di query mancanti nel callback OAuth.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Scambio del token non riuscito: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google non ha restituito un id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Le tue playlist,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>ovunque.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Playlist M3U salvate nel cloud e raggiungibili da tutti i tuoi dispositivi. Niente esportazioni, niente link da reincollare.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Un cloud, tutti i dispositivi</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Salva una volta, accedi ovunque. Niente da reincollare, niente da configurare.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Sicurezza integrata</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Autenticazione a due fattori, OAuth e controllo dei dispositivi attivi.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Veloce, pulito, riservato</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Niente pubblicità, niente tracciamento. Solo le tue playlist.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Completa l&apos;accesso nel browser.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>L&apos;email è obbligatoria.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Serve un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>La password è obbligatoria.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problema del server</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problema di connessione</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Email non verificata</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Accesso con Apple non riuscito</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Accesso con Google non riuscito</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Non hai un account?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Accedi con Apple</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>oppure continua con l&apos;email</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo email</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>tu@esempio.it</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>La tua password</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Mostra / nascondi password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Vai al sito</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized chiaro</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Alba</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox chiaro</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mezzanotte</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiordo</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Moka</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abisso</translation>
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
        <translation>Solarized scuro</translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message>
        <source>The disk is full. Make room on it and try again, or quit without these changes.</source>
        <translation>Il disco è pieno. Libera spazio e riprova, oppure esci senza queste modifiche.</translation>
    </message>
    <message>
        <source>The playlist&apos;s file cannot be written. Make it writable and try again, or quit without these changes.</source>
        <translation>Il file della playlist non può essere scritto. Rendilo scrivibile e riprova, oppure esci senza queste modifiche.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Quit without them</source>
        <translation>Esci senza salvarle</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>%n preferito</numerusform>
            <numerusform>%n preferiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>%n posizione di visione</numerusform>
            <numerusform>%n posizioni di visione</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be saved.</source>
        <translation>Non salvato: %1 e %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>Non salvato: %1.</translation>
    </message>
    <message>
        <source>They were made while the window closed, so this question comes after it.</source>
        <translation>Sono stati fatti mentre la finestra si chiudeva, perciò questa domanda arriva dopo.</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Aggiornamento critico necessario</translation>
    </message>
    <message>
        <source>Lumivex Player needs to install a critical update before you can continue.</source>
        <translation>Lumivex Player deve installare un aggiornamento critico prima che tu possa continuare.</translation>
    </message>
</context>
<context>
    <name>account_check</name>
    <message>
        <source>Credentials rejected</source>
        <translation>Credenziali rifiutate</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Il provider ha rifiutato nome utente e password di questa playlist.

Apri il menu di modifica della playlist e ricontrolla le credenziali, oppure contatta il provider se pensi che dovrebbero ancora funzionare.</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Il tuo abbonamento è scaduto il %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Rinnova con il tuo provider, poi torna e riprova.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abbonamento scaduto</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Account bloccato</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Il provider ha bloccato definitivamente questo account.

Contatta il provider per sapere perché. Non possiamo aprire la playlist finché l&apos;account è in questo stato.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Account disattivato</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Il provider ha disattivato temporaneamente questo account.

Di solito si risolve quando il provider lo riattiva. Riprova più tardi o contattalo se il problema persiste.</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation> («%1»)</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Account non attivo</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Il provider ha restituito uno stato inatteso%1 per questo account, quindi al momento non possiamo aprire la playlist.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Messaggio del provider: %1</translation>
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
        <translation>Il download della playlist si è interrotto o è danneggiato.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>L&apos;URL di questa playlist non è valido.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Download della playlist</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Il server ha restituito una playlist vuota.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analisi della playlist</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analisi di %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlist scaricata, ma non contiene voci.</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Questo URL non sembra una playlist M3U valida.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Impossibile importare la playlist. Il file di cache potrebbe essere bloccato o il disco pieno.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Completamento</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Salvataggio nella cache locale</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>In questa playlist manca un identificativo pubblico del server. Aggiorna l&apos;elenco delle playlist e riprova.</translation>
    </message>
    <message>
        <source>This playlist has an invalid identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Questa playlist ha un identificativo del server non valido. Aggiorna l&apos;elenco delle playlist e riprova.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Impossibile aprire la cache locale di questa playlist.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Questa playlist non ha ancora contenuti offline.
Connettiti una volta per scaricarli, poi sarà disponibile offline.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Connessione al server…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Il server ha rifiutato le credenziali di questa playlist.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Caricamento TV in diretta</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Caricamento film</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Caricamento serie</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Impossibile salvare le categorie %1 nella cache.</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Caricamento canali</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare i canali TV in diretta nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Caricamento film</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare i film nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Caricamento serie</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare le serie nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Il server ha restituito un errore durante la sincronizzazione.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>Salvataggio di %Ln categoria</numerusform>
            <numerusform>Salvataggio di %Ln categorie</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist holds more than %1 entries, more than any real playlist; it was not loaded.</source>
        <translation>La playlist contiene più di %1 voci, più di qualsiasi playlist reale; non è stata caricata.</translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>Il server ha risposto, ma la lettura della risposta ha richiesto più di %n secondi.</numerusform>
            <numerusform>Il server ha risposto, ma la lettura della risposta ha richiesto più di %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the disk is full. Free some space and try again.</source>
        <translation>Impossibile salvare la playlist nella cache: il disco è pieno. Libera spazio e riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the cache file cannot be written. Check that its folder can be written to.</source>
        <translation>Impossibile salvare la playlist nella cache: il file della cache non può essere scritto. Verifica che la sua cartella sia scrivibile.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist is damaged and could not be repaired: nothing can be written beside it (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are still in it.</source>
        <translation>La copia salvata di questa playlist è danneggiata e non è stato possibile ripararla: non si può scrivere nulla accanto a essa (il disco potrebbe essere pieno). Libera spazio e riapri la playlist; i tuoi preferiti e le posizioni di riproduzione sono ancora lì.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again. Favourites kept: %1. Watch positions kept: %2.</source>
        <translation>La copia salvata di questa playlist era danneggiata. È stata messa da parte e la playlist viene scaricata di nuovo. Preferiti conservati: %1. Posizioni di riproduzione conservate: %2.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again; your favourites and watch positions are kept beside it and will be put back when the playlist is opened again.</source>
        <translation>La copia salvata di questa playlist era danneggiata. È stata messa da parte e la playlist viene scaricata di nuovo; i tuoi preferiti e le posizioni di riproduzione sono conservati accanto e verranno ripristinati alla prossima apertura della playlist.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged and has been set aside, but a new one cannot be written (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are kept beside it and will be put back then.</source>
        <translation>La copia salvata di questa playlist era danneggiata ed è stata messa da parte, ma non è possibile scriverne una nuova (il disco potrebbe essere pieno). Libera spazio e riapri la playlist; i tuoi preferiti e le posizioni di visione sono conservati accanto e verranno ripristinati allora.</translation>
    </message>
    <message>
        <source>Some of your favourites and watch positions could not be kept: the damage took them.</source>
        <translation>Alcuni dei tuoi preferiti e delle posizioni di riproduzione non è stato possibile conservarli: il danno li ha cancellati.</translation>
    </message>
    <message>
        <source>Some of your favourites could not be kept: the damage took them.</source>
        <translation>Alcuni dei tuoi preferiti non è stato possibile conservarli: il danno li ha cancellati.</translation>
    </message>
    <message>
        <source>Some of your watch positions could not be kept: the damage took them.</source>
        <translation>Alcune delle tue posizioni di riproduzione non è stato possibile conservarle: il danno le ha cancellate.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Impossibile creare il file di download (%1).</translation>
    </message>
    <message>
        <source>The download is larger than announced (more than %1 bytes).</source>
        <translation>Il download è più grande del previsto (più di %1 byte).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Impossibile scrivere il download sul disco (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Il server di download ha risposto con HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Download non riuscito (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Il file scaricato è incompleto (%1 di %2 byte).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Il file scaricato non ha superato il controllo di integrità.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Impossibile salvare il programma di installazione (%1).</translation>
    </message>
</context>
<context>
    <name>dashboard_failure</name>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Server non raggiungibile</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Qualcosa è andato storto sul server</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>In manutenzione</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Il servizio è temporaneamente in manutenzione. Riprova a breve.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Impossibile caricare le tue playlist</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Impossibile aprire la cache locale.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL EPG non valido.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Impossibile aggiornare la cache locale.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Impossibile elaborare la guida TV.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the disk is full. Free some space and it will be fetched again.</source>
        <translation>Impossibile salvare la guida dei programmi: il disco è pieno. Libera spazio e verrà scaricata di nuovo.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file cannot be written.</source>
        <translation>Impossibile salvare la guida dei programmi: il file della cache non può essere scritto.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file is damaged.</source>
        <translation>Impossibile salvare la guida dei programmi: il file della cache è danneggiato.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file was locked by other work. It will be fetched again.</source>
        <translation>Impossibile salvare la guida dei programmi: il file della cache era bloccato da un&apos;altra operazione. Verrà scaricata di nuovo.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: its temporary file cannot be written.</source>
        <translation>Impossibile salvare la guida dei programmi: non è possibile scrivere il suo file temporaneo.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Formato della richiesta non valido (HTTP 400). Il server non ha capito la richiesta.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Autenticazione non riuscita (HTTP 401). Controlla nome utente e password.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Pagamento richiesto (HTTP 402). Il tuo abbonamento potrebbe non essere attivo.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Accesso negato (HTTP 403). L&apos;account potrebbe essere scaduto o il tuo IP bloccato.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>L&apos;URL della playlist non è stato trovato sul server (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Il server non consente questo metodo (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Il server non può restituire la playlist in un formato utilizzabile (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Autenticazione proxy richiesta (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Il server è andato in timeout in attesa della richiesta (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La richiesta è in conflitto con lo stato del server (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La playlist non esiste più sul server (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Il server richiede una lunghezza del contenuto (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Una precondizione non è stata soddisfatta (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Richiesta troppo grande (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>URL della richiesta troppo lungo (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Tipo di contenuto non supportato (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Impossibile soddisfare l&apos;intervallo richiesto (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Il server non ha potuto soddisfare le aspettative della richiesta (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La richiesta è stata inviata al server sbagliato (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Il server ha capito la richiesta ma non può elaborarla (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>La risorsa è bloccata (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Il server non elabora una richiesta anticipata (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Il server richiede un protocollo aggiornato (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Il server richiede una precondizione (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Troppe richieste. Attendi un momento e riprova (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Intestazioni della richiesta troppo grandi (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Il contenuto non è disponibile per motivi legali (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Il server si è bloccato durante l&apos;elaborazione della richiesta (HTTP 500). Riprova più tardi.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Il server non supporta questa operazione (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Gateway non valido. Il server ha ricevuto una risposta non valida dal server a monte (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Il server non è temporaneamente disponibile (HTTP 503). Riprova più tardi.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Timeout del gateway (HTTP 504). Riprova più tardi.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Versione HTTP non supportata dal server (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Il server ha un ciclo di negoziazione delle varianti (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Il server ha esaurito lo spazio di archiviazione (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Il server ha rilevato un ciclo di richieste (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Il server richiede ulteriori estensioni della richiesta (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Autenticazione di rete richiesta (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Il server ha restituito una risposta inattesa.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Connessione sicura (HTTPS) non riuscita. Il certificato potrebbe non essere valido o essere scaduto.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>La connessione di rete non funziona.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Le richieste di rete in background non sono consentite.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Il server ha eseguito troppi reindirizzamenti.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Il server ha reindirizzato da HTTPS a HTTP, cosa non consentita.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Errore del server proxy. Controlla le impostazioni del proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>L&apos;operazione richiesta non è consentita su questo contenuto.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Il server ha chiesto di reinviare la richiesta, cosa che non si può fare in modo sicuro.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Errore di protocollo. La risposta del server non è valida.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Si è verificato un errore di rete sconosciuto.</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Richiesta di rete non riuscita.</translation>
    </message>
    <message>
        <source>The server could not be reached: it refused the connection. It may be down, or the playlist&apos;s address may be wrong.</source>
        <translation>Impossibile raggiungere il server: ha rifiutato la connessione. Potrebbe essere fuori servizio, oppure l&apos;indirizzo della playlist potrebbe essere errato.</translation>
    </message>
    <message>
        <source>The server could not be reached: its name was not found. Check the playlist&apos;s address and your connection.</source>
        <translation>Impossibile raggiungere il server: il suo nome non è stato trovato. Controlla l&apos;indirizzo della playlist e la connessione.</translation>
    </message>
    <message>
        <source>The server stopped answering. It may be busy, or your connection may be failing. Try again later.</source>
        <translation>Il server ha smesso di rispondere. Potrebbe essere occupato, oppure la connessione potrebbe non funzionare. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while syncing. Check your connection and try again.</source>
        <translation>La connessione al server si è interrotta durante la sincronizzazione. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is neither http nor https, which is not followed.</source>
        <translation>Il server ha reindirizzato a un indirizzo che non è né http né https, e il reindirizzamento non viene seguito.</translation>
    </message>
    <message>
        <source>The download took longer than it is allowed and was stopped.</source>
        <translation>Il download è durato più del consentito ed è stato interrotto.</translation>
    </message>
    <message>
        <source>The server redirected to an address on this computer or its local network, which is not followed.</source>
        <translation>Il server ha reindirizzato a un indirizzo di questo computer o della sua rete locale, che non viene seguito.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more header lines or interim answers than allowed.</source>
        <translation>La risposta del server è stata rifiutata: ha inviato più righe di intestazione o risposte intermedie del consentito.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more chunk framing than allowed.</source>
        <translation>La risposta del server è stata rifiutata: ha inviato più dati di suddivisione in blocchi (chunk) del consentito.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Il trasferimento è stato annullato.</translation>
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
        <translation>Download interrotto: ha richiesto più di %1.</translation>
    </message>
    <message>
        <source>The download was stopped: it grew past %1.</source>
        <translation>Download interrotto: ha superato %1.</translation>
    </message>
    <message>
        <source>The download was stopped: the server sent less than %1 in %2 s.</source>
        <translation>Download interrotto: il server ha inviato meno di %1 in %2 s.</translation>
    </message>
    <message>
        <source>The download was stopped: once unpacked it grew past %1.</source>
        <translation>Download interrotto: una volta decompresso ha superato %1.</translation>
    </message>
    <message>
        <source>The download was stopped: at %1 a second it came in too slowly for its size.</source>
        <translation>Il download è stato interrotto: a %1 al secondo arrivava troppo lentamente per le sue dimensioni.</translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Impossibile raggiungere il server del test di velocità.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>La connessione del test di velocità si è interrotta.</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Trasmetti alla TV</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Ricerca ancora in corso. Assicurati che la TV e questo dispositivo siano sulla stessa rete.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Ricerca dei dispositivi...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Stagione precedente</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Stagione successiva</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Sfoglia stagioni</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Stagioni</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenTile</name>
    <message>
        <source>Stream stopped</source>
        <translation>Stream interrotto</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Ancora nessuno stream</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multischermo</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Fai clic destro su un canale in diretta e scegli «Riproduci in Multischermo». Si può riprodurre %n stream alla volta.</numerusform>
            <numerusform>Fai clic destro su un canale in diretta e scegli «Riproduci in Multischermo». Si possono riprodurre fino a %n stream contemporaneamente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Riproduzione in picture-in-picture</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Picture-in-picture</translation>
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
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Episodio successivo %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Episodio successivo</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Avvia prima la riproduzione</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>La trasmissione invia alla TV ciò che stai guardando. Apri prima un canale o un video, poi trasmettilo. I dispositivi della rete vengono rilevati quando inizia la riproduzione.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Trasmissione disattivata</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Attiva Chromecast nelle impostazioni, poi riavvia l&apos;app.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Trasmissione non disponibile</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast è disattivato con il motore VLC 4.0 perché quella versione non è ancora stabile. È un limite di VLC, non dell&apos;app. Passa a VLC 3.0 nelle impostazioni; il supporto a VLC 4.0 tornerà con la sua versione stabile.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast non è disponibile con il motore VLC 2.x. Passa al motore VLC 3.0 nelle impostazioni per trasmettere.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Chiudi player</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Trasmissione su %1</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La sorgente in diretta ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>The connection closed before the end of the title.</source>
        <translation>La connessione si è chiusa prima della fine del titolo.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Impossibile riprodurre lo stream</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Lo stream non è partito</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Timeout in attesa dello stream</translation>
    </message>
    <message>
        <source>Playback interrupted</source>
        <translation>Riproduzione interrotta</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Trasmissione non riuscita</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Dispositivo non raggiungibile. Si torna alla riproduzione locale.</translation>
    </message>
    <message>
        <source>The stream stopped sending data.</source>
        <translation>Lo stream ha smesso di inviare dati.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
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
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Ritardo traccia</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Riavvia stream</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Vai in diretta</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Audio on / off</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Trasmetti a un dispositivo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Elenco canali</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tracce audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Esci da picture-in-picture</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Picture-in-picture</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Vuoi guardarlo di nuovo?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Riguarda</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Eri arrivato a %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Continua · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Continuare la visione?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Live</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Differita</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buffering</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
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
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 corr. · %2 scart.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>v %1 / a %2</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL SORGENTE</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Tipo di stream</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec video</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Bitrate in ingresso</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Bitrate demux</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Fotogrammi persi</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Fotogrammi mostrati</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Buffer audio persi</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Stato dello stream</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Decodificati</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Dati letti</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Salva nella playlist</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacciamento</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizzatore</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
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
        <translation>Impossibile caricare libvlc da %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new ha restituito null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new ha restituito null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Errore di riproduzione VLC</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player to an address that is not a network stream.</source>
        <translation>Il server dello stream ha indirizzato il lettore a un indirizzo che non è uno stream di rete.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another kind of stream (%1), which the player does not follow.</source>
        <translation>Il server del flusso ha rimandato il lettore a un altro tipo di flusso (%1), che il lettore non segue.</translation>
    </message>
    <message>
        <source>The stream&apos;s server redirected the player too many times, so the stream was not opened.</source>
        <translation>Il server del flusso ha reindirizzato il lettore troppe volte, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream&apos;s server did not answer in time, so the stream was not opened.</source>
        <translation>Il server del flusso non ha risposto in tempo, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream&apos;s server could not be reached, so the stream was not opened.</source>
        <translation>Il server del flusso non è raggiungibile, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The secure connection to the stream&apos;s server failed, so the stream was not opened.</source>
        <translation>La connessione sicura al server del flusso non è riuscita, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream&apos;s server gave no usable answer, so the stream was not opened.</source>
        <translation>Il server del flusso non ha dato una risposta utilizzabile, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens.</source>
        <translation>L&apos;indirizzo del flusso non è un flusso di rete che il lettore apre.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens (%1).</source>
        <translation>L&apos;indirizzo del flusso non è un flusso di rete che il lettore apre (%1).</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer with more header lines than the player reads, so the stream was not opened.</source>
        <translation>Il server del flusso ha inviato una risposta con più righe di intestazione di quante il lettore ne legga, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent something that is not a video or radio stream the player plays, so the stream was stopped.</source>
        <translation>Il server del flusso ha inviato qualcosa che non è un flusso video o radio riprodotto dal lettore, quindi il flusso è stato interrotto.</translation>
    </message>
    <message>
        <source>The stream&apos;s playlist is larger than any the player reads, so the stream was stopped.</source>
        <translation>La playlist del flusso è più grande di qualsiasi playlist letta dal lettore, quindi il flusso è stato interrotto.</translation>
    </message>
    <message>
        <source>The player could not start its reader for network streams.</source>
        <translation>Il lettore non è riuscito ad avviare il proprio lettore dei flussi di rete.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another address on this computer, which the player does not follow, so the stream was not opened.</source>
        <translation>Il server del flusso ha rimandato il lettore a un altro indirizzo di questo computer, che il lettore non segue, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to an address on the local network link, which the player does not follow, so the stream was not opened.</source>
        <translation>Il server del flusso ha rimandato il lettore a un indirizzo del collegamento di rete locale, che il lettore non segue, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream&apos;s server kept sending interim answers instead of the stream, so the stream was not opened.</source>
        <translation>Il server del flusso ha continuato a inviare risposte provvisorie invece del flusso, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream named another address that the player does not open for it, so the stream was stopped.</source>
        <translation>Il flusso ha indicato un altro indirizzo che il lettore non apre per esso, quindi il flusso è stato interrotto.</translation>
    </message>
    <message>
        <source>The connection to the stream&apos;s server closed before its answer was whole, so the stream was not opened.</source>
        <translation>La connessione al server del flusso si è chiusa prima che la sua risposta fosse completa, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer the player cannot read, so the stream was not opened.</source>
        <translation>Il server del flusso ha inviato una risposta che il lettore non può leggere, quindi il flusso non è stato aperto.</translation>
    </message>
    <message>
        <source>The stream is an MMS stream (%1), which the player does not play.</source>
        <translation>Il flusso è un flusso MMS (%1), che il lettore non riproduce.</translation>
    </message>
    <message>
        <source>The provider refused the stream because the account&apos;s connections are all in use. Stop a stream of this account on another screen or device, then try again.</source>
        <translation>Il provider ha rifiutato lo stream perché tutte le connessioni dell&apos;account sono in uso. Interrompi uno stream di questo account su un altro schermo o dispositivo, quindi riprova.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the stream packed in a compressed file, which the player does not unpack, so the stream was stopped.</source>
        <translation>Il server dello stream lo ha inviato in un file compresso, che il lettore non decomprime, quindi lo stream è stato interrotto.</translation>
    </message>
    <message>
        <source>The player could not read the stream&apos;s format, so the stream was stopped.</source>
        <translation>Il lettore non è riuscito a leggere il formato dello stream, quindi lo stream è stato interrotto.</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Pulizia della vecchia cache</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Salvataggio categorie</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Salvataggio canali</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Info generali</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Impostazioni EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Impostazioni playlist</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Impostazioni player</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendi...</translation>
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
        <translation>La tua playlist è in aggiornamento</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>All Channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Tutti i film</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Tutte le serie</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Cerca nella categoria</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Blocca categoria</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Sblocca categoria</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Nascondi categoria</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Password parentale richiesta</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Imposta una password parentale in Impostazioni, sotto Controllo parentale, prima di bloccare le categorie.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>Cerca in %n categoria</numerusform>
            <numerusform>Cerca in %n categorie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Scegli un colore</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>Stream host</source>
        <translation>Host dello stream</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Endpoint a cui il player si collega per lo streaming. L&apos;host inserito e quello indicato dall&apos;API possono essere diversi; in tal caso entrambi sono scelte valide.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Alcuni provider usano per gli stream un host diverso dal server API a cui hai effettuato l&apos;accesso. Scegli l&apos;endpoint che funziona davvero per te. Cambiare host riguarda solo gli stream in diretta, non la sincronizzazione del catalogo.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Formato dello stream</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS e HLS usano il percorso standard /live/ con l&apos;estensione corrispondente. Compatibilità omette /live/ e l&apos;estensione, utile quando un ISP blocca il percorso /live/.</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API della playlist</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Inviato quando questa app contatta il tuo provider, compresi il download della playlist e le chiamate API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Intestazione HTTP User-Agent inviata durante il download della playlist e le chiamate API (URL in diretta, autenticazione, catalogo). Alcuni provider bloccano agent sconosciuti; lascia vuoto per usare quello predefinito dell&apos;app.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Inviato durante il download della guida TV di questa playlist.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent per i download della guida TV. Solo alcuni host XMLTV esterni controllano questa intestazione.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Inviato durante il recupero di loghi dei canali e locandine.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent per le richieste di locandine e loghi dei canali. Utile quando una CDN rifiuta l&apos;agent predefinito.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Rinuncia a una richiesta di playlist o API se i dati non arrivano in tempo.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Quanto attendere il primo byte di una richiesta di playlist o API prima di considerarla non riuscita. Aumenta su reti lente; zero usa il valore predefinito integrato.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Rinuncia a un download della guida se si blocca senza dati.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Stesso limite per i download della guida, che possono essere grandi e lenti con provider sovraccarichi.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Rinuncia a un download di immagini se si blocca senza dati.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Stesso limite per i download di immagini. Valori più bassi falliscono prima con link a immagini non funzionanti.</translation>
    </message>
    <message>
        <source>Accept invalid certificates</source>
        <translation>Accetta certificati non validi</translation>
    </message>
    <message>
        <source>Warning: anyone on the network path could read or change this provider&apos;s traffic, including your account password. Turn on only for a provider you trust whose certificate is broken.</source>
        <translation>Attenzione: chiunque lungo il percorso di rete potrebbe leggere o modificare il traffico di questo provider, compresa la password del tuo account. Attiva solo per un provider affidabile il cui certificato è difettoso.</translation>
    </message>
    <message>
        <source>Skips the TLS certificate check for this playlist&apos;s API, guide and artwork requests. Other playlists and the app&apos;s own services keep checking certificates.</source>
        <translation>Salta il controllo del certificato TLS per le richieste API, guida e immagini di questa playlist. Le altre playlist e i servizi dell&apos;app continuano a controllare i certificati.</translation>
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
        <translation>Compatibilità</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Streaming in diretta</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User agent</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Timeout di connessione</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certificati</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Lascia vuoto per usare il valore predefinito.</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Predefinito · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Riporta questi campi ai valori predefiniti, poi salva per applicare</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fai clic su Salva per applicare</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>dall&apos;URL della playlist (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>dall&apos;URL della playlist</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>dal server</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>dal server (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(nessun endpoint disponibile)</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Limite dei risultati di ricerca</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Quanti risultati mostra ogni categoria in una ricerca.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limita quanti risultati compaiono per categoria (Diretta, Film, Serie) quando cerchi. Valori alti o Illimitati possono rallentare la ricerca in playlist molto grandi. Ha effetto dalla prossima ricerca.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Conferma prima di chiudere il player</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Chiedi prima di interrompere uno stream che stai guardando.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Se attivo, chiudere un film o una serie in riproduzione chiede prima una conferma. Disattivalo per chiudere subito.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Riproduzione automatica episodi</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Passa automaticamente all&apos;episodio successivo quando finisce quello attuale.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Se attivo, l&apos;episodio successivo parte da solo poco prima della fine di quello attuale. Vale per le serie, non per film o diretta.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Passa prima della fine</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Quanti secondi prima della fine parte l&apos;episodio successivo.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>L&apos;episodio successivo parte questo numero di secondi prima della fine di quello attuale, senza pause tra i due.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitati</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Finestre di dialogo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Riporta questi campi ai valori predefiniti, poi salva per applicare</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fai clic su Salva per applicare</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Interpreti: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regia: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Close player</source>
        <translation>Chiudi player</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Lo stream che stai guardando verrà interrotto. Sei sicuro?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Continua a guardare</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Recupero informazioni</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Guarda il trailer</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connesso.</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Al momento non è possibile caricare i dettagli del film.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Al momento non è possibile caricare i dettagli della serie.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossibile creare un URL per «%1».</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Timer di spegnimento · si ferma tra %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Riproduzione interrotta</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Lo stream è stato interrotto dal timer di spegnimento.</translation>
    </message>
    <message>
        <source>The resume position could not be forgotten.</source>
        <translation>Impossibile dimenticare la posizione di ripresa.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Dimenticare le posizioni di ripresa di tutti gli episodi di «%1»? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Dimenticare la posizione di ripresa di «%1»? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Cronologia di visione cancellata.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Impossibile cancellare la cronologia di visione.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/ep.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Interpreti: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regia: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Episodio · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Questo canale non ha un identificativo EPG, quindi non sono disponibili dati sui programmi.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>La guida TV non è ancora disponibile. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Nessun programma in questo giorno.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUIDA TV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>A seguire</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Aggiornamento manuale</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forza subito un nuovo download.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Obbliga il player a scaricare di nuovo la guida TV di questa playlist, anche se la cache non è ancora scaduta.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Attiva il download dell&apos;EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Scarica i dati della guida TV per questa playlist.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interruttore generale per questa playlist. Se disattivato, l&apos;app smette di scaricare nuovi dati della guida TV ma conserva quelli già in cache.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Origine dell&apos;EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Da dove proviene la guida TV di questa playlist.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>«EPG del provider» usa la guida fornita dal tuo provider. «URL XMLTV» scarica i dati della guida da un file separato che indichi tu. Se cambi origine, la cache non più valida viene scartata al prossimo aggiornamento.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Usato quando l&apos;origine è «URL XMLTV».</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Ogni quanto questo dispositivo scarica di nuovo la guida.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Attesa minima prima che questo dispositivo scarichi di nuovo automaticamente la guida TV in background. Con l&apos;aggiornamento manuale puoi sempre scaricarla prima.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Sfasamento orario</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Sposta gli orari di tutti i programmi di questo numero di ore.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Sposta l&apos;orario di inizio e di fine di ogni programma dello sfasamento scelto. Usalo quando gli orari della guida sono sempre in anticipo o in ritardo rispetto a ciò che va effettivamente in onda.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Mostra il programma in onda sulle schede dei canali</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programma attuale sotto ogni titolo.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Mostra il nome del programma attuale e una sottile barra di avanzamento sotto il titolo di ogni canale in diretta.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Orari dell&apos;EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Fuso orario degli orari dei programmi.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>«Automatico» segue il fuso orario del tuo sistema. Cambialo solo se il provider pubblica gli orari in un fuso orario fisso diverso dal tuo.</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG del provider</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Prossimo aggiornamento</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>In cache</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Riporta questi campi ai valori predefiniti, poi salva per applicare</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fai clic su Salva per applicare</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL XMLTV personalizzato</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL dell&apos;EPG del provider</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formati supportati: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Sola lettura, fornito dal tuo provider.</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 can.  /  %2 progr.</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Non riuscito · %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Aggiornamento in corso…</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Previsto ora · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Non ancora scaricato</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Sincronizzazione della cache disattivata</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>In attesa di un&apos;origine EPG</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Ultima sincronizzazione non riuscita · nuovo tentativo tra %1 s</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Scrittura nella cache locale…</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Download dei dati della guida…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache aggiornata</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Download in corso…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Download in corso… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Salvataggio dei programmi…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Scrittura… %1%  ·  %2 / %3 programmi</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Orologio del dispositivo: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg  ·  the guide was larger; only the first %2 programmes were kept</source>
        <translation>%1 can.  /  %2 progr.  ·  la guida era più grande; sono stati tenuti solo i primi %2 programmi</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Ancora nessun preferito</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Tocca il cuore su un canale, un film o una serie per salvarlo qui.</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Cancellare %1?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Verranno rimossi tutti i preferiti salvati (%1). L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>series</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>film</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canali in diretta</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canali</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANALI</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n preferito</numerusform>
            <numerusform>%n preferiti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Scadenza abbonamento</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Account di prova</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Connessioni max</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formati consentiti</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Porta (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Porta (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Ora del server</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Messaggio del provider</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>No movies</source>
        <translation>Nessun film</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Nessuna serie</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Questa playlist non contiene film.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Questa playlist non contiene serie.</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>film</translation>
    </message>
    <message>
        <source>series</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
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
        <translation>Valutazione: alta</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Valutazione: bassa</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Meno recenti</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Aggiunti di recente</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Cerca tra %1</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Cerca in %n film</numerusform>
            <numerusform>Cerca in %n film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Cerca in %n serie</numerusform>
            <numerusform>Cerca in %n serie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Nessuna categoria</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Questa playlist non ha ancora categorie Diretta, Film o Serie da gestire.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORIE</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutte</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Nascondi tutte</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n categoria</numerusform>
            <numerusform>%1/%n categorie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Aggiungi parametro</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chiave</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Rimuovi parametro</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Import from Tessivo Desk</source>
        <translation>Importa da Tessivo Desk</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Abbiamo trovato questi account dalla tua app precedente. Scegli quali aggiungere alla tua libreria.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Sorgente diretta (link esterno)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Categoria precedente</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Categoria successiva</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Sfoglia categorie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Cerca canali in diretta</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Timer di spegnimento · si ferma tra %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream interrotto</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Lo stream è stato interrotto dal timer di spegnimento.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleziona un canale</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Nessun canale in diretta</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Questa playlist non contiene canali in diretta.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Riproduci in Multischermo</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Cerca in %n canale in diretta</numerusform>
            <numerusform>Cerca in %n canali in diretta</numerusform>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Log dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Cerca nei log</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nuovo log</numerusform>
            <numerusform>%n nuovi log</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Salva log</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>File di log (*.log);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Logs saved.</source>
        <translation>Log salvati.</translation>
    </message>
    <message>
        <source>The logs cannot be saved over the application&apos;s own log file.</source>
        <translation>I log non possono essere salvati sopra il file di log dell&apos;applicazione stessa.</translation>
    </message>
    <message>
        <source>The logs could not be saved there. Choose another folder.</source>
        <translation>Impossibile salvare i log in quella posizione. Scegli un&apos;altra cartella.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Inserisci l&apos;URL del server.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Inserisci il nome utente.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Genera URL della playlist</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Genera URL della playlist</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del server</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Digita «%1» per confermare</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Categoria bloccata</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Password parentale</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Inserisci la password parentale per vedere questa categoria.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Inserisci la password parentale per vedere «%1».</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Use custom styling</source>
        <translation>Usa uno stile personalizzato</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Sostituisci le impostazioni predefinite di VLC con carattere, dimensione, colore, contorno e sfondo.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Se disattivato, resta lo stile dei sottotitoli integrato in VLC. Attivalo solo se vuoi personalizzare i sottotitoli di testo (SRT, ASS, ecc.). Lo stile salvato si applica al prossimo avvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Carattere usato per i sottotitoli di testo.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Dimensione relativa dei sottotitoli sul video.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Colore di primo piano del testo dei sottotitoli.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contorno del testo</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Bordo intorno alle lettere per leggerle meglio nelle scene chiare.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Colore del contorno</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Colore del bordo delle lettere.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Riquadro di sfondo</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Riquadro semitrasparente dietro la riga dei sottotitoli.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Colore di riempimento quando il riquadro di sfondo è attivo.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opzioni per stream</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opzioni libvlc applicate a ogni stream aperto da questa playlist, una :key=value per riga (lascia vuoto il valore per un flag). Hanno effetto alla prossima apertura di uno stream, senza riavvio.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Opzioni multimediali avanzate di libVLC passate a ogni stream aperto da questa playlist. Usa una :key=value per riga, o il nome di un flag senza valore. Valori errati possono impedire la riproduzione; nel dubbio ripristina i predefiniti.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Riconnetti automaticamente gli stream in diretta</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Quando uno stream in diretta si interrompe, prova a riaprirlo automaticamente prima di mostrare un errore.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Se il provider interrompe uno stream in diretta, il player riapre lo stesso canale alcune volte invece di bloccare l&apos;immagine. Se tutti i tentativi falliscono, viene mostrato un errore così non resti ad aspettare.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Tentativi di riconnessione</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Quante volte riprovare prima di rinunciare.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Attesa tra i tentativi</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Quanto attendere prima di ogni nuovo tentativo.</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccola</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Spesso</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leggero</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Aspetto personalizzato dei sottotitoli</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parametri di riproduzione</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Riconnessione in diretta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Riporta questi campi ai valori predefiniti, poi salva per applicare</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fai clic su Salva per applicare</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Lo stile dei sottotitoli è cambiato. L&apos;app deve riavviarsi per applicarlo alla riproduzione. Riavviare ora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Chiudi e riapri l&apos;app manualmente.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Impostazioni di riconnessione in diretta salvate.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Password-protected</source>
        <translation>Protetta da password</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Si apre tramite l&apos;API del provider</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Si apre come playlist M3U semplice</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Aggiungi note</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Mai sincronizzata</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizzata ora</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizzata %1 min fa</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Sincronizzata %1 h fa</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Sincronizzata %1 g fa</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizzata il %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contatto con il server</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist aggiornata in background</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>La tua playlist è già aggiornata</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Qualcosa è andato storto</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Torna alle playlist</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Mostra i log dell&apos;app</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist aggiornata</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Vedi dettagli</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossibile creare un URL per «%1».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>«%1» in riproduzione in Multischermo (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«%1» è già in riproduzione in Multischermo.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Troppe modifiche da elencare singolarmente (%L1 in totale).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> e </translation>
    </message>
    <message>
        <source> added and </source>
        <translation> aggiunti e </translation>
    </message>
    <message>
        <source> removed</source>
        <translation> rimossi</translation>
    </message>
    <message>
        <source> added</source>
        <translation> aggiunti</translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Dall&apos;ultimo aggiornamento: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Il Multischermo è pieno (%n stream). Chiudine prima uno.</numerusform>
            <numerusform>Il Multischermo è pieno (%n stream). Chiudine prima uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln canale</numerusform>
            <numerusform>%Ln canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln film</numerusform>
            <numerusform>%Ln film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln serie</numerusform>
            <numerusform>%Ln serie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln categoria</numerusform>
            <numerusform>%Ln categorie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 canale</numerusform>
            <numerusform>%1 canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 film</numerusform>
            <numerusform>%1 film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 serie</numerusform>
            <numerusform>%1 serie</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the disk is full. They will be saved as soon as there is room.</source>
        <translation>Le modifiche non sono ancora salvate: il disco è pieno. Verranno salvate appena ci sarà spazio.</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the playlist&apos;s file cannot be written. They will be saved as soon as it can.</source>
        <translation>Le modifiche non sono ancora salvate: il file della playlist non può essere scritto. Verranno salvate appena sarà possibile.</translation>
    </message>
    <message>
        <source>A change could not be saved. The page shows what is saved.</source>
        <translation>Non è stato possibile salvare una modifica. La pagina mostra ciò che è salvato.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornata correttamente</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Aggiunta correttamente</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>L&apos;URL della playlist non può essere vuoto.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Impossibile aggiornare la playlist</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Impossibile aggiungere la playlist</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Aggiunta…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Opzioni avanzate</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>La mia playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL della playlist</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Password di blocco</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Password aggiuntiva dell&apos;interfaccia, richiesta quando si apre questa playlist in un player nativo. Lascia vuoto per nessun blocco.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Supporto API del provider</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Attiva se il tuo provider supporta un&apos;API per le playlist. Disattiva per semplici URL M3U.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Ricarica cache</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Elimina cache</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Elimina impostazioni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Esci dalla playlist</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Per quanto tempo il catalogo locale è considerato aggiornato.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Canali in diretta, film e serie restano nella cache di questo dispositivo per il periodo scelto. Trascorso questo, la successiva apertura della playlist li scarica di nuovo dal server.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Aggiorna a ogni apertura</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Scarica sempre di nuovo quando entri in questa playlist.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Ignora il periodo di cache. Usalo per playlist piccole in cui l&apos;aggiornamento conta più del tempo di caricamento.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Aggiorna in background</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Apri subito dalla cache, poi aggiorna in silenzio.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Se esiste già una cache, la playlist si apre subito e il catalogo si aggiorna in background. Un piccolo indicatore gira nell&apos;intestazione durante l&apos;operazione. Non disponibile quando «Aggiorna a ogni apertura» è attivo.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Continua a guardare</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Ricorda dove eri arrivato in film ed episodi e proponi di riprendere.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Se attivo, questa playlist tiene traccia della tua posizione in film ed episodi, mostra barre di avanzamento e propone di continuare. Disattivandolo si cancellano le posizioni salvate di questa playlist.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Posizioni di ripresa</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Dimentica dove eri arrivato in tutti i film e gli episodi di questa playlist. Le barre di avanzamento e la proposta di ripresa vengono azzerate.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Cancella l&apos;avanzamento salvato solo per questa playlist. Film ed episodi dimenticano dove ti eri fermato; la proposta di ripresa e le barre di avanzamento vengono azzerate. Non tocca la cache del catalogo né i preferiti.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Dati della playlist</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Cronologia di visione</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Riporta questi campi ai valori predefiniti, poi salva per applicare</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fai clic su Salva per applicare</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Dimenticare le posizioni di ripresa di tutti i film e gli episodi di questa playlist? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Could not clear the watch history.</source>
        <translation>Impossibile cancellare la cronologia di visione.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Cronologia di visione cancellata.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Disattiva Continua a guardare</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Smettere di ricordare dove eri arrivato e cancellare le posizioni salvate di tutti i film e gli episodi di questa playlist? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Continua a guardare è disattivato, ma non è stato possibile cancellare le posizioni salvate.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Continua a guardare disattivato.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Breve riepilogo del problema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Descrivi cosa è successo e i passaggi per riprodurre il problema.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Allega screenshot dell&apos;app</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Fai clic per l&apos;anteprima</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Rimuovi screenshot</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Questo modulo è solo per problemi dell&apos;app. Le segnalazioni vengono inviate a %1, non al tuo provider della playlist. Il file app.log viene allegato alla segnalazione per aiutarci ad analizzare il problema.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Grazie. La tua segnalazione è stata inviata.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Impossibile inviare la segnalazione</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Minimo %n carattere</numerusform>
            <numerusform>Minimo %n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Enjoying Lumivex Player?</source>
        <translation>Ti piace Lumivex Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Valuta la tua esperienza</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Il tuo feedback ci aiuta a migliorare l&apos;app.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Raccontaci di più (facoltativo)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Cosa ti piace, o cosa potrebbe andare meglio?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>La tua valutazione</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>La tua valutazione (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Grazie per il tuo feedback.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Impossibile inviare il feedback</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n scena</numerusform>
            <numerusform>%n scene</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Riproduci da %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Acquisizione %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Impossibile caricare un&apos;anteprima per questo titolo.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Cattura finestra</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvato: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>I primi %1 di molti</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Trova un canale</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Trova un film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Trova una serie</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Cerca in Diretta, Film e Serie</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>First %1 of %2</source>
        <translation>I primi %1 di %2</translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Controllo parentale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Consenti la trasmissione nel Firewall di Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Lumivex Player through the firewall. You will see a permission request. Continue?</source>
        <translation>Perché la trasmissione funzioni senza richieste ripetute, Windows deve consentire Lumivex Player nel firewall. Vedrai una richiesta di autorizzazione. Continuare?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>La trasmissione è attiva. Se Windows chiede l&apos;accesso al firewall la prima volta che trasmetti, scegli Consenti.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Le impostazioni del motore VLC sono cambiate. L&apos;app deve essere riavviata per applicarle. Riavviare ora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Chiudi e riapri l&apos;app manualmente.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parametri globali</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opzioni libvlc passate all&apos;avvio del motore, una --key=value per riga (lascia il valore vuoto per un flag). Si applicano a tutte le playlist dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Riporta l&apos;elenco ai parametri originali del motore, poi salva per applicare</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Istanza singola</translation>
    </message>
    <message>
        <source>Only allow one Lumivex Player window at a time.</source>
        <translation>Consenti una sola finestra di Lumivex Player alla volta.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Se attivo, riaprire l&apos;app porta in primo piano la finestra esistente invece di aprirne una seconda.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Chiudi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Nascondi nell&apos;area di notifica invece di uscire.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Se attivo, il pulsante X riduce Lumivex Player nell&apos;area di notifica. Usa il menu dell&apos;icona per uscire del tutto.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Conferma prima di uscire</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Chiedi prima di chiudere l&apos;app dalla dashboard o da una playlist.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Disattivato automaticamente quando «Chiudi nell&apos;area di notifica» è attivo, perché il pulsante X non chiude davvero l&apos;app e la conferma non serve.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Pulsante screenshot</translation>
    </message>
    <message>
        <source>Show a small capture button at the right end of the top bar.</source>
        <translation>Mostra un piccolo pulsante di cattura all&apos;estremità destra della barra superiore.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then restores the button.</source>
        <translation>Facendo clic il pulsante si nasconde, viene salvato un PNG della finestra in Immagini/LumivexPlayer e poi il pulsante ricompare.</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Cache immagini</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Dimensione cache immagini</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM per le immagini.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Quanta RAM usare per tenere le immagini in memoria e mostrarle subito. Più alta = meno letture dal disco quando torni alle categorie.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limite cache su disco</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Spazio max su disco per le immagini.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Spazio massimo su disco per le immagini scaricate. Al raggiungimento del limite vengono rimossi i file più vecchi.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalizzazione</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Tema di sistema, dimensione della finestra consigliata e colore di accento Corallo.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Imposta il tema su Sistema e l&apos;accento su Corallo e cancella la dimensione della finestra salvata. Le modifiche si applicano quando premi Applica.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Password parentale</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Blocca le categorie con una password. Viene conservata solo su questo dispositivo e vale per tutte le playlist.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Inviami la password via email</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Invia la password all&apos;email del tuo account se la dimentichi.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Rimuovi protezione</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Cancella la password e sblocca tutte le categorie.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Password attuale errata</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Inserisci una password</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Password parentale impostata</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Password parentale aggiornata</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Devi aver effettuato l&apos;accesso per farlo.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Inviata. Controlla la tua email per la password parentale.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Invio della password parentale alla tua email...</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Rimuovi controllo parentale</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Inserisci la password parentale per rimuoverla e sbloccare tutte le categorie.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Controllo parentale rimosso</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Motore di riproduzione</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Motore video</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Quale generazione di libVLC decodifica e visualizza il video.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Scegli il motore che decodifica e visualizza il video. Il predefinito va bene nella maggior parte dei casi. Ha effetto dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Rendering zero-copy: VLC 4.0 mantiene ogni fotogramma decodificato sulla GPU invece di copiarlo nella memoria di sistema, riducendo latenza e carico della CPU.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Rileva i dispositivi Chromecast nella tua rete e trasmetti su di essi. I sottotitoli non sono supportati durante la trasmissione; le tracce audio sì.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>La trasmissione funziona solo con il motore VLC 3.0. Non è possibile con VLC 2.x ed è disattivata con VLC 4.0 perché quella versione non è ancora stabile. È un limite di VLC, non dell&apos;app; il supporto a VLC 4.0 tornerà con la sua versione stabile. Disattivata per impostazione predefinita; ha effetto dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>On macOS a device may connect without the video starting on the TV. This is a macOS IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</source>
        <translation>Su macOS un dispositivo può connettersi senza che il video parta sulla TV. È un problema IPv6 di macOS, non dell&apos;app. Se succede, apri il Terminale ed esegui questo comando (annullalo in seguito con setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errori</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errori e avvisi</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Dettagliato</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Livello di log</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Quanti dettagli il player scrive nel log di diagnostica.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>«Errori e avvisi» è il valore predefinito. «Dettagliato» registra la traccia completa di VLC per la risoluzione dei problemi; «Disattivato» disattiva il log del player. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Formato colore</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Formato pixel in cui il decoder fornisce i fotogrammi.</translation>
    </message>
    <message>
        <source>I420 (8-bit, 4:2:0)</source>
        <translation>I420 (8 bit, 4:2:0)</translation>
    </message>
    <message>
        <source>Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fisso su I420 (8 bit 4:2:0). Profondità di bit maggiori richiedono uno schermo e una catena di elaborazione a 10 bit.</translation>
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
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matrice di conversione da YUV a RGB usata dal renderer.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 è adatto alla maggior parte dei contenuti HD. Solo i motori 2.2 e 3.0 lo applicano; con 4.0 decide la GPU. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitato</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Gamma colori</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Come i livelli di luma e croma vengono mappati sui valori di visualizzazione.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitato (16–235) corrisponde al video broadcast. Solo i motori 2.2 e 3.0 lo applicano; con 4.0 decide la GPU. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>System libVLC</source>
        <translation>libVLC di sistema</translation>
    </message>
    <message>
        <source>System libVLC %1</source>
        <translation>libVLC di sistema %1</translation>
    </message>
    <message>
        <source>Show a small capture button at the left end of the top bar.</source>
        <translation>Mostra un piccolo pulsante di cattura all&apos;estremità sinistra della barra superiore.</translation>
    </message>
    <message>
        <source>How decoded video frames are drawn: by the graphics card (OpenGL) or in software.</source>
        <translation>Come vengono disegnati i fotogrammi video decodificati: dalla scheda grafica (OpenGL) o via software.</translation>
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
        <translation>Chiudi menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Impostazioni tema</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multischermo</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test di velocità</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Log dell&apos;app</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Valuta l&apos;app</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Versione dell&apos;app: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Si ferma tra %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La riproduzione si ferma allo scadere del timer.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La riproduzione si fermerà tra %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Timer di spegnimento disattivato.</translation>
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
        <translation>Test di velocità</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Pronto quando vuoi</translation>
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
        <translation>Avvia test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Ferma test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Misurazione della latenza…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Test del download…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Test dell&apos;upload…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Ripeti il test</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test non riuscito</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Lettura delle informazioni dello stream per «%1»…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Impossibile leggere le informazioni dello stream di questo canale.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Info stream copiate negli appunti.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Questa è un&apos;anteprima dei sottotitoli</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunti</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nessuna aggiunta</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimossi</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nessuna rimozione</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Modifiche sincronizzate</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Modalità %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Inserisci il codice a 6 cifre.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Codice a 6 cifre</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verifica…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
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
        <translation>Nessun browser aperto</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser. Copy its address and open it in your browser.</source>
        <translation>Non è stato possibile aprire il trailer in un browser web. Copia il suo indirizzo e aprilo nel tuo browser.</translation>
    </message>
    <message>
        <source>Trailer address</source>
        <translation>Indirizzo del trailer</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copia indirizzo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Impossibile installare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Verifica del download...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Avvio del programma di installazione...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Il programma di installazione è stato scaricato ma non è stato possibile avviarlo. Puoi scaricare l&apos;aggiornamento manualmente dal nostro sito.</translation>
    </message>
    <message>
        <source>The file was saved as %1.</source>
        <translation>Il file è stato salvato come %1.</translation>
    </message>
    <message>
        <source>The update was saved as %1 and opened.</source>
        <translation>L&apos;aggiornamento è stato salvato come %1 e aperto.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Quit to install</source>
        <translation>Esci per installare</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Aggiornamento scaricato</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Lumivex Player</source>
        <translation>Benvenuto in Lumivex Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Scegli lingua e aspetto. Puoi modificarli in qualsiasi momento nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · fai clic su Salva per applicare</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Riporta questi campi ai valori predefiniti, poi salva per applicare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ore</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 giorni</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Ogni 3 ore</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Ogni 12 ore</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Ogni 24 ore (giornaliero)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Ogni 2 giorni</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Ogni 3 giorni</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automatico (fuso orario di sistema)</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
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
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Stagione %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
</TS>
