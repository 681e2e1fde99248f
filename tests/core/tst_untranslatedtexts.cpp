#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The interface never hands a widget an English text of its own without
// tr(): a label, tooltip, placeholder, title or choice set from a bare
// literal stays English in every language, and no catalogue can list it.
// The sources of the interface and the player's widgets are read for setter
// calls whose text argument is a literal with a word in it. Names that read
// the same in every language, and literals a retranslation replaces at once,
// are listed on purpose below. The finder is proven first on small samples.
namespace {

// A setter of shown text called with a literal holding a word of three
// letters or more (not a resource path, not a format).
const QRegularExpression &bareTextCall()
{
    static const QRegularExpression re(QStringLiteral(
        R"re(\b(setText|setToolTip|setPlaceholderText|setWindowTitle|setTitle|setSubtitle|addItem|showText)\()re"
        R"re((?:QStringLiteral|QString::fromLatin1|QString::fromUtf8|QLatin1String)?\(?"([^"]*[A-Za-z]{3,}[^"]*)")re"));
    return re;
}

// "<file name> | <text>": the bare literals allowed, each with the reason
// it is no English text a person would read as untranslated.
const QSet<QString> &allowed()
{
    static const QSet<QString> list{
        // The product's name, the same in every language.
        QStringLiteral("AppWindow.cpp | Lumivex Player"),
        QStringLiteral("AppWindowTray.cpp | Lumivex Player"),
        // A colour's hexadecimal digits, as typed.
        QStringLiteral("ColorEditor.cpp | RRGGBB"),
        // The name of the account interface, a technical word.
        QStringLiteral("PlaylistCard.cpp | API"),
        // Filled in before the overlay's retranslation replaces each entry.
        QStringLiteral("VideoSettingsOverlay.cpp | Auto"),
        QStringLiteral("VideoSettingsOverlay.cpp | Off"),
    };
    return list;
}

QStringList bareTexts(const QString &fileName, const QString &source)
{
    QStringList found;
    for (auto it = bareTextCall().globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString text = match.captured(2);
        if (text.startsWith(u':') || text.contains(QLatin1String(".svg")))
            continue; // a resource path: an icon, not a text
        const QString entry = fileName + QStringLiteral(" | ") + text;
        if (!allowed().contains(entry))
            found.append(entry);
    }
    return found;
}

} // namespace

class TstUntranslatedTexts : public QObject
{
    Q_OBJECT

private slots:
    void finderSeesBareTexts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("bare");
        QTest::newRow("tooltip literal")
            << R"(button->setToolTip(QStringLiteral("%1 mode").arg(name));)" << true;
        QTest::newRow("label literal") << R"(label->setText("Every hour");)" << true;
        QTest::newRow("choice literal") << R"(combo->addItem(QStringLiteral("24 hours"), 24);)" << true;
        QTest::newRow("translated") << R"(label->setText(tr("Every hour"));)" << false;
        QTest::newRow("no word") << R"(label->setText(QStringLiteral("%1 / %2"));)" << false;
        QTest::newRow("icon path") << R"(menu->addItem(QStringLiteral(":/icons/heart.svg"), tr("Like"));)"
                                   << false;
        QTest::newRow("allowed") << R"(setWindowTitle(QStringLiteral("Lumivex Player"));)" << false;
    }
    void finderSeesBareTexts()
    {
        QFETCH(QString, line);
        QFETCH(bool, bare);
        QCOMPARE(!bareTexts(QStringLiteral("AppWindow.cpp"), line).isEmpty(), bare);
    }

    void interfaceSetsNoBareEnglish()
    {
        QStringList found;
        int files = 0;
        for (const char *area : {"/src/ui", "/src/player/ui"}) {
            QDirIterator it(QStringLiteral(LUMIVEX_SOURCE_DIR) + QLatin1String(area),
                            {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                ++files;
                found += bareTexts(it.fileName(), QString::fromUtf8(file.readAll()));
            }
        }
        QVERIFY(files > 100);
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("texts shown without tr():\n") + found.join(u'\n')));
    }
};

QTEST_MAIN(TstUntranslatedTexts)
#include "tst_untranslatedtexts.moc"
