#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The shipped translation catalogues are complete and sound: every text
// translated, the placeholders of each translation the source's own, and no
// translation a mere copy of the English text except the names and technical
// words listed on purpose in resources/translations/same-as-source.txt. The
// checker is proven first on a small fixture catalogue with one fault of each
// kind.
namespace {

struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    QString type;      // "unfinished", "vanished", "obsolete" or empty
    QStringList forms; // the translation, or one entry per plural form
};

QList<Message> readCatalogue(const QString &path, QString *language)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.append(current);
                inMessage = false;
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name") && !inMessage) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message{};
            current.context = context;
            current.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            inMessage = true;
        } else if (name == QLatin1String("source") && inMessage) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation") && inMessage) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!current.numerus)
                current.forms.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (name == QLatin1String("numerusform") && inMessage) {
            current.forms.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// %1 to %99, %L1, %n and %Ln: what QString::arg and tr() replace.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// Whether a text has words of its own beside its placeholders: "%1 / %2"
// or "%1×" read the same in every language and are no copy.
bool hasWords(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QString rest = text;
    rest.remove(re);
    int letters = 0;
    for (const QChar c : rest)
        letters += c.isLetter() ? 1 : 0;
    return letters >= 2;
}

struct AllowList
{
    QSet<QString> everywhere;
    QHash<QString, QSet<QString>> perLanguage;

    bool allows(const QString &code, const QString &source) const
    {
        return everywhere.contains(source) || perLanguage.value(code).contains(source);
    }
};

// Lines "<language code or *> | <source text>"; "#" starts a comment line.
AllowList readAllowList(const QString &path)
{
    AllowList list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype bar = line.indexOf(QLatin1String(" | "));
        if (bar < 0)
            continue;
        const QString code = line.left(bar).trimmed();
        const QString source = line.mid(bar + 3);
        if (code == QLatin1String("*"))
            list.everywhere.insert(source);
        else
            list.perLanguage[code].insert(source);
    }
    return list;
}

QString codeOf(const QString &language)
{
    return QString(language).replace(u'_', u'-');
}

// One line per fault: "<kind>: <context> | <source>".
QStringList auditCatalogue(const QString &path, const AllowList &allow)
{
    QString language;
    const QList<Message> messages = readCatalogue(path, &language);
    const QString code = codeOf(language);
    const bool english = code.startsWith(QLatin1String("en"));
    QStringList faults;
    const auto fault = [&faults](const char *kind, const Message &m) {
        faults.append(QStringLiteral("%1: %2 | %3").arg(QLatin1String(kind), m.context, m.source));
    };
    for (const Message &m : messages) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            fault("obsolete", m);
            continue;
        }
        if (m.type == QLatin1String("unfinished")) {
            fault("unfinished", m);
            continue;
        }
        if (m.forms.isEmpty() || std::any_of(m.forms.cbegin(), m.forms.cend(),
                                             [](const QString &f) { return f.trimmed().isEmpty(); })) {
            fault("empty", m);
            continue;
        }
        // A plural form may leave a placeholder out (Arabic says "one
        // channel" without the number), but together the forms use exactly
        // the source's placeholders and none of their own.
        const QSet<QString> wanted = placeholders(m.source);
        QSet<QString> used;
        bool foreign = false;
        for (const QString &form : m.forms) {
            const QSet<QString> own = placeholders(form);
            foreign = foreign || !wanted.contains(own) || (!m.numerus && own != wanted);
            used.unite(own);
        }
        if (foreign || used != wanted) {
            fault("placeholders", m);
            continue;
        }
        if (!english && hasWords(m.source) && !allow.allows(code, m.source) &&
            std::any_of(m.forms.cbegin(), m.forms.cend(),
                        [&m](const QString &f) { return f.trimmed() == m.source.trimmed(); }))
            fault("copy", m);
    }
    return faults;
}

QString translationsDir()
{
    return QStringLiteral(LUMIVEX_SOURCE_DIR "/resources/translations");
}

QString fixtureDir()
{
    return QStringLiteral(LUMIVEX_TEST_DATA_DIR "/i18n/catalogue-check");
}

} // namespace

class TstCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void checkerFindsEachFault_data();
    void checkerFindsEachFault();
    void checkerReportsNothingElse();
    void everyLanguageHasACatalogue();
    void shippedCatalogueIsComplete_data();
    void shippedCatalogueIsComplete();
};

void TstCatalogues::checkerFindsEachFault_data()
{
    QTest::addColumn<QString>("fault");
    // Each row names a line the checker must report for the fixture.
    QTest::newRow("unfinished") << QStringLiteral("unfinished: Fixture | Not translated yet");
    QTest::newRow("empty") << QStringLiteral("empty: Fixture | Empty translation");
    QTest::newRow("vanished") << QStringLiteral("obsolete: Fixture | Gone from the sources");
    QTest::newRow("placeholder lost") << QStringLiteral("placeholders: Fixture | Playing %1");
    QTest::newRow("placeholder added") << QStringLiteral("placeholders: Fixture | Saved");
    QTest::newRow("%L1 became %1") << QStringLiteral("placeholders: Fixture | %L1 items");
    QTest::newRow("plural form empty") << QStringLiteral("empty: Fixture | %n channels");
    QTest::newRow("plural without %n") << QStringLiteral("placeholders: Fixture | %n movies");
    QTest::newRow("copy of English") << QStringLiteral("copy: Fixture | Settings");
    QTest::newRow("plural form copied") << QStringLiteral("copy: Fixture | %n scenes");
    QTest::newRow("copy allowed in French only") << QStringLiteral("copy: Fixture | Playlist");
}

void TstCatalogues::checkerFindsEachFault()
{
    QFETCH(QString, fault);
    const QStringList faults =
        auditCatalogue(fixtureDir() + QStringLiteral("/lumivexplayer_de-DE.ts"),
                       readAllowList(fixtureDir() + QStringLiteral("/same-as-source.txt")));
    QVERIFY2(faults.contains(fault), qPrintable(faults.join(u'\n')));
}

void TstCatalogues::checkerReportsNothingElse()
{
    // The fixture's sound entries: a good translation, allowed copies (for
    // every language and for German only), texts without words, plural forms
    // where one leaves the number out, and a %L1 kept.
    const QStringList faults =
        auditCatalogue(fixtureDir() + QStringLiteral("/lumivexplayer_de-DE.ts"),
                       readAllowList(fixtureDir() + QStringLiteral("/same-as-source.txt")));
    QCOMPARE(faults.size(), 11);
}

void TstCatalogues::everyLanguageHasACatalogue()
{
    for (const char *code :
         {"fr-FR", "it-IT", "es-ES", "de-DE", "pt-BR", "ar-SA", "tr-TR", "pl-PL", "ru-RU"}) {
        const QString path =
            translationsDir() + QStringLiteral("/lumivexplayer_%1.ts").arg(QLatin1String(code));
        QString language;
        readCatalogue(path, &language);
        QCOMPARE(codeOf(language), QLatin1String(code));
    }
    QString english;
    QVERIFY(!readCatalogue(translationsDir() + QStringLiteral("/plurals/lumivexplayer_en-US.ts"), &english)
                 .isEmpty());
    QCOMPARE(english, QStringLiteral("en_US"));
}

void TstCatalogues::shippedCatalogueIsComplete_data()
{
    QTest::addColumn<QString>("path");
    for (const char *code :
         {"en-US", "fr-FR", "it-IT", "es-ES", "de-DE", "pt-BR", "ar-SA", "tr-TR", "pl-PL", "ru-RU"}) {
        const QString folder =
            qstrcmp(code, "en-US") == 0 ? translationsDir() + QStringLiteral("/plurals") : translationsDir();
        QTest::newRow(code) << folder + QStringLiteral("/lumivexplayer_%1.ts").arg(QLatin1String(code));
    }
}

void TstCatalogues::shippedCatalogueIsComplete()
{
    QFETCH(QString, path);
    const QStringList faults =
        auditCatalogue(path, readAllowList(translationsDir() + QStringLiteral("/same-as-source.txt")));
    if (faults.isEmpty())
        return;
    // The whole list, so a copy that is right on purpose can be moved into
    // same-as-source.txt as it stands ("<code> | <source>").
    const int shown = 40;
    QString report = QStringLiteral("%1 faults in %2:\n").arg(faults.size()).arg(path);
    report += QStringList(faults.mid(0, shown)).join(u'\n');
    if (faults.size() > shown)
        report += QStringLiteral("\n… and %1 more").arg(faults.size() - shown);
    QFAIL(qPrintable(report));
}

QTEST_GUILESS_MAIN(TstCatalogues)
#include "tst_catalogues.moc"
