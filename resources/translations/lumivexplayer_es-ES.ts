<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ApiClient</name>
    <message>
        <source>The server&apos;s answer was stopped: it grew past %1, far beyond any answer of the service. A proxy or the server may be broken.</source>
        <translation>La respuesta del servidor se detuvo: superó %1, mucho más que cualquier respuesta del servicio. Puede que un proxy o el servidor estén averiados.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Lumivex Player</source>
        <translation>Mostrar Lumivex Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambiando</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Sigue en ejecución en el área de notificación</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Haz clic derecho en el icono de la bandeja para salir.</translation>
    </message>
    <message>
        <source>Quit Lumivex Player</source>
        <translation>Salir de Lumivex Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>No se ha podido vaciar la caché. Puede que aún esté en uso. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Borrar caché</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>¿Borrar la caché local de esta lista?&lt;br&gt;Se eliminarán los canales, películas, series y la guía de TV (EPG), que se volverán a descargar la próxima vez que la abras. Tus favoritos y ajustes se conservan.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Se ha vaciado la caché de esta lista. Ábrela para obtener datos actualizados del servidor.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Borrar ajustes</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>¿Borrar los ajustes guardados de esta lista?&lt;br&gt;Se eliminarán los favoritos, el historial de reproducción, los bloqueos parentales y las preferencias del reproductor, la EPG y la conexión. El contenido en caché se conserva. Los ajustes de EPG y de emisión no se pueden restaurar desde el servidor.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Se han eliminado tus ajustes de esta lista.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>No se han podido eliminar los ajustes. Puede que la caché aún esté en uso. Vuelve a intentarlo en un momento.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>No se ha podido iniciar la escucha local de retorno: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Solicitud de retorno de inicio de sesión no válida.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Faltan parámetros de consulta en el retorno de inicio de sesión.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Falta el código de inicio de sesión en el retorno.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Se ha agotado el tiempo para iniciar sesión. Vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Aún no hay listas.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Añade tu primera lista para empezar.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Cargando listas…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Tus</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gestiona tus fuentes guardadas y cambia entre ellas.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continuar sin conexión</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nueva lista</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Añadir lista</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>No disponible en modo sin conexión.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>«%1» se ha añadido a tu lista.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>editar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Eliminar lista</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>¿Seguro que quieres eliminar &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;Se eliminarán la lista y su caché local.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Deleting the settings also removes this playlist&apos;s parental locks.&lt;/p&gt;&lt;p&gt;Enter your parental password to delete the settings of &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al borrar los ajustes también se eliminan los bloqueos parentales de esta lista.&lt;/p&gt;&lt;p&gt;Introduce tu contraseña parental para borrar los ajustes de &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Contraseña parental</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>La contraseña no es correcta. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Modo sin conexión. Se muestran tus listas guardadas desde la caché.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abrir</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta lista está protegida con contraseña.&lt;/p&gt;&lt;p&gt;Introduce la contraseña para %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Desbloquear lista</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Lista no válida</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>A la URL de esta lista le falta el usuario o la contraseña necesarios para autenticarse con el proveedor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Servidor no disponible</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>No hemos podido verificar la cuenta de esta lista porque el servidor no ha respondido. Comprueba tu red y vuelve a intentarlo.%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Tienes %n lista en total.</numerusform>
            <numerusform>Tienes %n listas en total.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>No se ha podido iniciar la escucha local de retorno: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Solicitud de retorno OAuth no válida.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Faltan parámetros de consulta en el retorno OAuth.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Error en el intercambio de token: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google no ha devuelto un id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Tus listas,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>en cualquier lugar.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Listas M3U guardadas en la nube, accesibles desde todos tus dispositivos. Sin exportar ni volver a pegar enlaces.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Una nube, todos tus dispositivos</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Guarda una vez e inicia sesión donde quieras. Sin volver a pegar nada ni configurar.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Seguridad integrada</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Verificación en dos pasos, OAuth y control de dispositivos activos.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Rápido, limpio y privado</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Sin anuncios ni rastreo. Solo tus listas.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Termina de iniciar sesión en tu navegador.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>El correo electrónico es obligatorio.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Se necesita un correo electrónico válido.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>La contraseña es obligatoria.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problema del servidor</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problema de conexión</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Correo no verificado</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Error al iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Error al iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>¿No tienes cuenta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Regístrate</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>o continúa con tu correo</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>tu@ejemplo.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Tu contraseña</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Mostrar / ocultar contraseña</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ir a la web</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Niebla</translation>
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
        <translation>Solarized claro</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox claro</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Medianoche</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiordo</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Moca</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abismo</translation>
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
        <translation>Solarized oscuro</translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message>
        <source>The disk is full. Make room on it and try again, or quit without these changes.</source>
        <translation>El disco está lleno. Libere espacio e inténtelo de nuevo, o salga sin estos cambios.</translation>
    </message>
    <message>
        <source>The playlist&apos;s file cannot be written. Make it writable and try again, or quit without these changes.</source>
        <translation>No se puede escribir el archivo de la lista. Haga que se pueda escribir e inténtelo de nuevo, o salga sin estos cambios.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Quit without them</source>
        <translation>Salir sin ellos</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>%n favorito</numerusform>
            <numerusform>%n favoritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>%n posición de reproducción</numerusform>
            <numerusform>%n posiciones de reproducción</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be saved.</source>
        <translation>Sin guardar: %1 y %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>Sin guardar: %1.</translation>
    </message>
    <message>
        <source>They were made while the window closed, so this question comes after it.</source>
        <translation>Se hicieron mientras la ventana se cerraba, por eso esta pregunta llega después.</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Actualización crítica obligatoria</translation>
    </message>
    <message>
        <source>Lumivex Player needs to install a critical update before you can continue.</source>
        <translation>Lumivex Player debe instalar una actualización crítica antes de que puedas continuar.</translation>
    </message>
</context>
<context>
    <name>account_check</name>
    <message>
        <source>Credentials rejected</source>
        <translation>Credenciales rechazadas</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>El proveedor ha rechazado el usuario y la contraseña de esta lista.

Abre el menú de edición de la lista y revisa las credenciales, o contacta con tu proveedor si crees que deberían funcionar.</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Tu suscripción terminó el %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Renuévala con tu proveedor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Suscripción caducada</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Cuenta bloqueada</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>El proveedor ha bloqueado esta cuenta de forma permanente.

Contacta con tu proveedor para saber por qué. No podemos abrir la lista mientras la cuenta esté en este estado.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Cuenta desactivada</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>El proveedor ha desactivado esta cuenta temporalmente.

Normalmente se soluciona cuando el proveedor la reactiva. Vuelve a intentarlo más tarde o contacta con él si persiste.</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation> («%1»)</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Cuenta no activa</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>El proveedor ha devuelto un estado inesperado%1 para esta cuenta, así que ahora mismo no podemos abrir la lista.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Mensaje del proveedor: %1</translation>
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
        <translation>La descarga de la lista se ha interrumpido o está dañada.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>La URL de esta lista no es válida.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Descargando lista</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>El servidor ha devuelto una lista vacía.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analizando lista</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analizando %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>La lista se ha descargado, pero no contiene entradas.</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Esta URL no parece una lista M3U válida.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>No se ha podido importar la lista. Puede que el archivo de caché esté bloqueado o el disco lleno.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Guardando en la caché local</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>A esta lista le falta un identificador público del servidor. Actualiza tus listas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>This playlist has an invalid identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Esta lista tiene un identificador del servidor no válido. Actualiza tus listas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>No se ha podido abrir la caché local de esta lista.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Esta lista aún no tiene contenido sin conexión.
Conéctate una vez para descargarlo; después estará disponible sin conexión.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Conectando con el servidor…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>El servidor ha rechazado las credenciales de esta lista.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Cargando TV en directo</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Cargando películas</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Cargando series</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>No se han podido guardar las categorías de %1 en la caché.</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Cargando canales</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar los canales de TV en directo en la caché. Puede que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Cargando películas</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar las películas en la caché. Puede que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Cargando series</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar las series en la caché. Puede que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>El servidor ha devuelto un error durante la sincronización.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>Guardando %Ln categoría</numerusform>
            <numerusform>Guardando %Ln categorías</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist holds more than %1 entries, more than any real playlist; it was not loaded.</source>
        <translation>La lista contiene más de %1 entradas, más que cualquier lista real; no se ha cargado.</translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>El servidor respondió, pero leer su respuesta tardó más de %n segundos.</numerusform>
            <numerusform>El servidor respondió, pero leer su respuesta tardó más de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the disk is full. Free some space and try again.</source>
        <translation>No se pudo guardar la playlist en la caché: el disco está lleno. Libera espacio e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the cache file cannot be written. Check that its folder can be written to.</source>
        <translation>No se pudo guardar la playlist en la caché: no se puede escribir el archivo de la caché. Comprueba que se pueda escribir en su carpeta.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist is damaged and could not be repaired: nothing can be written beside it (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are still in it.</source>
        <translation>La copia guardada de esta playlist está dañada y no se pudo reparar: no se puede escribir nada junto a ella (puede que el disco esté lleno). Libere espacio y vuelva a abrir la playlist; sus favoritos y posiciones de reproducción siguen en ella.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again. Favourites kept: %1. Watch positions kept: %2.</source>
        <translation>La copia guardada de esta playlist estaba dañada. Se ha apartado y la playlist se está descargando de nuevo. Favoritos conservados: %1. Posiciones de reproducción conservadas: %2.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again; your favourites and watch positions are kept beside it and will be put back when the playlist is opened again.</source>
        <translation>La copia guardada de esta playlist estaba dañada. Se ha apartado y la playlist se está descargando de nuevo; sus favoritos y posiciones de reproducción se guardan junto a ella y se restaurarán cuando vuelva a abrir la playlist.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged and has been set aside, but a new one cannot be written (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are kept beside it and will be put back then.</source>
        <translation>La copia guardada de esta lista estaba dañada y se ha apartado, pero no se puede escribir una nueva (puede que el disco esté lleno). Libera espacio y vuelve a abrir la lista; tus favoritos y posiciones de reproducción se guardan aparte y se restaurarán entonces.</translation>
    </message>
    <message>
        <source>Some of your favourites and watch positions could not be kept: the damage took them.</source>
        <translation>Algunos de tus favoritos y posiciones de reproducción no se han podido conservar: el daño se los llevó.</translation>
    </message>
    <message>
        <source>Some of your favourites could not be kept: the damage took them.</source>
        <translation>Algunos de tus favoritos no se han podido conservar: el daño se los llevó.</translation>
    </message>
    <message>
        <source>Some of your watch positions could not be kept: the damage took them.</source>
        <translation>Algunas de tus posiciones de reproducción no se han podido conservar: el daño se las llevó.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>No se ha podido crear el archivo de descarga (%1).</translation>
    </message>
    <message>
        <source>The download is larger than announced (more than %1 bytes).</source>
        <translation>La descarga es mayor de lo anunciado (más de %1 bytes).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>No se ha podido escribir la descarga en el disco (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>El servidor de descarga ha respondido con HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>La descarga ha fallado (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>El archivo descargado está incompleto (%1 de %2 bytes).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>El archivo descargado no ha superado la comprobación de integridad.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>No se ha podido guardar el instalador (%1).</translation>
    </message>
</context>
<context>
    <name>dashboard_failure</name>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>No se ha podido contactar con el servidor</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Algo ha fallado en el servidor</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>En mantenimiento</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>El servicio está brevemente en mantenimiento. Vuelve a intentarlo en breve.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>No se han podido cargar tus listas</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>No se ha podido abrir la caché local.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL de EPG no válida.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>No se ha podido actualizar la caché local.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>No se ha podido procesar la guía de TV.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the disk is full. Free some space and it will be fetched again.</source>
        <translation>No se pudo guardar la guía de programación: el disco está lleno. Libera espacio y se volverá a descargar.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file cannot be written.</source>
        <translation>No se pudo guardar la guía de programación: no se puede escribir el archivo de la caché.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file is damaged.</source>
        <translation>No se pudo guardar la guía de programación: el archivo de la caché está dañado.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file was locked by other work. It will be fetched again.</source>
        <translation>No se pudo guardar la guía de programación: el archivo de la caché estaba bloqueado por otra tarea. Se volverá a descargar.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: its temporary file cannot be written.</source>
        <translation>No se pudo guardar la guía de programación: no se puede escribir su archivo temporal.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Formato de solicitud incorrecto (HTTP 400). El servidor no ha entendido la solicitud.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Error de autenticación (HTTP 401). Comprueba tu usuario y contraseña.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Pago requerido (HTTP 402). Puede que tu suscripción no esté activa.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Acceso denegado (HTTP 403). Puede que tu cuenta haya caducado o que tu IP esté bloqueada.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>No se ha encontrado la URL de la lista en el servidor (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>El servidor no permite este método (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>El servidor no puede devolver la lista en un formato utilizable (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Se requiere autenticación del proxy (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Se agotó el tiempo del servidor esperando la solicitud (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La solicitud entra en conflicto con el estado del servidor (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La lista ya no existe en el servidor (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>El servidor requiere una longitud de contenido (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Ha fallado una condición previa (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>La solicitud es demasiado grande (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>La URL de la solicitud es demasiado larga (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Tipo de contenido no admitido (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>No se puede satisfacer el rango solicitado (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>El servidor no ha podido cumplir las expectativas de la solicitud (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La solicitud se ha enviado al servidor equivocado (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>El servidor ha entendido la solicitud, pero no puede procesarla (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>El recurso está bloqueado (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>El servidor no procesará una solicitud anticipada (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>El servidor requiere un protocolo actualizado (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>El servidor requiere una condición previa (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Demasiadas solicitudes. Espera un momento y vuelve a intentarlo (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Los encabezados de la solicitud son demasiado grandes (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>El contenido no está disponible por motivos legales (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>El servidor ha fallado al procesar la solicitud (HTTP 500). Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>El servidor no admite esta operación (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Puerta de enlace incorrecta. El servidor ha recibido una respuesta incorrecta del servidor de origen (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>El servidor no está disponible temporalmente (HTTP 503). Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Tiempo de espera de la puerta de enlace agotado (HTTP 504). Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>El servidor no admite la versión de HTTP (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>El servidor tiene un bucle de negociación de variantes (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>El servidor se ha quedado sin almacenamiento (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>El servidor ha detectado un bucle de solicitudes (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>El servidor requiere más extensiones de la solicitud (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Se requiere autenticación de red (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>El servidor ha devuelto una respuesta inesperada.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Ha fallado la conexión segura (HTTPS). Puede que el certificado no sea válido o haya caducado.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Tu conexión de red está fallando.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>No se permiten solicitudes de red en segundo plano.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>El servidor ha redirigido demasiadas veces.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>El servidor ha redirigido de HTTPS a HTTP, lo cual no está permitido.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Error del servidor proxy. Comprueba la configuración del proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>La operación solicitada no está permitida con este contenido.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>El servidor ha pedido reenviar la solicitud, lo que no se puede hacer de forma segura.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Error de protocolo. La respuesta del servidor está mal formada.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Se ha producido un error de red desconocido.</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Ha fallado la solicitud de red.</translation>
    </message>
    <message>
        <source>The server could not be reached: it refused the connection. It may be down, or the playlist&apos;s address may be wrong.</source>
        <translation>No se pudo acceder al servidor: rechazó la conexión. Puede que esté caído o que la dirección de la playlist sea incorrecta.</translation>
    </message>
    <message>
        <source>The server could not be reached: its name was not found. Check the playlist&apos;s address and your connection.</source>
        <translation>No se pudo acceder al servidor: no se encontró su nombre. Comprueba la dirección de la playlist y tu conexión.</translation>
    </message>
    <message>
        <source>The server stopped answering. It may be busy, or your connection may be failing. Try again later.</source>
        <translation>El servidor dejó de responder. Puede que esté ocupado o que tu conexión esté fallando. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while syncing. Check your connection and try again.</source>
        <translation>Se perdió la conexión con el servidor durante la sincronización. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is neither http nor https, which is not followed.</source>
        <translation>El servidor redirigió a una dirección que no es ni http ni https, y esa redirección no se sigue.</translation>
    </message>
    <message>
        <source>The download took longer than it is allowed and was stopped.</source>
        <translation>La descarga tardó más de lo permitido y se detuvo.</translation>
    </message>
    <message>
        <source>The server redirected to an address on this computer or its local network, which is not followed.</source>
        <translation>El servidor redirigió a una dirección de este equipo o de su red local, que no se sigue.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more header lines or interim answers than allowed.</source>
        <translation>Se rechazó la respuesta del servidor: envió más líneas de cabecera o respuestas intermedias de las permitidas.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more chunk framing than allowed.</source>
        <translation>Se rechazó la respuesta del servidor: envió más datos de fragmentación (chunks) de los permitidos.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Se canceló la transferencia.</translation>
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
        <translation>Se ha detenido la descarga: ha tardado más de %1.</translation>
    </message>
    <message>
        <source>The download was stopped: it grew past %1.</source>
        <translation>Se ha detenido la descarga: ha superado %1.</translation>
    </message>
    <message>
        <source>The download was stopped: the server sent less than %1 in %2 s.</source>
        <translation>Se ha detenido la descarga: el servidor ha enviado menos de %1 en %2 s.</translation>
    </message>
    <message>
        <source>The download was stopped: once unpacked it grew past %1.</source>
        <translation>Se ha detenido la descarga: al descomprimirla ha superado %1.</translation>
    </message>
    <message>
        <source>The download was stopped: at %1 a second it came in too slowly for its size.</source>
        <translation>La descarga se detuvo: a %1 por segundo llegaba demasiado despacio para su tamaño.</translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>No se ha podido contactar con el servidor del test de velocidad.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Se ha cortado la conexión del test de velocidad.</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Enviar a la TV</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Seguimos buscando. Asegúrate de que la TV y este dispositivo estén en la misma red.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Buscando dispositivos...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Temporada anterior</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Temporada siguiente</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Explorar temporadas</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Temporadas</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenTile</name>
    <message>
        <source>Stream stopped</source>
        <translation>Emisión detenida</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Aún no hay emisiones</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multipantalla</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Haz clic derecho en un canal en directo y elige «Reproducir en multipantalla». Se puede reproducir %n emisión a la vez.</numerusform>
            <numerusform>Haz clic derecho en un canal en directo y elige «Reproducir en multipantalla». Se pueden reproducir hasta %n emisiones a la vez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Reproduciendo en imagen en imagen</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Imagen en imagen</translation>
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
        <translation>Siguiente episodio %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Siguiente episodio</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Inicia primero la reproducción</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>El envío manda lo que estás viendo a tu TV. Abre primero un canal o un vídeo y después envíalo. Los dispositivos de tu red se detectan cuando empieza la reproducción.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>El envío está desactivado</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Activa Chromecast en Ajustes y reinicia la aplicación.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Envío no disponible</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast está desactivado en el motor VLC 4.0 porque esa versión aún no es estable. Es una limitación de VLC, no de la aplicación. Cambia a VLC 3.0 en Ajustes; la compatibilidad con VLC 4.0 volverá con su versión estable.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast no está disponible en el motor VLC 2.x. Cambia al motor VLC 3.0 en Ajustes para enviar.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Cerrar reproductor</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Enviando a %1</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La fuente en directo ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>The connection closed before the end of the title.</source>
        <translation>La conexión se ha cerrado antes del final del título.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>No se ha podido reproducir la emisión</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>La emisión no ha empezado</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Tiempo de espera agotado para la emisión</translation>
    </message>
    <message>
        <source>Playback interrupted</source>
        <translation>Reproducción interrumpida</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Error en el envío</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>No se ha podido contactar con el dispositivo. Se vuelve a la reproducción local.</translation>
    </message>
    <message>
        <source>The stream stopped sending data.</source>
        <translation>La emisión dejó de enviar datos.</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Retardo de pista</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Ajustes de vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Reiniciar emisión</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Ir al directo</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / Activar sonido</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Enviar a un dispositivo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info de la emisión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistas de audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Salir de imagen en imagen</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Imagen en imagen</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>¿Quieres volver a verlo?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Volver a ver</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Lo dejaste en %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Continuar · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>¿Seguir viendo?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Diferido</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Abriendo</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Cargando búfer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 corr. · %2 desc.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>v %1 / a %2</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Info de la emisión</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL DE ORIGEN</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Tipo de emisión</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Tasa de bits de entrada</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Tasa de bits de demux</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Búfer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Fotogramas perdidos</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Fotogramas mostrados</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Búferes de audio perdidos</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Estado de la emisión</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Decodificado</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Datos leídos</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Guardar en la lista</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazado</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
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
        <translation>No se ha podido cargar libvlc desde %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new ha devuelto null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new ha devuelto null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Error de reproducción de VLC</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player to an address that is not a network stream.</source>
        <translation>El servidor de la emisión envió el reproductor a una dirección que no es una emisión de red.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another kind of stream (%1), which the player does not follow.</source>
        <translation>El servidor de la emisión envió el reproductor a otro tipo de emisión (%1), que el reproductor no sigue.</translation>
    </message>
    <message>
        <source>The stream&apos;s server redirected the player too many times, so the stream was not opened.</source>
        <translation>El servidor de la emisión redirigió el reproductor demasiadas veces, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream&apos;s server did not answer in time, so the stream was not opened.</source>
        <translation>El servidor de la emisión no respondió a tiempo, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream&apos;s server could not be reached, so the stream was not opened.</source>
        <translation>No se pudo contactar con el servidor de la emisión, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The secure connection to the stream&apos;s server failed, so the stream was not opened.</source>
        <translation>La conexión segura con el servidor de la emisión falló, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream&apos;s server gave no usable answer, so the stream was not opened.</source>
        <translation>El servidor de la emisión no dio ninguna respuesta utilizable, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens.</source>
        <translation>La dirección de la emisión no es una emisión de red que el reproductor abra.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens (%1).</source>
        <translation>La dirección de la emisión no es una emisión de red que el reproductor abra (%1).</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer with more header lines than the player reads, so the stream was not opened.</source>
        <translation>El servidor de la emisión envió una respuesta con más líneas de cabecera de las que lee el reproductor, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent something that is not a video or radio stream the player plays, so the stream was stopped.</source>
        <translation>El servidor de la emisión envió algo que no es una emisión de vídeo o radio que el reproductor reproduzca, así que la emisión se detuvo.</translation>
    </message>
    <message>
        <source>The stream&apos;s playlist is larger than any the player reads, so the stream was stopped.</source>
        <translation>La lista de reproducción de la emisión es más grande que cualquiera que lea el reproductor, así que la emisión se detuvo.</translation>
    </message>
    <message>
        <source>The player could not start its reader for network streams.</source>
        <translation>El reproductor no pudo iniciar su lector de emisiones de red.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another address on this computer, which the player does not follow, so the stream was not opened.</source>
        <translation>El servidor de la emisión envió el reproductor a otra dirección de este ordenador, que el reproductor no sigue, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to an address on the local network link, which the player does not follow, so the stream was not opened.</source>
        <translation>El servidor de la emisión envió el reproductor a una dirección del enlace de red local, que el reproductor no sigue, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream&apos;s server kept sending interim answers instead of the stream, so the stream was not opened.</source>
        <translation>El servidor de la emisión siguió enviando respuestas provisionales en lugar de la emisión, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream named another address that the player does not open for it, so the stream was stopped.</source>
        <translation>La emisión indicó otra dirección que el reproductor no abre para ella, así que la emisión se detuvo.</translation>
    </message>
    <message>
        <source>The connection to the stream&apos;s server closed before its answer was whole, so the stream was not opened.</source>
        <translation>La conexión con el servidor de la emisión se cerró antes de que su respuesta estuviera completa, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer the player cannot read, so the stream was not opened.</source>
        <translation>El servidor de la emisión envió una respuesta que el reproductor no puede leer, así que la emisión no se abrió.</translation>
    </message>
    <message>
        <source>The stream is an MMS stream (%1), which the player does not play.</source>
        <translation>La emisión es una emisión MMS (%1), que el reproductor no reproduce.</translation>
    </message>
    <message>
        <source>The provider refused the stream because the account&apos;s connections are all in use. Stop a stream of this account on another screen or device, then try again.</source>
        <translation>El proveedor rechazó la transmisión porque todas las conexiones de la cuenta están en uso. Detenga una transmisión de esta cuenta en otra pantalla u otro dispositivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the stream packed in a compressed file, which the player does not unpack, so the stream was stopped.</source>
        <translation>El servidor de la emisión la envió empaquetada en un archivo comprimido, que el reproductor no descomprime, así que la emisión se detuvo.</translation>
    </message>
    <message>
        <source>The player could not read the stream&apos;s format, so the stream was stopped.</source>
        <translation>El reproductor no pudo leer el formato de la emisión, así que la emisión se detuvo.</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Borrando caché antigua</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Guardando categorías</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Guardando canales</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Ajustes de EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Ajustes de la lista</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Ajustes del reproductor</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera...</translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Tu lista se está actualizando</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Todas las películas</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Todas las series</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Buscar en la categoría</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Bloquear categoría</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Desbloquear categoría</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Ocultar categoría</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Se necesita una contraseña parental</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Define una contraseña parental en Ajustes, en Control parental, antes de bloquear categorías.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>Buscar en %n categoría</numerusform>
            <numerusform>Buscar en %n categorías</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Elegir un color</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>Stream host</source>
        <translation>Host de emisión</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Punto de conexión al que se conecta el reproductor al reproducir. El host que introdujiste y el que indica la API pueden ser distintos; en ese caso, ambos son válidos.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Algunos proveedores usan para las emisiones un host distinto del servidor API en el que iniciaste sesión. Elige el punto de conexión que realmente te funcione. Cambiar de host solo afecta a las emisiones en directo, no a la sincronización del catálogo.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Formato de emisión</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS y HLS usan la ruta estándar /live/ con la extensión correspondiente. Compatibilidad omite /live/ y la extensión, útil cuando un operador bloquea la ruta /live/.</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API de la lista</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Se envía cuando esta aplicación contacta con tu proveedor, incluida la descarga de la lista y las llamadas a la API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Cabecera HTTP User-Agent que se envía al descargar la lista y en las llamadas a la API (URL en directo, autenticación, catálogo). Algunos proveedores bloquean agentes desconocidos; déjalo vacío para usar el de la aplicación.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Se envía al descargar la guía de TV de esta lista.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent para las descargas de la guía de TV. Solo algunos hosts XMLTV externos comprueban esta cabecera.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Se envía al obtener logotipos de canales y carátulas.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent para las solicitudes de carátulas y logotipos de canales. Útil cuando una CDN rechaza el agente predeterminado.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Abandonar una solicitud de lista o de API si no llegan datos a tiempo.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Cuánto esperar el primer byte de una solicitud de lista o de API antes de darla por fallida. Auméntalo en redes lentas; cero usa el valor integrado.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Abandonar una descarga de la guía si se detiene sin datos.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>El mismo límite para las descargas de la guía, que pueden ser grandes y lentas en proveedores saturados.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Abandonar una descarga de imágenes si se detiene sin datos.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>El mismo límite para las descargas de imágenes. Valores más bajos fallan antes con enlaces de imagen rotos.</translation>
    </message>
    <message>
        <source>Accept invalid certificates</source>
        <translation>Aceptar certificados no válidos</translation>
    </message>
    <message>
        <source>Warning: anyone on the network path could read or change this provider&apos;s traffic, including your account password. Turn on only for a provider you trust whose certificate is broken.</source>
        <translation>Advertencia: cualquiera en la ruta de red podría leer o modificar el tráfico de este proveedor, incluida la contraseña de tu cuenta. Actívalo solo para un proveedor de confianza cuyo certificado esté roto.</translation>
    </message>
    <message>
        <source>Skips the TLS certificate check for this playlist&apos;s API, guide and artwork requests. Other playlists and the app&apos;s own services keep checking certificates.</source>
        <translation>Omite la comprobación del certificado TLS para las solicitudes de API, guía e imágenes de esta lista. Las demás listas y los servicios propios de la aplicación siguen comprobando certificados.</translation>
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
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Emisión en directo</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>Agentes de usuario</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Tiempos de espera de conexión</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Certificados</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Déjalo vacío para usar el valor predeterminado.</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Predeterminado · %1 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y después pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>desde la URL de la lista (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>desde la URL de la lista</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>desde el servidor</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>desde el servidor (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(ningún punto de conexión disponible)</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Límite de resultados de búsqueda</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Cuántos resultados muestra cada categoría en una búsqueda.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limita cuántos resultados aparecen por categoría (Directo, Películas, Series) al buscar. Valores altos o Ilimitado pueden ralentizar las búsquedas en listas muy grandes. Se aplica en tu próxima búsqueda.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Confirmar antes de cerrar el reproductor</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Preguntar antes de detener una emisión que estás viendo.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Si está activado, al cerrar una película o serie en reproducción se pide confirmación. Desactívalo para cerrar al momento.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Reproducir siguiente episodio</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Pasar automáticamente al siguiente episodio cuando termine el actual.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Si está activado, el siguiente episodio empieza solo poco antes de que termine el actual. Se aplica a series, no a películas ni al directo.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Cambiar antes del final</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Cuántos segundos antes del final empieza el siguiente episodio.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>El siguiente episodio empieza esta cantidad de segundos antes de que termine el actual, para que no haya pausa entre ellos.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Diálogos</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y después pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · pulsa Guardar para aplicar</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Reparto: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Dirección: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Close player</source>
        <translation>Cerrar reproductor</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Se detendrá la emisión que estás viendo. ¿Seguro?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info de la emisión</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Obteniendo información</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Ver tráiler</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Sin conexión.</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Ahora mismo no se pueden cargar los detalles de la película.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Ahora mismo no se pueden cargar los detalles de la serie.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>No se ha podido crear una URL para «%1».</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Temporizador · se detiene en %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Reproducción detenida</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>El temporizador de apagado ha detenido la emisión.</translation>
    </message>
    <message>
        <source>The resume position could not be forgotten.</source>
        <translation>No se ha podido olvidar la posición de reanudación.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Olvidar tus posiciones de reanudación de todos los episodios de «%1»? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Olvidar tu posición de reanudación de «%1»? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historial de reproducción borrado.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>No se ha podido borrar el historial de reproducción.</translation>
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
        <translation>Reparto: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Dirección: %1</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Este canal no tiene identificador EPG, así que no hay datos de programación.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>La guía de TV aún no está disponible. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>No hay programas para este día.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUÍA DE TV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>A continuación</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Actualización manual</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forzar una nueva descarga ahora.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Obliga al reproductor a volver a descargar la guía de TV de esta lista, aunque la caché aún no haya caducado.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Activar la descarga de la EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Descargar los datos de la guía de TV de esta lista.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interruptor general de esta lista. Si está desactivado, la aplicación deja de descargar datos nuevos de la guía de TV, pero conserva todo lo que ya está en caché.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Origen de la EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>De dónde procede la guía de TV de esta lista.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>«EPG del proveedor» usa la guía que ofrece tu proveedor. «URL de XMLTV» descarga los datos de la guía de un archivo aparte que tú indicas. Al cambiar el origen, la caché obsoleta se descarta en la siguiente actualización.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Se usa cuando el origen es «URL de XMLTV».</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Cada cuánto vuelve a descargar la guía este dispositivo.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Espera mínima antes de que este dispositivo vuelva a descargar automáticamente la guía de TV en segundo plano. La actualización manual siempre puede descargarla antes.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Desfase horario</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Desplaza la hora de todos los programas este número de horas.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Desplaza la hora de inicio y de fin de cada programa según el desfase elegido. Úsalo cuando las horas de la guía vayan siempre adelantadas o retrasadas respecto a lo que se emite.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Mostrar lo que se emite en las tarjetas de canal</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programa actual bajo cada título.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Muestra el nombre del programa actual y una fina barra de progreso bajo el título de cada canal en directo.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Hora de la EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Zona horaria de las horas de los programas.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>«Automático» sigue la zona horaria de tu sistema. Cámbiala solo si el proveedor publica las horas en una zona horaria fija distinta de la tuya.</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG del proveedor</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL de XMLTV</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Última actualización</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Próxima actualización</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>En caché</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y después pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL de XMLTV personalizada</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL de la EPG del proveedor</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formatos compatibles: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Solo lectura, la proporciona tu proveedor.</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 can.  /  %2 prog.</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Error · %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Pendiente ahora · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Aún no descargada</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Sincronización de la caché desactivada</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Esperando un origen de EPG</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Error en la última sincronización · reintento en %1 s</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Escribiendo en la caché local…</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Descargando los datos de la guía…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Caché al día</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Descargando…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Descargando… %1 %  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Guardando programas…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Escribiendo… %1 %  ·  %2 / %3 programas</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Reloj del dispositivo: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg  ·  the guide was larger; only the first %2 programmes were kept</source>
        <translation>%1 can.  /  %2 prog.  ·  la guía era más grande; solo se guardaron los primeros %2 programas</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Aún no hay favoritos</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Toca el corazón de un canal, película o serie para guardarlo aquí.</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>¿Borrar %1?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Se eliminarán todos tus favoritos guardados (%1). Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>series</source>
        <translation>series</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>películas</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canales en directo</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANALES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n favorito</numerusform>
            <numerusform>%n favoritos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>La suscripción caduca</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Cuenta de prueba</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Conexiones máx.</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formatos permitidos</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Puerto (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Puerto (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Hora del servidor</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Mensaje del proveedor</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Lista M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>No hay películas</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>No hay series</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Esta lista no tiene películas.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Esta lista no tiene series.</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>películas</translation>
    </message>
    <message>
        <source>series</source>
        <translation>series</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>Valoración: alta</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Valoración: baja</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Añadidas primero</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Añadidas recientemente</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Buscar en %1</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Buscar en %n película</numerusform>
            <numerusform>Buscar en %n películas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Buscar en %n serie</numerusform>
            <numerusform>Buscar en %n series</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>No hay categorías</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Esta lista aún no tiene categorías de Directo, Películas o Series que gestionar.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORÍAS</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ocultar todas</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n categoría</numerusform>
            <numerusform>%1/%n categorías</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Añadir parámetro</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clave</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Quitar parámetro</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Adding...</source>
        <translation>Añadiendo...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Import from Tessivo Desk</source>
        <translation>Importar desde Tessivo Desk</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Hemos encontrado estas cuentas de tu aplicación anterior. Elige cuáles quieres añadir a tu biblioteca.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Fuente directa (enlace externo)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Categoría anterior</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Categoría siguiente</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Explorar categorías</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Buscar canales en directo</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Temporizador · se detiene en %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Emisión detenida</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>El temporizador de apagado ha detenido la emisión.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Elige un canal</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>No hay canales en directo</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Esta lista no tiene canales en directo.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>A la carta</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Reproducir en multipantalla</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info de la emisión</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Buscar en %n canal en directo</numerusform>
            <numerusform>Buscar en %n canales en directo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Registros de la aplicación</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Buscar en los registros</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n registro nuevo</numerusform>
            <numerusform>%n registros nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Guardar registros</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Archivos de registro (*.log);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Logs saved.</source>
        <translation>Registros guardados.</translation>
    </message>
    <message>
        <source>The logs cannot be saved over the application&apos;s own log file.</source>
        <translation>Los registros no se pueden guardar sobre el propio archivo de registro de la aplicación.</translation>
    </message>
    <message>
        <source>The logs could not be saved there. Choose another folder.</source>
        <translation>No se han podido guardar los registros ahí. Elige otra carpeta.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Introduce la URL del servidor.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Introduce el nombre de usuario.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Introduce la contraseña.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Generar URL de la lista</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Generar URL de la lista</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del servidor</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>xui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Escribe «%1» para confirmar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Categoría bloqueada</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Contraseña parental</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Introduce tu contraseña parental para ver esta categoría.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Introduce tu contraseña parental para ver «%1».</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Use custom styling</source>
        <translation>Usar un estilo personalizado</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Sustituye los valores predeterminados de VLC por tu fuente, tamaño, color, contorno y fondo.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Desactivado, se mantiene el estilo de subtítulos integrado de VLC. Actívalo solo si quieres personalizar los subtítulos de texto (SRT, ASS, etc.). El estilo guardado se aplica la próxima vez que inicies la aplicación.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Tipo de letra de los subtítulos de texto.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Tamaño relativo de los subtítulos en el vídeo.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Color de primer plano del texto de los subtítulos.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contorno del texto</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Borde alrededor de las letras para leerlas bien en escenas claras.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Color del borde de las letras.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Recuadro de fondo</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Recuadro semitransparente detrás de la línea de subtítulos.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Color de relleno cuando el recuadro de fondo está activado.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opciones por emisión</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opciones de libvlc aplicadas a cada emisión que abre esta lista, una :key=value por fila (deja el valor vacío para un indicador). Se aplican la próxima vez que abras una emisión, sin reiniciar.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Opciones multimedia avanzadas de libVLC que se pasan a cada emisión abierta desde esta lista. Usa una :key=value por línea, o un nombre de indicador sin valor. Los valores incorrectos pueden impedir la reproducción; si tienes dudas, restablece los valores.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Reconectar automáticamente las emisiones en directo</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Si se interrumpe una emisión en directo, intentar volver a abrirla automáticamente antes de mostrar un error.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Si el proveedor corta una emisión en directo, el reproductor vuelve a abrir el mismo canal varias veces en lugar de congelar la imagen. Si fallan todos los intentos, se muestra un error para que no te quedes esperando.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Intentos de reconexión</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Cuántas veces reintentar antes de rendirse.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Espera entre intentos</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Cuánto esperar antes de cada reintento.</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Suave</translation>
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
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Aspecto personalizado de los subtítulos</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parámetros de reproducción</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Reconexión en directo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y después pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · pulsa Guardar para aplicar</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Ha cambiado el estilo de los subtítulos. La aplicación tiene que reiniciarse para aplicarlo en la reproducción. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Cierra la aplicación y vuelve a abrirla manualmente.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Ajustes de reconexión en directo guardados.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Password-protected</source>
        <translation>Protegida con contraseña</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Se abre mediante la API del proveedor</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Se abre como lista M3U sin procesar</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Añadir notas</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Nunca sincronizada</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizada ahora mismo</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizada hace %1 min</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Sincronizada hace %1 h</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Sincronizada hace %1 d</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizada el %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contactando con el servidor</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Lista actualizada en segundo plano</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Tu lista ya está actualizada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Volver a las listas</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Ver registros de la aplicación</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Lista actualizada</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>No se ha podido crear una URL para «%1».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Reproduciendo «%1» en multipantalla (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«%1» ya se está reproduciendo en multipantalla.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Demasiados cambios para mostrarlos uno a uno (%L1 en total).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> y </translation>
    </message>
    <message>
        <source> added and </source>
        <translation> añadidos y </translation>
    </message>
    <message>
        <source> removed</source>
        <translation> eliminados</translation>
    </message>
    <message>
        <source> added</source>
        <translation> añadidos</translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Desde la última actualización: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>La multipantalla está llena (%n emisión). Cierra primero una allí.</numerusform>
            <numerusform>La multipantalla está llena (%n emisiones). Cierra primero una allí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln canal</numerusform>
            <numerusform>%Ln canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln película</numerusform>
            <numerusform>%Ln películas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln serie</numerusform>
            <numerusform>%Ln series</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln categoría</numerusform>
            <numerusform>%Ln categorías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 canal</numerusform>
            <numerusform>%1 canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 película</numerusform>
            <numerusform>%1 películas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 serie</numerusform>
            <numerusform>%1 series</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the disk is full. They will be saved as soon as there is room.</source>
        <translation>Tus cambios aún no se han guardado: el disco está lleno. Se guardarán en cuanto haya espacio.</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the playlist&apos;s file cannot be written. They will be saved as soon as it can.</source>
        <translation>Tus cambios aún no se han guardado: no se puede escribir en el archivo de la lista. Se guardarán en cuanto sea posible.</translation>
    </message>
    <message>
        <source>A change could not be saved. The page shows what is saved.</source>
        <translation>No se pudo guardar un cambio. La página muestra lo que está guardado.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizada correctamente</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Añadida correctamente</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Añadir lista</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>La URL de la lista no puede estar vacía.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>No se ha podido actualizar la lista</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>No se ha podido añadir la lista</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Añadiendo…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Opciones avanzadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Mi lista</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL de la lista</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Contraseña de bloqueo</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Contraseña adicional de la interfaz que se pide al abrir esta lista en un reproductor nativo. Déjala vacía para no bloquearla.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Compatibilidad con la API del proveedor</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Actívala si tu proveedor admite una API de listas. Desactívala para URL M3U simples.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recargar caché</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Borrar caché</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Borrar ajustes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Salir de la lista</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Cuánto tiempo se considera actualizado el catálogo local.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Los canales en directo, películas y series se guardan en caché en este dispositivo durante el periodo elegido. Después, la siguiente vez que abras la lista se volverán a descargar del servidor.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Actualizar siempre al abrir</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Volver a descargar siempre al entrar en esta lista.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Omite el periodo de caché. Úsalo en listas pequeñas donde importa más estar al día que el tiempo de carga.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Actualizar en segundo plano</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Abrir al instante desde la caché y actualizar sin molestar.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Si ya hay caché, la lista se abre al momento y el catálogo se actualiza en segundo plano. Un pequeño indicador gira en la cabecera mientras tanto. No disponible si «Actualizar siempre al abrir» está activado.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Recordar dónde lo dejaste en películas y episodios y ofrecer continuar.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Si está activado, esta lista guarda tu posición en películas y episodios, muestra barras de progreso y ofrece continuar. Al desactivarlo se borran las posiciones guardadas de esta lista.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Posiciones de reanudación</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Olvidar dónde lo dejaste en todas las películas y episodios de esta lista. Se restablecen las barras de progreso y el aviso de reanudación.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Borra el progreso guardado solo de esta lista. Las películas y episodios olvidan dónde te quedaste; el aviso para continuar y las barras de progreso se restablecen. No afecta a la caché del catálogo ni a los favoritos.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Datos de la lista</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historial de reproducción</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y después pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>¿Olvidar tus posiciones de reanudación de todas las películas y episodios de esta lista? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Could not clear the watch history.</source>
        <translation>No se ha podido borrar el historial de reproducción.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historial de reproducción borrado.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Desactivar Seguir viendo</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>¿Dejar de recordar dónde lo dejaste y borrar las posiciones guardadas de todas las películas y episodios de esta lista? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Seguir viendo se ha desactivado, pero no se han podido borrar las posiciones guardadas.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Seguir viendo desactivado.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Resumen breve del problema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Describe qué ha pasado y los pasos para reproducirlo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Adjuntar captura de la aplicación</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Haz clic para previsualizar</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Quitar captura</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Este formulario es solo para problemas de la aplicación. Los informes se envían a %1, no a tu proveedor de la lista. Se adjunta tu archivo app.log para ayudarnos a investigar.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Gracias. Se ha enviado tu informe.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>No se ha podido enviar el informe</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Mínimo %n carácter</numerusform>
            <numerusform>Mínimo %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Enjoying Lumivex Player?</source>
        <translation>¿Te gusta Lumivex Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Valora tu experiencia</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Tu opinión nos ayuda a mejorar la aplicación.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Cuéntanos más (opcional)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>¿Qué te encanta o qué podría mejorar?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Tu valoración</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Tu valoración (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Gracias por tu opinión.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>No se ha podido enviar tu opinión</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n escena</numerusform>
            <numerusform>%n escenas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Reproducir desde %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Capturando %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>No se ha podido cargar una vista previa de este título.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Guardada: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Los primeros %1 de muchos</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Busca un canal</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Busca una película</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Busca una serie</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Buscar en Directo, Películas y Series</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>First %1 of %2</source>
        <translation>Los primeros %1 de %2</translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Permitir el envío a través del Firewall de Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Lumivex Player through the firewall. You will see a permission request. Continue?</source>
        <translation>Para que el envío funcione sin avisos repetidos, Windows debe permitir Lumivex Player en el firewall. Verás una solicitud de permiso. ¿Continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>El envío está activado. Si Windows pide acceso al firewall la primera vez que envíes, elige Permitir.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Han cambiado los ajustes del motor VLC. La aplicación debe reiniciarse para aplicarlos. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Cierra la aplicación y vuelve a abrirla manualmente.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parámetros globales</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opciones de libvlc que se pasan al iniciar el motor, una --key=value por fila (deja el valor vacío para un indicador). Se aplican a todas las listas tras reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Restablece la lista a los parámetros de serie del motor y después pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Instancia única</translation>
    </message>
    <message>
        <source>Only allow one Lumivex Player window at a time.</source>
        <translation>Permitir solo una ventana de Lumivex Player a la vez.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Si está activado, al volver a abrir la aplicación se muestra la ventana existente en lugar de abrir una segunda copia.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Cerrar a la bandeja</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Ocultar en el área de notificación en lugar de salir.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Si está activado, el botón X minimiza Lumivex Player a la bandeja del sistema. Usa el menú del icono de la bandeja para salir del todo.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmar antes de salir</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Preguntar antes de cerrar la aplicación desde el panel o una lista.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Se desactiva automáticamente con «Cerrar a la bandeja», ya que el botón X no cierra realmente y no hace falta confirmar.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Botón de captura</translation>
    </message>
    <message>
        <source>Show a small capture button at the right end of the top bar.</source>
        <translation>Mostrar un pequeño botón de captura en el extremo derecho de la barra superior.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then restores the button.</source>
        <translation>Al pulsarlo, el botón se oculta, se guarda un PNG de la ventana en Imágenes/LumivexPlayer y el botón vuelve a aparecer.</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Caché de imágenes</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Tamaño de la caché de imágenes</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM para imágenes.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Cuánta RAM se usa para mantener imágenes en memoria y mostrarlas al instante. Más = menos lecturas de disco al volver a las categorías.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Límite de caché en disco</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Espacio máximo en disco para imágenes.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Espacio máximo en disco para imágenes descargadas. Al alcanzar el límite se eliminan los archivos más antiguos.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalización</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Tema del sistema, tamaño de ventana recomendado y color de acento Coral.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Pone el tema en Sistema y el acento en Coral, y borra el tamaño de ventana guardado. Los cambios se aplican al pulsar Aplicar.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Contraseña parental</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Bloquea categorías con una contraseña. Solo se guarda en este dispositivo y se aplica a todas las listas.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Enviarme la contraseña por correo</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Envía la contraseña al correo de tu cuenta si la olvidas.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Quitar protección</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Borrar la contraseña y desbloquear todas las categorías.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Definir contraseña</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>La contraseña actual no es correcta</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Introduce una contraseña</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Contraseña parental definida</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Contraseña parental actualizada</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Debes iniciar sesión para hacer esto.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Enviado. Revisa tu correo para ver tu contraseña parental.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Enviando tu contraseña parental a tu correo...</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Quitar control parental</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Introduce tu contraseña parental para quitarla y desbloquear todas las categorías.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Control parental quitado</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Motor de reproducción</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Motor de vídeo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Qué generación de libVLC decodifica y muestra el vídeo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Elige el motor que decodifica y muestra el vídeo. El predeterminado sirve para la mayoría de equipos. Se aplica tras reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Renderizado sin copia: VLC 4.0 mantiene cada fotograma decodificado en la GPU en lugar de copiarlo a la memoria del sistema, lo que reduce la latencia y la carga de CPU.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Busca dispositivos Chromecast en tu red y envía contenido a ellos. Durante el envío no se admiten subtítulos; las pistas de audio sí.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>El envío solo funciona con el motor VLC 3.0. No es posible en VLC 2.x y está desactivado en VLC 4.0 porque esa versión aún no es estable. Es una limitación de VLC, no de la aplicación; la compatibilidad con VLC 4.0 volverá con su versión estable. Desactivado por defecto; se aplica tras reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>On macOS a device may connect without the video starting on the TV. This is a macOS IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</source>
        <translation>En macOS, un dispositivo puede conectarse sin que el vídeo empiece en la TV. Es un problema de IPv6 de macOS, no de la aplicación. Si ocurre, abre Terminal y ejecuta esto (deshazlo después con setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errores</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errores y advertencias</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Cuánto detalle escribe el reproductor en el registro de diagnóstico.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>«Errores y advertencias» es el valor predeterminado. «Detallado» recoge la traza completa de VLC para solucionar problemas; «Desactivado» desactiva el registro del reproductor. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Formato de color</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Formato de píxel en el que el decodificador entrega los fotogramas.</translation>
    </message>
    <message>
        <source>I420 (8-bit, 4:2:0)</source>
        <translation>I420 (8 bits, 4:2:0)</translation>
    </message>
    <message>
        <source>Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fijo en I420 (8 bits, 4:2:0). Profundidades de bits mayores requieren una pantalla y una cadena de procesado de 10 bits.</translation>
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
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matriz de conversión de YUV a RGB que usa el renderizador.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 es adecuado para la mayoría del contenido HD. Solo los motores 2.2 y 3.0 lo aplican; en 4.0 decide la GPU. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Rango de color</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Cómo se asignan los niveles de luma y croma a los valores de pantalla.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitado (16-235) corresponde al vídeo de emisión. Solo los motores 2.2 y 3.0 lo aplican; en 4.0 decide la GPU. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>System libVLC</source>
        <translation>libVLC del sistema</translation>
    </message>
    <message>
        <source>System libVLC %1</source>
        <translation>libVLC del sistema %1</translation>
    </message>
    <message>
        <source>Show a small capture button at the left end of the top bar.</source>
        <translation>Mostrar un pequeño botón de captura en el extremo izquierdo de la barra superior.</translation>
    </message>
    <message>
        <source>How decoded video frames are drawn: by the graphics card (OpenGL) or in software.</source>
        <translation>Cómo se dibujan los fotogramas de vídeo decodificados: con la tarjeta gráfica (OpenGL) o por software.</translation>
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
        <translation>Cerrar menú</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Ajustes del tema</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multipantalla</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test de velocidad</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Registros de la app</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Valorar la app</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Versión de la aplicación: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Se detiene en %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La reproducción se detiene cuando termina el temporizador.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La reproducción se detendrá en %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Temporizador de apagado desactivado.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Test de velocidad</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Listo cuando quieras</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DESCARGA</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>SUBIDA</translation>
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
        <translation>Iniciar test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Detener test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Midiendo la latencia…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Probando la descarga…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Probando la subida…</translation>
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
        <translation>Repetir test</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Error en el test</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Info de la emisión</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Leyendo la información de la emisión de «%1»…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>No se ha podido leer la información de la emisión de este canal.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Info de la emisión copiada al portapapeles.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Esto es una vista previa de subtítulos</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadidos</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nada añadido</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nada eliminado</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Cambios de la sincronización</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Modo %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Introduce el código de 6 dígitos.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Verificación en dos pasos</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Verificación en dos pasos</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message>
        <source>No browser opened</source>
        <translation>No se abrió ningún navegador</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser. Copy its address and open it in your browser.</source>
        <translation>No se pudo abrir el tráiler en un navegador web. Copia su dirección y ábrela en tu navegador.</translation>
    </message>
    <message>
        <source>Trailer address</source>
        <translation>Dirección del tráiler</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Actualización obligatoria</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>No se ha podido instalar la actualización</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Verificando la descarga...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Iniciando el instalador...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>El instalador se ha descargado, pero no se ha podido iniciar. Puedes descargar la actualización manualmente desde nuestra web.</translation>
    </message>
    <message>
        <source>The file was saved as %1.</source>
        <translation>El archivo se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The update was saved as %1 and opened.</source>
        <translation>La actualización se ha guardado como %1 y se ha abierto.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Quit to install</source>
        <translation>Salir para instalar</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Actualización descargada</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Lumivex Player</source>
        <translation>Te damos la bienvenida a Lumivex Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Elige tu idioma y apariencia. Puedes cambiarlos cuando quieras en Ajustes.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y después pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 días</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Cada 3 horas</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Cada 24 horas (diario)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Cada 2 días</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Cada 3 días</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automático (zona horaria del sistema)</translation>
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
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Temporada %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
</context>
</TS>
