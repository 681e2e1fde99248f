<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>ApiClient</name>
    <message>
        <source>The server&apos;s answer was stopped: it grew past %1, far beyond any answer of the service. A proxy or the server may be broken.</source>
        <translation>أُوقف رد الخادم: تجاوز %1، وهو أكبر بكثير من أي رد للخدمة. قد يكون الوكيل أو الخادم معطلاً.</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Lumivex Player</source>
        <translation>إظهار Lumivex Player</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>جارٍ التبديل</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>لا يزال التطبيق يعمل في منطقة الإشعارات</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>انقر بزر الماوس الأيمن على أيقونة شريط النظام للإنهاء.</translation>
    </message>
    <message>
        <source>Quit Lumivex Player</source>
        <translation>إنهاء Lumivex Player</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>هل تريد الإنهاء بالتأكيد؟</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>البقاء</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>تعذّر مسح الذاكرة المؤقتة. قد تكون لا تزال قيد الاستخدام. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>حذف الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>هل تريد حذف الذاكرة المؤقتة المحلية لقائمة التشغيل هذه؟&lt;br&gt;سيؤدي ذلك إلى مسح القنوات والأفلام والمسلسلات ودليل البرامج (EPG)، وسيُعاد تنزيلها عند فتحها في المرة القادمة. ستبقى المفضلة والإعدادات كما هي.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>تم مسح الذاكرة المؤقتة لقائمة التشغيل هذه. افتحها لجلب بيانات جديدة من الخادم.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>حذف الإعدادات</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>هل تريد حذف إعداداتك المحفوظة لقائمة التشغيل هذه؟&lt;br&gt;سيؤدي ذلك إلى إزالة المفضلة وسجل المشاهدة وأقفال الرقابة الأبوية وتفضيلات المشغّل ودليل البرامج والاتصال. سيبقى المحتوى المخزّن مؤقتًا. لا يمكن استعادة إعدادات دليل البرامج والبث من الخادم.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>تمت إزالة إعداداتك لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>تعذّرت إزالة الإعدادات. قد تكون الذاكرة المؤقتة لا تزال قيد الاستخدام. حاول مرة أخرى بعد قليل.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>تعذّر تشغيل مستمع رد الاستدعاء المحلي: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>طلب رد استدعاء تسجيل الدخول غير صالح.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>رد استدعاء تسجيل الدخول يفتقد معلمات الاستعلام.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>رمز تسجيل الدخول مفقود من رد الاستدعاء.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>انتهت مهلة تسجيل الدخول. يُرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>No playlists yet.</source>
        <translation>لا توجد قوائم تشغيل بعد.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>أضف قائمة التشغيل الأولى للبدء.</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>جارٍ تحميل قوائم التشغيل…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>الخاصة بك</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>أدِر مصادرك المحفوظة وبدّل بينها.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>المتابعة دون اتصال</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>قائمة تشغيل جديدة</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Not available in offline mode.</source>
        <translation>غير متاح في وضع عدم الاتصال.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>تمت إضافة «%1» إلى قائمتك.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>حذف قائمة التشغيل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>هل تريد حذف &lt;b&gt;%1&lt;/b&gt; بالتأكيد؟&lt;br&gt;سيؤدي ذلك إلى إزالة قائمة التشغيل وذاكرتها المؤقتة المحلية.</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>فشل الحذف</translation>
    </message>
    <message>
        <source>&lt;p&gt;Deleting the settings also removes this playlist&apos;s parental locks.&lt;/p&gt;&lt;p&gt;Enter your parental password to delete the settings of &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;يؤدي حذف الإعدادات أيضًا إلى إزالة أقفال الرقابة الأبوية لقائمة التشغيل هذه.&lt;/p&gt;&lt;p&gt;أدخل كلمة مرور الرقابة الأبوية لحذف إعدادات &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>وضع عدم الاتصال. يتم عرض قوائم التشغيل المحفوظة من الذاكرة المؤقتة.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;قائمة التشغيل هذه محمية بكلمة مرور.&lt;/p&gt;&lt;p&gt;أدخل كلمة المرور من أجل %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>فتح قفل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>قائمة تشغيل غير صالحة</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>يفتقد عنوان URL لقائمة التشغيل هذه اسم المستخدم أو كلمة المرور اللازمين للمصادقة لدى المزوّد.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.%1</source>
        <translation>تعذّر التحقق من حساب قائمة التشغيل هذه لأن الخادم لم يستجب. تحقق من اتصالك بالشبكة وحاول مرة أخرى.%1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n playlists in total.</source>
        <translation>
            <numerusform>لديك %n قائمة تشغيل إجمالًا.</numerusform>
            <numerusform>لديك %n قائمة تشغيل إجمالًا.</numerusform>
            <numerusform>لديك %n قائمة تشغيل إجمالًا.</numerusform>
            <numerusform>لديك %n قوائم تشغيل إجمالًا.</numerusform>
            <numerusform>لديك %n قائمة تشغيل إجمالًا.</numerusform>
            <numerusform>لديك %n قائمة تشغيل إجمالًا.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>تعذّر تشغيل مستمع رد الاستدعاء المحلي: %1</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>طلب رد استدعاء OAuth غير صالح.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>رد استدعاء OAuth يفتقد معلمات الاستعلام.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>فشل تبادل الرمز المميز: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>لم تُرجع Google قيمة id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>قوائم تشغيلك،</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>في كل مكان.</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>قوائم تشغيل M3U محفوظة في السحابة يمكنك الوصول إليها من أي جهاز. بلا تصدير وبلا إعادة لصق للروابط.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>سحابة واحدة لكل الأجهزة</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>احفظ مرة واحدة وسجّل الدخول من أي مكان. بلا إعادة لصق وبلا إعداد.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>أمان مدمج</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>مصادقة ثنائية وOAuth والتحكم في الأجهزة النشطة.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>سريع ونظيف وخاص</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>بلا إعلانات وبلا تتبع. قوائم تشغيلك فقط.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>أكمل تسجيل الدخول في المتصفح.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>البريد الإلكتروني مطلوب.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>يلزم بريد إلكتروني صالح.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>كلمة المرور مطلوبة.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>يجب ألا تقل كلمة المرور عن 6 أحرف.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>جارٍ تسجيل الدخول…</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>مشكلة في الخادم</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>مشكلة في الاتصال</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>البريد الإلكتروني غير مؤكَّد</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>فشل تسجيل الدخول عبر Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>فشل تسجيل الدخول عبر Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>تسجيل الدخول عبر Apple</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>تسجيل الدخول عبر Google</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>أو تابع باستخدام البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>كلمة المرور الخاصة بك</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>إظهار / إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>الانتقال إلى الصفحة الرئيسية</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>ورق</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>ضباب</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>مريمية</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>سوسن</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized فاتح</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>لاتيه</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox فاتح</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>ثلج</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>منتصف الليل</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>مضيق</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>موكا</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>هاوية</translation>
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
        <translation>Solarized داكن</translation>
    </message>
</context>
<context>
    <name>UnsavedWritesQuestion</name>
    <message>
        <source>The disk is full. Make room on it and try again, or quit without these changes.</source>
        <translation>القرص ممتلئ. أفرغ بعض المساحة وحاول مرة أخرى، أو اخرج دون هذه التغييرات.</translation>
    </message>
    <message>
        <source>The playlist&apos;s file cannot be written. Make it writable and try again, or quit without these changes.</source>
        <translation>لا يمكن الكتابة في ملف قائمة التشغيل. اجعله قابلًا للكتابة وحاول مرة أخرى، أو اخرج دون هذه التغييرات.</translation>
    </message>
    <message>
        <source>Changes not saved</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Quit without them</source>
        <translation>الخروج دونها</translation>
    </message>
    <message numerus="yes">
        <source>%n favourite(s)</source>
        <translation>
            <numerusform>لا مفضلات (%n)</numerusform>
            <numerusform>مفضلة واحدة</numerusform>
            <numerusform>مفضلتان</numerusform>
            <numerusform>%n مفضلات</numerusform>
            <numerusform>%n مفضلة</numerusform>
            <numerusform>%n مفضلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watch position(s)</source>
        <translation>
            <numerusform>لا مواضع مشاهدة (%n)</numerusform>
            <numerusform>موضع مشاهدة واحد</numerusform>
            <numerusform>موضعا مشاهدة</numerusform>
            <numerusform>%n مواضع مشاهدة</numerusform>
            <numerusform>%n موضع مشاهدة</numerusform>
            <numerusform>%n موضع مشاهدة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be saved.</source>
        <translation>تعذّر الحفظ: %1 و%2.</translation>
    </message>
    <message>
        <source>%1 could not be saved.</source>
        <translation>تعذّر الحفظ: %1.</translation>
    </message>
    <message>
        <source>They were made while the window closed, so this question comes after it.</source>
        <translation>أُجريت أثناء إغلاق النافذة، لذا يأتي هذا السؤال بعدها.</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>تحديث ضروري مطلوب</translation>
    </message>
    <message>
        <source>Lumivex Player needs to install a critical update before you can continue.</source>
        <translation>يجب على Lumivex Player تثبيت تحديث ضروري قبل أن تتمكن من المتابعة.</translation>
    </message>
</context>
<context>
    <name>account_check</name>
    <message>
        <source>Credentials rejected</source>
        <translation>تم رفض بيانات الاعتماد</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>رفض المزوّد اسم المستخدم وكلمة المرور لقائمة التشغيل هذه.

افتح قائمة تعديل قائمة التشغيل وتحقق من بيانات الاعتماد، أو تواصل مع مزوّدك إذا كنت تعتقد أنها يجب أن تعمل.</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>انتهى اشتراكك في %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>جدّد الاشتراك لدى مزوّدك، ثم عد وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>انتهى الاشتراك</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>الحساب محظور</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>حظر المزوّد هذا الحساب نهائيًا.

تواصل مع مزوّدك لمعرفة السبب. لا يمكننا فتح قائمة التشغيل ما دام الحساب في هذه الحالة.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>الحساب معطّل</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>عطّل المزوّد هذا الحساب مؤقتًا.

عادةً يُحل ذلك عندما يعيد المزوّد تفعيله. حاول مرة أخرى لاحقًا، أو تواصل معه إذا استمرت المشكلة.</translation>
    </message>
    <message>
        <source> (&quot;%1&quot;)</source>
        <translation> («%1»)</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>الحساب غير نشط</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>أرجع المزوّد حالة غير متوقعة%1 لهذا الحساب، لذا لا يمكننا فتح قائمة التشغيل الآن.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

رسالة المزوّد: %1</translation>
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
        <translation>انقطع تنزيل قائمة التشغيل أو أنها تالفة.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>عنوان URL لقائمة التشغيل هذه غير صالح.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>جارٍ تنزيل قائمة التشغيل</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>أرجع الخادم قائمة تشغيل فارغة.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>جارٍ تحليل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>جارٍ تحليل %1  ·  0.0 ث</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>تم تنزيل قائمة التشغيل لكنها لا تحتوي على أي عناصر.</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>لا يبدو أن عنوان URL هذا قائمة تشغيل M3U صالحة.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>تعذّر استيراد قائمة التشغيل. قد يكون ملف الذاكرة المؤقتة مقفلًا أو القرص ممتلئًا.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>جارٍ الإنهاء</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>جارٍ الحفظ في الذاكرة المؤقتة المحلية</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>تفتقد قائمة التشغيل هذه معرّفًا عامًا من الخادم. حدّث قائمة قوائم التشغيل وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>This playlist has an invalid identifier from the server. Refresh the playlists list and try again.</source>
        <translation>لدى قائمة التشغيل هذه معرّف غير صالح من الخادم. حدّث قائمة قوائم التشغيل وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>تعذّر فتح الذاكرة المؤقتة المحلية لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>لا يوجد لقائمة التشغيل هذه محتوى متاح دون اتصال بعد.
اتصل مرة واحدة لتنزيله، وبعدها سيكون متاحًا دون اتصال.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>جارٍ الاتصال بالخادم…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>رفض الخادم بيانات الاعتماد لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>جارٍ تحميل البث المباشر</translation>
    </message>
    <message>
        <source>GET get_live_categories</source>
        <translation>GET get_live_categories</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>جارٍ تحميل الأفلام</translation>
    </message>
    <message>
        <source>GET get_vod_categories</source>
        <translation>GET get_vod_categories</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>جارٍ تحميل المسلسلات</translation>
    </message>
    <message>
        <source>GET get_series_categories</source>
        <translation>GET get_series_categories</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>تعذّر حفظ فئات %1 في الذاكرة المؤقتة.</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>جارٍ تحميل القنوات</translation>
    </message>
    <message>
        <source>GET get_live_streams</source>
        <translation>GET get_live_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>تعذّر حفظ قنوات البث المباشر في الذاكرة المؤقتة. قد يكون ملف الذاكرة المؤقتة مقفلًا.</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>جارٍ تحميل الأفلام</translation>
    </message>
    <message>
        <source>GET get_vod_streams</source>
        <translation>GET get_vod_streams</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>تعذّر حفظ الأفلام في الذاكرة المؤقتة. قد يكون ملف الذاكرة المؤقتة مقفلًا.</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>جارٍ تحميل المسلسلات</translation>
    </message>
    <message>
        <source>GET get_series</source>
        <translation>GET get_series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>تعذّر حفظ المسلسلات في الذاكرة المؤقتة. قد يكون ملف الذاكرة المؤقتة مقفلًا.</translation>
    </message>
    <message>
        <source>The server returned an error while syncing.</source>
        <translation>أرجع الخادم خطأً أثناء المزامنة.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %Ln categories</source>
        <translation>
            <numerusform>جارٍ حفظ %Ln فئة</numerusform>
            <numerusform>جارٍ حفظ %Ln فئة</numerusform>
            <numerusform>جارٍ حفظ %Ln فئة</numerusform>
            <numerusform>جارٍ حفظ %Ln فئات</numerusform>
            <numerusform>جارٍ حفظ %Ln فئة</numerusform>
            <numerusform>جارٍ حفظ %Ln فئة</numerusform>
        </translation>
    </message>
    <message>
        <source>The playlist holds more than %1 entries, more than any real playlist; it was not loaded.</source>
        <translation>تحتوي قائمة التشغيل على أكثر من %1 إدخال، أكثر من أي قائمة تشغيل حقيقية؛ لم يتم تحميلها.</translation>
    </message>
    <message numerus="yes">
        <source>The server answered, but reading its answer took longer than %n seconds.</source>
        <translation>
            <numerusform>استجاب الخادم، لكن قراءة رده استغرقت أكثر من %n ثانية.</numerusform>
            <numerusform>استجاب الخادم، لكن قراءة رده استغرقت أكثر من %n ثانية.</numerusform>
            <numerusform>استجاب الخادم، لكن قراءة رده استغرقت أكثر من %n ثانية.</numerusform>
            <numerusform>استجاب الخادم، لكن قراءة رده استغرقت أكثر من %n ثانية.</numerusform>
            <numerusform>استجاب الخادم، لكن قراءة رده استغرقت أكثر من %n ثانية.</numerusform>
            <numerusform>استجاب الخادم، لكن قراءة رده استغرقت أكثر من %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the disk is full. Free some space and try again.</source>
        <translation>تعذّر حفظ قائمة التشغيل في ذاكرة التخزين المؤقت: القرص ممتلئ. أفرغ بعض المساحة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the playlist to the cache: the cache file cannot be written. Check that its folder can be written to.</source>
        <translation>تعذّر حفظ قائمة التشغيل في ذاكرة التخزين المؤقت: لا يمكن الكتابة في ملف ذاكرة التخزين المؤقت. تحقّق من إمكانية الكتابة في مجلده.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist is damaged and could not be repaired: nothing can be written beside it (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are still in it.</source>
        <translation>النسخة المحفوظة من قائمة التشغيل هذه تالفة وتعذّر إصلاحها: لا يمكن كتابة أي شيء بجانبها (ربما القرص ممتلئ). حرّر بعض المساحة وافتح قائمة التشغيل مرة أخرى؛ مفضلاتك ومواضع المشاهدة لا تزال فيها.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again. Favourites kept: %1. Watch positions kept: %2.</source>
        <translation>كانت النسخة المحفوظة من قائمة التشغيل هذه تالفة. وُضعت جانبًا ويجري تنزيل قائمة التشغيل من جديد. المفضلات المحفوظة: %1. مواضع المشاهدة المحفوظة: %2.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged. It was set aside and the playlist is being downloaded again; your favourites and watch positions are kept beside it and will be put back when the playlist is opened again.</source>
        <translation>كانت النسخة المحفوظة من قائمة التشغيل هذه تالفة. وُضعت جانبًا ويجري تنزيل قائمة التشغيل من جديد؛ مفضلاتك ومواضع المشاهدة محفوظة بجانبها وستُستعاد عند فتح قائمة التشغيل مرة أخرى.</translation>
    </message>
    <message>
        <source>The saved copy of this playlist was damaged and has been set aside, but a new one cannot be written (the disk may be full). Free some space and open the playlist again; your favourites and watch positions are kept beside it and will be put back then.</source>
        <translation>كانت النسخة المحفوظة من قائمة التشغيل هذه تالفة ووُضعت جانبًا، لكن لا يمكن كتابة نسخة جديدة (ربما القرص ممتلئ). أفرغ بعض المساحة وافتح قائمة التشغيل مجددًا؛ مفضلاتك ومواضع المشاهدة محفوظة بجانبها وستُعاد حينها.</translation>
    </message>
    <message>
        <source>Some of your favourites and watch positions could not be kept: the damage took them.</source>
        <translation>تعذّر الاحتفاظ ببعض مفضلاتك ومواضع المشاهدة: ذهب بها التلف.</translation>
    </message>
    <message>
        <source>Some of your favourites could not be kept: the damage took them.</source>
        <translation>تعذّر الاحتفاظ ببعض مفضلاتك: ذهب بها التلف.</translation>
    </message>
    <message>
        <source>Some of your watch positions could not be kept: the damage took them.</source>
        <translation>تعذّر الاحتفاظ ببعض مواضع المشاهدة: ذهب بها التلف.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>تعذّر إنشاء ملف التنزيل (%1).</translation>
    </message>
    <message>
        <source>The download is larger than announced (more than %1 bytes).</source>
        <translation>التنزيل أكبر من الحجم المعلن (أكثر من %1 بايت).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>تعذّرت كتابة التنزيل على القرص (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>استجاب خادم التنزيل برمز HTTP %1.</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>فشل التنزيل (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>الملف المنزّل غير مكتمل (%1 من %2 بايت).</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>فشل الملف المنزّل في فحص السلامة.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>تعذّر حفظ برنامج التثبيت (%1).</translation>
    </message>
</context>
<context>
    <name>dashboard_failure</name>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>تحقق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>حدث خطأ ما في الخادم</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>يُرجى المحاولة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>قيد الصيانة</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>الخدمة متوقفة مؤقتًا للصيانة. يُرجى المحاولة مرة أخرى قريبًا.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>تعذّر تحميل قوائم التشغيل</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>Could not open local cache.</source>
        <translation>تعذّر فتح الذاكرة المؤقتة المحلية.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>عنوان URL لدليل البرامج غير صالح.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>تعذّر تحديث الذاكرة المؤقتة المحلية.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>تعذّرت معالجة دليل البرامج.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the disk is full. Free some space and it will be fetched again.</source>
        <translation>تعذّر حفظ دليل البرامج: القرص ممتلئ. أفرغ بعض المساحة وسيتم جلبه مرة أخرى.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file cannot be written.</source>
        <translation>تعذّر حفظ دليل البرامج: لا يمكن الكتابة في ملف ذاكرة التخزين المؤقت.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file is damaged.</source>
        <translation>تعذّر حفظ دليل البرامج: ملف ذاكرة التخزين المؤقت تالف.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: the cache file was locked by other work. It will be fetched again.</source>
        <translation>تعذّر حفظ دليل البرامج: كان ملف ذاكرة التخزين المؤقت مقفلًا بواسطة عمل آخر. سيتم جلبه مرة أخرى.</translation>
    </message>
    <message>
        <source>The programme guide could not be saved: its temporary file cannot be written.</source>
        <translation>تعذّر حفظ دليل البرامج: لا يمكن الكتابة في ملفه المؤقت.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>تنسيق طلب غير صالح (HTTP 400). لم يفهم الخادم الطلب.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>فشلت المصادقة (HTTP 401). تحقق من اسم المستخدم وكلمة المرور.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>الدفع مطلوب (HTTP 402). قد يكون اشتراكك غير نشط.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>تم رفض الوصول (HTTP 403). قد يكون حسابك منتهيًا أو عنوان IP الخاص بك محظورًا.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>لم يُعثر على عنوان URL لقائمة التشغيل على الخادم (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>لا يسمح الخادم بهذه الطريقة (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>لا يستطيع الخادم إرجاع قائمة التشغيل بتنسيق قابل للاستخدام (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>مصادقة الوكيل مطلوبة (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>انتهت مهلة انتظار الخادم للطلب (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>يتعارض الطلب مع حالة الخادم (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>أُزيلت قائمة التشغيل من الخادم نهائيًا (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>يتطلب الخادم طول المحتوى (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>فشل شرط مسبق (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>الطلب كبير جدًا (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>عنوان URL للطلب طويل جدًا (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>نوع محتوى غير مدعوم (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>لا يمكن تلبية النطاق المطلوب (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>تعذّر على الخادم تلبية توقعات الطلب (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>أُرسل الطلب إلى الخادم الخطأ (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>فهم الخادم الطلب لكنه لا يستطيع معالجته (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>المورد مقفل (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>لن يعالج الخادم طلبًا مبكرًا (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>يتطلب الخادم بروتوكولًا مُحدَّثًا (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>يتطلب الخادم شرطًا مسبقًا (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>طلبات كثيرة جدًا. انتظر قليلًا وحاول مرة أخرى (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>ترويسات الطلب كبيرة جدًا (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>المحتوى غير متاح لأسباب قانونية (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>تعطّل الخادم أثناء معالجة الطلب (HTTP 500). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>لا يدعم الخادم هذه العملية (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>بوابة غير صالحة. تلقّى الخادم استجابة غير صالحة من الخادم الأعلى (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>الخادم غير متاح مؤقتًا (HTTP 503). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>انتهت مهلة البوابة (HTTP 504). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>لا يدعم الخادم إصدار HTTP هذا (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>لدى الخادم حلقة في التفاوض على المتغيرات (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>نفدت مساحة التخزين على الخادم (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>اكتشف الخادم حلقة في الطلب (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>يتطلب الخادم امتدادات إضافية للطلب (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>مصادقة الشبكة مطلوبة (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>أرجع الخادم استجابة غير متوقعة.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>فشل الاتصال الآمن (HTTPS). قد تكون الشهادة غير صالحة أو منتهية.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>اتصالك بالشبكة يتعثر.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>طلبات الشبكة في الخلفية غير مسموح بها.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>أعاد الخادم التوجيه مرات كثيرة جدًا.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>أعاد الخادم التوجيه من HTTPS إلى HTTP، وهذا غير مسموح.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>خطأ في الخادم الوكيل. تحقق من إعدادات الوكيل.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>العملية المطلوبة غير مسموح بها على هذا المحتوى.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>طلب الخادم إعادة إرسال الطلب، ولا يمكن فعل ذلك بأمان.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>خطأ في البروتوكول. استجابة الخادم مشوّهة.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>حدث خطأ غير معروف في الشبكة.</translation>
    </message>
    <message>
        <source>Network request failed.</source>
        <translation>فشل طلب الشبكة.</translation>
    </message>
    <message>
        <source>The server could not be reached: it refused the connection. It may be down, or the playlist&apos;s address may be wrong.</source>
        <translation>تعذّر الوصول إلى الخادم: لقد رفض الاتصال. ربما يكون متوقفًا، أو قد يكون عنوان قائمة التشغيل خاطئًا.</translation>
    </message>
    <message>
        <source>The server could not be reached: its name was not found. Check the playlist&apos;s address and your connection.</source>
        <translation>تعذّر الوصول إلى الخادم: لم يُعثر على اسمه. تحقّق من عنوان قائمة التشغيل ومن اتصالك.</translation>
    </message>
    <message>
        <source>The server stopped answering. It may be busy, or your connection may be failing. Try again later.</source>
        <translation>توقف الخادم عن الرد. ربما يكون مشغولًا، أو قد يكون اتصالك متقطعًا. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The connection to the server was lost while syncing. Check your connection and try again.</source>
        <translation>انقطع الاتصال بالخادم أثناء المزامنة. تحقّق من اتصالك ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is neither http nor https, which is not followed.</source>
        <translation>أعاد الخادم التوجيه إلى عنوان ليس http ولا https، ولا يُتبَع هذا التوجيه.</translation>
    </message>
    <message>
        <source>The download took longer than it is allowed and was stopped.</source>
        <translation>استغرق التنزيل وقتًا أطول من المسموح به فتم إيقافه.</translation>
    </message>
    <message>
        <source>The server redirected to an address on this computer or its local network, which is not followed.</source>
        <translation>أعاد الخادم التوجيه إلى عنوان على هذا الكمبيوتر أو على شبكته المحلية، ولا تتم متابعة ذلك.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more header lines or interim answers than allowed.</source>
        <translation>تم رفض رد الخادم: أرسل أسطر ترويسة أو ردودًا مؤقتة أكثر من المسموح به.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was refused: it sent more chunk framing than allowed.</source>
        <translation>تم رفض رد الخادم: أرسل بيانات تقسيم إلى أجزاء (chunk) أكثر من المسموح به.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>تم إلغاء النقل.</translation>
    </message>
</context>
<context>
    <name>net::DownloadGuard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>The download was stopped: it took longer than %1.</source>
        <translation>أُوقف التنزيل: استغرق أكثر من %1.</translation>
    </message>
    <message>
        <source>The download was stopped: it grew past %1.</source>
        <translation>أُوقف التنزيل: تجاوز حجمه %1.</translation>
    </message>
    <message>
        <source>The download was stopped: the server sent less than %1 in %2 s.</source>
        <translation>أُوقف التنزيل: أرسل الخادم أقل من %1 خلال %2 ث.</translation>
    </message>
    <message>
        <source>The download was stopped: once unpacked it grew past %1.</source>
        <translation>أُوقف التنزيل: تجاوز حجمه %1 بعد فك الضغط.</translation>
    </message>
    <message>
        <source>The download was stopped: at %1 a second it came in too slowly for its size.</source>
        <translation>توقف التنزيل: بمعدل %1 في الثانية كان يصل ببطء شديد بالنسبة إلى حجمه.</translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>تعذّر الوصول إلى خادم اختبار السرعة.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>انقطع اتصال اختبار السرعة.</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>البث إلى التلفاز</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>لا يزال البحث جاريًا. تأكد من أن التلفاز وهذا الجهاز على الشبكة نفسها.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>جارٍ البحث عن أجهزة البث...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>الموسم السابق</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>الموسم التالي</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>تصفح المواسم</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>ح%1</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>المواسم</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>مُفعّل</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenTile</name>
    <message>
        <source>Stream stopped</source>
        <translation>توقف البث</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>لا يوجد بث بعد</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>الشاشات المتعددة</translation>
    </message>
    <message numerus="yes">
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %n streams can play at once.</source>
        <translation>
            <numerusform>انقر بزر الفأرة الأيمن على قناة بث مباشر واختر «التشغيل في الشاشات المتعددة». يمكن تشغيل ما يصل إلى %n بث في الوقت نفسه.</numerusform>
            <numerusform>انقر بزر الفأرة الأيمن على قناة بث مباشر واختر «التشغيل في الشاشات المتعددة». يمكن تشغيل ما يصل إلى %n بث في الوقت نفسه.</numerusform>
            <numerusform>انقر بزر الفأرة الأيمن على قناة بث مباشر واختر «التشغيل في الشاشات المتعددة». يمكن تشغيل ما يصل إلى %n بث في الوقت نفسه.</numerusform>
            <numerusform>انقر بزر الفأرة الأيمن على قناة بث مباشر واختر «التشغيل في الشاشات المتعددة». يمكن تشغيل ما يصل إلى %n بثوث في الوقت نفسه.</numerusform>
            <numerusform>انقر بزر الفأرة الأيمن على قناة بث مباشر واختر «التشغيل في الشاشات المتعددة». يمكن تشغيل ما يصل إلى %n بثًا في الوقت نفسه.</numerusform>
            <numerusform>انقر بزر الفأرة الأيمن على قناة بث مباشر واختر «التشغيل في الشاشات المتعددة». يمكن تشغيل ما يصل إلى %n بث في الوقت نفسه.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>يعمل في وضع صورة داخل صورة</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 م.ث</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 ث</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Episode %1</source>
        <translation>الحلقة %1</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>الحلقة التالية %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>الحلقة التالية</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>ابدأ التشغيل أولًا</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>يرسل البث إلى التلفاز ما تشاهده إلى تلفازك. افتح قناة أو فيديو أولًا، ثم ابثه. تُكتشف الأجهزة على شبكتك بمجرد بدء التشغيل.</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>البث إلى التلفاز مُعطّل</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>فعّل Chromecast في الإعدادات، ثم أعد تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>البث إلى التلفاز غير متاح</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast معطّل في محرك VLC 4.0 لأن هذا الإصدار غير مستقر بعد. هذا قيد في VLC وليس في التطبيق. انتقل إلى VLC 3.0 في الإعدادات؛ وسيعود دعم VLC 4.0 مع إصداره المستقر.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast غير متاح في محرك VLC 2.x. انتقل إلى محرك VLC 3.0 في الإعدادات للبث إلى التلفاز.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>إغلاق المشغّل</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>جارٍ البث إلى %1</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>أغلق مصدر البث المباشر الاتصال.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>The connection closed before the end of the title.</source>
        <translation>أُغلق الاتصال قبل نهاية العمل.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>تعذّر تشغيل البث</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>لم يبدأ البث</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>انتهت مهلة انتظار البث</translation>
    </message>
    <message>
        <source>Playback interrupted</source>
        <translation>انقطع التشغيل</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>فشل البث إلى التلفاز</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>تعذّر الوصول إلى الجهاز. تمت العودة إلى التشغيل المحلي.</translation>
    </message>
    <message>
        <source>The stream stopped sending data.</source>
        <translation>توقف البث عن إرسال البيانات.</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>0 ms</source>
        <translation>0 م.ث</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 م.ث</translation>
    </message>
    <message>
        <source>0 s</source>
        <translation>0 ث</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 ث</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>تأخير المسار</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>إعدادات الفيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>إعادة تشغيل البث</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>الانتقال إلى المباشر</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>كتم / إلغاء كتم الصوت</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>البث إلى جهاز</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>قائمة القنوات</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>المسارات الصوتية</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>لا توجد مسارات صوتية</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>لا توجد ترجمة</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>الخروج من صورة داخل صورة</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>هل تريد مشاهدته مرة أخرى؟</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>إعادة التشغيل</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>لا توجد مسارات صوتية</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>لا توجد ترجمة</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>المسار %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>توقفت عند %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>متابعة · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>هل تريد متابعة المشاهدة؟</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>مسلسل</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>الإزاحة الزمنية</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>جارٍ الفتح</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>جارٍ التخزين المؤقت</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 قناة</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 تصحيح · %2 انقطاع</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>فيديو %1 / صوت %2</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>عنوان URL للمصدر</translation>
    </message>
    <message>
        <source>Stream type</source>
        <translation>نوع البث</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>ترميز الفيديو</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>ترميز الصوت</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>معدل العينة</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>معدل البت الوارد</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>معدل بت إزالة التعدد</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>المخزن المؤقت</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>الإطارات المُسقطة</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>الإطارات المعروضة</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>مخازن الصوت المفقودة</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>سلامة البث</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>المفكوك ترميزه</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>البيانات المقروءة</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>حفظ في قائمة التشغيل</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>إزالة التشابك</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>موازن الصوت</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>المرشّح</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>تعذّر تحميل libvlc من %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>أرجعت libvlc_new قيمة null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>أرجعت libvlc_media_player_new قيمة null</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>خطأ في تشغيل VLC</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player to an address that is not a network stream.</source>
        <translation>وجّه خادم البث المشغّل إلى عنوان ليس بثًا عبر الشبكة.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another kind of stream (%1), which the player does not follow.</source>
        <translation>أرسل خادم البث المشغّل إلى نوع آخر من البث (%1)، لا يتّبعه المشغّل.</translation>
    </message>
    <message>
        <source>The stream&apos;s server redirected the player too many times, so the stream was not opened.</source>
        <translation>أعاد خادم البث توجيه المشغّل مرات كثيرة جدًا، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s server did not answer in time, so the stream was not opened.</source>
        <translation>لم يستجب خادم البث في الوقت المناسب، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s server could not be reached, so the stream was not opened.</source>
        <translation>تعذّر الوصول إلى خادم البث، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The secure connection to the stream&apos;s server failed, so the stream was not opened.</source>
        <translation>فشل الاتصال الآمن بخادم البث، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s server gave no usable answer, so the stream was not opened.</source>
        <translation>لم يقدّم خادم البث إجابة صالحة، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens.</source>
        <translation>عنوان البث ليس بثًا شبكيًا يفتحه المشغّل.</translation>
    </message>
    <message>
        <source>The stream&apos;s address is not a network stream the player opens (%1).</source>
        <translation>عنوان البث ليس بثًا شبكيًا يفتحه المشغّل (%1).</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer with more header lines than the player reads, so the stream was not opened.</source>
        <translation>أرسل خادم البث ردًا بأسطر ترويسة أكثر مما يقرأه المشغل، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent something that is not a video or radio stream the player plays, so the stream was stopped.</source>
        <translation>أرسل خادم البث شيئًا ليس بثًا مرئيًا أو إذاعيًا يشغله المشغل، لذلك أُوقف البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s playlist is larger than any the player reads, so the stream was stopped.</source>
        <translation>قائمة تشغيل البث أكبر من أي قائمة يقرؤها المشغل، لذلك أُوقف البث.</translation>
    </message>
    <message>
        <source>The player could not start its reader for network streams.</source>
        <translation>تعذّر على المشغل بدء قارئه لبثوث الشبكة.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to another address on this computer, which the player does not follow, so the stream was not opened.</source>
        <translation>أرسل خادم البث المشغّل إلى عنوان آخر على هذا الحاسوب، لا يتّبعه المشغّل، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the player on to an address on the local network link, which the player does not follow, so the stream was not opened.</source>
        <translation>أرسل خادم البث المشغّل إلى عنوان على وصلة الشبكة المحلية، لا يتّبعه المشغّل، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s server kept sending interim answers instead of the stream, so the stream was not opened.</source>
        <translation>ظلّ خادم البث يرسل ردودًا مؤقتة بدلًا من البث، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream named another address that the player does not open for it, so the stream was stopped.</source>
        <translation>أشار البث إلى عنوان آخر لا يفتحه المشغل له، لذلك أُوقف البث.</translation>
    </message>
    <message>
        <source>The connection to the stream&apos;s server closed before its answer was whole, so the stream was not opened.</source>
        <translation>أُغلق الاتصال بخادم البث قبل أن يكتمل رده، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent an answer the player cannot read, so the stream was not opened.</source>
        <translation>أرسل خادم البث ردًا لا يستطيع المشغل قراءته، لذلك لم يُفتح البث.</translation>
    </message>
    <message>
        <source>The stream is an MMS stream (%1), which the player does not play.</source>
        <translation>البث من نوع MMS (%1)، وهو نوع لا يشغّله المشغّل.</translation>
    </message>
    <message>
        <source>The provider refused the stream because the account&apos;s connections are all in use. Stop a stream of this account on another screen or device, then try again.</source>
        <translation>رفض المزوّد البث لأن جميع اتصالات الحساب قيد الاستخدام. أوقف بثًا لهذا الحساب على شاشة أو جهاز آخر، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The stream&apos;s server sent the stream packed in a compressed file, which the player does not unpack, so the stream was stopped.</source>
        <translation>أرسل خادم البث البث داخل ملف مضغوط لا يفكّه المشغّل، لذا أُوقف البث.</translation>
    </message>
    <message>
        <source>The player could not read the stream&apos;s format, so the stream was stopped.</source>
        <translation>تعذّر على المشغّل قراءة تنسيق البث، لذا أُوقف البث.</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>جارٍ مسح الذاكرة المؤقتة القديمة</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>جارٍ حفظ الفئات</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>جارٍ حفظ القنوات</translation>
    </message>
</context>
<context>
    <name>xui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>معلومات عامة</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>إعدادات دليل البرامج</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>إعدادات قائمة التشغيل</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>إعدادات المشغّل</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>التخصيص</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يُرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>xui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>جارٍ تحديث قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>xui::CategoryBrowserView</name>
    <message>
        <source>All Channels</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>كل الأفلام</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>كل المسلسلات</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>البحث في الفئة</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>كلمة مرور غير صحيحة</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>قفل الفئة</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>فتح قفل الفئة</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>إخفاء الفئة</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>كلمة مرور الرقابة الأبوية مطلوبة</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>عيّن كلمة مرور للرقابة الأبوية في الإعدادات ضمن «الرقابة الأبوية» قبل قفل الفئات.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n categories</source>
        <translation>
            <numerusform>البحث في %n فئة</numerusform>
            <numerusform>البحث في %n فئة</numerusform>
            <numerusform>البحث في %n فئة</numerusform>
            <numerusform>البحث في %n فئات</numerusform>
            <numerusform>البحث في %n فئة</numerusform>
            <numerusform>البحث في %n فئة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>اختيار لون</translation>
    </message>
</context>
<context>
    <name>xui::ConnectionsPanel</name>
    <message>
        <source>Stream host</source>
        <translation>مضيف البث</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>نقطة النهاية التي يتصل بها المشغّل عند البث. قد يختلف المضيف الذي أدخلته عن المضيف الذي تُبلغ عنه واجهة API، وفي هذه الحالة يكون كلاهما خيارًا صالحًا.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>يوفّر بعض المزوّدين مضيفًا للبث مختلفًا عن خادم API الذي سجّلت الدخول إليه. اختر نقطة النهاية التي تعمل لديك فعلًا. يؤثر تغيير المضيف في البث المباشر فقط، وليس في مزامنة الكتالوج.</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>تنسيق البث</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>يستخدم MPEG-TS وHLS المسار القياسي /live/ مع الامتداد المطابق. يحذف وضع التوافق /live/ والامتداد، وهو مفيد عندما يحظر مزوّد الإنترنت المسار /live/.</translation>
    </message>
    <message>
        <source>Playlist API</source>
        <translation>واجهة API لقائمة التشغيل</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>يُرسَل عندما يتواصل هذا التطبيق مع مزوّدك، بما في ذلك تنزيل قائمة التشغيل واستدعاءات API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>ترويسة HTTP User-Agent المُرسلة عند تنزيل قائمة التشغيل وإجراء استدعاءات API (عناوين البث المباشر والمصادقة والكتالوج). يحظر بعض المزوّدين الوكلاء غير المعروفين؛ اتركها فارغة لاستخدام القيمة الافتراضية للتطبيق.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>يُرسَل عند تنزيل دليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent لتنزيلات دليل البرامج. لا تتحقق من هذه الترويسة إلا بعض مضيفات XMLTV الخارجية.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>يُرسَل عند جلب شعارات القنوات وصور الملصقات.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent لطلبات الملصقات وشعارات القنوات. مفيد عندما ترفض شبكة CDN الوكيل الافتراضي.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>التخلي عن طلب قائمة التشغيل أو API إذا لم تصل البيانات في الوقت المحدد.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>مدة انتظار أول بايت من طلب قائمة التشغيل أو API قبل اعتباره فاشلًا. زِدها على الشبكات البطيئة؛ والصفر يستخدم القيمة الافتراضية المدمجة.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>التخلي عن تنزيل دليل البرامج إذا توقف دون بيانات.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>الحد نفسه لتنزيلات دليل البرامج، التي قد تكون كبيرة وبطيئة لدى المزوّدين المزدحمين.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>التخلي عن تنزيل الصور إذا توقف دون بيانات.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>الحد نفسه لتنزيلات الصور. القيم الأقل تفشل أسرع مع روابط الصور المعطّلة.</translation>
    </message>
    <message>
        <source>Accept invalid certificates</source>
        <translation>قبول الشهادات غير الصالحة</translation>
    </message>
    <message>
        <source>Warning: anyone on the network path could read or change this provider&apos;s traffic, including your account password. Turn on only for a provider you trust whose certificate is broken.</source>
        <translation>تحذير: يمكن لأي شخص على مسار الشبكة قراءة حركة مرور هذا المزوّد أو تغييرها، بما في ذلك كلمة مرور حسابك. فعّل هذا فقط لمزوّد تثق به وشهادته معطّلة.</translation>
    </message>
    <message>
        <source>Skips the TLS certificate check for this playlist&apos;s API, guide and artwork requests. Other playlists and the app&apos;s own services keep checking certificates.</source>
        <translation>يتخطى فحص شهادة TLS لطلبات API ودليل البرامج والصور الخاصة بقائمة التشغيل هذه. تواصل قوائم التشغيل الأخرى وخدمات التطبيق نفسه فحص الشهادات.</translation>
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
        <translation>التوافق</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>وكلاء المستخدم</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>مهلات الاتصال</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>الشهادات</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>اتركه فارغًا لاستخدام القيمة الافتراضية.</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>الافتراضي · %1 ث</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>أعد هذه الحقول إلى قيمها الافتراضية، ثم اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>تغييرات معلّقة · اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>من عنوان URL لقائمة التشغيل (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>من عنوان URL لقائمة التشغيل</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>من الخادم</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>من الخادم (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(لا تتوفر نقطة نهاية)</translation>
    </message>
</context>
<context>
    <name>xui::CustomizePanel</name>
    <message>
        <source>Search result limit</source>
        <translation>حد نتائج البحث</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>عدد النتائج المطابقة التي تعرضها كل فئة عند البحث.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>يحدّ عدد النتائج الظاهرة في كل فئة (المباشر والأفلام والمسلسلات) عند البحث. قد تُبطئ القيم الأعلى أو «بلا حدود» البحث في قوائم التشغيل الكبيرة جدًا. يسري في البحث التالي.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>التأكيد قبل إغلاق المشغّل</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>السؤال قبل إيقاف بث تشاهده.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>عند التفعيل، يطلب إغلاق فيلم أو مسلسل قيد التشغيل التأكيد أولًا. عطّله للإغلاق فورًا.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>تشغيل الحلقة التالية تلقائيًا</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>الانتقال إلى الحلقة التالية تلقائيًا عند انتهاء الحلقة الحالية.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>عند التفعيل، تبدأ الحلقة التالية من تلقاء نفسها قبل انتهاء الحالية بقليل. ينطبق على المسلسلات، لا على الأفلام أو البث المباشر.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>التبديل قبل النهاية</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>كم ثانية قبل النهاية تبدأ الحلقة التالية.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>تبدأ الحلقة التالية قبل انتهاء الحالية بهذا العدد من الثواني، فلا توجد فجوة بينهما.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>بلا حدود</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>مربعات الحوار</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>أعد هذه الحقول إلى قيمها الافتراضية، ثم اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>تغييرات معلّقة · اضغط «حفظ» للتطبيق</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتائج</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>طاقم التمثيل: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>الإخراج: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailPage</name>
    <message>
        <source>Close player</source>
        <translation>إغلاق المشغّل</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>سيؤدي ذلك إلى إيقاف البث الذي تشاهده. هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>مسح سجل المشاهدة</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>معاينة المشاهد</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>جارٍ جلب المعلومات</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>مشاهدة الإعلان</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>غير متصل.</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>يتعذّر تحميل تفاصيل الفيلم حاليًا.</translation>
    </message>
    <message>
        <source>Series details cannot be loaded right now.</source>
        <translation>يتعذّر تحميل تفاصيل المسلسل حاليًا.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء عنوان URL لـ «%1».</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>مؤقت النوم · يتوقف بعد %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>مؤقت النوم</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>توقف التشغيل</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>أوقف مؤقت النوم البث.</translation>
    </message>
    <message>
        <source>The resume position could not be forgotten.</source>
        <translation>تعذّر نسيان موضع الاستئناف.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>هل تريد نسيان مواضع الاستئناف لكل حلقات «%1»؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>هل تريد نسيان موضع الاستئناف لـ «%1»؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>تم مسح سجل المشاهدة.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>تعذّر مسح سجل المشاهدة.</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 دقيقة/حلقة</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>طاقم التمثيل: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>الإخراج: %1</translation>
    </message>
</context>
<context>
    <name>xui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>الحلقة · %1</translation>
    </message>
</context>
<context>
    <name>xui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>xui::EpgGuideDrawer</name>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd، d MMM</translation>
    </message>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>لا تملك هذه القناة معرّف EPG، لذا لا تتوفر بيانات البرامج.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>دليل البرامج غير متاح بعد. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>لا توجد برامج في هذا اليوم.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>xui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>xui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>تحديث يدوي</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>فرض إعادة التنزيل الآن.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>يفرض على المشغّل إعادة تنزيل دليل البرامج لقائمة التشغيل هذه، حتى لو لم تنتهِ صلاحية الذاكرة المؤقتة بعد.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>تفعيل جلب دليل البرامج</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>تنزيل بيانات دليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>المفتاح الرئيسي لقائمة التشغيل هذه. عند إيقافه يتوقف التطبيق عن تنزيل بيانات جديدة لدليل البرامج لكنه يحتفظ بما هو مخزَّن مؤقتًا.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>مصدر دليل البرامج</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>مصدر دليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>«دليل برامج المزوّد» يستخدم الدليل الذي يقدّمه مزوّدك. «عنوان URL لـ XMLTV» ينزّل بيانات الدليل من ملف منفصل تحدده أنت. يؤدي تغيير المصدر إلى حذف الذاكرة المؤقتة القديمة عند التحديث التالي.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>يُستخدم عندما يكون المصدر عنوان URL لـ XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>فاصل التحديث</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>عدد مرات إعادة تنزيل هذا الجهاز للدليل.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>أقل مدة انتظار قبل أن يعيد هذا الجهاز تنزيل دليل البرامج تلقائيًا في الخلفية. يمكن للتحديث اليدوي الجلب قبل ذلك دائمًا.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>إزاحة الوقت</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>إزاحة وقت كل برنامج بهذا العدد من الساعات.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>يزيح وقت بداية ونهاية كل برنامج بالمقدار المختار. استخدمه عندما تكون أوقات الدليل مبكرة أو متأخرة باستمرار عمّا يُعرض فعلًا.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>عرض البرنامج الحالي على بطاقات القنوات</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>البرنامج الحالي تحت كل عنوان.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>عرض اسم البرنامج الحالي وشريط تقدّم رفيع تحت عنوان كل قناة بث مباشر.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>عرض أوقات دليل البرامج</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>المنطقة الزمنية لأوقات البرامج.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>«تلقائي» يتبع المنطقة الزمنية لنظامك. لا تغيّره إلا إذا كان المزوّد ينشر الأوقات بمنطقة زمنية ثابتة تختلف عن منطقتك.</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>دليل برامج المزوّد</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>عنوان URL لـ XMLTV</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>آخر تحديث</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>التحديث التالي</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>مخزَّن مؤقتًا</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>أعد هذه الحقول إلى قيمها الافتراضية، ثم اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>تغييرات معلّقة · اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>عنوان URL مخصص لـ XMLTV</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>عنوان URL لدليل برامج المزوّد</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>التنسيقات المدعومة: .xml و.xml.gz و.gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>للقراءة فقط، يوفّره مزوّدك.</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 قناة  /  %2 برنامج</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>فشل · %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>جارٍ التحديث الآن…</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>حان موعد التحديث · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>لم يُنزَّل بعد</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>مزامنة الذاكرة المؤقتة معطّلة</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>في انتظار مصدر لدليل البرامج</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>فشلت آخر مزامنة · إعادة المحاولة خلال %1 ث</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>جارٍ الكتابة في الذاكرة المؤقتة المحلية…</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>جارٍ تنزيل بيانات الدليل…</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>الذاكرة المؤقتة محدَّثة</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>جارٍ التنزيل…  ·  %1 ميغابايت</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>جارٍ التنزيل… %1%  ·  %2 / %3 ميغابايت</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>جارٍ حفظ البرامج…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>جارٍ الكتابة… %1%  ·  %2 / %3 برنامج</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>ساعة الجهاز: %1  (%2)</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg  ·  the guide was larger; only the first %2 programmes were kept</source>
        <translation>%1 قناة  /  %2 برنامج  ·  الدليل أكبر من ذلك؛ احتُفظ بأول %2 برنامج فقط</translation>
    </message>
</context>
<context>
    <name>xui::FavoriteButton</name>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>مفضّل</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
</context>
<context>
    <name>xui::FavoritesView</name>
    <message>
        <source>No favorites yet</source>
        <translation>لا توجد عناصر مفضلة بعد</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>اضغط على القلب في قناة أو فيلم أو مسلسل لحفظه هنا.</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>مسح %1؟</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>سيؤدي ذلك إلى إزالة كل %1 المحفوظة في المفضلة. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>القنوات المباشرة</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message numerus="yes">
        <source>%n favorites</source>
        <translation>
            <numerusform>%n عنصر مفضّل</numerusform>
            <numerusform>%n عنصر مفضّل</numerusform>
            <numerusform>%n عنصر مفضّل</numerusform>
            <numerusform>%n عناصر مفضّلة</numerusform>
            <numerusform>%n عنصرًا مفضّلًا</numerusform>
            <numerusform>%n عنصر مفضّل</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>ينتهي الاشتراك في</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>حساب تجريبي</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>الحد الأقصى للاتصالات</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>التنسيقات المسموح بها</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>المنفذ (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>المنفذ (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>وقت الخادم</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>رسالة المزوّد</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>قائمة تشغيل M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>xui::GridPane</name>
    <message>
        <source>No movies</source>
        <translation>لا توجد أفلام</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>لا توجد مسلسلات</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>لا تحتوي قائمة التشغيل هذه على أفلام.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>لا تحتوي قائمة التشغيل هذه على مسلسلات.</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>أ-ي</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>ي-أ</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>التقييم: الأعلى</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>التقييم: الأدنى</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>الأقدم إضافة</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>المضافة حديثًا</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>البحث في %1</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n movies</source>
        <translation>
            <numerusform>البحث في %n فيلم</numerusform>
            <numerusform>البحث في %n فيلم</numerusform>
            <numerusform>البحث في %n فيلم</numerusform>
            <numerusform>البحث في %n أفلام</numerusform>
            <numerusform>البحث في %n فيلمًا</numerusform>
            <numerusform>البحث في %n فيلم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %n series</source>
        <translation>
            <numerusform>البحث في %n مسلسل</numerusform>
            <numerusform>البحث في %n مسلسل</numerusform>
            <numerusform>البحث في %n مسلسل</numerusform>
            <numerusform>البحث في %n مسلسلات</numerusform>
            <numerusform>البحث في %n مسلسلًا</numerusform>
            <numerusform>البحث في %n مسلسل</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>التمرير لليسار</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>التمرير لليمين</translation>
    </message>
</context>
<context>
    <name>xui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>لا توجد فئات</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>لا تحتوي قائمة التشغيل هذه بعد على فئات مباشر أو أفلام أو مسلسلات لإدارتها.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>إخفاء الكل</translation>
    </message>
    <message numerus="yes">
        <source>%1/%n categories</source>
        <translation>
            <numerusform>%1/%n فئة</numerusform>
            <numerusform>%1/%n فئة</numerusform>
            <numerusform>%1/%n فئة</numerusform>
            <numerusform>%1/%n فئات</numerusform>
            <numerusform>%1/%n فئة</numerusform>
            <numerusform>%1/%n فئة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>إضافة معلمة</translation>
    </message>
    <message>
        <source>key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>إزالة المعلمة</translation>
    </message>
</context>
<context>
    <name>xui::LegacyImportDialog</name>
    <message>
        <source>Adding...</source>
        <translation>جارٍ الإضافة...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>تمت الإضافة</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Import from Tessivo Desk</source>
        <translation>الاستيراد من Tessivo Desk</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>وجدنا هذه الحسابات من تطبيقك السابق. اختر ما تريد إضافته إلى مكتبتك.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>مصدر مباشر (رابط خارجي)</translation>
    </message>
</context>
<context>
    <name>xui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>الفئة السابقة</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>الفئة التالية</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>تصفح الفئات</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
</context>
<context>
    <name>xui::LivePane</name>
    <message>
        <source>Search live channels</source>
        <translation>البحث في القنوات المباشرة</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>مؤقت النوم · يتوقف بعد %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>مؤقت النوم</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>توقف البث</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>أوقف مؤقت النوم البث.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>اختر قناة</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>لا توجد قنوات مباشرة</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>لا تحتوي قائمة التشغيل هذه على قنوات مباشرة.</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>الأرشيف</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>من البداية</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>التشغيل في الشاشات المتعددة</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message numerus="yes">
        <source>Search in %n live channels</source>
        <translation>
            <numerusform>البحث في %n قناة بث مباشر</numerusform>
            <numerusform>البحث في %n قناة بث مباشر</numerusform>
            <numerusform>البحث في %n قناة بث مباشر</numerusform>
            <numerusform>البحث في %n قنوات بث مباشر</numerusform>
            <numerusform>البحث في %n قناة بث مباشر</numerusform>
            <numerusform>البحث في %n قناة بث مباشر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>تصحيح</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>سجلات التطبيق</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>البحث في السجلات</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>نسخ الكل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n سجل جديد</numerusform>
            <numerusform>%n سجل جديد</numerusform>
            <numerusform>%n سجل جديد</numerusform>
            <numerusform>%n سجلات جديدة</numerusform>
            <numerusform>%n سجلًا جديدًا</numerusform>
            <numerusform>%n سجل جديد</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>حفظ السجلات</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>ملفات السجل (*.log);;ملفات نصية (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Logs saved.</source>
        <translation>تم حفظ السجلات.</translation>
    </message>
    <message>
        <source>The logs cannot be saved over the application&apos;s own log file.</source>
        <translation>لا يمكن حفظ السجلات فوق ملف السجل الخاص بالتطبيق.</translation>
    </message>
    <message>
        <source>The logs could not be saved there. Choose another folder.</source>
        <translation>تعذّر حفظ السجلات هناك. اختر مجلدًا آخر.</translation>
    </message>
</context>
<context>
    <name>xui::M3uGeneratorDialog</name>
    <message>
        <source>Enter the server URL.</source>
        <translation>أدخل عنوان URL للخادم.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>أدخل اسم المستخدم.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>أدخل كلمة المرور.</translation>
    </message>
    <message>
        <source>Generate Playlist URL</source>
        <translation>إنشاء عنوان URL لقائمة التشغيل</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>إنشاء عنوان URL لقائمة التشغيل</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>عنوان URL للخادم</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>xui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Type &quot;%1&quot; to confirm</source>
        <translation>اكتب «%1» للتأكيد</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
</context>
<context>
    <name>xui::ParentalGate</name>
    <message>
        <source>Locked category</source>
        <translation>فئة مقفلة</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>أدخل كلمة مرور الرقابة الأبوية لعرض هذه الفئة.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>أدخل كلمة مرور الرقابة الأبوية لعرض «%1».</translation>
    </message>
</context>
<context>
    <name>xui::PlayerSettingsPanel</name>
    <message>
        <source>Use custom styling</source>
        <translation>استخدام تنسيق مخصص</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>تجاوز إعدادات VLC الافتراضية بالخط والحجم واللون والحدود والخلفية.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>عند الإيقاف يُحتفظ بتنسيق الترجمة المدمج في VLC. فعّله فقط إذا أردت تخصيص الترجمات النصية (SRT وASS وغيرها). يُطبَّق التنسيق المحفوظ عند تشغيل التطبيق في المرة التالية.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>الخط المستخدم للترجمات النصية.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>حجم الترجمة النسبي على الفيديو.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>لون واجهة نص الترجمة المعروض.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>حدود النص</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>إطار حول الحروف لتسهيل القراءة في المشاهد الساطعة.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>لون الحدود</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>لون إطار الحروف.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>مربع الخلفية</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>مربع شبه شفاف خلف سطر الترجمة.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>لون التعبئة عند تفعيل مربع الخلفية.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>خيارات كل بث</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>خيارات libvlc المطبَّقة على كل بث تفتحه قائمة التشغيل هذه، خيار :key=value واحد في كل صف (اترك القيمة فارغة للعلامة). تسري عند فتح البث التالي دون الحاجة إلى إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>خيارات وسائط libVLC متقدمة تُمرَّر إلى كل بث يُفتح من قائمة التشغيل هذه. استخدم :key=value واحدًا في كل سطر، أو اسم علامة بلا قيمة. قد تعطّل القيم الخاطئة التشغيل؛ استعد الإعدادات الافتراضية إن لم تكن متأكدًا.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>إعادة الاتصال تلقائيًا بالبث المباشر</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>عند انقطاع بث مباشر، حاول إعادة فتحه تلقائيًا قبل عرض خطأ.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>إذا أسقط المزوّد بثًا مباشرًا، يعيد المشغّل فتح القناة نفسها بضع مرات بدلًا من تجميد الصورة. وإذا فشلت كل المحاولات يُعرض خطأ كي لا تبقى منتظرًا.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>محاولات إعادة الاتصال</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>عدد مرات إعادة المحاولة قبل التوقف.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>المهلة بين المحاولات</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>مدة الانتظار قبل كل إعادة محاولة.</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>أصغر</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>أكبر</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>رفيع</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>سميك</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>خفيف</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>قوي</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>مظهر مخصص للترجمة</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>معلمات التشغيل</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>إعادة الاتصال بالبث المباشر</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>أعد هذه الحقول إلى قيمها الافتراضية، ثم اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>تغييرات معلّقة · اضغط «حفظ» للتطبيق</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولات</numerusform>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولة</numerusform>
        </translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>تغيّر تنسيق الترجمة. يجب إعادة تشغيل التطبيق ليُطبَّق أثناء التشغيل. هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>يُرجى إغلاق التطبيق وإعادة فتحه يدويًا.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>حُفظت إعدادات إعادة الاتصال بالبث المباشر.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCard</name>
    <message>
        <source>Password-protected</source>
        <translation>محمية بكلمة مرور</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>جارٍ الحذف</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>تُفتح عبر واجهة API للمزوّد</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>تُفتح كقائمة تشغيل M3U خام</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>إضافة ملاحظات</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>لم تتم المزامنة قط</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>تمت المزامنة للتو</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>تمت المزامنة قبل %1 دقيقة</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>تمت المزامنة قبل %1 ساعة</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>تمت المزامنة قبل %1 يوم</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>تمت المزامنة %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>مزيد من الخيارات</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>التمرير لليسار</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>التمرير لليمين</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistDetailPage</name>
    <message>
        <source>Connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>جارٍ الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>تم تحديث قائمة التشغيل في الخلفية</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>قائمة التشغيل محدّثة بالفعل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>العودة إلى قوائم التشغيل</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>عرض سجلات التطبيق</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>تم تحديث قائمة التشغيل</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء عنوان URL لـ «%1».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>جارٍ تشغيل «%1» في الشاشات المتعددة (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«%1» قيد التشغيل بالفعل في الشاشات المتعددة.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%L1 total).</source>
        <translation>التغييرات أكثر من أن تُعرض فرديًا (الإجمالي %L1).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> و </translation>
    </message>
    <message>
        <source> added and </source>
        <translation> أُضيفت، و </translation>
    </message>
    <message>
        <source> removed</source>
        <translation> أُزيلت</translation>
    </message>
    <message>
        <source> added</source>
        <translation> أُضيفت</translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>منذ آخر تحديث: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%n streams). Close one there first.</source>
        <translation>
            <numerusform>الشاشات المتعددة ممتلئة (%n بث). أغلق واحدًا منها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (%n بث). أغلق واحدًا منها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (%n بث). أغلق واحدًا منها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (%n بثوث). أغلق واحدًا منها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (%n بثًا). أغلق واحدًا منها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (%n بث). أغلق واحدًا منها أولًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln channels</source>
        <translation>
            <numerusform>%Ln قناة</numerusform>
            <numerusform>%Ln قناة</numerusform>
            <numerusform>%Ln قناة</numerusform>
            <numerusform>%Ln قنوات</numerusform>
            <numerusform>%Ln قناة</numerusform>
            <numerusform>%Ln قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln movies</source>
        <translation>
            <numerusform>%Ln فيلم</numerusform>
            <numerusform>%Ln فيلم</numerusform>
            <numerusform>%Ln فيلم</numerusform>
            <numerusform>%Ln أفلام</numerusform>
            <numerusform>%Ln فيلمًا</numerusform>
            <numerusform>%Ln فيلم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln series</source>
        <translation>
            <numerusform>%Ln مسلسل</numerusform>
            <numerusform>%Ln مسلسل</numerusform>
            <numerusform>%Ln مسلسل</numerusform>
            <numerusform>%Ln مسلسلات</numerusform>
            <numerusform>%Ln مسلسلًا</numerusform>
            <numerusform>%Ln مسلسل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln categories</source>
        <translation>
            <numerusform>%Ln فئة</numerusform>
            <numerusform>%Ln فئة</numerusform>
            <numerusform>%Ln فئة</numerusform>
            <numerusform>%Ln فئات</numerusform>
            <numerusform>%Ln فئة</numerusform>
            <numerusform>%Ln فئة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channels</source>
        <extracomment>%1 is the number of channels, shown in colour</extracomment>
        <translation>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قنوات</numerusform>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movies</source>
        <extracomment>%1 is the number of movies, shown in colour</extracomment>
        <translation>
            <numerusform>%1 فيلم</numerusform>
            <numerusform>%1 فيلم</numerusform>
            <numerusform>%1 فيلم</numerusform>
            <numerusform>%1 أفلام</numerusform>
            <numerusform>%1 فيلمًا</numerusform>
            <numerusform>%1 فيلم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <extracomment>%1 is the number of series, shown in colour</extracomment>
        <translation>
            <numerusform>%1 مسلسل</numerusform>
            <numerusform>%1 مسلسل</numerusform>
            <numerusform>%1 مسلسل</numerusform>
            <numerusform>%1 مسلسلات</numerusform>
            <numerusform>%1 مسلسلًا</numerusform>
            <numerusform>%1 مسلسل</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the disk is full. They will be saved as soon as there is room.</source>
        <translation>لم تُحفظ تغييراتك بعد: القرص ممتلئ. ستُحفظ فور توفر مساحة.</translation>
    </message>
    <message>
        <source>Your changes are not saved yet: the playlist&apos;s file cannot be written. They will be saved as soon as it can.</source>
        <translation>لم تُحفظ تغييراتك بعد: لا يمكن الكتابة في ملف قائمة التشغيل. ستُحفظ فور أن يصبح ذلك ممكنًا.</translation>
    </message>
    <message>
        <source>A change could not be saved. The page shows what is saved.</source>
        <translation>تعذّر حفظ أحد التغييرات. تعرض الصفحة ما هو محفوظ.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistFormDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>تمت الإضافة بنجاح</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>تعديل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>لا يمكن أن يكون الاسم فارغًا.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>لا يمكن أن يكون عنوان URL لقائمة التشغيل فارغًا.</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>تعذّر تحديث قائمة التشغيل</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>تعذّرت إضافة قائمة التشغيل</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>جارٍ التحديث…</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>جارٍ الإضافة…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>  Advanced options</source>
        <translation>  خيارات متقدمة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>قائمة تشغيلي</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>عنوان URL لقائمة التشغيل</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>كلمة مرور القفل</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>كلمة مرور إضافية على مستوى الواجهة تُطلب عند فتح قائمة التشغيل هذه في مشغّل أصلي. اتركها فارغة لعدم القفل.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>دعم واجهة API للمزوّد</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>فعّله إذا كان مزوّدك يدعم واجهة API لقوائم التشغيل. عطّله لعناوين M3U العادية.</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>إعادة تحميل الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>حذف الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>حذف الإعدادات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>الخروج من قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>xui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>فاصل التحديث</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>المدة التي يُعدّ فيها الكتالوج المحلي حديثًا.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>تبقى القنوات المباشرة والأفلام والمسلسلات مخزّنة على هذا الجهاز طوال المدة المختارة. بعد انقضائها، يُعاد الجلب من الخادم عند فتح قائمة التشغيل التالي.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>التحديث عند كل فتح</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>إعادة الجلب دائمًا عند دخول قائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>يتجاوز مدة الذاكرة المؤقتة. استخدمه لقوائم التشغيل الصغيرة التي تهم فيها حداثة البيانات أكثر من سرعة التحميل.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>التحديث في الخلفية</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>الفتح فورًا من الذاكرة المؤقتة، ثم التحديث بهدوء.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>عند وجود ذاكرة مؤقتة، تُفتح قائمة التشغيل فورًا ويُحدَّث الكتالوج في الخلفية. يظهر مؤشر دوّار صغير في الترويسة أثناء ذلك. غير متاح عند تفعيل «التحديث عند كل فتح».</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>تذكّر موضع توقفك في الأفلام والحلقات وعرض الاستئناف.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>عند التفعيل، تتتبع قائمة التشغيل هذه موضعك في الأفلام والحلقات، وتعرض أشرطة التقدم، وتعرض المتابعة. يؤدي إيقافه إلى مسح المواضع المحفوظة لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>مواضع الاستئناف</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>نسيان موضع توقفك في كل الأفلام والحلقات في قائمة التشغيل هذه. تُعاد أشرطة التقدم وطلب الاستئناف.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>يمسح تقدم المشاهدة المحفوظ لقائمة التشغيل هذه فقط. تنسى الأفلام والحلقات موضع توقفك؛ ويُعاد طلب المتابعة وأشرطة التقدم. لا يؤثر في ذاكرة الكتالوج المؤقتة أو المفضلة.</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>بيانات قائمة التشغيل</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>سجل المشاهدة</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>مسح سجل المشاهدة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>أعد هذه الحقول إلى قيمها الافتراضية، ثم اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>تغييرات معلّقة · اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>هل تريد نسيان مواضع الاستئناف لكل الأفلام والحلقات في قائمة التشغيل هذه؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Could not clear the watch history.</source>
        <translation>تعذّر مسح سجل المشاهدة.</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>تم مسح سجل المشاهدة.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>إيقاف متابعة المشاهدة</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>هل تريد التوقف عن تذكّر موضع توقفك ومسح المواضع المحفوظة لكل الأفلام والحلقات في قائمة التشغيل هذه؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>تم إيقاف متابعة المشاهدة، لكن تعذّر مسح المواضع المحفوظة.</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>تم إيقاف متابعة المشاهدة.</translation>
    </message>
</context>
<context>
    <name>xui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>ملخص موجز للمشكلة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>صف ما حدث وخطوات تكراره.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>إرفاق لقطة شاشة للتطبيق</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>انقر للمعاينة</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>إزالة لقطة الشاشة</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>هذا النموذج لمشكلات التطبيق فقط. تُرسَل البلاغات إلى %1، وليس إلى مزوّد قائمة التشغيل. يُرفق ملف app.log بهذا البلاغ لمساعدتنا في التحقيق.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>شكرًا. تم إرسال بلاغك.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>تعذّر إرسال البلاغ</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %n characters</source>
        <translation>
            <numerusform>%n حرف على الأقل</numerusform>
            <numerusform>%n حرف على الأقل</numerusform>
            <numerusform>%n حرف على الأقل</numerusform>
            <numerusform>%n أحرف على الأقل</numerusform>
            <numerusform>%n حرفًا على الأقل</numerusform>
            <numerusform>%n حرف على الأقل</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ReviewDialog</name>
    <message>
        <source>Enjoying Lumivex Player?</source>
        <translation>هل يعجبك Lumivex Player؟</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>قيّم تجربتك</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>تساعدنا ملاحظاتك على تحسين التطبيق.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>أخبرنا المزيد (اختياري)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>ما الذي يعجبك، أو ما الذي يمكن تحسينه؟</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>تقييمك</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>تقييمك (%1/%2)</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>شكرًا على ملاحظاتك.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>تعذّر إرسال الملاحظات</translation>
    </message>
</context>
<context>
    <name>xui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>معاينة المشاهد</translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n مشهد</numerusform>
            <numerusform>%n مشهد</numerusform>
            <numerusform>%n مشهد</numerusform>
            <numerusform>%n مشاهد</numerusform>
            <numerusform>%n مشهدًا</numerusform>
            <numerusform>%n مشهد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>xui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>معاينة المشاهد</translation>
    </message>
    <message>
        <source>Play from %1</source>
        <translation>التشغيل من %1</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>جارٍ الالتقاط %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>تعذّر تحميل معاينة لهذا العمل.</translation>
    </message>
</context>
<context>
    <name>xui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>التقاط النافذة</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>تم الحفظ: %1</translation>
    </message>
</context>
<context>
    <name>xui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>لا توجد نتائج مطابقة</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>أول %1 من نتائج كثيرة</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>ابحث عن قناة</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>ابحث عن فيلم</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>ابحث عن مسلسل</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>البحث في المباشر والأفلام والمسلسلات</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتائج</numerusform>
            <numerusform>%n نتيجة</numerusform>
            <numerusform>%n نتيجة</numerusform>
        </translation>
    </message>
    <message>
        <source>First %1 of %2</source>
        <translation>أول %1 من %2</translation>
    </message>
</context>
<context>
    <name>xui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>السماح بالبث إلى التلفاز عبر جدار حماية Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Lumivex Player through the firewall. You will see a permission request. Continue?</source>
        <translation>لكي يعمل البث إلى التلفاز دون مطالبات متكررة، يجب أن يسمح Windows لـ Lumivex Player بالمرور عبر جدار الحماية. سيظهر لك طلب إذن. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>البث إلى التلفاز مُفعّل. إذا طلب Windows الوصول عبر جدار الحماية في أول مرة، فاختر «السماح».</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>تغيّرت إعدادات محرك VLC. يجب إعادة تشغيل التطبيق لتطبيقها. هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>يُرجى إغلاق التطبيق وإعادة فتحه يدويًا.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>المعلمات العامة</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>خيارات libvlc التي تُمرَّر عند بدء المحرك، خيار --key=value واحد في كل صف (اترك القيمة فارغة للعلامة). تُطبَّق على كل قوائم التشغيل بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>إعادة القائمة إلى معلمات المحرك الأصلية، ثم اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>نسخة واحدة</translation>
    </message>
    <message>
        <source>Only allow one Lumivex Player window at a time.</source>
        <translation>السماح بنافذة واحدة فقط من Lumivex Player في كل مرة.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>عند التفعيل، يؤدي تشغيل التطبيق مرة أخرى إلى إحضار النافذة الحالية إلى المقدمة بدلًا من فتح نسخة ثانية.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>الإغلاق إلى شريط النظام</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>الإخفاء في منطقة الإشعارات بدلًا من الإنهاء.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Lumivex Player to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>عند التفعيل، يؤدي الضغط على زر X إلى تصغير Lumivex Player إلى شريط النظام. استخدم قائمة أيقونة شريط النظام للإنهاء الكامل.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>التأكيد قبل الإنهاء</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>السؤال قبل إغلاق التطبيق من لوحة التحكم أو قائمة التشغيل.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>يُعطَّل تلقائيًا عند تفعيل «الإغلاق إلى شريط النظام»، لأن زر X لن يُنهي التطبيق فعليًا ولا حاجة إلى التأكيد.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>زر لقطة الشاشة</translation>
    </message>
    <message>
        <source>Show a small capture button at the right end of the top bar.</source>
        <translation>إظهار زر التقاط صغير في الطرف الأيمن من الشريط العلوي.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/LumivexPlayer, then restores the button.</source>
        <translation>عند النقر عليه يختفي الزر، وتُحفظ صورة PNG للنافذة في Pictures/LumivexPlayer، ثم يعود الزر.</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>ذاكرة الصور المؤقتة</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>حجم ذاكرة الصور المؤقتة</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>ذاكرة RAM للصور.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>مقدار ذاكرة RAM المخصصة لإبقاء الصور في الذاكرة لعرضها فورًا. قيمة أعلى = قراءات أقل من القرص عند العودة إلى الفئات.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>حد ذاكرة القرص المؤقتة</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>أقصى مساحة على القرص للصور.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>أقصى مساحة على القرص للصور المنزّلة. تُحذف أقدم الملفات عند بلوغ الحد.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>التخصيص</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>سمة النظام وحجم النافذة الموصى به ولون التمييز المرجاني.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>يضبط السمة على «النظام» ولون التمييز على المرجاني ويمسح حجم النافذة المحفوظ. تُطبَّق التغييرات عند الضغط على «تطبيق».</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>اقفل الفئات بكلمة مرور. تُحفظ على هذا الجهاز فقط وتنطبق على كل قوائم التشغيل.</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>إرسال كلمة المرور إلى بريدي</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>أرسل كلمة المرور إلى بريد حسابك إذا نسيتها.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>إزالة الحماية</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>مسح كلمة المرور وفتح قفل كل الفئات.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>كلمة المرور الحالية غير صحيحة</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>أدخل كلمة مرور</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>تم تعيين كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>تم تحديث كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>يجب تسجيل الدخول للقيام بذلك.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>تم الإرسال. تحقق من بريدك للحصول على كلمة مرور الرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>جارٍ إرسال كلمة مرور الرقابة الأبوية إلى بريدك...</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>إزالة الحماية الأبوية</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>أدخل كلمة مرور الرقابة الأبوية لإزالتها وفتح قفل كل الفئات.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>تمت إزالة الحماية الأبوية</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>محرك التشغيل</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>محرك الفيديو</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>أي إصدار من libVLC يفك ترميز الفيديو ويعرضه.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>اختر المحرك الذي يفك ترميز الفيديو ويعرضه. يناسب الخيار الافتراضي معظم الأجهزة. يسري بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>عرض دون نسخ: يُبقي VLC 4.0 كل إطار مفكوك الترميز على وحدة GPU بدلًا من نسخه عبر ذاكرة النظام، مما يقلل زمن الاستجابة وحمل المعالج.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>اكتشاف أجهزة Chromecast على شبكتك والبث إليها. الترجمة غير مدعومة أثناء البث إلى التلفاز، أما المسارات الصوتية فمدعومة.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>لا يعمل البث إلى التلفاز إلا مع محرك VLC 3.0. وهو غير ممكن في VLC 2.x، ومعطّل في VLC 4.0 لأن هذا الإصدار غير مستقر بعد. هذا قيد في VLC وليس في التطبيق؛ وسيعود دعم VLC 4.0 مع إصداره المستقر. معطّل افتراضيًا ويسري بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>On macOS a device may connect without the video starting on the TV. This is a macOS IPv6 issue, not the app. If it happens, open Terminal and run this (undo later with setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</source>
        <translation>في macOS قد يتصل الجهاز دون أن يبدأ الفيديو على التلفاز. هذه مشكلة IPv6 في macOS وليست في التطبيق. إذا حدث ذلك، فافتح Terminal وشغّل الأمر التالي (تراجع عنه لاحقًا باستخدام setv6automatic):
sudo networksetup -setv6off &quot;Wi-Fi&quot;</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>الأخطاء فقط</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>الأخطاء والتحذيرات</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>مفصّل</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>مستوى السجل</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>مقدار التفاصيل التي يكتبها المشغّل في سجل التشخيص.</translation>
    </message>
    <message>
        <source>Errors and warnings is the default. Verbose captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>«الأخطاء والتحذيرات» هو الافتراضي. يلتقط «مفصّل» تتبع VLC الكامل لاستكشاف الأخطاء؛ ويعطّل «إيقاف» سجل المشغّل. يسري مع القناة التالية.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>العارض</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>تنسيق الألوان</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>تنسيق البكسل الذي يُخرج به مفكك الترميز الإطارات.</translation>
    </message>
    <message>
        <source>I420 (8-bit, 4:2:0)</source>
        <translation>I420 (8 بت، 4:2:0)</translation>
    </message>
    <message>
        <source>Fixed at I420 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>مثبّت على I420 (8 بت، 4:2:0). تتطلب أعماق البت الأعلى شاشة ومسار معالجة بعمق 10 بت.</translation>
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
        <translation>فضاء الألوان</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>مصفوفة تحويل YUV إلى RGB التي يستخدمها العارض.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>يناسب Rec. 709 معظم محتوى HD. لا يطبّقه إلا محركا 2.2 و3.0؛ أما 4.0 فيترك القرار لوحدة GPU. يسري مع القناة التالية.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>محدود</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>كامل</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>نطاق الألوان</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>كيفية ربط مستويات الإضاءة واللون بقيم الشاشة.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>يطابق النطاق المحدود (16-235) فيديو البث التلفزيوني. لا يطبّقه إلا محركا 2.2 و3.0؛ أما 4.0 فيترك القرار لوحدة GPU. يسري مع القناة التالية.</translation>
    </message>
    <message>
        <source>System libVLC</source>
        <translation>libVLC الخاصة بالنظام</translation>
    </message>
    <message>
        <source>System libVLC %1</source>
        <translation>libVLC الخاصة بالنظام %1</translation>
    </message>
    <message>
        <source>Show a small capture button at the left end of the top bar.</source>
        <translation>إظهار زر التقاط صغير في الطرف الأيسر من الشريط العلوي.</translation>
    </message>
    <message>
        <source>How decoded video frames are drawn: by the graphics card (OpenGL) or in software.</source>
        <translation>طريقة رسم إطارات الفيديو المفكوكة: بواسطة بطاقة الرسوميات (OpenGL) أو برمجيًا.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>برمجي</translation>
    </message>
</context>
<context>
    <name>xui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>إغلاق القائمة</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>إعدادات السمة</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>الشاشات المتعددة</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>اختبار السرعة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>سجلات التطبيق</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>قيّم التطبيق</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>إصدار التطبيق: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>xui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>مؤقت النوم</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>يتوقف بعد %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>يتوقف التشغيل عند انتهاء المؤقت.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>سيتوقف التشغيل بعد %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>تم إيقاف مؤقت النوم.</translation>
    </message>
</context>
<context>
    <name>xui::SpeedTestDialog</name>
    <message>
        <source>Server: %1</source>
        <translation>الخادم: %1</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>اختبار السرعة</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>جاهز متى شئت</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>بدء الاختبار</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>إيقاف الاختبار</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>جارٍ قياس زمن الاستجابة…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>جارٍ اختبار التنزيل…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>جارٍ اختبار الرفع…</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>م.ث</translation>
    </message>
    <message>
        <source>Mbps</source>
        <translation>ميغابت/ث</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>اختبار مجددًا</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>فشل الاختبار</translation>
    </message>
</context>
<context>
    <name>xui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>جارٍ قراءة معلومات البث لـ «%1»…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>تعذّرت قراءة معلومات البث لهذه القناة.</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>تم نسخ معلومات البث إلى الحافظة.</translation>
    </message>
</context>
<context>
    <name>xui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>هذه معاينة للترجمة</translation>
    </message>
</context>
<context>
    <name>xui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>المُضاف</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>لم يُضَف شيء</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>المُزال</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>لم يُزَل شيء</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>تغييرات المزامنة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>xui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>وضع %1</translation>
    </message>
</context>
<context>
    <name>xui::TotpDialog</name>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>أدخل الرمز المكوّن من 6 أرقام.</translation>
    </message>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>المصادقة الثنائية</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>المصادقة الثنائية</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>رمز من 6 أرقام</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
</context>
<context>
    <name>xui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>الإعلان</translation>
    </message>
    <message>
        <source>No browser opened</source>
        <translation>لم يُفتح أي متصفح</translation>
    </message>
    <message>
        <source>The trailer could not be opened in a web browser. Copy its address and open it in your browser.</source>
        <translation>تعذّر فتح الإعلان الترويجي في متصفح الويب. انسخ عنوانه وافتحه في متصفحك.</translation>
    </message>
    <message>
        <source>Trailer address</source>
        <translation>عنوان الإعلان الترويجي</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
<context>
    <name>xui::UpdateDialog</name>
    <message>
        <source>Update Required</source>
        <translation>التحديث مطلوب</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>تعذّر تثبيت التحديث</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>جارٍ تنزيل التحديث...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>جارٍ التحقق من التنزيل...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>جارٍ تشغيل برنامج التثبيت...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>تم تنزيل برنامج التثبيت لكن تعذّر تشغيله. يمكنك تنزيل التحديث يدويًا من موقعنا.</translation>
    </message>
    <message>
        <source>The file was saved as %1.</source>
        <translation>تم حفظ الملف باسم %1.</translation>
    </message>
    <message>
        <source>The update was saved as %1 and opened.</source>
        <translation>تم حفظ التحديث باسم %1 وفتحه.</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Quit to install</source>
        <translation>الخروج للتثبيت</translation>
    </message>
    <message>
        <source>Update downloaded</source>
        <translation>تم تنزيل التحديث</translation>
    </message>
</context>
<context>
    <name>xui::WelcomeDialog</name>
    <message>
        <source>Welcome to Lumivex Player</source>
        <translation>مرحبًا بك في Lumivex Player</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>اختر لغتك ومظهرك. يمكنك تغييرهما في أي وقت من الإعدادات.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>إعادة التعيين إلى الافتراضي</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>xui::account</name>
    <message>
        <source>Show info</source>
        <translation>عرض المعلومات</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>تغييرات معلّقة · اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>أعد هذه الحقول إلى قيمها الافتراضية، ثم اضغط «حفظ» للتطبيق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ساعات</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ساعة</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ساعة</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 أيام</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 يومًا</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>كل 3 ساعات</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>كل 6 ساعات</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>كل 12 ساعة</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>كل 24 ساعة (يوميًا)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>كل يومين</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>كل 3 أيام</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>تلقائي (المنطقة الزمنية للنظام)</translation>
    </message>
</context>
<context>
    <name>xui::detail</name>
    <message>
        <source>%1h %2m</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1p</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 كيلوبت/ث</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>ح%1</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>الحلقة %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>الموسم %1</translation>
    </message>
</context>
<context>
    <name>xui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
</context>
</TS>
