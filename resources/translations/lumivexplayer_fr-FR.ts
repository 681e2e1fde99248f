<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ApiClient</name>
    <message>
        <source>The server&apos;s answer was stopped: it grew past %1, far beyond any answer of the service. A proxy or the server may be broken.</source>
        <translation>La réponse du serveur a été arrêtée : elle dépassait %1, bien au-delà de toute réponse du service. Un proxy ou le serveur est peut-être défaillant.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Lumivex Player</source>
        <translation>Afficher Lumivex Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Changement en cours</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Toujours actif dans la zone de notification</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Faites un clic droit sur l&apos;icône de la zone de notification pour quitter.</translation>
    </message>
    <message>
        <source>Quit Lumivex Player</source>
        <translation>Quitter Lumivex Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Impossible de vider le cache. Il est peut-être encore utilisé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Supprimer le cache</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Supprimer le cache local de cette playlist&#xa0;?&lt;br&gt;Les chaînes, films, séries et le guide TV (EPG) seront effacés, puis téléchargés à nouveau à la prochaine ouverture. Vos favoris et paramètres sont conservés.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Le cache de cette playlist a été vidé. Ouvrez-la pour récupérer des données à jour depuis le serveur.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Supprimer les paramètres</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Supprimer vos paramètres enregistrés pour cette playlist&#xa0;?&lt;br&gt;Cela supprime les favoris, l&apos;historique de visionnage, les verrouillages parentaux et les préférences du lecteur, de l&apos;EPG et de connexion. Le contenu en cache est conservé. Les paramètres EPG et de flux ne peuvent pas être restaurés depuis le serveur.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Vos paramètres pour cette playlist ont été supprimés.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Impossible de supprimer les paramètres. Le cache est peut-être encore utilisé. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossible de démarrer l&apos;écoute locale de retour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Requête de retour de connexion non valide.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Paramètres de requête absents du retour de connexion.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Code de connexion absent du retour.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>La connexion a expiré. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Aucune playlist pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Ajoutez votre première playlist pour commencer.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Chargement des playlists…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Vos</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gérez vos sources enregistrées et passez de l&apos;une à l&apos;autre.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continuer hors ligne</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nouvelle playlist</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Indisponible en mode hors ligne.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>«&#xa0;%1&#xa0;» a été ajoutée à votre liste.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>modifier</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Voulez-vous vraiment supprimer &lt;b&gt;%1&lt;/b&gt;&#xa0;?&lt;br&gt;La playlist et son cache local seront supprimés.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>&lt;p&gt;Deleting the settings also removes this playlist&apos;s parental locks.&lt;/p&gt;&lt;p&gt;Enter your parental password to delete the settings of &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Supprimer les paramètres supprime aussi les verrouillages parentaux de cette playlist.&lt;/p&gt;&lt;p&gt;Saisissez votre mot de passe parental pour supprimer les paramètres de &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Mot de passe parental</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe erroné</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Le mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Mode hors ligne. Affichage de vos playlists enregistrées depuis le cache.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvrir</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cette playlist est protégée par un mot de passe.&lt;/p&gt;&lt;p&gt;Saisissez le mot de passe pour %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Déverrouiller la playlist</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Playlist non valide</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Il manque à l&apos;URL de cette playlist le nom d&apos;utilisateur ou le mot de passe nécessaire pour s&apos;authentifier auprès du fournisseur.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Serveur injoignable</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Impossible de vérifier le compte de cette playlist, car le serveur n&apos;a pas répondu. Vérifiez votre réseau et réessayez.%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Vous avez %n playlist au total.</numerusform>
            <numerusform>Vous avez %n playlists au total.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossible de démarrer l&apos;écoute locale de retour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Requête de retour OAuth non valide.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Paramètres de requête absents du retour OAuth.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Échec de l&apos;échange de jeton&#xa0;: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google n&apos;a pas renvoyé d&apos;id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Vos playlists,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>partout.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Des playlists M3U stockées dans le cloud, accessibles depuis tous vos appareils. Sans export, sans recoller de liens.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Un cloud, tous vos appareils</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Enregistrez une fois, connectez-vous partout. Rien à recoller, rien à configurer.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Sécurité intégrée</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Double authentification, OAuth et contrôle des appareils actifs.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Rapide, épuré, privé</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Ni publicité, ni pistage. Juste vos playlists.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Terminez la connexion dans votre navigateur.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>L&apos;adresse e-mail est obligatoire.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Une adresse e-mail valide est obligatoire.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Le mot de passe est obligatoire.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problème de serveur</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problème de connexion</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>E-mail non vérifié</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Échec de la connexion avec Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Échec de la connexion avec Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Pas encore de compte&#xa0;?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Se connecter avec Apple</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>ou continuer avec un e-mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>vous@exemple.fr</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Votre mot de passe</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Afficher / masquer le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Aller sur le site</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Brume</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized clair</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Aube</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox clair</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Minuit</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fjord</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Moka</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abysse</translation>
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
        <translation>Solarized sombre</translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message>
        <source>The disk is full. Make room on it and try again, or quit without these changes.</source>
        <translation>Le disque est plein. Libérez de la place et réessayez, ou quittez sans ces modifications.</translation>
    </message>
    <message>
        <source>The playlist&apos;s file cannot be written. Make it writable and try again, or quit without these changes.</source>
        <translation>Le fichier de la playlist ne peut pas être écrit. Rendez-le accessible en écriture et réessayez, ou quittez sans ces modifications.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit without them</source>
        <translation>Quitter sans elles</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>%n favori</numerusform>
            <numerusform>%n favoris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>%n position de lecture</numerusform>
            <numerusform>%n positions de lecture</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be saved.</source>
        <translation>Non enregistré&#xa0;: %1 et %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>Non enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>They were made while the window closed, so this question comes after it.</source>
        <translation>Ils ont été faits pendant la fermeture de la fenêtre&#xa0;: cette question vient donc après elle.</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Mise à jour critique requise</translation>
    </message>
    <message>
        <source>Lumivex Player needs to install a critical update before you can continue.</source>
        <translation>Lumivex Player doit installer une mise à jour critique avant que vous puissiez continuer.</translation>
    </message>
</context>
<context>
    <name>account_check</name>
    <message>
        <source>Credentials rejected</source>
        <translation>Identifiants refusés</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Le fournisseur a refusé le nom d&apos;utilisateur et le mot de passe de cette playlist.

Ouvrez le menu de modification de la playlist et vérifiez les identifiants, ou contactez votre fournisseur si vous pensez qu&apos;ils devraient encore fonctionner.</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Votre abonnement a pris fin le %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Renouvelez-le auprès de votre fournisseur, puis réessayez.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abonnement expiré</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Compte banni</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Le fournisseur a banni définitivement ce compte.

Contactez votre fournisseur pour en connaître la raison. Nous ne pouvons pas ouvrir la playlist tant que le compte est dans cet état.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Compte désactivé</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Le fournisseur a temporairement désactivé ce compte.

Cela se règle généralement dès que le fournisseur le réactive. Réessayez plus tard ou contactez-le si le problème persiste.</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation> («&#xa0;%1&#xa0;»)</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Compte inactif</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Le fournisseur a renvoyé un statut inattendu%1 pour ce compte&#xa0;; nous ne pouvons donc pas ouvrir la playlist pour le moment.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Message du fournisseur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3&#xa0;%</translation>
    </message>
    <message>
        <source>The playlist download was cut short or is damaged.</source>
        <translation>Le téléchargement de la playlist a été interrompu ou est endommagé.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>L&apos;URL de cette playlist n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Téléchargement de la playlist</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Le serveur a renvoyé une playlist vide.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analyse de la playlist</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analyse de %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlist téléchargée, mais elle ne contient aucune entrée.</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Cette URL ne semble pas être une playlist M3U valide.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Impossible d&apos;importer la playlist. Le fichier de cache est peut-être verrouillé ou le disque plein.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Enregistrement dans le cache local</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Il manque à cette playlist un identifiant public du serveur. Actualisez la liste des playlists et réessayez.</translation>
    </message>
    <message>
        <source>This playlist has an invalid identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Cette playlist a un identifiant de serveur non valide. Actualisez la liste des playlists et réessayez.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Impossible d&apos;ouvrir le cache local de cette playlist.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Cette playlist n&apos;a pas encore de contenu hors ligne.
Connectez-vous une fois pour la télécharger&#xa0;; elle sera ensuite disponible hors ligne.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Connexion au serveur…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Le serveur a refusé les identifiants de cette playlist.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Chargement de la TV en direct</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Chargement des films</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Chargement des séries</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Impossible d&apos;enregistrer les catégories %1 dans le cache.</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Chargement des chaînes</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Impossible d&apos;enregistrer les chaînes en direct dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Chargement des films</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Impossible d&apos;enregistrer les films dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Chargement des séries</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Impossible d&apos;enregistrer les séries dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Le serveur a renvoyé une erreur pendant la synchronisation.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>Enregistrement de %Ln catégorie</numerusform>
            <numerusform>Enregistrement de %Ln catégories</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist holds more than %1 entries, more than any real playlist; it was not loaded.</source>
        <translation>La playlist contient plus de %1 entrées, plus qu’aucune playlist réelle ; elle n’a pas été chargée.</translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>Le serveur a répondu, mais la lecture de sa réponse a pris plus de %n secondes.</numerusform>
            <numerusform>Le serveur a répondu, mais la lecture de sa réponse a pris plus de %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the disk is full. Free some space and try again.</source>
        <translation>Impossible d&apos;enregistrer la playlist dans le cache : le disque est plein. Libérez de l&apos;espace et réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the cache file cannot be written. Check that its folder can be written to.</source>
        <translation>Impossible d&apos;enregistrer la playlist dans le cache : le fichier du cache ne peut pas être écrit. Vérifiez que son dossier est accessible en écriture.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist is damaged and could not be repaired: nothing can be written beside it (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are still in it.</source>
        <translation>La copie enregistrée de cette playlist est endommagée et n&apos;a pas pu être réparée : rien ne peut être écrit à côté (le disque est peut-être plein). Libérez de l&apos;espace et rouvrez la playlist ; vos favoris et positions de lecture y sont toujours.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again. Favourites kept: %1. Watch positions kept: %2.</source>
        <translation>La copie enregistrée de cette playlist était endommagée. Elle a été mise de côté et la playlist est téléchargée à nouveau. Favoris conservés : %1. Positions de lecture conservées : %2.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again; your favourites and watch positions are kept beside it and will be put back when the playlist is opened again.</source>
        <translation>La copie enregistrée de cette playlist était endommagée. Elle a été mise de côté et la playlist est téléchargée à nouveau ; vos favoris et positions de lecture sont conservés à côté et seront rétablis à la prochaine ouverture de la playlist.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged and has been set aside, but a new one cannot be written (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are kept beside it and will be put back then.</source>
        <translation>La copie enregistrée de cette playlist était endommagée et a été mise de côté, mais une nouvelle copie ne peut pas être écrite (le disque est peut-être plein). Libérez de l&apos;espace et rouvrez la playlist&#xa0;; vos favoris et vos positions de lecture sont conservés à côté et seront remis en place à ce moment-là.</translation>
    </message>
    <message>
        <source>Some of your favourites and watch positions could not be kept: the damage took them.</source>
        <translation>Certains de vos favoris et positions de lecture n&apos;ont pas pu être conservés : les dommages les ont emportés.</translation>
    </message>
    <message>
        <source>Some of your favourites could not be kept: the damage took them.</source>
        <translation>Certains de vos favoris n&apos;ont pas pu être conservés : les dommages les ont emportés.</translation>
    </message>
    <message>
        <source>Some of your watch positions could not be kept: the damage took them.</source>
        <translation>Certaines de vos positions de lecture n&apos;ont pas pu être conservées : les dommages les ont emportées.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Impossible de créer le fichier de téléchargement (%1).</translation>
    </message>
    <message>
        <source>The download is larger than announced (more than %1 bytes).</source>
        <translation>Le téléchargement dépasse la taille annoncée (plus de %1 octets).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Impossible d&apos;écrire le téléchargement sur le disque (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Le serveur de téléchargement a répondu HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Le téléchargement a échoué (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Le fichier téléchargé est incomplet (%1 sur %2 octets).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Le fichier téléchargé n&apos;a pas passé le contrôle d&apos;intégrité.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Impossible d&apos;enregistrer le programme d&apos;installation (%1).</translation>
    </message>
</context>
<context>
    <name>dashboard_failure</name>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Serveur injoignable</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Un problème est survenu sur le serveur</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Maintenance en cours</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Le service est brièvement interrompu pour maintenance. Veuillez réessayer sous peu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Impossible de charger vos playlists</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Impossible d&apos;ouvrir le cache local.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL EPG non valide.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Impossible de mettre à jour le cache local.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Impossible de traiter le guide TV.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the disk is full. Free some space and it will be fetched again.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes : le disque est plein. Libérez de l&apos;espace et il sera récupéré à nouveau.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file cannot be written.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes : le fichier du cache ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file is damaged.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes : le fichier du cache est endommagé.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file was locked by other work. It will be fetched again.</source>
        <translation>Impossible d&apos;enregistrer le guide des programmes : le fichier du cache était verrouillé par une autre tâche. Il sera récupéré à nouveau.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: its temporary file cannot be written.</source>
        <translation>Impossible d’enregistrer le guide des programmes : son fichier temporaire ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Format de requête incorrect (HTTP 400). Le serveur n&apos;a pas compris la requête.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Échec de l&apos;authentification (HTTP 401). Vérifiez votre nom d&apos;utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Paiement requis (HTTP 402). Votre abonnement est peut-être inactif.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Accès refusé (HTTP 403). Votre compte a peut-être expiré ou votre IP est bloquée.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>L&apos;URL de la playlist est introuvable sur le serveur (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Le serveur n&apos;autorise pas cette méthode (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Le serveur ne peut pas fournir la playlist dans un format utilisable (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Authentification proxy requise (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Le serveur a expiré en attendant la requête (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La requête est en conflit avec l&apos;état du serveur (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La playlist a définitivement disparu du serveur (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Le serveur exige une longueur de contenu (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Une condition préalable a échoué (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Requête trop volumineuse (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>URL de requête trop longue (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Type de contenu non pris en charge (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>La plage demandée ne peut pas être satisfaite (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Le serveur n&apos;a pas pu répondre aux attentes de la requête (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La requête a été envoyée au mauvais serveur (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Le serveur a compris la requête mais ne peut pas la traiter (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>La ressource est verrouillée (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Le serveur refuse de traiter une requête prématurée (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Le serveur exige une mise à niveau du protocole (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Le serveur exige une condition préalable (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Trop de requêtes. Patientez un instant et réessayez (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>En-têtes de requête trop volumineux (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Le contenu est indisponible pour raisons légales (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Le serveur a planté en traitant la requête (HTTP 500). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Le serveur ne prend pas en charge cette opération (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Passerelle incorrecte. Le serveur a reçu une réponse incorrecte en amont (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Le serveur est temporairement indisponible (HTTP 503). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Délai d&apos;attente de la passerelle dépassé (HTTP 504). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Version HTTP non prise en charge par le serveur (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Le serveur a une boucle de négociation de variante (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Le serveur n&apos;a plus d&apos;espace de stockage (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Le serveur a détecté une boucle de requêtes (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Le serveur exige des extensions de requête supplémentaires (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Authentification réseau requise (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Le serveur a renvoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Échec de la connexion sécurisée (HTTPS). Le certificat est peut-être non valide ou expiré.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Votre connexion réseau est défaillante.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Les requêtes réseau en arrière-plan ne sont pas autorisées.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Le serveur a effectué trop de redirections.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Le serveur a redirigé de HTTPS vers HTTP, ce qui n&apos;est pas autorisé.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Erreur du serveur proxy. Vérifiez vos paramètres de proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>L&apos;opération demandée n&apos;est pas autorisée sur ce contenu.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Le serveur demande de renvoyer la requête, ce qui ne peut pas se faire sans risque.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Erreur de protocole. La réponse du serveur est mal formée.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Une erreur réseau inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Échec de la requête réseau.</translation>
    </message>
    <message>
        <source>The server could not be reached: it refused the connection. It may be down, or the playlist&apos;s address may be wrong.</source>
        <translation>Impossible de joindre le serveur : il a refusé la connexion. Il est peut-être hors service, ou l&apos;adresse de la playlist est erronée.</translation>
    </message>
    <message>
        <source>The server could not be reached: its name was not found. Check the playlist&apos;s address and your connection.</source>
        <translation>Impossible de joindre le serveur : son nom est introuvable. Vérifiez l&apos;adresse de la playlist et votre connexion.</translation>
    </message>
    <message>
        <source>The server stopped answering. It may be busy, or your connection may be failing. Try again later.</source>
        <translation>Le serveur a cessé de répondre. Il est peut-être occupé, ou votre connexion est défaillante. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while syncing. Check your connection and try again.</source>
        <translation>La connexion au serveur a été perdue pendant la synchronisation. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is neither http nor https, which is not followed.</source>
        <translation>Le serveur a redirigé vers une adresse qui n’est ni http ni https ; cette redirection n’est pas suivie.</translation>
    </message>
    <message>
        <source>The download took longer than it is allowed and was stopped.</source>
        <translation>Le téléchargement a duré plus longtemps que permis et a été arrêté.</translation>
    </message>
    <message>
        <source>The server redirected to an address on this computer or its local network, which is not followed.</source>
        <translation>Le serveur a redirigé vers une adresse de cet ordinateur ou de son réseau local, qui n&apos;est pas suivie.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more header lines or interim answers than allowed.</source>
        <translation>La réponse du serveur a été refusée&#xa0;: il a envoyé plus de lignes d&apos;en-tête ou de réponses intermédiaires que permis.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more chunk framing than allowed.</source>
        <translation>La réponse du serveur a été refusée&#xa0;: il a envoyé plus de données de découpage (chunks) que permis.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Le transfert a été annulé.</translation>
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
        <translation>Téléchargement arrêté&#xa0;: il a duré plus de %1.</translation>
    </message>
    <message>
        <source>The download was stopped: it grew past %1.</source>
        <translation>Téléchargement arrêté&#xa0;: il a dépassé %1.</translation>
    </message>
    <message>
        <source>The download was stopped: the server sent less than %1 in %2 s.</source>
        <translation>Téléchargement arrêté&#xa0;: le serveur a envoyé moins de %1 en %2 s.</translation>
    </message>
    <message>
        <source>The download was stopped: once unpacked it grew past %1.</source>
        <translation>Téléchargement arrêté&#xa0;: une fois décompressé, il a dépassé %1.</translation>
    </message>
    <message>
        <source>The download was stopped: at %1 a second it came in too slowly for its size.</source>
        <translation>Le téléchargement a été arrêté : à %1 par seconde, il arrivait trop lentement pour sa taille.</translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Impossible de joindre le serveur du test de débit.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>La connexion du test de débit a été coupée.</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Diffuser sur la TV</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Recherche en cours. Vérifiez que votre TV et cet appareil sont sur le même réseau.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Recherche d&apos;appareils de diffusion...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Saison précédente</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Saison suivante</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Parcourir les saisons</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>É%1</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Saisons</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenTile</name>
    <message>
        <source>Stream stopped</source>
        <translation>Flux arrêté</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Aucun flux pour l&apos;instant</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multi-écran</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Faites un clic droit sur une chaîne en direct et choisissez «&#xa0;Lire en multi-écran&#xa0;». %n flux peut être lu à la fois.</numerusform>
            <numerusform>Faites un clic droit sur une chaîne en direct et choisissez «&#xa0;Lire en multi-écran&#xa0;». Jusqu&apos;à %n flux peuvent être lus en même temps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Lecture en image dans l&apos;image</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Image dans l&apos;image</translation>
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
        <translation>Épisode %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Épisode suivant %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Épisode suivant</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Lancez d&apos;abord la lecture</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>La diffusion envoie ce que vous regardez sur votre TV. Ouvrez d&apos;abord une chaîne ou une vidéo, puis diffusez-la. Les appareils de votre réseau sont détectés dès que la lecture commence.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Diffusion désactivée</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Activez Chromecast dans les paramètres, puis redémarrez l&apos;application.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Diffusion indisponible</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast est désactivé avec le moteur VLC 4.0, car cette version n&apos;est pas encore stable. C&apos;est une limite de VLC, pas de l&apos;application. Passez à VLC 3.0 dans les paramètres&#xa0;; la prise en charge de VLC 4.0 reviendra avec sa version stable.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast n&apos;est pas disponible avec le moteur VLC 2.x. Passez au moteur VLC 3.0 dans les paramètres pour diffuser.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Fermer le lecteur</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Diffusion sur %1</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La source en direct a fermé la connexion.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>The connection closed before the end of the title.</source>
        <translation>La connexion a été fermée avant la fin du titre.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Impossible de lire le flux</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Le flux n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Délai d&apos;attente du flux dépassé</translation>
    </message>
    <message>
        <source>Playback interrupted</source>
        <translation>Lecture interrompue</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Échec de la diffusion</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Appareil injoignable. Retour à la lecture locale.</translation>
    </message>
    <message>
        <source>The stream stopped sending data.</source>
        <translation>Le flux n&apos;envoie plus de données.</translation>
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
        <translation>×%1</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Décalage de piste</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Relancer le flux</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Revenir au direct</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Son activé / coupé</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Diffuser sur un appareil</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistes audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Aucun sous-titre</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Quitter l&apos;image dans l&apos;image</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Image dans l&apos;image</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Voulez-vous le regarder à nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Aucun sous-titre</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Vous vous êtes arrêté à %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Reprendre · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Reprendre la lecture&#xa0;?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Direct différé</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Mise en tampon</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 corr. · %2 rej.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>v %1 / a %2</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL SOURCE</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Type de flux</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Débit d&apos;entrée</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Débit démultiplexé</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Images perdues</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Images affichées</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Tampons audio perdus</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>État du flux</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Décodé</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Données lues</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Enregistrer dans la playlist</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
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
        <translation>Impossible de charger libvlc depuis %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new a renvoyé null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new a renvoyé null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Erreur de lecture VLC</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player to an address that is not a network stream.</source>
        <translation>Le serveur du flux a renvoyé le lecteur vers une adresse qui n&apos;est pas un flux réseau.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another kind of stream (%1), which the player does not follow.</source>
        <translation>Le serveur du flux a renvoyé le lecteur vers un autre type de flux (%1), que le lecteur ne suit pas.</translation>
    </message>
    <message>
        <source>The stream&apos;s server redirected the player too many times, so the stream was not opened.</source>
        <translation>Le serveur du flux a redirigé le lecteur trop de fois, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream&apos;s server did not answer in time, so the stream was not opened.</source>
        <translation>Le serveur du flux n&apos;a pas répondu à temps, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream&apos;s server could not be reached, so the stream was not opened.</source>
        <translation>Le serveur du flux est injoignable, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The secure connection to the stream&apos;s server failed, so the stream was not opened.</source>
        <translation>La connexion sécurisée au serveur du flux a échoué, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream&apos;s server gave no usable answer, so the stream was not opened.</source>
        <translation>Le serveur du flux n&apos;a donné aucune réponse exploitable, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens.</source>
        <translation>L&apos;adresse du flux n&apos;est pas un flux réseau que le lecteur ouvre.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens (%1).</source>
        <translation>L&apos;adresse du flux n&apos;est pas un flux réseau que le lecteur ouvre (%1).</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer with more header lines than the player reads, so the stream was not opened.</source>
        <translation>Le serveur du flux a envoyé une réponse avec plus de lignes d&apos;en-tête que le lecteur n&apos;en lit, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent something that is not a video or radio stream the player plays, so the stream was stopped.</source>
        <translation>Le serveur du flux a envoyé autre chose qu&apos;un flux vidéo ou radio que le lecteur lit, le flux a donc été arrêté.</translation>
    </message>
    <message>
        <source>The stream&apos;s playlist is larger than any the player reads, so the stream was stopped.</source>
        <translation>La liste de lecture du flux est plus grande que toutes celles que le lecteur lit, le flux a donc été arrêté.</translation>
    </message>
    <message>
        <source>The player could not start its reader for network streams.</source>
        <translation>Le lecteur n&apos;a pas pu démarrer son lecteur de flux réseau.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another address on this computer, which the player does not follow, so the stream was not opened.</source>
        <translation>Le serveur du flux a renvoyé le lecteur vers une autre adresse de cet ordinateur, que le lecteur ne suit pas, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to an address on the local network link, which the player does not follow, so the stream was not opened.</source>
        <translation>Le serveur du flux a renvoyé le lecteur vers une adresse du lien réseau local, que le lecteur ne suit pas, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream&apos;s server kept sending interim answers instead of the stream, so the stream was not opened.</source>
        <translation>Le serveur du flux a continué d&apos;envoyer des réponses provisoires au lieu du flux, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream named another address that the player does not open for it, so the stream was stopped.</source>
        <translation>Le flux a désigné une autre adresse que le lecteur n&apos;ouvre pas pour lui, le flux a donc été arrêté.</translation>
    </message>
    <message>
        <source>The connection to the stream&apos;s server closed before its answer was whole, so the stream was not opened.</source>
        <translation>La connexion au serveur du flux s&apos;est fermée avant que sa réponse soit complète, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer the player cannot read, so the stream was not opened.</source>
        <translation>Le serveur du flux a envoyé une réponse que le lecteur ne peut pas lire, le flux n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The stream is an MMS stream (%1), which the player does not play.</source>
        <translation>Le flux est un flux MMS (%1), que le lecteur ne lit pas.</translation>
    </message>
    <message>
        <source>The provider refused the stream because the account&apos;s connections are all in use. Stop a stream of this account on another screen or device, then try again.</source>
        <translation>Le fournisseur a refusé le flux, car toutes les connexions du compte sont utilisées. Arrêtez un flux de ce compte sur un autre écran ou appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the stream packed in a compressed file, which the player does not unpack, so the stream was stopped.</source>
        <translation>Le serveur du flux l’a envoyé dans un fichier compressé, que le lecteur ne décompresse pas ; le flux a donc été arrêté.</translation>
    </message>
    <message>
        <source>The player could not read the stream&apos;s format, so the stream was stopped.</source>
        <translation>Le lecteur n’a pas pu lire le format du flux ; le flux a donc été arrêté.</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Suppression de l&apos;ancien cache</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Enregistrement des catégories</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Enregistrement des chaînes</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Infos générales</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Paramètres EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Paramètres de la playlist</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Paramètres du lecteur</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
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
        <translation>Votre playlist est en cours de mise à jour</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>All Channels</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Tous les films</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Toutes les séries</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Rechercher dans la catégorie</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Verrouiller la catégorie</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Déverrouiller la catégorie</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Masquer la catégorie</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Mot de passe parental requis</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Définissez un mot de passe parental dans Paramètres, sous Contrôle parental, avant de verrouiller des catégories.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>Rechercher dans %n catégorie</numerusform>
            <numerusform>Rechercher dans %n catégories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>Stream host</source>
        <translation>Hôte des flux</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Point d&apos;accès auquel le lecteur se connecte pour la lecture. L&apos;hôte saisi et celui indiqué par l&apos;API peuvent différer&#xa0;; les deux sont alors des choix valides.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Certains fournisseurs utilisent pour les flux un autre hôte que le serveur API auquel vous êtes connecté. Choisissez le point d&apos;accès qui fonctionne réellement chez vous. Changer d&apos;hôte ne concerne que les flux en direct, pas la synchronisation du catalogue.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Format de flux</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS et HLS utilisent le chemin standard /live/ avec l&apos;extension correspondante. Compatibilité supprime /live/ et l&apos;extension, utile quand un FAI bloque la route /live/.</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API de la playlist</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Envoyé quand cette application contacte votre fournisseur, y compris pour le téléchargement de la playlist et les appels API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>En-tête HTTP User-Agent envoyé lors du téléchargement de la playlist et des appels API (URL en direct, authentification, catalogue). Certains fournisseurs bloquent les agents inconnus&#xa0;; laissez vide pour utiliser celui de l&apos;application.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Envoyé lors du téléchargement du guide TV de cette playlist.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent pour les téléchargements du guide TV. Seuls certains hôtes XMLTV externes vérifient cet en-tête.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Envoyé lors de la récupération des logos de chaînes et des affiches.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent pour les requêtes d&apos;affiches et de logos de chaînes. Utile quand un CDN refuse l&apos;agent par défaut.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Abandonner une requête de playlist ou d&apos;API si aucune donnée n&apos;arrive à temps.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Délai d&apos;attente du premier octet d&apos;une requête de playlist ou d&apos;API avant de la considérer en échec. Augmentez-le sur les réseaux lents&#xa0;; zéro utilise la valeur intégrée.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Abandonner un téléchargement du guide TV s&apos;il se bloque sans données.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Même limite pour les téléchargements du guide TV, qui peuvent être lourds et lents chez les fournisseurs chargés.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Abandonner un téléchargement d&apos;image s&apos;il se bloque sans données.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Même limite pour les téléchargements d&apos;images. Des valeurs plus basses échouent plus vite sur les liens d&apos;images morts.</translation>
    </message>
    <message>
        <source>Accept invalid certificates</source>
        <translation>Accepter les certificats non valides</translation>
    </message>
    <message>
        <source>Warning: anyone on the network path could read or change this provider&apos;s traffic, including your account password. Turn on only for a provider you trust whose certificate is broken.</source>
        <translation>Attention&#xa0;: n&apos;importe qui sur le chemin réseau pourrait lire ou modifier le trafic de ce fournisseur, y compris le mot de passe de votre compte. N&apos;activez cette option que pour un fournisseur de confiance dont le certificat est défectueux.</translation>
    </message>
    <message>
        <source>Skips the TLS certificate check for this playlist&apos;s API, guide and artwork requests. Other playlists and the app&apos;s own services keep checking certificates.</source>
        <translation>Ignore la vérification du certificat TLS pour les requêtes API, guide TV et images de cette playlist. Les autres playlists et les services propres à l&apos;application continuent de vérifier les certificats.</translation>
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
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Flux en direct</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agents</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Délais de connexion</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certificats</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher l&apos;info</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Laissez vide pour utiliser la valeur par défaut.</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Par défaut · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>depuis l&apos;URL de la playlist (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>depuis l&apos;URL de la playlist</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>depuis le serveur</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>depuis le serveur (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(aucun point d&apos;accès disponible)</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Limite de résultats de recherche</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Nombre de résultats affichés par catégorie lors d&apos;une recherche.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limite le nombre de résultats par catégorie (Direct, Films, Séries) lors d&apos;une recherche. Des valeurs élevées ou Illimité peuvent ralentir la recherche dans les très grandes playlists. Prend effet à votre prochaine recherche.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Confirmer avant de fermer le lecteur</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Demander avant d&apos;arrêter un flux en cours de lecture.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Si activé, fermer un film ou une série en cours de lecture demande d&apos;abord une confirmation. Désactivez pour fermer immédiatement.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Lecture auto de l&apos;épisode suivant</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Passer automatiquement à l&apos;épisode suivant à la fin de l&apos;épisode en cours.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Si activé, l&apos;épisode suivant démarre de lui-même peu avant la fin de l&apos;épisode en cours. S&apos;applique aux séries, pas aux films ni au direct.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Enchaîner avant la fin</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Nombre de secondes avant la fin où l&apos;épisode suivant prend le relais.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>L&apos;épisode suivant prend le relais ce nombre de secondes avant la fin de l&apos;épisode en cours, sans interruption entre les deux.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Boîtes de dialogue</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher l&apos;info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Distribution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Réalisation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Close player</source>
        <translation>Fermer le lecteur</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Le flux que vous regardez va s&apos;arrêter. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Continuer à regarder</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Récupération des informations</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Voir la bande-annonce</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Impossible de charger les détails du film pour le moment.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Impossible de charger les détails de la série pour le moment.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossible de créer une URL pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Minuteur de veille · arrêt dans %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuteur de veille</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Votre flux a été arrêté par le minuteur de veille.</translation>
    </message>
    <message>
        <source>The resume position could not be forgotten.</source>
        <translation>Impossible d&apos;oublier la position de reprise.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Oublier vos positions de reprise pour tous les épisodes de «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Oublier votre position de reprise pour «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historique de visionnage effacé.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Impossible d&apos;effacer l&apos;historique de visionnage.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/ép.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Distribution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Réalisation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Épisode · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Cette chaîne n&apos;a pas d&apos;identifiant EPG&#xa0;: aucune donnée de programme n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Le guide TV n&apos;est pas encore disponible. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Aucun programme ce jour-là.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUIDE TV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>Ensuite</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Actualisation manuelle</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forcer un nouveau téléchargement maintenant.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Force le lecteur à télécharger à nouveau le guide TV de cette playlist, même si le cache n&apos;a pas encore expiré.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Activer la récupération de l&apos;EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Télécharger les données du guide TV de cette playlist.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interrupteur général de cette playlist. Désactivé, l&apos;application ne télécharge plus de nouvelles données du guide TV mais conserve tout ce qui est déjà en cache.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Source de l&apos;EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>D&apos;où provient le guide TV de cette playlist.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>«&#xa0;EPG du fournisseur&#xa0;» utilise le guide fourni par votre fournisseur. «&#xa0;URL XMLTV&#xa0;» télécharge les données du guide depuis un fichier distinct que vous indiquez. Changer de source supprime le cache périmé à la prochaine actualisation.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Utilisée quand la source est «&#xa0;URL XMLTV&#xa0;».</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalle d&apos;actualisation</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Fréquence à laquelle cet appareil télécharge à nouveau le guide.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Délai minimal avant que cet appareil télécharge à nouveau automatiquement le guide TV en arrière-plan. Une actualisation manuelle peut toujours le récupérer plus tôt.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Décalage horaire</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Décaler tous les horaires des programmes de ce nombre d&apos;heures.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Décale l&apos;heure de début et de fin de chaque programme du décalage choisi. À utiliser quand les horaires du guide sont toujours en avance ou en retard sur la diffusion réelle.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Afficher le programme en cours sur les cartes de chaîne</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programme en cours sous chaque titre.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Affiche le nom du programme en cours et une fine barre de progression sous le titre de chaque chaîne en direct.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Affichage de l&apos;heure de l&apos;EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Fuseau horaire des horaires des programmes.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>«&#xa0;Auto&#xa0;» suit le fuseau horaire de votre système. Modifiez-le uniquement si le fournisseur publie ses horaires dans un fuseau fixe différent du vôtre.</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG du fournisseur</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guide TV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Dernière mise à jour</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Prochaine mise à jour</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>En cache</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher l&apos;info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL XMLTV personnalisée</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL de l&apos;EPG du fournisseur</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formats pris en charge&#xa0;: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Lecture seule, fourni par votre fournisseur.</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 ch.  /  %2 prog.</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Échec · %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Mise à jour en cours…</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Prévue maintenant · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Pas encore téléchargé</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser maintenant</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Synchronisation du cache désactivée</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>En attente d&apos;une source EPG</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Échec de la dernière synchronisation · nouvel essai dans %1&#xa0;s</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Écriture dans le cache local…</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Téléchargement des données du guide…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache à jour</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Téléchargement…  ·  %1&#xa0;Mo</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Téléchargement… %1&#xa0;%  ·  %2 / %3&#xa0;Mo</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Enregistrement des programmes…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Écriture… %1&#xa0;%  ·  %2 / %3 programmes</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Horloge de l&apos;appareil&#xa0;: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg  ·  the guide was larger; only the first %2 programmes were kept</source>
        <translation>%1 ch.  /  %2 prog.  ·  le guide était plus grand ; seuls les %2 premiers programmes ont été gardés</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Aucun favori pour l&apos;instant</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Touchez le cœur d&apos;une chaîne, d&apos;un film ou d&apos;une série pour l&apos;enregistrer ici.</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Effacer les %1&#xa0;?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Tous vos favoris enregistrés (%1) seront supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>series</source>
        <translation>séries</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>films</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>chaînes en direct</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>chaînes</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CHAÎNES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n favori</numerusform>
            <numerusform>%n favoris</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Fin de l&apos;abonnement</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Compte d&apos;essai</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Connexions max.</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formats autorisés</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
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
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Heure du serveur</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Message du fournisseur</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>No movies</source>
        <translation>Aucun film</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Aucune série</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Cette playlist ne contient aucun film.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Cette playlist ne contient aucune série.</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>films</translation>
    </message>
    <message>
        <source>series</source>
        <translation>séries</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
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
        <translation>Note&#xa0;: élevée</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Note&#xa0;: faible</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Ajouts les plus anciens</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Ajouts récents</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Rechercher dans les %1</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Rechercher dans %n film</numerusform>
            <numerusform>Rechercher dans %n films</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Rechercher dans %n série</numerusform>
            <numerusform>Rechercher dans %n séries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Aucune catégorie</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Cette playlist n&apos;a pas encore de catégories Direct, Films ou Séries à gérer.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATÉGORIES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tout masquer</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n catégorie</numerusform>
            <numerusform>%1/%n catégories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Ajouter un paramètre</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Supprimer le paramètre</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Adding...</source>
        <translation>Ajout...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Import from Tessivo Desk</source>
        <translation>Importer depuis Tessivo Desk</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Nous avons trouvé ces comptes dans votre ancienne application. Choisissez ceux à ajouter à votre bibliothèque.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Source directe (lien externe)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Catégorie précédente</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Catégorie suivante</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Parcourir les catégories</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Rechercher des chaînes en direct</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Minuteur de veille · arrêt dans %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuteur de veille</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Flux arrêté</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Votre flux a été arrêté par le minuteur de veille.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Choisissez une chaîne</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Aucune chaîne en direct</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Cette playlist ne contient aucune chaîne en direct.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guide TV</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Lire en multi-écran</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Rechercher dans %n chaîne en direct</numerusform>
            <numerusform>Rechercher dans %n chaînes en direct</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Journaux de l&apos;application</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Rechercher dans les journaux</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nouveau journal</numerusform>
            <numerusform>%n nouveaux journaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Enregistrer les journaux</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Fichiers journaux (*.log);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Logs saved.</source>
        <translation>Journaux enregistrés.</translation>
    </message>
    <message>
        <source>The logs cannot be saved over the application&apos;s own log file.</source>
        <translation>Les journaux ne peuvent pas remplacer le fichier journal de l&apos;application.</translation>
    </message>
    <message>
        <source>The logs could not be saved there. Choose another folder.</source>
        <translation>Impossible d&apos;enregistrer les journaux à cet endroit. Choisissez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Saisissez l&apos;URL du serveur.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Saisissez le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Saisissez le mot de passe.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Générer l&apos;URL de la playlist</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Générer l&apos;URL de la playlist</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL du serveur</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Succès</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Saisissez «&#xa0;%1&#xa0;» pour confirmer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Catégorie verrouillée</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Mot de passe parental</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Saisissez votre mot de passe parental pour voir cette catégorie.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Saisissez votre mot de passe parental pour voir «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Use custom styling</source>
        <translation>Utiliser un style personnalisé</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Remplacer les réglages par défaut de VLC par une police, une taille, une couleur, un contour et un fond.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Désactivé, le style de sous-titres intégré de VLC est conservé. Activez-le uniquement pour personnaliser les sous-titres texte (SRT, ASS, etc.). Le style enregistré s&apos;applique au prochain démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Police utilisée pour les sous-titres au format texte.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Taille relative des sous-titres sur la vidéo.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Couleur de premier plan du texte des sous-titres.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contour du texte</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Bordure autour des lettres pour la lisibilité sur les scènes claires.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Couleur de la bordure des lettres.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Cadre de fond</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Cadre semi-transparent derrière la ligne de sous-titres.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Couleur de remplissage quand le cadre de fond est activé.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Options par flux</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Options libvlc appliquées à chaque flux ouvert par cette playlist, une :key=value par ligne (laissez la valeur vide pour un simple indicateur). Prend effet à la prochaine ouverture d&apos;un flux, sans redémarrage.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Options média libVLC avancées transmises à chaque flux ouvert depuis cette playlist. Utilisez une :key=value par ligne, ou un nom d&apos;indicateur sans valeur. Des valeurs erronées peuvent empêcher la lecture&#xa0;; en cas de doute, réinitialisez.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Reconnecter automatiquement les flux en direct</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Quand un flux en direct est interrompu, essayer de le rouvrir automatiquement avant d&apos;afficher une erreur.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Si le fournisseur coupe un flux en direct, le lecteur rouvre la même chaîne plusieurs fois au lieu de figer l&apos;image. Si toutes les tentatives échouent, une erreur s&apos;affiche pour que vous n&apos;attendiez pas en vain.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Tentatives de reconnexion</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Nombre de nouvelles tentatives avant abandon.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Délai entre les tentatives</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Temps d&apos;attente avant chaque nouvelle tentative.</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petite</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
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
        <translation>Plus grande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Apparence personnalisée des sous-titres</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Paramètres de lecture</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Reconnexion en direct</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher l&apos;info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentative</numerusform>
            <numerusform>%n tentatives</numerusform>
        </translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Le style des sous-titres a changé. L&apos;application doit redémarrer pour l&apos;appliquer à la lecture. Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Veuillez fermer puis rouvrir l&apos;application manuellement.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Paramètres de reconnexion en direct enregistrés.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Password-protected</source>
        <translation>Protégée par mot de passe</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>S&apos;ouvre via l&apos;API du fournisseur</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>S&apos;ouvre comme playlist M3U brute</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Ajouter des notes</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Jamais synchronisée</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Synchronisée à l&apos;instant</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Synchronisée il y a %1 min</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Synchronisée il y a %1 h</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Synchronisée il y a %1 j</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisée le %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d&apos;options</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contact du serveur</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist mise à jour en arrière-plan</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Votre playlist est déjà à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Retour aux playlists</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist mise à jour</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossible de créer une URL pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Lecture de «&#xa0;%1&#xa0;» en multi-écran (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà en lecture en multi-écran.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Trop de modifications pour les lister une par une (%L1 au total).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> added and </source>
        <translation> ajoutés et </translation>
    </message>
    <message>
        <source> removed</source>
        <translation> supprimés</translation>
    </message>
    <message>
        <source> added</source>
        <translation> ajoutés</translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Depuis la dernière mise à jour&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Le multi-écran est plein (%n flux). Fermez-en d&apos;abord un.</numerusform>
            <numerusform>Le multi-écran est plein (%n flux). Fermez-en d&apos;abord un.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln chaîne</numerusform>
            <numerusform>%Ln chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln film</numerusform>
            <numerusform>%Ln films</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln série</numerusform>
            <numerusform>%Ln séries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln catégorie</numerusform>
            <numerusform>%Ln catégories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 chaîne</numerusform>
            <numerusform>%1 chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 film</numerusform>
            <numerusform>%1 films</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 série</numerusform>
            <numerusform>%1 séries</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the disk is full. They will be saved as soon as there is room.</source>
        <translation>Vos modifications ne sont pas encore enregistrées : le disque est plein. Elles seront enregistrées dès qu&apos;il y aura de la place.</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the playlist&apos;s file cannot be written. They will be saved as soon as it can.</source>
        <translation>Vos modifications ne sont pas encore enregistrées : le fichier de la playlist ne peut pas être écrit. Elles seront enregistrées dès que possible.</translation>
    </message>
    <message>
        <source>A change could not be saved. The page shows what is saved.</source>
        <translation>Une modification n&apos;a pas pu être enregistrée. La page montre ce qui est enregistré.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Ajout réussi</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifier la playlist</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>L&apos;URL de la playlist ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Impossible de mettre à jour la playlist</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Impossible d&apos;ajouter la playlist</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Ajout…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Options avancées</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Ma playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL de la playlist</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Mot de passe de verrouillage</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Mot de passe supplémentaire demandé à l&apos;ouverture de cette playlist dans un lecteur natif. Laissez vide pour ne pas verrouiller.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Prise en charge de l&apos;API du fournisseur</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Activez si votre fournisseur prend en charge une API de playlist. Désactivez pour les URL M3U simples.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recharger le cache</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Supprimer le cache</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Supprimer les paramètres</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Quitter la playlist</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalle d&apos;actualisation</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Durée pendant laquelle le catalogue local est considéré comme à jour.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Les chaînes, films et séries restent en cache sur cet appareil pendant la durée choisie. Ensuite, la prochaine ouverture de la playlist les récupère à nouveau depuis le serveur.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Actualiser à chaque ouverture</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Toujours récupérer à nouveau en ouvrant cette playlist.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Ignore la durée du cache. À utiliser pour les petites playlists où la fraîcheur compte plus que le temps de chargement.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Mettre à jour en arrière-plan</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Ouvrir instantanément depuis le cache, puis actualiser discrètement.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Si un cache existe déjà, la playlist s&apos;ouvre immédiatement et le catalogue se met à jour en arrière-plan. Un petit indicateur tourne dans l&apos;en-tête pendant l&apos;opération. Indisponible quand «&#xa0;Actualiser à chaque ouverture&#xa0;» est activé.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Mémoriser où vous vous êtes arrêté dans les films et épisodes et proposer de reprendre.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Si activé, cette playlist suit votre position dans les films et épisodes, affiche des barres de progression et propose de reprendre. Le désactiver efface les positions enregistrées de cette playlist.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Positions de reprise</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Oublier où vous vous êtes arrêté dans tous les films et épisodes de cette playlist. Les barres de progression et la proposition de reprise sont réinitialisées.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Efface la progression enregistrée pour cette playlist uniquement. Les films et épisodes oublient où vous vous êtes arrêté&#xa0;; la proposition de reprise et les barres de progression sont réinitialisées. N&apos;affecte ni le cache du catalogue ni les favoris.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Données de la playlist</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historique de visionnage</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher l&apos;info</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Oublier vos positions de reprise pour tous les films et épisodes de cette playlist&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Could not clear the watch history.</source>
        <translation>Impossible d&apos;effacer l&apos;historique de visionnage.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historique de visionnage effacé.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Désactiver la reprise de lecture</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Ne plus mémoriser où vous vous êtes arrêté et effacer les positions enregistrées de tous les films et épisodes de cette playlist&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Reprise de lecture désactivée, mais les positions enregistrées n&apos;ont pas pu être effacées.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Reprise de lecture désactivée.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Bref résumé du problème</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Décrivez ce qui s&apos;est passé et les étapes pour le reproduire.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Joindre une capture de l&apos;application</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Cliquez pour l&apos;aperçu</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Retirer la capture</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Ce formulaire concerne uniquement les problèmes de l&apos;application. Les signalements sont envoyés à %1, pas à votre fournisseur de playlist. Votre fichier app.log est joint au signalement pour nous aider à enquêter.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Merci. Votre signalement a été envoyé.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Impossible d&apos;envoyer le signalement</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Au moins %n caractère</numerusform>
            <numerusform>Au moins %n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Enjoying Lumivex Player?</source>
        <translation>Vous aimez Lumivex Player&#xa0;?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Notez votre expérience</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Votre avis nous aide à améliorer l&apos;application.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Dites-nous en plus (facultatif)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Qu&apos;est-ce qui vous plaît, ou que pourrait-on améliorer&#xa0;?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Votre note</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Votre note (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Merci pour votre avis.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Impossible d&apos;envoyer votre avis</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n scène</numerusform>
            <numerusform>%n scènes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Lire à partir de %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Capture %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Impossible de charger un aperçu pour ce titre.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturer la fenêtre</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Les %1 premiers d&apos;une longue liste</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Trouver une chaîne</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Trouver un film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Trouver une série</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Rechercher dans Direct, Films et Séries</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>First %1 of %2</source>
        <translation>Les %1 premiers sur %2</translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher l&apos;info</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Autoriser la diffusion dans le pare-feu Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Lumivex Player through the firewall. You will see a permission request. Continue?</source>
        <translation>Pour que la diffusion fonctionne sans demandes répétées, Windows doit autoriser Lumivex Player dans le pare-feu. Une demande d&apos;autorisation va s&apos;afficher. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>La diffusion est activée. Si Windows demande l&apos;accès au pare-feu lors de la première diffusion, choisissez Autoriser.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Les paramètres du moteur VLC ont changé. L&apos;application doit redémarrer pour les appliquer. Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Veuillez fermer puis rouvrir l&apos;application manuellement.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Paramètres globaux</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Options libvlc transmises au démarrage du moteur, une --key=value par ligne (laissez la valeur vide pour un simple indicateur). S&apos;applique à toutes les playlists après un redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Rétablir la liste des paramètres d&apos;origine du moteur, puis enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Instance unique</translation>
    </message>
    <message>
        <source>Only allow one Lumivex Player window at a time.</source>
        <translation>N&apos;autoriser qu&apos;une seule fenêtre Lumivex Player à la fois.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Si activé, relancer l&apos;application ramène la fenêtre existante au premier plan au lieu d&apos;en ouvrir une seconde.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Fermer dans la zone de notification</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Masquer dans la zone de notification au lieu de quitter.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Si activé, le bouton X réduit Lumivex Player dans la zone de notification. Utilisez le menu de l&apos;icône pour quitter complètement.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmer avant de quitter</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Demander avant de fermer l&apos;application depuis l&apos;accueil ou une playlist.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Désactivé automatiquement quand «&#xa0;Fermer dans la zone de notification&#xa0;» est actif, puisque le bouton X ne quitte pas vraiment et qu&apos;aucune confirmation n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Bouton de capture</translation>
    </message>
    <message>
        <source>Show a small capture button at the right end of the top bar.</source>
        <translation>Afficher un petit bouton de capture à droite de la barre du haut.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then restores the button.</source>
        <translation>Un clic masque le bouton, enregistre un PNG de la fenêtre dans Images/LumivexPlayer, puis réaffiche le bouton.</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Cache d&apos;images</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Taille du cache d&apos;images</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>Mémoire vive pour les images.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Quantité de mémoire vive pour garder les images prêtes à l&apos;affichage. Plus élevée = moins de lectures disque en revenant sur les catégories.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limite du cache disque</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Espace disque max. pour les images.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Espace disque maximal pour les images téléchargées. Les fichiers les plus anciens sont supprimés une fois la limite atteinte.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d&apos;accent</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personnalisation</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Thème système, taille de fenêtre recommandée et couleur d&apos;accent Corail.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Règle le thème sur Système, l&apos;accent sur Corail et efface la taille de fenêtre enregistrée. Les changements s&apos;appliquent quand vous cliquez sur Appliquer.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Mot de passe parental</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Verrouillez des catégories par un mot de passe. Il est conservé uniquement sur cet appareil et s&apos;applique à toutes les playlists.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>M&apos;envoyer mon mot de passe</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Envoyer le mot de passe à l&apos;adresse e-mail de votre compte en cas d&apos;oubli.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Retirer la protection</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Effacer le mot de passe et déverrouiller toutes les catégories.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Mot de passe actuel incorrect</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Mot de passe parental défini</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Mot de passe parental mis à jour</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Vous devez être connecté pour faire cela.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Envoyé. Consultez vos e-mails pour retrouver votre mot de passe parental.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Envoi de votre mot de passe parental par e-mail...</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Retirer le contrôle parental</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Saisissez votre mot de passe parental pour le retirer et déverrouiller toutes les catégories.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe erroné</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Contrôle parental retiré</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Moteur de lecture</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Moteur vidéo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Génération de libVLC qui décode et affiche la vidéo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Choisissez le moteur qui décode et affiche la vidéo. Le réglage par défaut convient à la plupart des configurations. Prend effet après le redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Rendu sans copie&#xa0;: VLC 4.0 garde chaque image décodée sur le GPU au lieu de la copier via la mémoire système, ce qui réduit la latence et la charge du processeur.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Détecter les appareils Chromecast de votre réseau et y diffuser. Les sous-titres ne sont pas pris en charge pendant la diffusion&#xa0;; les pistes audio, si.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>La diffusion ne fonctionne qu&apos;avec le moteur VLC 3.0. Elle est impossible avec VLC 2.x et désactivée avec VLC 4.0, car cette version n&apos;est pas encore stable. C&apos;est une limite de VLC, pas de l&apos;application&#xa0;; la prise en charge de VLC 4.0 reviendra avec sa version stable. Désactivée par défaut&#xa0;; prend effet après le redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>On macOS a device may connect without the video starting on the TV. This is a macOS IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</source>
        <translation>Sous macOS, un appareil peut se connecter sans que la vidéo démarre sur la TV. Il s&apos;agit d&apos;un problème IPv6 de macOS, pas de l&apos;application. Dans ce cas, ouvrez le Terminal et exécutez ceci (à annuler plus tard avec setv6automatic)&#xa0;:
sudo networksetup -setv6off &quot;Wi-Fi&quot;</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Erreurs uniquement</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erreurs et avertissements</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Niveau de détail que le lecteur écrit dans le journal de diagnostic.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>«&#xa0;Erreurs et avertissements&#xa0;» est la valeur par défaut. «&#xa0;Détaillé&#xa0;» enregistre la trace VLC complète pour le dépannage&#xa0;; «&#xa0;Désactivé&#xa0;» coupe la journalisation du lecteur. Prend effet à la chaîne suivante.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Format de couleur</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Format de pixel dans lequel le décodeur fournit les images.</translation>
    </message>
    <message>
        <source>I420 (8-bit, 4:2:0)</source>
        <translation>I420 (8 bits, 4:2:0)</translation>
    </message>
    <message>
        <source>Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fixé à I420 (8 bits, 4:2:0). Les profondeurs supérieures nécessitent un écran et une chaîne de traitement 10 bits.</translation>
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
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matrice de conversion YUV vers RVB utilisée pour le rendu.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 convient à la plupart des contenus HD. Seuls les moteurs 2.2 et 3.0 l&apos;appliquent&#xa0;; avec 4.0, le GPU décide. Prend effet à la chaîne suivante.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitée</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Plage de couleurs</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Correspondance des niveaux de luminance et de chrominance avec les valeurs d&apos;affichage.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitée (16–235) correspond à la vidéo de diffusion. Seuls les moteurs 2.2 et 3.0 l&apos;appliquent&#xa0;; avec 4.0, le GPU décide. Prend effet à la chaîne suivante.</translation>
    </message>
    <message>
        <source>System libVLC</source>
        <translation>libVLC du système</translation>
    </message>
    <message>
        <source>System libVLC %1</source>
        <translation>libVLC du système %1</translation>
    </message>
    <message>
        <source>Show a small capture button at the left end of the top bar.</source>
        <translation>Afficher un petit bouton de capture à gauche de la barre du haut.</translation>
    </message>
    <message>
        <source>How decoded video frames are drawn: by the graphics card (OpenGL) or in software.</source>
        <translation>Comment les images vidéo décodées sont dessinées : par la carte graphique (OpenGL) ou par logiciel.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Fermer le menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Paramètres du thème</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multi-écran</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test de débit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Noter l&apos;application</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Version de l&apos;app&#xa0;: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Minuteur de veille</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Arrêt dans %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La lecture s&apos;arrête à la fin du minuteur.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La lecture s&apos;arrêtera dans %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Minuteur de veille désactivé.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Server: %1</source>
        <translation>Serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Test de débit</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Prêt quand vous l&apos;êtes</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DESCENDANT</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>MONTANT</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>GIGUE</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Mesure de la latence…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Test du débit descendant…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Test du débit montant…</translation>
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
        <translation>Refaire le test</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Échec du test</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Lecture des informations du flux pour «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Impossible de lire les informations du flux de cette chaîne.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Infos du flux copiées dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Ceci est un aperçu des sous-titres</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutés</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Aucun ajout</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimés</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Aucune suppression</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Modifications synchronisées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Mode %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Saisissez le code à 6 chiffres.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Double authentification</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Double authentification</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message>
        <source>No browser opened</source>
        <translation>Aucun navigateur ouvert</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser. Copy its address and open it in your browser.</source>
        <translation>La bande-annonce n’a pas pu être ouverte dans un navigateur web. Copiez son adresse et ouvrez-la dans votre navigateur.</translation>
    </message>
    <message>
        <source>Trailer address</source>
        <translation>Adresse de la bande-annonce</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>La mise à jour n&apos;a pas pu être installée</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Vérification du téléchargement...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Lancement du programme d&apos;installation...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Le programme d&apos;installation a été téléchargé mais n&apos;a pas pu être lancé. Vous pouvez télécharger la mise à jour manuellement sur notre site.</translation>
    </message>
    <message>
        <source>The file was saved as %1.</source>
        <translation>Le fichier a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>The update was saved as %1 and opened.</source>
        <translation>La mise à jour a été enregistrée sous %1 et ouverte.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Quit to install</source>
        <translation>Quitter pour installer</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Mise à jour téléchargée</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Lumivex Player</source>
        <translation>Bienvenue dans Lumivex Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Choisissez votre langue et votre apparence. Vous pourrez les modifier à tout moment dans les paramètres.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d&apos;accent</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Afficher l&apos;info</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Toutes les 3 heures</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Toutes les 12 heures</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Toutes les 24 heures (quotidien)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Tous les 2 jours</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Tous les 3 jours</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Auto (fuseau horaire du système)</translation>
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
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>É%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Épisode %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Saison %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
</context>
</TS>
