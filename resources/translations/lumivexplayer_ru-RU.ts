<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ApiClient</name>
    <message>
        <source>The server&apos;s answer was stopped: it grew past %1, far beyond any answer of the service. A proxy or the server may be broken.</source>
        <translation>Ответ сервера был остановлен: он превысил %1, что намного больше любого ответа сервиса. Возможно, прокси или сервер неисправны.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Lumivex Player</source>
        <translation>Показать Lumivex Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Приложение продолжает работать в области уведомлений</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Чтобы выйти, щёлкните значок в трее правой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Quit Lumivex Player</source>
        <translation>Выйти из Lumivex Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Не удалось очистить кэш. Возможно, он ещё используется. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Удалить кэш</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Удалить локальный кэш этого плейлиста?&lt;br&gt;Будут удалены каналы, фильмы, сериалы и телепрограмма (EPG); они загрузятся заново при следующем открытии. Избранное и настройки сохранятся.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Кэш этого плейлиста очищен. Откройте плейлист, чтобы загрузить свежие данные с сервера.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Удалить настройки</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Удалить сохранённые настройки этого плейлиста?&lt;br&gt;Будут удалены избранное, история просмотра, родительские блокировки, а также настройки плеера, EPG и подключения. Кэшированный контент сохранится. Настройки EPG и потоков невозможно восстановить с сервера.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Настройки этого плейлиста удалены.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Не удалось удалить настройки. Возможно, кэш ещё используется. Повторите попытку чуть позже.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Не удалось запустить локальный приёмник обратного вызова: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Недопустимый запрос обратного вызова входа.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>В обратном вызове входа нет параметров запроса.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>В обратном вызове нет кода входа.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Время ожидания входа истекло. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Плейлистов пока нет.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Добавьте первый плейлист, чтобы начать.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Загрузка плейлистов…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Ваши</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>плейлисты</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Управляйте сохранёнными источниками и переключайтесь между ними.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Продолжить офлайн</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Новый плейлист</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Недоступно в офлайн-режиме.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>«%1» добавлен в ваш список.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>изменить</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Вы действительно хотите удалить &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;Плейлист и его локальный кэш будут удалены.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>&lt;p&gt;Deleting the settings also removes this playlist&apos;s parental locks.&lt;/p&gt;&lt;p&gt;Enter your parental password to delete the settings of &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;При удалении настроек также удаляются родительские блокировки этого плейлиста.&lt;/p&gt;&lt;p&gt;Введите родительский пароль, чтобы удалить настройки &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Родительский пароль</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Пароль неверный. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Офлайн-режим. Показаны сохранённые плейлисты из кэша.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>открыть</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Этот плейлист защищён паролем.&lt;/p&gt;&lt;p&gt;Введите пароль, чтобы %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Разблокировать плейлист</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Недопустимый плейлист</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>В URL этого плейлиста нет имени пользователя или пароля, необходимых для входа у провайдера.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Не удалось проверить аккаунт этого плейлиста: сервер не ответил. Проверьте подключение к сети и попробуйте ещё раз.%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Всего у вас %n плейлист.</numerusform>
            <numerusform>Всего у вас %n плейлиста.</numerusform>
            <numerusform>Всего у вас %n плейлистов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Не удалось запустить локальный приёмник обратного вызова: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Недопустимый запрос обратного вызова OAuth.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>В обратном вызове OAuth нет параметров запроса.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Ошибка обмена токена: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google не вернул id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Ваши плейлисты —</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>везде.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Плейлисты M3U в облаке, доступные с любого вашего устройства. Без экспорта и повторной вставки ссылок.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Одно облако — все устройства</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Сохраните один раз и входите откуда угодно. Без повторной вставки и настройки.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Встроенная защита</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Двухфакторная аутентификация, OAuth и управление активными устройствами.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Быстро, понятно, конфиденциально</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Без рекламы и слежки. Только ваши плейлисты.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Завершите вход в браузере.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>Укажите адрес электронной почты.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Укажите корректный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Укажите пароль.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Выполняется вход…</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Проблема на сервере</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Проблема с подключением</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Адрес почты не подтверждён</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Не удалось войти через Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Не удалось войти через Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Войти через Apple</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>или продолжите с электронной почтой</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Ваш пароль</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Показать / скрыть пароль</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>На главную страницу</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Шалфей</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Ирис</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized светлая</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Латте</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Рассвет</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox светлая</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Полночь</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Фьорд</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Мокко</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Бездна</translation>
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
        <translation>Solarized тёмная</translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message>
        <source>The disk is full. Make room on it and try again, or quit without these changes.</source>
        <translation>Диск заполнен. Освободите место и повторите попытку или выйдите без этих изменений.</translation>
    </message>
    <message>
        <source>The playlist&apos;s file cannot be written. Make it writable and try again, or quit without these changes.</source>
        <translation>Файл плейлиста недоступен для записи. Разрешите запись и повторите попытку или выйдите без этих изменений.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Изменения не сохранены</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Quit without them</source>
        <translation>Выйти без них</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>%n элемент избранного</numerusform>
            <numerusform>%n элемента избранного</numerusform>
            <numerusform>%n элементов избранного</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>%n позиция просмотра</numerusform>
            <numerusform>%n позиции просмотра</numerusform>
            <numerusform>%n позиций просмотра</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be saved.</source>
        <translation>Не сохранено: %1 и %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>Не сохранено: %1.</translation>
    </message>
    <message>
        <source>They were made while the window closed, so this question comes after it.</source>
        <translation>Они сделаны, пока окно закрывалось, поэтому этот вопрос появляется после него.</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Требуется критическое обновление</translation>
    </message>
    <message>
        <source>Lumivex Player needs to install a critical update before you can continue.</source>
        <translation>Прежде чем продолжить, Lumivex Player должен установить критическое обновление.</translation>
    </message>
</context>
<context>
    <name>account_check</name>
    <message>
        <source>Credentials rejected</source>
        <translation>Учётные данные отклонены</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Провайдер отклонил имя пользователя и пароль этого плейлиста.

Откройте меню изменения плейлиста и проверьте учётные данные или обратитесь к провайдеру, если уверены, что они должны работать.</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Ваша подписка закончилась %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Продлите подписку у провайдера, затем вернитесь и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Подписка истекла</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Аккаунт заблокирован</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Провайдер навсегда заблокировал этот аккаунт.

Узнайте причину у провайдера. Открыть плейлист, пока аккаунт в таком состоянии, невозможно.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Аккаунт отключён</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Провайдер временно отключил этот аккаунт.

Обычно это проходит, когда провайдер снова его включает. Повторите попытку позже или свяжитесь с провайдером, если проблема не исчезнет.</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation> («%1»)</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Аккаунт неактивен</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Провайдер вернул неожиданный статус%1 для этого аккаунта, поэтому открыть плейлист сейчас невозможно.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Сообщение провайдера: %1</translation>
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
        <translation>Загрузка плейлиста прервалась или файл повреждён.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Этот URL плейлиста недопустим.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Загрузка плейлиста</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Сервер вернул пустой плейлист.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Разбор плейлиста</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Разбор %1  ·  0.0 с</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Плейлист загружен, но в нём нет записей.</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Этот URL не похож на корректный плейлист M3U.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Не удалось импортировать плейлист. Возможно, файл кэша заблокирован или диск заполнен.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Сохранение в локальный кэш</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>У этого плейлиста нет публичного идентификатора от сервера. Обновите список плейлистов и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>This playlist has an invalid identifier from the server. Refresh the playlists list and try again.</source>
        <translation>У этого плейлиста недопустимый идентификатор от сервера. Обновите список плейлистов и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Не удалось открыть локальный кэш этого плейлиста.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>У этого плейлиста пока нет офлайн-контента.
Подключитесь один раз, чтобы загрузить его, и он будет доступен офлайн.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Подключение к серверу…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Сервер отклонил учётные данные этого плейлиста.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Загрузка эфира</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Загрузка фильмов</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Загрузка сериалов</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Не удалось сохранить категории (%1) в кэш.</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Загрузка каналов</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить ТВ-каналы в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Загрузка фильмов</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить фильмы в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Загрузка сериалов</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить сериалы в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Сервер вернул ошибку во время синхронизации.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>Сохранение %Ln категории</numerusform>
            <numerusform>Сохранение %Ln категорий</numerusform>
            <numerusform>Сохранение %Ln категорий</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist holds more than %1 entries, more than any real playlist; it was not loaded.</source>
        <translation>Плейлист содержит более %1 записей, больше, чем любой настоящий плейлист; он не был загружен.</translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>Сервер ответил, но чтение его ответа заняло больше %n с.</numerusform>
            <numerusform>Сервер ответил, но чтение его ответа заняло больше %n с.</numerusform>
            <numerusform>Сервер ответил, но чтение его ответа заняло больше %n с.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the disk is full. Free some space and try again.</source>
        <translation>Не удалось сохранить плейлист в кэше: диск заполнен. Освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the cache file cannot be written. Check that its folder can be written to.</source>
        <translation>Не удалось сохранить плейлист в кэше: в файл кэша нельзя записать. Проверьте, что в его папку разрешена запись.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist is damaged and could not be repaired: nothing can be written beside it (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are still in it.</source>
        <translation>Сохранённая копия этого плейлиста повреждена, и её не удалось восстановить: рядом с ней ничего нельзя записать (возможно, диск заполнен). Освободите место и откройте плейлист снова; ваше избранное и позиции просмотра по-прежнему в нём.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again. Favourites kept: %1. Watch positions kept: %2.</source>
        <translation>Сохранённая копия этого плейлиста была повреждена. Она отложена, и плейлист загружается заново. Сохранено избранного: %1. Сохранено позиций просмотра: %2.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again; your favourites and watch positions are kept beside it and will be put back when the playlist is opened again.</source>
        <translation>Сохранённая копия этого плейлиста была повреждена. Она отложена, и плейлист загружается заново; ваше избранное и позиции просмотра сохранены рядом и будут восстановлены при следующем открытии плейлиста.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged and has been set aside, but a new one cannot be written (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are kept beside it and will be put back then.</source>
        <translation>Сохранённая копия этого плейлиста была повреждена и отложена, но новую записать не удаётся (возможно, диск заполнен). Освободите место и откройте плейлист снова; ваше избранное и позиции просмотра сохранены рядом и будут тогда восстановлены.</translation>
    </message>
    <message>
        <source>Some of your favourites and watch positions could not be kept: the damage took them.</source>
        <translation>Часть избранного и позиций просмотра сохранить не удалось: их унесло повреждение.</translation>
    </message>
    <message>
        <source>Some of your favourites could not be kept: the damage took them.</source>
        <translation>Часть избранного сохранить не удалось: её унесло повреждение.</translation>
    </message>
    <message>
        <source>Some of your watch positions could not be kept: the damage took them.</source>
        <translation>Часть позиций просмотра сохранить не удалось: их унесло повреждение.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Не удалось создать файл загрузки (%1).</translation>
    </message>
    <message>
        <source>The download is larger than announced (more than %1 bytes).</source>
        <translation>Загрузка больше заявленного размера (более %1 байт).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Не удалось записать загрузку на диск (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Сервер загрузки ответил HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Ошибка загрузки (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Загруженный файл неполный (%1 из %2 байт).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Загруженный файл не прошёл проверку целостности.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Не удалось сохранить установщик (%1).</translation>
    </message>
</context>
<context>
    <name>dashboard_failure</name>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>На сервере что-то пошло не так</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Технические работы</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Сервис ненадолго закрыт на техническое обслуживание. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Не удалось загрузить плейлисты</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Не удалось открыть локальный кэш.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Недопустимый URL EPG.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Не удалось обновить локальный кэш.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Не удалось обработать телепрограмму.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the disk is full. Free some space and it will be fetched again.</source>
        <translation>Не удалось сохранить телепрограмму: диск заполнен. Освободите место, и она будет загружена снова.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file cannot be written.</source>
        <translation>Не удалось сохранить телепрограмму: в файл кэша нельзя записать.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file is damaged.</source>
        <translation>Не удалось сохранить телепрограмму: файл кэша повреждён.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file was locked by other work. It will be fetched again.</source>
        <translation>Не удалось сохранить телепрограмму: файл кэша был заблокирован другой задачей. Она будет загружена снова.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: its temporary file cannot be written.</source>
        <translation>Не удалось сохранить телепрограмму: невозможно записать её временный файл.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Неверный формат запроса (HTTP 400). Сервер не понял запрос.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Ошибка аутентификации (HTTP 401). Проверьте имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Требуется оплата (HTTP 402). Возможно, подписка неактивна.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Доступ запрещён (HTTP 403). Возможно, аккаунт истёк или ваш IP заблокирован.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>URL плейлиста не найден на сервере (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Сервер не разрешает этот метод (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Сервер не может вернуть плейлист в пригодном формате (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Требуется аутентификация на прокси (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Сервер не дождался запроса (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>Запрос конфликтует с состоянием сервера (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Плейлист удалён с сервера навсегда (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Серверу нужна длина содержимого (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Предварительное условие не выполнено (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Слишком большой запрос (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>Слишком длинный URL запроса (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Неподдерживаемый тип содержимого (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Запрошенный диапазон недоступен (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Сервер не смог выполнить ожидания запроса (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>Запрос отправлен не на тот сервер (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Сервер понял запрос, но не может его обработать (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Ресурс заблокирован (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Сервер не будет обрабатывать преждевременный запрос (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Серверу требуется обновлённый протокол (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Серверу требуется предварительное условие (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Слишком много запросов. Подождите немного и повторите попытку (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Слишком большие заголовки запроса (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Содержимое недоступно по юридическим причинам (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Сбой сервера при обработке запроса (HTTP 500). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Сервер не поддерживает эту операцию (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Ошибка шлюза. Сервер получил неверный ответ от вышестоящего сервера (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Сервер временно недоступен (HTTP 503). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Истекло время ожидания шлюза (HTTP 504). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Сервер не поддерживает эту версию HTTP (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>На сервере зацикливание при согласовании варианта (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>На сервере закончилось место (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Сервер обнаружил зацикливание запроса (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Серверу требуются дополнительные расширения запроса (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Требуется сетевая аутентификация (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Сервер вернул неожиданный ответ.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Ошибка защищённого (HTTPS) подключения. Возможно, сертификат недействителен или истёк.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Проблемы с сетевым подключением.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Фоновые сетевые запросы запрещены.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Сервер выполнил слишком много перенаправлений.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Сервер перенаправил с HTTPS на HTTP, а это запрещено.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Ошибка прокси-сервера. Проверьте настройки прокси.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>Запрошенная операция недопустима для этого содержимого.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Сервер попросил повторить запрос, но это нельзя сделать безопасно.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Ошибка протокола. Ответ сервера имеет неверный формат.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Произошла неизвестная сетевая ошибка.</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Сетевой запрос не выполнен.</translation>
    </message>
    <message>
        <source>The server could not be reached: it refused the connection. It may be down, or the playlist&apos;s address may be wrong.</source>
        <translation>Не удалось связаться с сервером: он отклонил соединение. Возможно, он не работает или адрес плейлиста указан неверно.</translation>
    </message>
    <message>
        <source>The server could not be reached: its name was not found. Check the playlist&apos;s address and your connection.</source>
        <translation>Не удалось связаться с сервером: его имя не найдено. Проверьте адрес плейлиста и подключение.</translation>
    </message>
    <message>
        <source>The server stopped answering. It may be busy, or your connection may be failing. Try again later.</source>
        <translation>Сервер перестал отвечать. Возможно, он занят или ваше подключение работает с перебоями. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while syncing. Check your connection and try again.</source>
        <translation>Соединение с сервером было потеряно во время синхронизации. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is neither http nor https, which is not followed.</source>
        <translation>Сервер перенаправил на адрес, который не является ни http, ни https; такое перенаправление не выполняется.</translation>
    </message>
    <message>
        <source>The download took longer than it is allowed and was stopped.</source>
        <translation>Загрузка длилась дольше допустимого и была остановлена.</translation>
    </message>
    <message>
        <source>The server redirected to an address on this computer or its local network, which is not followed.</source>
        <translation>Сервер перенаправил на адрес на этом компьютере или в его локальной сети; такое перенаправление не выполняется.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more header lines or interim answers than allowed.</source>
        <translation>Ответ сервера отклонён: он прислал больше строк заголовка или промежуточных ответов, чем допустимо.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more chunk framing than allowed.</source>
        <translation>Ответ сервера отклонён: он прислал больше служебных данных разбиения на блоки (chunk), чем допустимо.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Передача отменена.</translation>
    </message>
</context>
<context>
    <name>net::DownloadGuard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>The download was stopped: it took longer than %1.</source>
        <translation>Загрузка остановлена: она заняла больше %1.</translation>
    </message>
    <message>
        <source>The download was stopped: it grew past %1.</source>
        <translation>Загрузка остановлена: её размер превысил %1.</translation>
    </message>
    <message>
        <source>The download was stopped: the server sent less than %1 in %2 s.</source>
        <translation>Загрузка остановлена: сервер передал меньше %1 за %2 с.</translation>
    </message>
    <message>
        <source>The download was stopped: once unpacked it grew past %1.</source>
        <translation>Загрузка остановлена: после распаковки размер превысил %1.</translation>
    </message>
    <message>
        <source>The download was stopped: at %1 a second it came in too slowly for its size.</source>
        <translation>Загрузка остановлена: при скорости %1 в секунду она шла слишком медленно для своего размера.</translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Не удалось связаться с сервером проверки скорости.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Подключение для проверки скорости прервалось.</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Транслировать на ТВ</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Поиск продолжается. Убедитесь, что телевизор и это устройство подключены к одной сети.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Поиск устройств для трансляции...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Предыдущий сезон</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Следующий сезон</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Обзор сезонов</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>С%1</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Сезоны</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenTile</name>
    <message>
        <source>Stream stopped</source>
        <translation>Поток остановлен</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Потоков пока нет</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Мультиэкран</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Щёлкните правой кнопкой по каналу эфира и выберите «Смотреть в мультиэкране». Одновременно может воспроизводиться до %n потока.</numerusform>
            <numerusform>Щёлкните правой кнопкой по каналу эфира и выберите «Смотреть в мультиэкране». Одновременно могут воспроизводиться до %n потоков.</numerusform>
            <numerusform>Щёлкните правой кнопкой по каналу эфира и выберите «Смотреть в мультиэкране». Одновременно могут воспроизводиться до %n потоков.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Воспроизводится в режиме «картинка в картинке»</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Картинка в картинке</translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 мс</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 с</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Episode %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Следующая серия %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Следующая серия</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Сначала начните воспроизведение</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Трансляция передаёт то, что вы смотрите, на телевизор. Сначала откройте канал или видео, затем транслируйте. Устройства в сети ищутся после начала воспроизведения.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Трансляция выключена</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Включите Chromecast в настройках, затем перезапустите приложение.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Трансляция недоступна</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast отключён на движке VLC 4.0, поскольку эта сборка ещё нестабильна. Это ограничение VLC, а не приложения. Переключитесь на VLC 3.0 в настройках; поддержка VLC 4.0 вернётся со стабильным выпуском.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast недоступен на движке VLC 2.x. Чтобы транслировать, переключитесь на движок VLC 3.0 в настройках.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Закрыть плеер</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Трансляция на %1</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Источник эфира закрыл подключение.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>The connection closed before the end of the title.</source>
        <translation>Подключение закрылось до конца записи.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Не удалось воспроизвести поток</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Поток не запустился</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Истекло время ожидания потока</translation>
    </message>
    <message>
        <source>Playback interrupted</source>
        <translation>Воспроизведение прервано</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Ошибка трансляции</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Не удалось связаться с устройством. Воспроизведение продолжится здесь.</translation>
    </message>
    <message>
        <source>The stream stopped sending data.</source>
        <translation>Поток перестал передавать данные.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>0 ms</source>
        <translation>0 мс</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 мс</translation>
    </message>
    <message>
        <source>0 s</source>
        <translation>0 с</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 с</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Задержка дорожки</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Настройки видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Перезапустить поток</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>В эфир</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Выключить / включить звук</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Транслировать на устройство</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Звуковые дорожки</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет звуковых дорожек</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Нет субтитров</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Выйти из режима «картинка в картинке»</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Картинка в картинке</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Посмотреть ещё раз?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Дорожки</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет звуковых дорожек</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Нет субтитров</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Вы остановились на %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Продолжить · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Продолжить просмотр?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Live</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериал</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Таймшифт</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Буферизация</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 кан.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 испр. · %2 разр.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>в %1 / а %2</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL ИСТОЧНИКА</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Тип потока</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Аудиокодек</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Входной битрейт</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Битрейт демультиплексора</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Буфер</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Пропущено кадров</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Показано кадров</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Потеряно аудиобуферов</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Состояние потока</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Декодировано</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Прочитано данных</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Сохранить в плейлист</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Деинтерлейсинг</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Эквалайзер</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>Не удалось загрузить libvlc из %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new вернул null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new вернул null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Ошибка воспроизведения VLC</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player to an address that is not a network stream.</source>
        <translation>Сервер потока перенаправил плеер на адрес, который не является сетевым потоком.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another kind of stream (%1), which the player does not follow.</source>
        <translation>Сервер потока перенаправил плеер на поток другого типа (%1), по которому плеер не переходит.</translation>
    </message>
    <message>
        <source>The stream&apos;s server redirected the player too many times, so the stream was not opened.</source>
        <translation>Сервер потока перенаправил плеер слишком много раз, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream&apos;s server did not answer in time, so the stream was not opened.</source>
        <translation>Сервер потока не ответил вовремя, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream&apos;s server could not be reached, so the stream was not opened.</source>
        <translation>Не удалось связаться с сервером потока, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The secure connection to the stream&apos;s server failed, so the stream was not opened.</source>
        <translation>Не удалось установить защищённое соединение с сервером потока, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream&apos;s server gave no usable answer, so the stream was not opened.</source>
        <translation>Сервер потока не дал пригодного ответа, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens.</source>
        <translation>Адрес потока не является сетевым потоком, который открывает плеер.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens (%1).</source>
        <translation>Адрес потока не является сетевым потоком, который открывает плеер (%1).</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer with more header lines than the player reads, so the stream was not opened.</source>
        <translation>Сервер потока прислал ответ с большим числом строк заголовка, чем читает проигрыватель, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent something that is not a video or radio stream the player plays, so the stream was stopped.</source>
        <translation>Сервер потока прислал то, что не является видео- или радиопотоком, который воспроизводит проигрыватель, поэтому поток остановлен.</translation>
    </message>
    <message>
        <source>The stream&apos;s playlist is larger than any the player reads, so the stream was stopped.</source>
        <translation>Плейлист потока больше любого, который читает проигрыватель, поэтому поток остановлен.</translation>
    </message>
    <message>
        <source>The player could not start its reader for network streams.</source>
        <translation>Проигрывателю не удалось запустить средство чтения сетевых потоков.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another address on this computer, which the player does not follow, so the stream was not opened.</source>
        <translation>Сервер потока перенаправил плеер на другой адрес этого компьютера, по которому плеер не переходит, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to an address on the local network link, which the player does not follow, so the stream was not opened.</source>
        <translation>Сервер потока перенаправил плеер на адрес локального сетевого канала, по которому плеер не переходит, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream&apos;s server kept sending interim answers instead of the stream, so the stream was not opened.</source>
        <translation>Сервер потока продолжал присылать промежуточные ответы вместо потока, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream named another address that the player does not open for it, so the stream was stopped.</source>
        <translation>Поток указал другой адрес, который проигрыватель для него не открывает, поэтому поток остановлен.</translation>
    </message>
    <message>
        <source>The connection to the stream&apos;s server closed before its answer was whole, so the stream was not opened.</source>
        <translation>Соединение с сервером потока закрылось до того, как его ответ пришёл целиком, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer the player cannot read, so the stream was not opened.</source>
        <translation>Сервер потока прислал ответ, который проигрыватель не может прочитать, поэтому поток не был открыт.</translation>
    </message>
    <message>
        <source>The stream is an MMS stream (%1), which the player does not play.</source>
        <translation>Поток является потоком MMS (%1), который проигрыватель не воспроизводит.</translation>
    </message>
    <message>
        <source>The provider refused the stream because the account&apos;s connections are all in use. Stop a stream of this account on another screen or device, then try again.</source>
        <translation>Провайдер отклонил поток, так как все подключения учётной записи заняты. Остановите поток этой учётной записи на другом экране или устройстве и повторите попытку.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the stream packed in a compressed file, which the player does not unpack, so the stream was stopped.</source>
        <translation>Сервер потока прислал поток в сжатом файле, который плеер не распаковывает, поэтому поток остановлен.</translation>
    </message>
    <message>
        <source>The player could not read the stream&apos;s format, so the stream was stopped.</source>
        <translation>Плеер не смог прочитать формат потока, поэтому поток остановлен.</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Очистка старого кэша</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Сохранение категорий</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Сохранение каналов</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Общие сведения</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>Настройки EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Настройки плейлиста</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Настройки плеера</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Плейлист обновляется</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Все фильмы</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Все сериалы</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Поиск по категории</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Заблокировать категорию</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Разблокировать категорию</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Скрыть категорию</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Требуется родительский пароль</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Прежде чем блокировать категории, задайте родительский пароль в разделе «Родительский контроль» в настройках.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>Поиск в %n категории</numerusform>
            <numerusform>Поиск в %n категориях</numerusform>
            <numerusform>Поиск в %n категориях</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Выбрать цвет</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>Stream host</source>
        <translation>Хост потоков</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Адрес, к которому плеер подключается при воспроизведении. Введённый вами хост и хост, сообщаемый API, могут различаться; тогда подходят оба варианта.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Некоторые провайдеры отдают потоки с другого хоста, чем сервер API, к которому вы подключились. Выберите адрес, который у вас действительно работает. Смена хоста влияет только на эфирные потоки, а не на синхронизацию каталога.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Формат потока</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS и HLS используют стандартный путь /live/ с соответствующим расширением. Режим совместимости убирает /live/ и расширение — полезно, если провайдер интернета блокирует путь /live/.</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>API плейлиста</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Отправляется, когда приложение обращается к провайдеру, включая загрузку плейлиста и вызовы API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Заголовок HTTP User-Agent при загрузке плейлиста и вызовах API (URL эфира, авторизация, каталог). Некоторые провайдеры блокируют неизвестные агенты; оставьте пустым, чтобы использовать агент приложения по умолчанию.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Отправляется при загрузке телепрограммы этого плейлиста.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent для загрузки телепрограммы. Этот заголовок проверяют лишь некоторые внешние хосты XMLTV.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Отправляется при загрузке логотипов каналов и постеров.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent для запросов постеров и логотипов каналов. Полезно, если CDN отклоняет агент по умолчанию.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Прекращать запрос плейлиста или API, если данные не поступили вовремя.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Сколько ждать первого байта от запроса плейлиста или API, прежде чем считать его неудачным. Увеличьте для медленных сетей; ноль означает встроенное значение по умолчанию.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Прекращать загрузку телепрограммы, если она зависла без данных.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Тот же лимит для загрузки телепрограммы, которая у загруженных провайдеров бывает большой и медленной.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Прекращать загрузку изображений, если она зависла без данных.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Тот же лимит для загрузки изображений. Меньшие значения быстрее отсекают нерабочие ссылки.</translation>
    </message>
    <message>
        <source>Accept invalid certificates</source>
        <translation>Принимать недействительные сертификаты</translation>
    </message>
    <message>
        <source>Warning: anyone on the network path could read or change this provider&apos;s traffic, including your account password. Turn on only for a provider you trust whose certificate is broken.</source>
        <translation>Внимание: любой в сетевом пути сможет читать или изменять трафик этого провайдера, включая пароль от аккаунта. Включайте только для доверенного провайдера с неисправным сертификатом.</translation>
    </message>
    <message>
        <source>Skips the TLS certificate check for this playlist&apos;s API, guide and artwork requests. Other playlists and the app&apos;s own services keep checking certificates.</source>
        <translation>Пропускает проверку сертификата TLS для запросов API, телепрограммы и изображений этого плейлиста. Другие плейлисты и собственные службы приложения по-прежнему проверяют сертификаты.</translation>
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
        <translation>Совместимость</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Эфирное вещание</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Тайм-ауты подключения</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Сертификаты</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Оставьте пустым, чтобы использовать значение по умолчанию.</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>По умолчанию · %1 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию, затем нажать «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохранённые изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>из URL плейлиста (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>из URL плейлиста</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>с сервера</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>с сервера (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(нет доступного адреса)</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Лимит результатов поиска</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Сколько совпадений показывает каждая категория при поиске.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Ограничивает число результатов в каждой категории (эфир, фильмы, сериалы) при поиске. Большие значения или «Без ограничений» могут замедлять поиск в очень больших плейлистах. Вступает в силу при следующем поиске.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Подтверждать закрытие плеера</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Спрашивать перед остановкой просматриваемого потока.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Если включено, при закрытии воспроизводимого фильма или сериала сначала запрашивается подтверждение. Выключите, чтобы закрывать сразу.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Автовоспроизведение следующей серии</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Автоматически переходить к следующей серии в конце текущей.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Если включено, следующая серия запускается сама незадолго до конца текущей. Действует для сериалов, но не для фильмов и эфира.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Переключать до конца</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>За сколько секунд до конца включается следующая серия.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Следующая серия включается за столько секунд до конца текущей, чтобы между ними не было паузы.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Диалоги</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию, затем нажать «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохранённые изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результата</numerusform>
            <numerusform>%n результатов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>В ролях: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Режиссёр: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Close player</source>
        <translation>Закрыть плеер</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Просмотр текущего потока будет остановлен. Продолжить?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Смотреть дальше</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Очистить историю просмотра</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Просмотр сцен</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Получение информации</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Смотреть трейлер</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Нет подключения.</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Сейчас не удаётся загрузить сведения о фильме.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Сейчас не удаётся загрузить сведения о сериале.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Не удалось сформировать URL для «%1».</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Таймер сна · остановка через %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Воспроизведение остановлено</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Поток остановлен таймером сна.</translation>
    </message>
    <message>
        <source>The resume position could not be forgotten.</source>
        <translation>Не удалось забыть позицию просмотра.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Забыть позиции просмотра всех серий «%1»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Забыть позицию просмотра «%1»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>История просмотра очищена.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Не удалось очистить историю просмотра.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 мин/серия</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>В ролях: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Режиссёр: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Серия · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d MMM</translation>
    </message>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>У этого канала нет идентификатора EPG, поэтому телепрограмма недоступна.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Телепрограмма пока недоступна. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>На этот день передач нет.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>ТЕЛЕПРОГРАММА</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Обновление вручную</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Принудительно загрузить заново.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Принудительно загрузить телепрограмму этого плейлиста заново, даже если срок кэша ещё не истёк.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Загружать EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Загружать данные телепрограммы для этого плейлиста.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Главный переключатель для этого плейлиста. Когда он выключен, приложение перестаёт загружать новые данные телепрограммы, но сохраняет уже кэшированные.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Источник EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Откуда берётся телепрограмма этого плейлиста.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>«EPG провайдера» использует телепрограмму, которую отдаёт ваш провайдер. «URL XMLTV» загружает данные телепрограммы из отдельного указанного вами файла. При смене источника устаревший кэш удаляется при следующем обновлении.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Используется, если источник — URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Интервал обновления</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Как часто это устройство заново загружает телепрограмму.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Минимальное время ожидания, прежде чем это устройство автоматически загрузит телепрограмму заново в фоне. Обновление вручную может загрузить её раньше.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Сдвиг времени</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Сдвинуть время каждой передачи на столько часов.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Сдвигает время начала и окончания каждой передачи на выбранную величину. Используйте, если время в телепрограмме постоянно раньше или позже реального эфира.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Показывать текущую передачу на карточках каналов</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Текущая передача под каждым названием.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Показывать название текущей передачи и тонкую полосу прогресса под названием каждого канала эфира.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Время в EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Часовой пояс для времени передач.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>«Авто» следует часовому поясу системы. Меняйте, только если провайдер публикует время в фиксированном часовом поясе, отличном от вашего.</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG провайдера</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Последнее обновление</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Следующее обновление</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>В кэше</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию, затем нажать «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохранённые изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Свой URL XMLTV</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL EPG провайдера</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Поддерживаемые форматы: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Только для чтения, задаётся вашим провайдером.</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 кан.  /  %2 перед.</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Ошибка · %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Пора обновить · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Ещё не загружено</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Синхронизация кэша отключена</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Ожидание источника EPG</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Последняя синхронизация не удалась · повтор через %1 с</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Запись в локальный кэш…</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Загрузка данных телепрограммы…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Кэш актуален</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Загрузка…  ·  %1 МБ</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Загрузка… %1%  ·  %2 / %3 МБ</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Сохранение передач…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Запись… %1%  ·  %2 / %3 передач</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Часы устройства: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg  ·  the guide was larger; only the first %2 programmes were kept</source>
        <translation>%1 кан.  /  %2 перед.  ·  программа передач была больше; сохранены только первые %2 передач</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>В избранное</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>В избранном пока пусто</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Нажмите на сердечко у канала, фильма или сериала, чтобы сохранить его здесь.</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Очистить избранное: %1?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Все сохранённые в избранном %1 будут удалены. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>series</source>
        <translation>сериалы</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>фильмы</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>каналы</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ЭФИР</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>КАНАЛЫ</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n избранный</numerusform>
            <numerusform>%n избранных</numerusform>
            <numerusform>%n избранных</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Подписка истекает</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Пробный аккаунт</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Макс. подключений</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Разрешённые форматы</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Порт (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Порт (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Время сервера</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Сообщение провайдера</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Плейлист M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>No movies</source>
        <translation>Нет фильмов</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Нет сериалов</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>В этом плейлисте нет фильмов.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>В этом плейлисте нет сериалов.</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>фильмов</translation>
    </message>
    <message>
        <source>series</source>
        <translation>сериалов</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Я–А</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>Рейтинг: по убыванию</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Рейтинг: по возрастанию</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Давно добавленные</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Недавно добавленные</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Поиск среди %1</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>Поиск среди %n фильма</numerusform>
            <numerusform>Поиск среди %n фильмов</numerusform>
            <numerusform>Поиск среди %n фильмов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>Поиск среди %n сериала</numerusform>
            <numerusform>Поиск среди %n сериалов</numerusform>
            <numerusform>Поиск среди %n сериалов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутить вправо</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Нет категорий</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>В этом плейлисте пока нет категорий эфира, фильмов или сериалов для управления.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ЭФИР</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>КАТЕГОРИИ</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Скрыть все</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n категория</numerusform>
            <numerusform>%1/%n категории</numerusform>
            <numerusform>%1/%n категорий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Добавить параметр</translation>
    </message>
    <message>
        <source>key</source>
        <translation>ключ</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Удалить параметр</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Import from Tessivo Desk</source>
        <translation>Импорт из Tessivo Desk</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Мы нашли эти аккаунты из вашего прежнего приложения. Выберите, какие добавить в библиотеку.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Прямой источник (внешняя ссылка)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Предыдущая категория</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Следующая категория</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Обзор категорий</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Поиск ТВ-каналов</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Таймер сна · остановка через %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Поток остановлен</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Поток остановлен таймером сна.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Выберите канал</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Нет ТВ-каналов</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>В этом плейлисте нет ТВ-каналов.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Сначала</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Смотреть в мультиэкране</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>Поиск среди %n канала эфира</numerusform>
            <numerusform>Поиск среди %n каналов эфира</numerusform>
            <numerusform>Поиск среди %n каналов эфира</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Журнал приложения</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Поиск в журнале</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n новая запись</numerusform>
            <numerusform>%n новые записи</numerusform>
            <numerusform>%n новых записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Сохранить журнал</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Файлы журнала (*.log);;Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Logs saved.</source>
        <translation>Журнал сохранён.</translation>
    </message>
    <message>
        <source>The logs cannot be saved over the application&apos;s own log file.</source>
        <translation>Журнал нельзя сохранить поверх собственного файла журнала приложения.</translation>
    </message>
    <message>
        <source>The logs could not be saved there. Choose another folder.</source>
        <translation>Не удалось сохранить журнал в этом месте. Выберите другую папку.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Введите URL сервера.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Создать URL плейлиста</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Создать URL плейлиста</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL сервера</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>xui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Введите «%1» для подтверждения</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Заблокированная категория</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Родительский пароль</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Введите родительский пароль, чтобы открыть эту категорию.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Введите родительский пароль, чтобы открыть «%1».</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Use custom styling</source>
        <translation>Своё оформление</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Заменить настройки VLC по умолчанию: шрифт, размер, цвет, контур и фон.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Если выключено, используется встроенное оформление субтитров VLC. Включайте, только если хотите настроить текстовые субтитры (SRT, ASS и т. п.). Сохранённое оформление применяется при следующем запуске приложения.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Гарнитура для текстовых субтитров.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Относительный размер субтитров на видео.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Основной цвет текста субтитров.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Контур текста</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Обводка букв для читаемости на светлых сценах.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Цвет контура</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Цвет обводки букв.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Полупрозрачная подложка под строкой субтитров.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Цвет заливки, когда подложка включена.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Параметры потока</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Параметры libvlc, применяемые к каждому потоку этого плейлиста, по одному :ключ=значение в строке (оставьте значение пустым для флага). Действуют при следующем открытии потока, без перезапуска.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Дополнительные медиапараметры libVLC, передаваемые каждому потоку этого плейлиста. Указывайте по одному :ключ=значение в строке или имя флага без значения. Неверные значения могут нарушить воспроизведение; если не уверены, восстановите значения по умолчанию.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Автопереподключение эфира</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Если поток эфира прервался, попытаться автоматически открыть его заново, прежде чем показывать ошибку.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Если провайдер обрывает поток эфира, плеер несколько раз заново открывает тот же канал, вместо того чтобы замораживать картинку. Если все попытки неудачны, показывается ошибка, чтобы вы не ждали впустую.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Попытки переподключения</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Сколько раз повторять, прежде чем сдаться.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Пауза между попытками</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Сколько ждать перед каждой повторной попыткой.</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Тонкий</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Толстый</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Слабая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Сильная</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системный по умолчанию</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Своё оформление субтитров</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Параметры воспроизведения</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Переподключение эфира</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию, затем нажать «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохранённые изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Оформление субтитров изменено. Чтобы оно применилось при воспроизведении, нужно перезапустить приложение. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Закройте и снова откройте приложение вручную.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Настройки переподключения эфира сохранены.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Password-protected</source>
        <translation>Защищён паролем</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Открывается через API провайдера</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Открывается как обычный плейлист M3U</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Добавить заметки</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Ещё не синхронизирован</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Синхронизирован только что</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Синхронизирован %1 мин назад</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Синхронизирован %1 ч назад</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Синхронизирован %1 дн. назад</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Синхронизирован %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Другие действия</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутить вправо</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Связь с сервером</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Плейлист обновлён в фоне</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Плейлист уже актуален</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>К плейлистам</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Показать журнал приложения</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Плейлист обновлён</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Не удалось сформировать URL для «%1».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>«%1» воспроизводится в мультиэкране (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«%1» уже воспроизводится в мультиэкране.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Изменений слишком много, чтобы перечислить их по отдельности (всего %L1).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> и </translation>
    </message>
    <message>
        <source> added and </source>
        <translation> добавлено, </translation>
    </message>
    <message>
        <source> removed</source>
        <translation> удалено</translation>
    </message>
    <message>
        <source> added</source>
        <translation> добавлено</translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>С момента последнего обновления: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Мультиэкран заполнен (%n поток). Сначала закройте там один.</numerusform>
            <numerusform>Мультиэкран заполнен (%n потока). Сначала закройте там один.</numerusform>
            <numerusform>Мультиэкран заполнен (%n потоков). Сначала закройте там один.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln канал</numerusform>
            <numerusform>%Ln канала</numerusform>
            <numerusform>%Ln каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln фильм</numerusform>
            <numerusform>%Ln фильма</numerusform>
            <numerusform>%Ln фильмов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln сериал</numerusform>
            <numerusform>%Ln сериала</numerusform>
            <numerusform>%Ln сериалов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln категория</numerusform>
            <numerusform>%Ln категории</numerusform>
            <numerusform>%Ln категорий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 канал</numerusform>
            <numerusform>%1 канала</numerusform>
            <numerusform>%1 каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 фильм</numerusform>
            <numerusform>%1 фильма</numerusform>
            <numerusform>%1 фильмов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 сериал</numerusform>
            <numerusform>%1 сериала</numerusform>
            <numerusform>%1 сериалов</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the disk is full. They will be saved as soon as there is room.</source>
        <translation>Ваши изменения ещё не сохранены: диск заполнен. Они будут сохранены, как только появится место.</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the playlist&apos;s file cannot be written. They will be saved as soon as it can.</source>
        <translation>Ваши изменения ещё не сохранены: в файл плейлиста нельзя записать. Они будут сохранены, как только это станет возможно.</translation>
    </message>
    <message>
        <source>A change could not be saved. The page shows what is saved.</source>
        <translation>Не удалось сохранить изменение. На странице показано то, что сохранено.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Успешно обновлено</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Успешно добавлено</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>URL плейлиста не может быть пустым.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Не удалось обновить плейлист</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Не удалось добавить плейлист</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Добавление…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Дополнительные параметры</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Мой плейлист</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL плейлиста</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Пароль блокировки</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Дополнительный пароль интерфейса, запрашиваемый при открытии этого плейлиста в приложении. Оставьте пустым, чтобы не блокировать.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Поддержка API провайдера</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Включите, если провайдер поддерживает API плейлистов. Для обычных URL M3U отключите.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Перезагрузить кэш</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Удалить кэш</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Удалить настройки</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Выйти из плейлиста</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Интервал обновления</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Как долго локальный каталог считается актуальным.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>ТВ-каналы, фильмы и сериалы хранятся в кэше на этом устройстве в течение выбранного срока. По его истечении при следующем открытии плейлист заново загружается с сервера.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Обновлять при каждом открытии</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Всегда загружать заново при входе в этот плейлист.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Игнорирует срок кэша. Подходит для небольших плейлистов, где актуальность важнее скорости загрузки.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Обновлять в фоне</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Открывать сразу из кэша, затем тихо обновлять.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Если кэш уже есть, плейлист открывается сразу, а каталог обновляется в фоне. Пока идёт обновление, в заголовке крутится небольшой индикатор. Недоступно, если включено «Обновлять при каждом открытии».</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Запоминать, где вы остановились в фильмах и сериях, и предлагать продолжить.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Если включено, плейлист запоминает позицию в фильмах и сериях, показывает полосы прогресса и предлагает продолжить. При выключении сохранённые позиции этого плейлиста удаляются.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Позиции просмотра</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Забыть, где вы остановились, во всех фильмах и сериях этого плейлиста. Полосы прогресса и предложение продолжить сбросятся.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Удаляет сохранённый прогресс просмотра только для этого плейлиста. Фильмы и серии забудут, где вы остановились; предложение продолжить и полосы прогресса сбросятся. Кэш каталога и избранное не затрагиваются.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Данные плейлиста</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>История просмотра</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Очистить историю просмотра</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию, затем нажать «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохранённые изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Забыть позиции просмотра всех фильмов и серий этого плейлиста? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Could not clear the watch history.</source>
        <translation>Не удалось очистить историю просмотра.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>История просмотра очищена.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Отключить «Продолжить просмотр»</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Перестать запоминать, где вы остановились, и удалить сохранённые позиции всех фильмов и серий этого плейлиста? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>«Продолжить просмотр» отключено, но сохранённые позиции удалить не удалось.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>«Продолжить просмотр» отключено.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Кратко опишите проблему</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Опишите, что произошло, и шаги для воспроизведения.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Приложить снимок приложения</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Нажмите для просмотра</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Удалить снимок</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Эта форма только для проблем с приложением. Сообщения отправляются на %1, а не вашему провайдеру плейлиста. К сообщению прикладывается файл app.log, чтобы помочь нам разобраться.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Спасибо. Ваше сообщение отправлено.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Не удалось отправить сообщение</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>Минимум %n символ</numerusform>
            <numerusform>Минимум %n символа</numerusform>
            <numerusform>Минимум %n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Enjoying Lumivex Player?</source>
        <translation>Нравится Lumivex Player?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Оцените приложение</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Ваш отзыв помогает нам сделать приложение лучше.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Расскажите подробнее (необязательно)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Что вам нравится или что можно улучшить?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Ваша оценка</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Ваша оценка (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Спасибо за отзыв.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Не удалось отправить отзыв</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Просмотр сцен</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n сцена</numerusform>
            <numerusform>%n сцены</numerusform>
            <numerusform>%n сцен</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Просмотр сцен</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>Смотреть с %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Захват %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Не удалось загрузить просмотр для этого видео.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Снимок окна</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Первые %1 из множества</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Найти канал</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Найти фильм</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Найти сериал</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Поиск по эфиру, фильмам и сериалам</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ЭФИР</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результата</numerusform>
            <numerusform>%n результатов</numerusform>
        </translation>
    </message>
    <message>
        <source>First %1 of %2</source>
        <translation>Первые %1 из %2</translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кэш</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Разрешить трансляцию через брандмауэр Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Lumivex Player through the firewall. You will see a permission request. Continue?</source>
        <translation>Чтобы трансляция работала без повторных запросов, Windows должна разрешить Lumivex Player доступ через брандмауэр. Появится запрос разрешения. Продолжить?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>Трансляция включена. Если при первой трансляции Windows запросит доступ к брандмауэру, выберите «Разрешить».</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Настройки движка VLC изменены. Чтобы они вступили в силу, приложение нужно перезапустить. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Закройте и снова откройте приложение вручную.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Глобальные параметры</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Параметры libvlc, передаваемые при запуске движка, по одному --key=value в строке (для флага оставьте значение пустым). Применяются ко всем плейлистам после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Вернуть стандартные параметры движка, затем нажать «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Один экземпляр</translation>
    </message>
    <message>
        <source>Only allow one Lumivex Player window at a time.</source>
        <translation>Разрешить только одно окно Lumivex Player.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Если включено, повторный запуск приложения выводит существующее окно на передний план вместо открытия второй копии.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Сворачивать в трей</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Скрывать в область уведомлений вместо выхода.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Если включено, кнопка X сворачивает Lumivex Player в системный трей. Для полного выхода используйте меню значка в трее.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Подтверждать выход</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Спрашивать перед закрытием приложения с главной страницы или из плейлиста.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Отключается автоматически, если включено «Сворачивать в трей»: кнопка X тогда не закрывает приложение и подтверждение не нужно.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Кнопка снимка экрана</translation>
    </message>
    <message>
        <source>Show a small capture button at the right end of the top bar.</source>
        <translation>Показывать маленькую кнопку снимка справа на верхней панели.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then restores the button.</source>
        <translation>При нажатии кнопка скрывается, снимок окна в формате PNG сохраняется в Pictures/LumivexPlayer, затем кнопка появляется снова.</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Кэш изображений</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Размер кэша изображений</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>ОЗУ для изображений.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Сколько ОЗУ отводить под изображения для мгновенного показа. Больше = меньше чтений с диска при возврате к категориям.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Лимит дискового кэша</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Максимум места на диске для изображений.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Максимальный объём диска для загруженных изображений. При достижении лимита удаляются самые старые файлы.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Персонализация</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Системная тема, рекомендуемый размер окна и цвет акцента «Коралл».</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Устанавливает системную тему, акцент «Коралл» и сбрасывает сохранённый размер окна. Изменения вступят в силу после нажатия «Применить».</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Родительский пароль</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Защитите категории паролем. Он хранится только на этом устройстве и действует для всех плейлистов.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Отправить пароль на почту</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Отправить пароль на почту аккаунта, если вы его забудете.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Снять защиту</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Удалить пароль и разблокировать все категории.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Неверный текущий пароль</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Родительский пароль задан</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Родительский пароль изменён</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Для этого нужно войти в аккаунт.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Отправлено. Родительский пароль ждёт вас в почте.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Отправляем родительский пароль на вашу почту...</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Снять родительскую защиту</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Введите родительский пароль, чтобы снять защиту и разблокировать все категории.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Пароль неверный.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Родительская защита снята</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Движок воспроизведения</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Видеодвижок</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Какое поколение libVLC декодирует и отображает видео.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Выберите движок, который декодирует и отображает видео. Вариант по умолчанию подходит для большинства систем. Вступает в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Рендеринг без копирования: VLC 4.0 держит каждый декодированный кадр в GPU, не копируя его через системную память, что снижает задержку и нагрузку на CPU.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Поиск устройств Chromecast в вашей сети и трансляция на них. Субтитры при трансляции не поддерживаются, звуковые дорожки — поддерживаются.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Трансляция работает только с движком VLC 3.0. На VLC 2.x она невозможна, а на VLC 4.0 отключена, поскольку эта сборка ещё нестабильна. Это ограничение VLC, а не приложения; поддержка VLC 4.0 вернётся со стабильным выпуском. По умолчанию отключено, вступает в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>On macOS a device may connect without the video starting on the TV. This is a macOS IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</source>
        <translation>В macOS устройство может подключиться, но видео на телевизоре не запустится. Это проблема IPv6 в macOS, а не приложения. В этом случае откройте Терминал и выполните команду (отменить её можно позже через setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Только ошибки</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Ошибки и предупреждения</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Уровень журнала</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Насколько подробно плеер пишет в диагностический журнал.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>По умолчанию — «Ошибки и предупреждения». «Подробно» записывает полную трассировку VLC для диагностики; «Выкл.» отключает журнал плеера. Вступает в силу со следующего канала.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Рендерер</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Формат цвета</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Формат пикселей, в котором декодер выдаёт кадры.</translation>
    </message>
    <message>
        <source>I420 (8-bit, 4:2:0)</source>
        <translation>I420 (8 бит, 4:2:0)</translation>
    </message>
    <message>
        <source>Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Всегда I420 (8 бит, 4:2:0). Для большей глубины цвета нужны 10-битный дисплей и конвейер.</translation>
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
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Матрица преобразования YUV в RGB, используемая рендерером.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 подходит для большинства HD-контента. Применяется только движками 2.2 и 3.0; в 4.0 решает GPU. Вступает в силу со следующего канала.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ограниченный</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Полный</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Цветовой диапазон</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Как уровни яркости и цветности соотносятся со значениями дисплея.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Ограниченный (16–235) соответствует телевизионному видео. Применяется только движками 2.2 и 3.0; в 4.0 решает GPU. Вступает в силу со следующего канала.</translation>
    </message>
    <message>
        <source>System libVLC</source>
        <translation>Системная libVLC</translation>
    </message>
    <message>
        <source>System libVLC %1</source>
        <translation>Системная libVLC %1</translation>
    </message>
    <message>
        <source>Show a small capture button at the left end of the top bar.</source>
        <translation>Показывать маленькую кнопку снимка слева на верхней панели.</translation>
    </message>
    <message>
        <source>How decoded video frames are drawn: by the graphics card (OpenGL) or in software.</source>
        <translation>Как рисуются декодированные кадры видео: видеокартой (OpenGL) или программно.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программный</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Закрыть меню</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Настройки темы</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Мультиэкран</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Проверка скорости</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Журнал приложения</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Версия приложения: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Остановка через %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Воспроизведение остановится по окончании таймера.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Воспроизведение остановится через %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Таймер сна выключен.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Server: %1</source>
        <translation>Сервер: %1</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Проверка скорости</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Всё готово к проверке</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ЗАГРУЗКА</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ОТДАЧА</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>ПИНГ</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>ДЖИТТЕР</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Начать проверку</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Измерение задержки…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Проверка загрузки…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Проверка отдачи…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Проверка не удалась</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Чтение информации о потоке «%1»…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Не удалось прочитать информацию о потоке этого канала.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Информация о потоке скопирована в буфер обмена.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Так выглядят субтитры</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Ничего не добавлено</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Ничего не удалено</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Изменения синхронизации</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Режим: %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Введите 6-значный код.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-значный код</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message>
        <source>No browser opened</source>
        <translation>Браузер не открылся</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser. Copy its address and open it in your browser.</source>
        <translation>Не удалось открыть трейлер в веб-браузере. Скопируйте его адрес и откройте его в своём браузере.</translation>
    </message>
    <message>
        <source>Trailer address</source>
        <translation>Адрес трейлера</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Не удалось установить обновление</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Загрузка обновления...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Проверка загрузки...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Запуск установщика...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Установщик загружен, но запустить его не удалось. Обновление можно скачать вручную на нашем сайте.</translation>
    </message>
    <message>
        <source>The file was saved as %1.</source>
        <translation>Файл сохранён как %1.</translation>
    </message>
    <message>
        <source>The update was saved as %1 and opened.</source>
        <translation>Обновление сохранено как %1 и открыто.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Quit to install</source>
        <translation>Выйти для установки</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Обновление загружено</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Lumivex Player</source>
        <translation>Добро пожаловать в Lumivex Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Выберите язык и оформление. Изменить их можно в любой момент в настройках.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохранённые изменения · нажмите «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию, затем нажать «Сохранить», чтобы применить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 часов</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 дня</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Каждые 3 часа</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Каждые 6 часов</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Каждые 12 часов</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Каждые 24 часа (ежедневно)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Каждые 2 дня</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Каждые 3 дня</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Авто (часовой пояс системы)</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>С%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Сезон %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
</context>
</TS>
