<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ApiClient</name>
    <message>
        <source>The server&apos;s answer was stopped: it grew past %1, far beyond any answer of the service. A proxy or the server may be broken.</source>
        <translation>Sunucunun yanıtı durduruldu: %1 sınırını aştı, hizmetin herhangi bir yanıtının çok ötesinde. Bir proxy veya sunucu bozuk olabilir.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Lumivex Player</source>
        <translation>Lumivex Player&apos;ı göster</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Geçiliyor</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Bildirim alanında çalışmaya devam ediyor</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Çıkmak için tepsi simgesine sağ tıklayın.</translation>
    </message>
    <message>
        <source>Quit Lumivex Player</source>
        <translation>Lumivex Player&apos;dan çık</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Kal</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Önbellek temizlenemedi. Hâlâ kullanımda olabilir. Biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Önbelleği sil</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Bu oynatma listesinin yerel önbelleği silinsin mi?&lt;br&gt;Kanallar, filmler, diziler ve program rehberi (EPG) temizlenir; listeyi bir sonraki açışınızda yeniden indirilir. Favorileriniz ve ayarlarınız korunur.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Bu oynatma listesinin önbelleği temizlendi. Sunucudan güncel verileri almak için listeyi açın.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Ayarları sil</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Bu oynatma listesi için kaydedilmiş ayarlarınız silinsin mi?&lt;br&gt;Favoriler, izleme geçmişi, ebeveyn kilitleri ile oynatıcı, EPG ve bağlantı tercihleri kaldırılır. Önbellekteki içerik korunur. EPG ve yayın ayarları sunucudan geri yüklenemez.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Bu oynatma listesine ait ayarlarınız kaldırıldı.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Ayarlar kaldırılamadı. Önbellek hâlâ kullanımda olabilir. Biraz sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Yerel geri çağırma dinleyicisi başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Geçersiz oturum açma geri çağırma isteği.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Oturum açma geri çağrısında sorgu parametreleri eksik.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Geri çağrıda oturum açma kodu eksik.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Oturum açma zaman aşımına uğradı. Lütfen yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>Henüz oynatma listesi yok.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Başlamak için ilk oynatma listenizi ekleyin.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Oynatma listeleri yükleniyor…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>listeleriniz</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Kayıtlı kaynaklarınızı yönetin ve aralarında geçiş yapın.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Çevrimdışı devam et</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Yeni oynatma listesi</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Oynatma listesi ekle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Çevrimdışı modda kullanılamaz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>“%1” listenize eklendi.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>düzenlemek</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>silmek</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Oynatma listesini sil</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; silinsin mi?&lt;br&gt;Oynatma listesi ve yerel önbelleği kaldırılacak.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Silinemedi</translation>
    </message>
    <message>
        <source>&lt;p&gt;Deleting the settings also removes this playlist&apos;s parental locks.&lt;/p&gt;&lt;p&gt;Enter your parental password to delete the settings of &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ayarları silmek bu oynatma listesinin ebeveyn kilitlerini de kaldırır.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; ayarlarını silmek için ebeveyn şifrenizi girin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Ebeveyn şifresi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Yanlış şifre</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Şifre yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Çevrimdışı mod. Kayıtlı oynatma listeleriniz önbellekten gösteriliyor.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>açmak</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bu oynatma listesi şifre korumalı.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; listesini %1 için şifreyi girin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Oynatma listesinin kilidini aç</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Geçersiz oynatma listesi</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Bu oynatma listesinin URL&apos;sinde sağlayıcıda kimlik doğrulaması için gereken kullanıcı adı veya şifre eksik.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>Sunucu yanıt vermediği için bu oynatma listesinin hesabı doğrulanamadı. Ağ bağlantınızı kontrol edip yeniden deneyin.%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>Toplam %n oynatma listeniz var.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Yerel geri çağırma dinleyicisi başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Geçersiz OAuth geri çağırma isteği.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>OAuth geri çağrısında sorgu parametreleri eksik.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Belirteç değişimi başarısız: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google bir id_token döndürmedi.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Oynatma listeleriniz,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>her yerde.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Tüm cihazlarınızdan erişebileceğiniz, bulutta saklanan M3U oynatma listeleri. Dışa aktarma yok, bağlantıları yeniden yapıştırma yok.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Tek bulut, tüm cihazlar</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Bir kez kaydedin, her yerden oturum açın. Yeniden yapıştırma ve kurulum yok.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Yerleşik güvenlik</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>İki adımlı doğrulama, OAuth ve etkin cihaz denetimi.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Hızlı, sade, gizli</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Reklam yok, takip yok. Sadece oynatma listeleriniz.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Oturum açmayı tarayıcınızda tamamlayın.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>E-posta gerekli.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Geçerli bir e-posta gerekli.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Şifre gerekli.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Şifre en az 6 karakter olmalıdır.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Oturum açılıyor…</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Sunucu sorunu</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Bağlantı sorunu</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>E-posta doğrulanmadı</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Apple ile oturum açılamadı</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Google ile oturum açılamadı</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Oturum açılamadı</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Hesabınız yok mu?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Kaydol</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Apple ile oturum aç</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google ile oturum aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>veya e-posta ile devam edin</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>siz@ornek.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Şifreniz</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Şifreyi göster / gizle</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Şifrenizi mi unuttunuz?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ana sayfaya git</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Sis</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Adaçayı</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>İris</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Açık</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Şafak</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Açık</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Kar</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Gece Yarısı</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiyort</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mocha</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Uçurum</translation>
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
        <translation>Solarized Koyu</translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message>
        <source>The disk is full. Make room on it and try again, or quit without these changes.</source>
        <translation>Disk dolu. Yer açıp yeniden deneyin ya da bu değişiklikler olmadan çıkın.</translation>
    </message>
    <message>
        <source>The playlist&apos;s file cannot be written. Make it writable and try again, or quit without these changes.</source>
        <translation>Oynatma listesinin dosyasına yazılamıyor. Yazılabilir yapıp yeniden deneyin ya da bu değişiklikler olmadan çıkın.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>Değişiklikler kaydedilmedi</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Quit without them</source>
        <translation>Onlarsız çık</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>%n favori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>%n izleme konumu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be saved.</source>
        <translation>Kaydedilemedi: %1 ve %2.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>Kaydedilemedi: %1.</translation>
    </message>
    <message>
        <source>They were made while the window closed, so this question comes after it.</source>
        <translation>Pencere kapanırken yapıldılar, bu yüzden bu soru ondan sonra geliyor.</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Kritik güncelleme gerekli</translation>
    </message>
    <message>
        <source>Lumivex Player needs to install a critical update before you can continue.</source>
        <translation>Devam edebilmeniz için Lumivex Player&apos;ın kritik bir güncellemeyi yüklemesi gerekiyor.</translation>
    </message>
</context>
<context>
    <name>account_check</name>
    <message>
        <source>Credentials rejected</source>
        <translation>Kimlik bilgileri reddedildi</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Sağlayıcı bu oynatma listesinin kullanıcı adını ve şifresini reddetti.

Oynatma listesinin düzenleme menüsünü açıp kimlik bilgilerini kontrol edin veya hâlâ çalışması gerektiğini düşünüyorsanız sağlayıcınızla iletişime geçin.</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Aboneliğiniz şu tarihte sona erdi: %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Aboneliğinizi sağlayıcınızdan yenileyin, ardından geri gelip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abonelik sona erdi</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Hesap yasaklandı</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Sağlayıcı bu hesabı kalıcı olarak yasakladı.

Nedenini öğrenmek için sağlayıcınızla iletişime geçin. Hesap bu durumdayken oynatma listesini açamayız.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Hesap devre dışı</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Sağlayıcı bu hesabı geçici olarak devre dışı bıraktı.

Bu genellikle sağlayıcı hesabı yeniden etkinleştirdiğinde düzelir. Daha sonra yeniden deneyin veya sorun sürerse sağlayıcıyla iletişime geçin.</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation> (“%1”)</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Hesap etkin değil</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Sağlayıcı bu hesap için beklenmeyen bir durum%1 döndürdü; bu nedenle oynatma listesini şu anda açamıyoruz.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Sağlayıcı mesajı: %1</translation>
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
        <translation>Oynatma listesinin indirilmesi yarıda kesildi veya dosya bozuk.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Bu oynatma listesi URL&apos;si geçerli değil.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Oynatma listesi indiriliyor</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Sunucu boş bir oynatma listesi döndürdü.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Oynatma listesi ayrıştırılıyor</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>%1 ayrıştırılıyor  ·  0.0 sn</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Oynatma listesi indirildi ancak hiç öğe içermiyor.</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Bu URL geçerli bir M3U oynatma listesine benzemiyor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Oynatma listesi içe aktarılamadı. Önbellek dosyası kilitli veya disk dolu olabilir.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Tamamlanıyor</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Yerel önbelleğe kaydediliyor</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Bu oynatma listesinde sunucudan gelen genel tanımlayıcı eksik. Oynatma listelerini yenileyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>This playlist has an invalid identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Bu oynatma listesinin sunucudan gelen tanımlayıcısı geçersiz. Oynatma listelerini yenileyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Bu oynatma listesinin yerel önbelleği açılamadı.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Bu oynatma listesinin henüz çevrimdışı içeriği yok.
İndirmek için bir kez bağlanın; sonrasında çevrimdışı da kullanılabilir.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Sunucuya bağlanılıyor…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Sunucu bu oynatma listesinin kimlik bilgilerini reddetti.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Canlı TV yükleniyor</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Filmler yükleniyor</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Diziler yükleniyor</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>%1 kategorileri önbelleğe kaydedilemedi.</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Kanallar yükleniyor</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Canlı TV kanalları önbelleğe kaydedilemedi. Önbellek dosyası kilitli olabilir.</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Filmler yükleniyor</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Filmler önbelleğe kaydedilemedi. Önbellek dosyası kilitli olabilir.</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Diziler yükleniyor</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Diziler önbelleğe kaydedilemedi. Önbellek dosyası kilitli olabilir.</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>Sunucu eşitleme sırasında bir hata döndürdü.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>%Ln kategori kaydediliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist holds more than %1 entries, more than any real playlist; it was not loaded.</source>
        <translation>Oynatma listesi %1 girişten fazlasını içeriyor, gerçek bir listeden çok daha fazla; yüklenmedi.</translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>Sunucu yanıt verdi, ancak yanıtının okunması %n saniyeden uzun sürdü.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the disk is full. Free some space and try again.</source>
        <translation>Oynatma listesi önbelleğe kaydedilemedi: disk dolu. Biraz yer açıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the cache file cannot be written. Check that its folder can be written to.</source>
        <translation>Oynatma listesi önbelleğe kaydedilemedi: önbellek dosyasına yazılamıyor. Klasörüne yazılabildiğini kontrol edin.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist is damaged and could not be repaired: nothing can be written beside it (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are still in it.</source>
        <translation>Bu oynatma listesinin kayıtlı kopyası hasarlı ve onarılamadı: yanına hiçbir şey yazılamıyor (disk dolu olabilir). Biraz yer açın ve oynatma listesini yeniden açın; favorileriniz ve izleme konumlarınız hâlâ içinde.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again. Favourites kept: %1. Watch positions kept: %2.</source>
        <translation>Bu oynatma listesinin kayıtlı kopyası hasarlıydı. Kenara ayrıldı ve oynatma listesi yeniden indiriliyor. Korunan favoriler: %1. Korunan izleme konumları: %2.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again; your favourites and watch positions are kept beside it and will be put back when the playlist is opened again.</source>
        <translation>Bu oynatma listesinin kayıtlı kopyası hasarlıydı. Kenara ayrıldı ve oynatma listesi yeniden indiriliyor; favorileriniz ve izleme konumlarınız yanında saklanıyor ve oynatma listesi yeniden açıldığında geri yüklenecek.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged and has been set aside, but a new one cannot be written (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are kept beside it and will be put back then.</source>
        <translation>Bu oynatma listesinin kayıtlı kopyası bozuktu ve kenara alındı, ancak yenisi yazılamıyor (disk dolu olabilir). Biraz yer açın ve oynatma listesini yeniden açın; favorileriniz ve izleme konumlarınız yanında saklanıyor ve o zaman geri konacak.</translation>
    </message>
    <message>
        <source>Some of your favourites and watch positions could not be kept: the damage took them.</source>
        <translation>Favorilerinizin ve izleme konumlarınızın bir kısmı korunamadı: hasar onları götürdü.</translation>
    </message>
    <message>
        <source>Some of your favourites could not be kept: the damage took them.</source>
        <translation>Favorilerinizin bir kısmı korunamadı: hasar onları götürdü.</translation>
    </message>
    <message>
        <source>Some of your watch positions could not be kept: the damage took them.</source>
        <translation>İzleme konumlarınızın bir kısmı korunamadı: hasar onları götürdü.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>İndirme dosyası oluşturulamadı (%1).</translation>
    </message>
    <message>
        <source>The download is larger than announced (more than %1 bytes).</source>
        <translation>İndirme bildirilenden büyük (%1 bayttan fazla).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>İndirme diske yazılamadı (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>İndirme sunucusu HTTP %1 ile yanıt verdi.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>İndirme başarısız oldu (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>İndirilen dosya eksik (%1 / %2 bayt).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>İndirilen dosya bütünlük denetiminden geçemedi.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Yükleyici kaydedilemedi (%1).</translation>
    </message>
</context>
<context>
    <name>dashboard_failure</name>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Bağlantınızı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Sunucuda bir sorun oluştu</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Lütfen biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Bakımda</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Hizmet kısa bir süreliğine bakımda. Lütfen birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Oynatma listeleriniz yüklenemedi</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>Yerel önbellek açılamadı.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Geçersiz EPG URL&apos;si.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Yerel önbellek güncellenemedi.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Program rehberi işlenemedi.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the disk is full. Free some space and it will be fetched again.</source>
        <translation>Program rehberi kaydedilemedi: disk dolu. Biraz yer açın, rehber yeniden alınacak.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file cannot be written.</source>
        <translation>Program rehberi kaydedilemedi: önbellek dosyasına yazılamıyor.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file is damaged.</source>
        <translation>Program rehberi kaydedilemedi: önbellek dosyası bozuk.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file was locked by other work. It will be fetched again.</source>
        <translation>Program rehberi kaydedilemedi: önbellek dosyası başka bir iş tarafından kilitlenmişti. Rehber yeniden alınacak.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: its temporary file cannot be written.</source>
        <translation>Yayın akışı kaydedilemedi: geçici dosyasına yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Hatalı istek biçimi (HTTP 400). Sunucu isteği anlamadı.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Kimlik doğrulama başarısız (HTTP 401). Kullanıcı adınızı ve şifrenizi kontrol edin.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Ödeme gerekli (HTTP 402). Aboneliğiniz etkin olmayabilir.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Erişim reddedildi (HTTP 403). Hesabınızın süresi dolmuş veya IP adresiniz engellenmiş olabilir.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>Oynatma listesi URL&apos;si sunucuda bulunamadı (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Sunucu bu yönteme izin vermiyor (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Sunucu oynatma listesini kullanılabilir bir biçimde döndüremiyor (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Proxy kimlik doğrulaması gerekli (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Sunucu isteği beklerken zaman aşımına uğradı (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>İstek sunucunun durumuyla çakışıyor (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Oynatma listesi sunucudan kalıcı olarak kaldırılmış (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Sunucu içerik uzunluğu istiyor (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Bir ön koşul karşılanamadı (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>İstek çok büyük (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>İstek URL&apos;si çok uzun (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Desteklenmeyen içerik türü (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>İstenen aralık karşılanamıyor (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Sunucu isteğin beklentilerini karşılayamadı (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>İstek yanlış sunucuya gönderildi (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Sunucu isteği anladı ancak işleyemiyor (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Kaynak kilitli (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Sunucu erken gelen bir isteği işlemeyecek (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Sunucu yükseltilmiş bir protokol istiyor (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Sunucu bir ön koşul istiyor (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Çok fazla istek. Biraz bekleyip yeniden deneyin (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>İstek üst bilgileri çok büyük (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>İçerik yasal nedenlerle kullanılamıyor (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Sunucu isteği işlerken çöktü (HTTP 500). Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Sunucu bu işlemi desteklemiyor (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Hatalı ağ geçidi. Sunucu üst kaynaktan hatalı bir yanıt aldı (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Sunucu geçici olarak kullanılamıyor (HTTP 503). Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Ağ geçidi zaman aşımına uğradı (HTTP 504). Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Sunucu bu HTTP sürümünü desteklemiyor (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Sunucuda bir varyant anlaşma döngüsü var (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Sunucunun depolama alanı doldu (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Sunucu bir istek döngüsü algıladı (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Sunucu ek istek uzantıları istiyor (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Ağ kimlik doğrulaması gerekli (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Sunucu beklenmeyen bir yanıt döndürdü.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Güvenli (HTTPS) bağlantı kurulamadı. Sertifika geçersiz veya süresi dolmuş olabilir.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Ağ bağlantınızda sorun var.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Arka plan ağ isteklerine izin verilmiyor.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Sunucu çok fazla yönlendirme yaptı.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Sunucu HTTPS&apos;den HTTP&apos;ye yönlendirdi; buna izin verilmez.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Proxy sunucusu hatası. Proxy ayarlarınızı kontrol edin.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>İstenen işleme bu içerikte izin verilmiyor.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Sunucu isteğin yeniden gönderilmesini istedi; bu güvenli biçimde yapılamaz.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Protokol hatası. Sunucunun yanıtı bozuk.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Bilinmeyen bir ağ hatası oluştu.</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>Ağ isteği başarısız oldu.</translation>
    </message>
    <message>
        <source>The server could not be reached: it refused the connection. It may be down, or the playlist&apos;s address may be wrong.</source>
        <translation>Sunucuya ulaşılamadı: bağlantıyı reddetti. Sunucu kapalı olabilir veya oynatma listesinin adresi yanlış olabilir.</translation>
    </message>
    <message>
        <source>The server could not be reached: its name was not found. Check the playlist&apos;s address and your connection.</source>
        <translation>Sunucuya ulaşılamadı: adı bulunamadı. Oynatma listesinin adresini ve bağlantınızı kontrol edin.</translation>
    </message>
    <message>
        <source>The server stopped answering. It may be busy, or your connection may be failing. Try again later.</source>
        <translation>Sunucu yanıt vermeyi bıraktı. Meşgul olabilir veya bağlantınızda sorun olabilir. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while syncing. Check your connection and try again.</source>
        <translation>Eşitleme sırasında sunucuyla bağlantı koptu. Bağlantınızı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is neither http nor https, which is not followed.</source>
        <translation>Sunucu, ne http ne de https olan bir adrese yönlendirdi; bu yönlendirme izlenmez.</translation>
    </message>
    <message>
        <source>The download took longer than it is allowed and was stopped.</source>
        <translation>İndirme izin verilenden uzun sürdü ve durduruldu.</translation>
    </message>
    <message>
        <source>The server redirected to an address on this computer or its local network, which is not followed.</source>
        <translation>Sunucu bu bilgisayardaki veya yerel ağındaki bir adrese yönlendirdi; bu yönlendirme izlenmez.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more header lines or interim answers than allowed.</source>
        <translation>Sunucunun yanıtı reddedildi: izin verilenden fazla başlık satırı veya ara yanıt gönderdi.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more chunk framing than allowed.</source>
        <translation>Sunucunun yanıtı reddedildi: izin verilenden fazla parça (chunk) çerçeveleme verisi gönderdi.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Aktarım iptal edildi.</translation>
    </message>
</context>
<context>
    <name>net::DownloadGuard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>The download was stopped: it took longer than %1.</source>
        <translation>İndirme durduruldu: %1 süresinden uzun sürdü.</translation>
    </message>
    <message>
        <source>The download was stopped: it grew past %1.</source>
        <translation>İndirme durduruldu: %1 boyutunu aştı.</translation>
    </message>
    <message>
        <source>The download was stopped: the server sent less than %1 in %2 s.</source>
        <translation>İndirme durduruldu: sunucu %2 sn içinde %1 değerinden az veri gönderdi.</translation>
    </message>
    <message>
        <source>The download was stopped: once unpacked it grew past %1.</source>
        <translation>İndirme durduruldu: açıldıktan sonra %1 boyutunu aştı.</translation>
    </message>
    <message>
        <source>The download was stopped: at %1 a second it came in too slowly for its size.</source>
        <translation>İndirme durduruldu: saniyede %1 hızla, boyutuna göre çok yavaş geliyordu.</translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Hız testi sunucusuna ulaşılamadı.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Hız testi bağlantısı koptu.</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>TV&apos;ye yayınla</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Hâlâ aranıyor. TV&apos;nizin ve bu cihazın aynı ağda olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Yayın cihazları aranıyor...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Önceki sezon</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Sonraki sezon</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Sezonlara göz at</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>B%1</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Sezonlar</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenTile</name>
    <message>
        <source>Stream stopped</source>
        <translation>Yayın durduruldu</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Henüz yayın yok</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Çoklu ekran</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>Bir canlı kanala sağ tıklayıp Çoklu ekranda oynat&apos;ı seçin. Aynı anda en fazla %n yayın oynatılabilir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Resim içinde resim modunda oynatılıyor</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Resim içinde resim</translation>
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
        <translation>%1%2 sn</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Episode %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Sonraki bölüm %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Sonraki bölüm</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Önce oynatmayı başlatın</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Yayın, izlediğiniz içeriği TV&apos;nize gönderir. Önce bir kanal veya video açın, ardından yayınlayın. Ağınızdaki cihazlar oynatma başladığında bulunur.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Yayın kapalı</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Ayarlar&apos;dan Chromecast&apos;i açın, ardından uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Yayın kullanılamıyor</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Bu sürüm henüz kararlı olmadığından Chromecast, VLC 4.0 motorunda kapalıdır. Bu, uygulamanın değil VLC&apos;nin bir sınırlamasıdır. Ayarlar&apos;dan VLC 3.0&apos;a geçin; VLC 4.0 desteği kararlı sürümüyle geri gelecek.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast, VLC 2.x motorunda kullanılamaz. Yayın yapmak için Ayarlar&apos;dan VLC 3.0 motoruna geçin.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Oynatıcıyı kapat</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Yayınlanıyor: %1</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Canlı kaynak bağlantıyı kapattı.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>The connection closed before the end of the title.</source>
        <translation>Bağlantı içeriğin sonundan önce kapandı.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Yayın oynatılamadı</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Yayın başlamadı</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Yayın beklenirken zaman aşımı oluştu</translation>
    </message>
    <message>
        <source>Playback interrupted</source>
        <translation>Oynatma kesildi</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Yayın başarısız oldu</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Cihaza ulaşılamadı. Yerel oynatmaya dönüldü.</translation>
    </message>
    <message>
        <source>The stream stopped sending data.</source>
        <translation>Yayın veri göndermeyi durdurdu.</translation>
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
        <translation>0 sn</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 sn</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Parça gecikmesi</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Video ayarları</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Altyazı</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Yayını yeniden başlat</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Canlıya dön</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Sesi kapat / aç</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Cihaza yayınla</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Kanal listesi</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Tam ekranı aç/kapat</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ses parçaları</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ses parçası yok</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Altyazı yok</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Resim içinde resimden çık</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Resim içinde resim</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Yeniden izlemek ister misiniz?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Yeniden oynat</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ses parçası yok</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Altyazı yok</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Parça %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı bırak</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>%1 konumunda kaldınız.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Devam et · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>İzlemeye devam edilsin mi?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Zaman kaydırma</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Açılıyor</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Oynatılıyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Arabelleğe alınıyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Sona erdi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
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
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 düz. · %2 kes.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>g %1 / s %2</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>KAYNAK URL</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>Yayın türü</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>En boy oranı</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video codec&apos;i</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Ses codec&apos;i</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Giriş bit hızı</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Demux bit hızı</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Arabellek</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Atlanan kareler</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Gösterilen kareler</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Kaybolan ses arabellekleri</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Yayın sağlığı</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Çözülen</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Okunan veri</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Oynatma listesine kaydet</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>En boy</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Taramasızlaştırma</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ekolayzır</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>libvlc şuradan yüklenemedi: %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new null döndürdü</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new null döndürdü</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>VLC oynatma hatası</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player to an address that is not a network stream.</source>
        <translation>Yayının sunucusu oynatıcıyı ağ yayını olmayan bir adrese yönlendirdi.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another kind of stream (%1), which the player does not follow.</source>
        <translation>Yayının sunucusu oynatıcıyı başka türde bir yayına (%1) yönlendirdi; oynatıcı bunu izlemez.</translation>
    </message>
    <message>
        <source>The stream&apos;s server redirected the player too many times, so the stream was not opened.</source>
        <translation>Yayının sunucusu oynatıcıyı çok fazla kez yönlendirdi, bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s server did not answer in time, so the stream was not opened.</source>
        <translation>Yayının sunucusu zamanında yanıt vermedi, bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s server could not be reached, so the stream was not opened.</source>
        <translation>Yayının sunucusuna ulaşılamadı, bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The secure connection to the stream&apos;s server failed, so the stream was not opened.</source>
        <translation>Yayının sunucusuyla güvenli bağlantı kurulamadı, bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s server gave no usable answer, so the stream was not opened.</source>
        <translation>Yayının sunucusu kullanılabilir bir yanıt vermedi, bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens.</source>
        <translation>Yayının adresi, oynatıcının açtığı bir ağ yayını değil.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens (%1).</source>
        <translation>Yayının adresi, oynatıcının açtığı bir ağ yayını değil (%1).</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer with more header lines than the player reads, so the stream was not opened.</source>
        <translation>Yayının sunucusu, oynatıcının okuduğundan daha fazla başlık satırı içeren bir yanıt gönderdi; bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent something that is not a video or radio stream the player plays, so the stream was stopped.</source>
        <translation>Yayının sunucusu, oynatıcının oynattığı bir video ya da radyo yayını olmayan bir şey gönderdi; bu yüzden yayın durduruldu.</translation>
    </message>
    <message>
        <source>The stream&apos;s playlist is larger than any the player reads, so the stream was stopped.</source>
        <translation>Yayının oynatma listesi, oynatıcının okuduğu her listeden daha büyük; bu yüzden yayın durduruldu.</translation>
    </message>
    <message>
        <source>The player could not start its reader for network streams.</source>
        <translation>Oynatıcı, ağ yayınları için okuyucusunu başlatamadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another address on this computer, which the player does not follow, so the stream was not opened.</source>
        <translation>Yayının sunucusu oynatıcıyı bu bilgisayardaki başka bir adrese yönlendirdi; oynatıcı bunu izlemez, bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to an address on the local network link, which the player does not follow, so the stream was not opened.</source>
        <translation>Yayının sunucusu oynatıcıyı yerel ağ bağlantısındaki bir adrese yönlendirdi; oynatıcı bunu izlemez, bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s server kept sending interim answers instead of the stream, so the stream was not opened.</source>
        <translation>Yayının sunucusu yayın yerine ara yanıtlar göndermeyi sürdürdü, bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream named another address that the player does not open for it, so the stream was stopped.</source>
        <translation>Yayın, oynatıcının onun için açmadığı başka bir adres belirtti; bu yüzden yayın durduruldu.</translation>
    </message>
    <message>
        <source>The connection to the stream&apos;s server closed before its answer was whole, so the stream was not opened.</source>
        <translation>Yayının sunucusuyla bağlantı, yanıtı tamamlanmadan kapandı; bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer the player cannot read, so the stream was not opened.</source>
        <translation>Yayının sunucusu, oynatıcının okuyamadığı bir yanıt gönderdi; bu yüzden yayın açılmadı.</translation>
    </message>
    <message>
        <source>The stream is an MMS stream (%1), which the player does not play.</source>
        <translation>Yayın bir MMS yayını (%1); oynatıcı bu tür yayınları oynatmaz.</translation>
    </message>
    <message>
        <source>The provider refused the stream because the account&apos;s connections are all in use. Stop a stream of this account on another screen or device, then try again.</source>
        <translation>Sağlayıcı yayını reddetti, çünkü hesabın tüm bağlantıları kullanımda. Bu hesabın başka bir ekrandaki veya cihazdaki yayınını durdurun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the stream packed in a compressed file, which the player does not unpack, so the stream was stopped.</source>
        <translation>Yayının sunucusu yayını, oynatıcının açmadığı sıkıştırılmış bir dosya içinde gönderdi; bu nedenle yayın durduruldu.</translation>
    </message>
    <message>
        <source>The player could not read the stream&apos;s format, so the stream was stopped.</source>
        <translation>Oynatıcı yayının biçimini okuyamadı; bu nedenle yayın durduruldu.</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Eski önbellek temizleniyor</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Kategoriler kaydediliyor</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Kanallar kaydediliyor</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Genel bilgi</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>EPG ayarları</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Oynatma listesi ayarları</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Oynatıcı ayarları</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Özelleştir</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Lütfen bekleyin...</translation>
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
        <translation>Oynatma listeniz güncelleniyor</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>All Channels</source>
        <translation>Tüm kanallar</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Tüm filmler</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Tüm diziler</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Kategoride ara</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Yanlış şifre</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Kategoriyi kilitle</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Kategorinin kilidini aç</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Kategoriyi gizle</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Ebeveyn şifresi gerekli</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Kategorileri kilitlemeden önce Ayarlar&apos;daki Ebeveyn denetimi bölümünden bir ebeveyn şifresi belirleyin.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>%n kategoride ara</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Renk seçin</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>Stream host</source>
        <translation>Yayın sunucusu</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Oynatıcının yayın sırasında bağlandığı uç nokta. Girdiğiniz sunucu ile API&apos;nin bildirdiği sunucu farklı olabilir; bu durumda ikisi de geçerli seçeneklerdir.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Bazı sağlayıcılar yayınlar için, oturum açtığınız API sunucusundan farklı bir sunucu kullanır. Sizde gerçekten çalışan uç noktayı seçin. Sunucuyu değiştirmek yalnızca canlı yayınları etkiler, katalog eşitlemesini etkilemez.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Yayın biçimi</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS ve HLS, eşleşen uzantıyla standart /live/ yolunu kullanır. Uyumluluk modu /live/ ve uzantıyı çıkarır; internet sağlayıcınız /live/ yolunu engellediğinde işe yarar.</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>Oynatma listesi API&apos;si</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Bu uygulama sağlayıcınızla iletişim kurduğunda, oynatma listesi indirmesi ve API çağrıları dahil, gönderilir.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Oynatma listesi indirilirken ve API çağrıları yapılırken (canlı URL&apos;ler, kimlik doğrulama, katalog) gönderilen HTTP User-Agent üst bilgisi. Bazı sağlayıcılar bilinmeyen aracıları engeller; uygulama varsayılanını kullanmak için boş bırakın.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Bu oynatma listesinin program rehberi indirilirken gönderilir.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>Program rehberi indirmeleri için User-Agent. Bu üst bilgiyi yalnızca bazı harici XMLTV sunucuları denetler.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görseller</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Kanal logoları ve afişler alınırken gönderilir.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>Afiş ve kanal logosu istekleri için User-Agent. Bir CDN varsayılan aracıyı reddettiğinde işe yarar.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Zamanında veri gelmezse oynatma listesi veya API isteğinden vazgeç.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Bir oynatma listesi veya API isteğini başarısız saymadan önce ilk bayt için ne kadar bekleneceği. Yavaş ağlarda artırın; sıfır yerleşik varsayılanı kullanır.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Veri gelmeden takılırsa rehber indirmesinden vazgeç.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Yoğun sağlayıcılarda büyük ve yavaş olabilen rehber indirmeleri için aynı sınır.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Veri gelmeden takılırsa görsel indirmesinden vazgeç.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Görsel indirmeleri için aynı sınır. Düşük değerler ölü görsel bağlantılarında daha hızlı başarısız olur.</translation>
    </message>
    <message>
        <source>Accept invalid certificates</source>
        <translation>Geçersiz sertifikaları kabul et</translation>
    </message>
    <message>
        <source>Warning: anyone on the network path could read or change this provider&apos;s traffic, including your account password. Turn on only for a provider you trust whose certificate is broken.</source>
        <translation>Uyarı: Ağ yolundaki herkes bu sağlayıcının trafiğini, hesap şifreniz dahil, okuyabilir veya değiştirebilir. Yalnızca sertifikası bozuk olan ve güvendiğiniz bir sağlayıcı için açın.</translation>
    </message>
    <message>
        <source>Skips the TLS certificate check for this playlist&apos;s API, guide and artwork requests. Other playlists and the app&apos;s own services keep checking certificates.</source>
        <translation>Bu oynatma listesinin API, rehber ve görsel isteklerinde TLS sertifika denetimini atlar. Diğer oynatma listeleri ve uygulamanın kendi hizmetleri sertifikaları denetlemeye devam eder.</translation>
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
        <translation>Uyumluluk</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Canlı yayın</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>Kullanıcı aracıları</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Bağlantı zaman aşımları</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Sertifikalar</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Varsayılanı kullanmak için boş bırakın.</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Varsayılan · %1 sn</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Bu alanları varsayılanlarına sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Bekleyen değişiklikler · uygulamak için Kaydet&apos;e tıklayın</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>oynatma listesi URL&apos;sinden (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>oynatma listesi URL&apos;sinden</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>sunucudan</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>sunucudan (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(kullanılabilir uç nokta yok)</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>Arama sonucu sınırı</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Aramada her kategorinin kaç eşleşme göstereceği.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Arama yaptığınızda kategori başına (Canlı, Filmler, Diziler) gösterilen sonuç sayısını sınırlar. Yüksek değerler veya Sınırsız, çok büyük oynatma listelerinde aramaları yavaşlatabilir. Sonraki aramanızda geçerli olur.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Oynatıcıyı kapatmadan önce onayla</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>İzlediğiniz bir yayını durdurmadan önce sor.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Açıkken, oynatılmakta olan bir filmi veya diziyi kapatmak önce onay ister. Hemen kapatmak için kapatın.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Sonraki bölümü otomatik oynat</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Mevcut bölüm biterken otomatik olarak sonraki bölüme geç.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Açıkken, sonraki bölüm mevcut bölüm bitmeden kısa süre önce kendiliğinden başlar. Filmlere veya canlı yayına değil, dizilere uygulanır.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Bitmeden önce geç</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Sonraki bölümün, bitişten kaç saniye önce devralacağı.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Sonraki bölüm, mevcut bölüm bitmeden bu kadar saniye önce devralır; böylece aralarında boşluk kalmaz.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>İletişim kutuları</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Bu alanları varsayılanlarına sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Bekleyen değişiklikler · uygulamak için Kaydet&apos;e tıklayın</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n sonuç</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Oyuncular: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Yönetmen: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Close player</source>
        <translation>Oynatıcıyı kapat</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>İzlediğiniz yayın durdurulacak. Emin misiniz?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>İzlemeye devam et</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>İzleme geçmişini temizle</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Sahne önizlemesi</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Bilgi alınıyor</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Fragmanı izle</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Bağlı değil.</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Film ayrıntıları şu anda yüklenemiyor.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>Dizi ayrıntıları şu anda yüklenemiyor.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>“%1” için URL oluşturulamadı.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Uyku zamanlayıcısı · %1 sonra durur</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Uyku zamanlayıcısı</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Oynatma durduruldu</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Yayınınız uyku zamanlayıcısı tarafından durduruldu.</translation>
    </message>
    <message>
        <source>The resume position could not be forgotten.</source>
        <translation>Kaldığınız yer unutulamadı.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>“%1” dizisinin tüm bölümlerinde kaldığınız yerler unutulsun mu? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>“%1” için kaldığınız yer unutulsun mu? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>İzleme geçmişi temizlendi.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>İzleme geçmişi temizlenemedi.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 dk/bölüm</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Oyuncular: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Yönetmen: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Bölüm · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>d MMM ddd</translation>
    </message>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Bu kanalın EPG tanımlayıcısı olmadığından program bilgisi yok.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Program rehberi henüz hazır değil. Biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Bu gün için program yok.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>PROGRAM REHBERİ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Elle yenileme</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Şimdi yeniden indirmeye zorla.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Önbelleğin süresi henüz dolmamış olsa bile oynatıcıyı bu oynatma listesinin program rehberini yeniden indirmeye zorlar.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>EPG indirmeyi etkinleştir</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Bu oynatma listesi için program rehberi verilerini indir.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Bu oynatma listesinin ana anahtarı. Kapalıyken uygulama yeni program rehberi verisi indirmeyi durdurur ancak önbellekte olanları korur.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>EPG kaynağı</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Bu oynatma listesinin program rehberinin nereden geldiği.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>Sağlayıcı EPG&apos;si, sağlayıcınızın sunduğu rehberi kullanır. XMLTV URL&apos;si, rehber verilerini belirttiğiniz ayrı bir dosyadan indirir. Kaynağı değiştirmek, eski önbelleği bir sonraki yenilemede siler.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Kaynak XMLTV URL&apos;si olduğunda kullanılır.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Yenileme aralığı</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Bu cihazın rehberi ne sıklıkla yeniden indirdiği.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Bu cihazın program rehberini arka planda otomatik olarak yeniden indirmeden önce beklediği en kısa süre. Elle yenileme her zaman daha erken indirebilir.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Zaman kaydırma</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Her programın saatini bu kadar saat kaydır.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Her programın başlangıç ve bitiş saatini seçilen miktar kadar kaydırır. Rehberdeki saatler gerçek yayına göre sürekli erken ya da geç olduğunda kullanın.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Kanal kartlarında şu an yayında olanı göster</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Her başlığın altında güncel program.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Her canlı kanalın başlığının altında güncel programın adını ve ince bir ilerleme çubuğunu göster.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>EPG saat gösterimi</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Program saatleri için saat dilimi.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Otomatik, sisteminizin saat dilimini izler. Yalnızca sağlayıcı saatleri sizinkinden farklı sabit bir saat diliminde yayımlıyorsa değiştirin.</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>Sağlayıcı EPG&apos;si</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>XMLTV URL&apos;si</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Program rehberi</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Son güncelleme</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Sonraki güncelleme</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>Önbellekte</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Bu alanları varsayılanlarına sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Bekleyen değişiklikler · uygulamak için Kaydet&apos;e tıklayın</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Şifreyi gizle</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Şifreyi göster</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Özel XMLTV URL&apos;si</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>Sağlayıcı EPG URL&apos;si</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Desteklenen biçimler: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Salt okunur, sağlayıcınız tarafından verilir.</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 kanal  /  %2 program</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Başarısız · %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Şimdi güncelleniyor…</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Güncelleme zamanı geldi · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Henüz indirilmedi</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>İndiriliyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Şimdi yenile</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Önbellek eşitleme devre dışı</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>EPG kaynağı bekleniyor</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Son eşitleme başarısız · %1 sn sonra yeniden denenecek</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Yerel önbelleğe yazılıyor…</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Rehber verileri indiriliyor…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Önbellek güncel</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>İndiriliyor…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>İndiriliyor… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Programlar kaydediliyor…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Yazılıyor… %1%  ·  %2 / %3 program</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Cihaz saati: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg  ·  the guide was larger; only the first %2 programmes were kept</source>
        <translation>%1 kanal  /  %2 program  ·  rehber daha büyüktü; yalnızca ilk %2 program tutuldu</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Favorilerden kaldır</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Favorilere ekle</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>Henüz favori yok</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Bir kanalı, filmi veya diziyi buraya kaydetmek için kalbine dokunun.</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Favori %1 temizlensin mi?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Kaydettiğiniz tüm favori %1 kaldırılacak. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>series</source>
        <translation>diziler</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>filmler</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canlı kanallar</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanallar</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>KANALLAR</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n favori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Aboneliğin bitişi</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Deneme hesabı</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>En fazla bağlantı</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>İzin verilen biçimler</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Bağlantı noktası (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Bağlantı noktası (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Sunucu saati</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Sağlayıcı mesajı</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Şifreyi gizle</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Şifreyi göster</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>M3U oynatma listesi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>No movies</source>
        <translation>Film yok</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Dizi yok</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Bu oynatma listesinde film yok.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Bu oynatma listesinde dizi yok.</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>film</translation>
    </message>
    <message>
        <source>series</source>
        <translation>dizi</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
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
        <translation>Puan: yüksek</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Puan: düşük</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>İlk eklenenler</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Son eklenenler</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>%1 içinde ara</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>%n filmde ara</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>%n dizide ara</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Sola kaydır</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Sağa kaydır</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Kategori yok</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Bu oynatma listesinde henüz yönetilecek Canlı, Film veya Dizi kategorisi yok.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORİLER</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tümünü gizle</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n kategori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Parametre ekle</translation>
    </message>
    <message>
        <source>key</source>
        <translation>anahtar</translation>
    </message>
    <message>
        <source>value</source>
        <translation>değer</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Parametreyi kaldır</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Adding...</source>
        <translation>Ekleniyor...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Import from Tessivo Desk</source>
        <translation>Tessivo Desk&apos;ten içe aktar</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Önceki uygulamanızda bu hesapları bulduk. Kitaplığınıza hangilerinin ekleneceğini seçin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Doğrudan kaynak (harici bağlantı)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Önceki kategori</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Sonraki kategori</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Kategorilere göz at</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>Canlı kanallarda ara</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Uyku zamanlayıcısı · %1 sonra durur</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Uyku zamanlayıcısı</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Yayın durduruldu</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Yayınınız uyku zamanlayıcısı tarafından durduruldu.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Bir kanal seçin</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Canlı kanal yok</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Bu oynatma listesinde canlı kanal yok.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Program rehberi</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Arşiv</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Baştan başlat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Çoklu ekranda oynat</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Favorilerden kaldır</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>%n canlı kanalda ara</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Uygulama günlükleri</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Günlüklerde ara</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tümünü kopyala</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n yeni günlük kaydı</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Günlükleri kaydet</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Günlük dosyaları (*.log);;Metin dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Logs saved.</source>
        <translation>Günlükler kaydedildi.</translation>
    </message>
    <message>
        <source>The logs cannot be saved over the application&apos;s own log file.</source>
        <translation>Günlükler, uygulamanın kendi günlük dosyasının üzerine kaydedilemez.</translation>
    </message>
    <message>
        <source>The logs could not be saved there. Choose another folder.</source>
        <translation>Günlükler oraya kaydedilemedi. Başka bir klasör seçin.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>Sunucu URL&apos;sini girin.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Kullanıcı adını girin.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Şifreyi girin.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Oynatma listesi URL&apos;si oluştur</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Oynatma listesi URL&apos;si oluştur</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Sunucu URL&apos;si</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>xui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>Onaylamak için “%1” yazın</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>Kilitli kategori</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Ebeveyn şifresi</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Şifre girin</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Bu kategoriyi görüntülemek için ebeveyn şifrenizi girin.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; kategorisini görüntülemek için ebeveyn şifrenizi girin.</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Use custom styling</source>
        <translation>Özel biçim kullan</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>VLC varsayılanlarını yazı tipi, boyut, renk, kontur ve arka planla geçersiz kıl.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Kapalıyken VLC&apos;nin yerleşik altyazı biçimi korunur. Yalnızca metin altyazılarını (SRT, ASS vb.) özelleştirmek istiyorsanız açın. Kaydedilen biçim, uygulamayı bir sonraki başlatışınızda uygulanır.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Metin tabanlı altyazılar için kullanılan yazı tipi.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Videodaki göreli altyazı boyutu.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>İşlenen altyazı metninin ön plan rengi.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Metin konturu</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Parlak sahnelerde okunabilirlik için harflerin çevresindeki kenarlık.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Kontur rengi</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Harf kenarlığının rengi.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Arka plan kutusu</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Altyazı satırının arkasında yarı saydam kutu.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Arka plan kutusu etkinken dolgu rengi.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Yayın başına seçenekler</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Bu oynatma listesinin açtığı her yayına uygulanan libvlc seçenekleri, her satıra bir :anahtar=değer (bayrak için değeri boş bırakın). Yeniden başlatma gerekmeden, bir sonraki yayın açılışında etkili olur.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Bu oynatma listesinden açılan her yayına iletilen gelişmiş libVLC medya seçenekleri. Her satıra bir :anahtar=değer ya da değersiz bir bayrak adı yazın. Yanlış değerler oynatmayı bozabilir; emin değilseniz varsayılanları geri yükleyin.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Canlı yayınlara otomatik yeniden bağlan</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Bir canlı yayın kesildiğinde, hata göstermeden önce onu otomatik olarak yeniden açmayı dene.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Sağlayıcı bir canlı yayını düşürürse oynatıcı, görüntüyü dondurmak yerine aynı kanalı birkaç kez yeniden açar. Tüm denemeler başarısız olursa boşuna beklememeniz için bir hata gösterilir.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Yeniden bağlanma denemeleri</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Vazgeçmeden önce kaç kez yeniden denenecek.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Denemeler arası bekleme</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Her yeniden denemeden önce ne kadar beklenecek.</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Daha küçük</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Daha büyük</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>İnce</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hafif</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Güçlü</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Özel altyazı görünümü</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Oynatma parametreleri</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Canlı yeniden bağlanma</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Bu alanları varsayılanlarına sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Bekleyen değişiklikler · uygulamak için Kaydet&apos;e tıklayın</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n deneme</numerusform>
        </translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Yeniden başlatma gerekli</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Altyazı biçimi değişti. Oynatmada uygulanması için uygulamanın yeniden başlatılması gerekiyor. Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Lütfen uygulamayı elle kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Canlı yeniden bağlanma ayarları kaydedildi.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Password-protected</source>
        <translation>Şifre korumalı</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Siliniyor</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Sağlayıcı API&apos;si üzerinden açılır</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Ham M3U oynatma listesi olarak açılır</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Not ekle</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Hiç eşitlenmedi</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Az önce eşitlendi</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>%1 dk önce eşitlendi</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>%1 sa önce eşitlendi</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>%1 gün önce eşitlendi</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Eşitlendi: %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Diğer seçenekler</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Sola kaydır</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Sağa kaydır</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Sunucuya ulaşılıyor</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Oynatma listesi arka planda güncellendi</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Oynatma listeniz zaten güncel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Oynatma listelerine dön</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Uygulama günlüklerini göster</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Oynatma listesi güncellendi</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Ayrıntıları görüntüle</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>“%1” için URL oluşturulamadı.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>“%1” çoklu ekranda oynatılıyor (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>“%1” zaten çoklu ekranda oynatılıyor.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>Tek tek listelenemeyecek kadar çok değişiklik var (toplam %L1).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source> added and </source>
        <translation> eklendi, </translation>
    </message>
    <message>
        <source> removed</source>
        <translation> kaldırıldı</translation>
    </message>
    <message>
        <source> added</source>
        <translation> eklendi</translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Son güncellemeden bu yana %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>Çoklu ekran dolu (%n yayın). Önce oradan birini kapatın.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln dizi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln kategori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 dizi</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the disk is full. They will be saved as soon as there is room.</source>
        <translation>Değişiklikleriniz henüz kaydedilmedi: disk dolu. Yer açılır açılmaz kaydedilecek.</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the playlist&apos;s file cannot be written. They will be saved as soon as it can.</source>
        <translation>Değişiklikleriniz henüz kaydedilmedi: oynatma listesinin dosyasına yazılamıyor. Mümkün olur olmaz kaydedilecek.</translation>
    </message>
    <message>
        <source>A change could not be saved. The page shows what is saved.</source>
        <translation>Bir değişiklik kaydedilemedi. Sayfa kaydedilmiş olanı gösteriyor.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Başarıyla güncellendi</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Başarıyla eklendi</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Oynatma listesini düzenle</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Oynatma listesi ekle</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Ad boş olamaz.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>Oynatma listesi URL&apos;si boş olamaz.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Oynatma listesi güncellenemedi</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Oynatma listesi eklenemedi</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Güncelleniyor…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Ekleniyor…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  Gelişmiş seçenekler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Oynatma listem</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>Oynatma listesi URL&apos;si</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Kilit şifresi</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Bu oynatma listesi yerel bir oynatıcıda açılırken sorulan, arayüz düzeyinde ek şifre. Kilit istemiyorsanız boş bırakın.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Sağlayıcı API desteği</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Sağlayıcınız bir oynatma listesi API&apos;sini destekliyorsa etkinleştirin. Düz M3U URL&apos;leri için devre dışı bırakın.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Önbelleği yeniden yükle</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Önbelleği sil</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Ayarları sil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Oynatma listesinden çık</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Yenileme aralığı</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Yerel kataloğun ne kadar süre güncel sayılacağı.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Canlı kanallar, filmler ve diziler seçilen süre boyunca bu cihazın önbelleğinde kalır. Süre dolduğunda, oynatma listesi bir sonraki açılışta sunucudan yeniden alınır.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Her açılışta yenile</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Bu oynatma listesine her girişte verileri yeniden al.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Önbellek süresini atlar. Güncelliğin yükleme süresinden daha önemli olduğu küçük oynatma listeleri için kullanın.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Arka planda güncelle</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Önbellekten hemen aç, ardından sessizce yenile.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Önbellek zaten varsa oynatma listesi hemen açılır ve katalog arka planda güncellenir. Bu sırada başlıkta küçük bir dönen simge görünür. &quot;Her açılışta yenile&quot; açıkken kullanılamaz.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>İzlemeye devam et</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Filmlerde ve bölümlerde kaldığınız yeri hatırla ve devam etmeyi öner.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Açıkken bu oynatma listesi filmlerdeki ve bölümlerdeki konumunuzu izler, ilerleme çubuklarını gösterir ve devam etmeyi önerir. Kapatmak bu oynatma listesinin kayıtlı konumlarını temizler.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Kaldığınız yerler</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Bu oynatma listesindeki tüm film ve bölümlerde kaldığınız yeri unut. İlerleme çubukları ve devam etme istemi sıfırlanır.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Kayıtlı izleme ilerlemesini yalnızca bu oynatma listesi için temizler. Filmler ve bölümler nerede durduğunuzu unutur; devam etme istemi ve ilerleme çubukları sıfırlanır. Katalog önbelleğini veya favorileri etkilemez.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Oynatma listesi verileri</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>İzleme geçmişi</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>İzleme geçmişini temizle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Bu alanları varsayılanlarına sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Bekleyen değişiklikler · uygulamak için Kaydet&apos;e tıklayın</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Bu oynatma listesindeki tüm film ve bölümlerde kaldığınız yerler unutulsun mu? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Could not clear the watch history.</source>
        <translation>İzleme geçmişi temizlenemedi.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>İzleme geçmişi temizlendi.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>İzlemeye devam et özelliğini kapat</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Kaldığınız yerleri hatırlamayı bırakıp bu oynatma listesindeki tüm film ve bölümlerin kayıtlı konumları temizlensin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>İzlemeye devam et kapatıldı ancak kayıtlı konumlar temizlenemedi.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>İzlemeye devam et kapatıldı.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Sorun bildir</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Sorunun kısa özeti</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Ne olduğunu ve sorunu yeniden oluşturma adımlarını açıklayın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Uygulama ekran görüntüsü ekle</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Önizlemek için tıklayın</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Ekran görüntüsünü kaldır</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Bu form yalnızca uygulama sorunları içindir. Bildirimler oynatma listesi sağlayıcınıza değil, %1 adresine gönderilir. İncelememize yardımcı olmak için app.log dosyanız bu bildirime eklenir.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Teşekkürler. Bildiriminiz gönderildi.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Bildirim gönderilemedi</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>En az %n karakter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Enjoying Lumivex Player?</source>
        <translation>Lumivex Player&apos;ı beğendiniz mi?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Deneyiminizi puanlayın</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Geri bildiriminiz uygulamayı geliştirmemize yardımcı olur.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Daha fazlasını anlatın (isteğe bağlı)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Nelerden hoşlanıyorsunuz, neler daha iyi olabilir?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Puanınız</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Puanınız (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Geri bildiriminiz için teşekkürler.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Geri bildirim gönderilemedi</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Sahne önizlemesi</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n sahne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Sahne önizlemesi</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>%1 konumundan oynat</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Yakalanıyor %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Bu içerik için önizleme yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Pencereyi yakala</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Çok sayıda sonucun ilk %1 tanesi</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Kanal bul</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Film bul</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Dizi bul</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Canlı, Filmler ve Diziler&apos;de ara</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n sonuç</numerusform>
        </translation>
    </message>
    <message>
        <source>First %1 of %2</source>
        <translation>%2 sonucun ilk %1 tanesi</translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Önbellek</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Ebeveyn denetimi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Windows Güvenlik Duvarı üzerinden yayına izin ver</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Lumivex Player through the firewall. You will see a permission request. Continue?</source>
        <translation>Yayının tekrar tekrar izin istemeden çalışması için Windows&apos;un Lumivex Player&apos;a güvenlik duvarında izin vermesi gerekir. Bir izin isteği göreceksiniz. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>Yayın açık. İlk yayında Windows güvenlik duvarı erişimi isterse İzin ver&apos;i seçin.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Yeniden başlatma gerekli</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>VLC motoru ayarları değişti. Değişikliklerin geçerli olması için uygulamanın yeniden başlatılması gerekiyor. Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Lütfen uygulamayı elle kapatıp yeniden açın.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Genel parametreler</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Motor başlarken iletilen libvlc seçenekleri; her satıra bir --key=value (bayrak için değeri boş bırakın). Uygulama yeniden başlatıldıktan sonra tüm oynatma listelerine uygulanır.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Listeyi standart motor parametrelerine sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mevcut şifre</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Yeni şifre</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Yeni şifreyi onayla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Tek örnek</translation>
    </message>
    <message>
        <source>Only allow one Lumivex Player window at a time.</source>
        <translation>Aynı anda yalnızca bir Lumivex Player penceresine izin ver.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Etkinken, uygulamayı yeniden başlatmak ikinci bir kopya açmak yerine mevcut pencereyi öne getirir.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Tepsiye kapat</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Çıkmak yerine bildirim alanına gizle.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Etkinken, X düğmesine basmak Lumivex Player&apos;ı sistem tepsisine küçültür. Tamamen çıkmak için tepsi simgesi menüsünü kullanın.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Çıkmadan önce onayla</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Uygulamayı ana ekrandan veya oynatma listesinden kapatmadan önce sor.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>&apos;Tepsiye kapat&apos; açıkken otomatik olarak devre dışı kalır; X düğmesi uygulamadan çıkmayacağı için onay gereksizdir.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Ekran görüntüsü düğmesi</translation>
    </message>
    <message>
        <source>Show a small capture button at the right end of the top bar.</source>
        <translation>Üst çubuğun sağ ucunda küçük bir yakalama düğmesi göster.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then restores the button.</source>
        <translation>Tıklandığında düğme gizlenir, pencerenin PNG görüntüsü Pictures/LumivexPlayer klasörüne kaydedilir ve düğme yeniden görünür.</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Görsel önbelleği</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Görsel önbelleği boyutu</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>Görseller için RAM.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Görselleri anında göstermek için bellekte ne kadar RAM tutulacağı. Daha yüksek = kategorilere dönerken daha az disk okuması.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Disk önbelleği sınırı</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Görseller için en fazla disk alanı.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>İndirilen görseller için en fazla disk alanı. Sınıra ulaşıldığında en eski dosyalar silinir.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Özelleştirme</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Sistem teması, önerilen pencere boyutu ve Mercan vurgu rengi.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Temayı Sistem, vurguyu Mercan yapar ve kaydedilmiş pencere boyutunu temizler. Değişiklikler Uygula&apos;ya bastığınızda geçerli olur.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Ebeveyn şifresi</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Kategorileri bir şifreyle kilitleyin. Yalnızca bu cihazda saklanır ve tüm oynatma listelerine uygulanır.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Şifremi e-postayla gönder</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Şifreyi unutursanız hesabınızın e-posta adresine gönderin.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Korumayı kaldır</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Şifreyi temizle ve tüm kategorilerin kilidini aç.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Şifre belirle</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Mevcut şifre yanlış</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Bir şifre girin</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Ebeveyn şifresi belirlendi</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Ebeveyn şifresi güncellendi</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Bunu yapmak için oturum açmanız gerekir.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Gönderildi. Ebeveyn şifreniz için e-postanızı kontrol edin.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Ebeveyn şifreniz e-postanıza gönderiliyor...</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Ebeveyn korumasını kaldır</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Kaldırmak ve tüm kategorilerin kilidini açmak için ebeveyn şifrenizi girin.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Yanlış şifre</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Şifre yanlış.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Ebeveyn koruması kaldırıldı</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Oynatma motoru</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Video motoru</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Videoyu hangi libVLC neslinin çözüp işleyeceği.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Videoyu çözüp işleyen motoru seçin. Varsayılan çoğu kurulum için uygundur. Uygulama yeniden başlatıldıktan sonra geçerli olur.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Kopyasız işleme: VLC 4.0 çözülen her kareyi sistem belleğinden kopyalamak yerine GPU&apos;da tutar; böylece gecikme ve CPU yükü azalır.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Ağınızdaki Chromecast cihazlarını bulun ve onlara yayın yapın. Yayın sırasında altyazılar desteklenmez; ses parçaları desteklenir.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Yayın yalnızca VLC 3.0 motoruyla çalışır. VLC 2.x&apos;te mümkün değildir; VLC 4.0&apos;da ise bu sürüm henüz kararlı olmadığından kapalıdır. Bu, uygulamanın değil VLC&apos;nin bir sınırlamasıdır; VLC 4.0 desteği kararlı sürümüyle geri gelecek. Varsayılan olarak kapalıdır ve uygulama yeniden başlatıldıktan sonra geçerli olur.</translation>
    </message>
    <message>
        <source>On macOS a device may connect without the video starting on the TV. This is a macOS IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</source>
        <translation>macOS&apos;ta bir cihaz, video TV&apos;de başlamadan bağlanabilir. Bu, uygulamanın değil macOS&apos;un bir IPv6 sorunudur. Böyle olursa Terminal&apos;i açıp şunu çalıştırın (daha sonra setv6automatic ile geri alabilirsiniz):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Yalnızca hatalar</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Hatalar ve uyarılar</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Ayrıntılı</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Günlük düzeyi</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Oynatıcının tanılama günlüğüne ne kadar ayrıntı yazacağı.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Varsayılan: Hatalar ve uyarılar. Ayrıntılı, sorun giderme için tam VLC izini kaydeder; Kapalı, oynatıcı günlüğünü devre dışı bırakır. Sonraki kanalda geçerli olur.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>İşleyici</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Renk biçimi</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Kod çözücünün kareleri verdiği piksel biçimi.</translation>
    </message>
    <message>
        <source>I420 (8-bit, 4:2:0)</source>
        <translation>I420 (8 bit, 4:2:0)</translation>
    </message>
    <message>
        <source>Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>I420 (8 bit 4:2:0) olarak sabittir. Daha yüksek bit derinlikleri 10 bit bir ekran ve işlem hattı gerektirir.</translation>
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
        <translation>Renk alanı</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>İşleyicinin kullandığı YUV&apos;den RGB&apos;ye dönüşüm matrisi.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 çoğu HD içeriğe uyar. Bunu yalnızca 2.2 ve 3.0 motorları uygular; 4.0&apos;da karar GPU&apos;ya bırakılır. Sonraki kanalda geçerli olur.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Sınırlı</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Renk aralığı</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Parlaklık ve renk düzeylerinin ekran değerlerine nasıl eşlendiği.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Sınırlı (16-235) yayın videosuyla eşleşir. Bunu yalnızca 2.2 ve 3.0 motorları uygular; 4.0&apos;da karar GPU&apos;ya bırakılır. Sonraki kanalda geçerli olur.</translation>
    </message>
    <message>
        <source>System libVLC</source>
        <translation>Sistem libVLC</translation>
    </message>
    <message>
        <source>System libVLC %1</source>
        <translation>Sistem libVLC %1</translation>
    </message>
    <message>
        <source>Show a small capture button at the left end of the top bar.</source>
        <translation>Üst çubuğun sol ucunda küçük bir yakalama düğmesi göster.</translation>
    </message>
    <message>
        <source>How decoded video frames are drawn: by the graphics card (OpenGL) or in software.</source>
        <translation>Çözülen video karelerinin nasıl çizildiği: ekran kartıyla (OpenGL) ya da yazılımla.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Menüyü kapat</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Tema ayarları</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma listeleri</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Çoklu ekran</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Hız testi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Uygulama günlükleri</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Sorun bildir</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Uygulamayı puanla</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Uygulama sürümü: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Uyku zamanlayıcısı</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>%1 sonra durur</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Zamanlayıcı bitince oynatma durur.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Oynatma %1 sonra duracak.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Uyku zamanlayıcısı kapatıldı.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Server: %1</source>
        <translation>Sunucu: %1</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Hız testi</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Hazır olduğunuzda başlayın</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>İNDİRME</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>YÜKLEME</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>SEĞİRME</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Testi başlat</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Testi durdur</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Gecikme ölçülüyor…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>İndirme test ediliyor…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Yükleme test ediliyor…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>Mb/sn</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Yeniden test et</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test başarısız</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>“%1” için yayın bilgisi okunuyor…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Bu kanalın yayın bilgisi okunamadı.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Yayın bilgisi panoya kopyalandı.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Bu bir altyazı önizlemesidir</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenenler</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Eklenen yok</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Kaldırılanlar</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Kaldırılan yok</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Eşitleme değişiklikleri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>%1 modu</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>6 haneli kodu girin.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>İki Adımlı Doğrulama</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>İki adımlı doğrulama</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 haneli kod</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Doğrulanıyor…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
    <message>
        <source>No browser opened</source>
        <translation>Tarayıcı açılmadı</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser. Copy its address and open it in your browser.</source>
        <translation>Fragman bir web tarayıcısında açılamadı. Adresini kopyalayıp tarayıcınızda açın.</translation>
    </message>
    <message>
        <source>Trailer address</source>
        <translation>Fragman adresi</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresi kopyala</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>Güncelleme gerekli</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme mevcut</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Güncelleme yüklenemedi</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>İndirme sayfasını aç</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Güncelleme indiriliyor...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>İndirme doğrulanıyor...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Yükleyici başlatılıyor...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Yükleyici indirildi ancak başlatılamadı. Güncellemeyi web sitemizden elle indirebilirsiniz.</translation>
    </message>
    <message>
        <source>The file was saved as %1.</source>
        <translation>Dosya %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>The update was saved as %1 and opened.</source>
        <translation>Güncelleme %1 olarak kaydedildi ve açıldı.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Quit to install</source>
        <translation>Yüklemek için çık</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>Güncelleme indirildi</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Lumivex Player</source>
        <translation>Lumivex Player&apos;a hoş geldiniz</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Dilinizi ve görünümü seçin. Bunları istediğiniz zaman Ayarlar&apos;dan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Varsayılanlara sıfırla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Bekleyen değişiklikler · uygulamak için Kaydet&apos;e tıklayın</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Bu alanları varsayılanlarına sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 saat</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 saat</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 saat</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 gün</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 gün</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 gün</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Asla</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Her saat</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>3 saatte bir</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6 saatte bir</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>12 saatte bir</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>24 saatte bir (günlük)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>2 günde bir</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>3 günde bir</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Her hafta</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Otomatik (sistem saat dilimi)</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kb/sn</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>B%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Başlıksız</translation>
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
        <translation>Tümünü temizle</translation>
    </message>
</context>
</TS>
