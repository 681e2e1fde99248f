#include "support/TestHome.h"
#include "support/XtreamStandIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>
#include <QXmlStreamReader>

using testsupport::XtreamCatalogue;
using testsupport::XtreamCatalogueSpec;
using testsupport::XtreamFault;
using testsupport::XtreamStandIn;

namespace {

// What remains of a reply after it is deleted. status is 0 when no HTTP status arrived, which
// keeps a failed connection apart from a real answer.
struct Answer
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// Sends a GET and blocks until it finishes. qWaitFor keeps processing events, without which the
// network manager would make no progress. After 20 seconds qFatal ends the whole test process;
// QVERIFY cannot be used here because it returns without a value.
Answer fetch(QNetworkAccessManager &manager, const QUrl &url)
{
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 20000))
        qFatal("no answer");
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 401 or 503 also sets the reply's error, yet its status and body can still be read. That is
    // why the tests compare status or body for refusals and look at error only for a broken
    // transfer.
    answer.body = reply->readAll();
    answer.error = reply->error();
    reply->deleteLater();
    return answer;
}

// Reads the account at the moment of the call, so setAccount must come first if the credentials
// are to match. With no items the query holds only the credentials, which is the account request.
// The path argument selects another endpoint with the same login.
QUrl apiUrl(const XtreamStandIn &standIn, const QList<QPair<QString, QString>> &items,
            const QString &path = QStringLiteral("/player_api.php"))
{
    QUrl url = standIn.baseUrl();
    url.setPath(path);
    QUrlQuery query;
    query.addQueryItem("username", standIn.account().username);
    query.addQueryItem("password", standIn.account().password);
    for (const auto &item : items)
        query.addQueryItem(item.first, item.second);
    url.setQuery(query);
    return url;
}

} // namespace

class TestXtreamStandIn : public QObject
{
    Q_OBJECT

private:
    testsupport::TestHome m_home;

private slots:
    // Each row is one request. An empty action or extraKey leaves that parameter out of the URL,
    // and isList tells whether the top level of the answer is an array or an object.
    void everyActionAnswersJson_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("extraKey");
        QTest::addColumn<QString>("extraValue");
        QTest::addColumn<bool>("isList");
        QTest::newRow("account") << ""
                                 << ""
                                 << "" << false;
        QTest::newRow("live categories") << "get_live_categories"
                                         << ""
                                         << "" << true;
        QTest::newRow("vod categories") << "get_vod_categories"
                                        << ""
                                        << "" << true;
        QTest::newRow("series categories") << "get_series_categories"
                                           << ""
                                           << "" << true;
        QTest::newRow("live") << "get_live_streams"
                              << ""
                              << "" << true;
        QTest::newRow("live in category") << "get_live_streams"
                                          << "category_id"
                                          << "2" << true;
        QTest::newRow("vod") << "get_vod_streams"
                             << ""
                             << "" << true;
        QTest::newRow("series") << "get_series"
                                << ""
                                << "" << true;
        QTest::newRow("vod info") << "get_vod_info"
                                  << "vod_id"
                                  << "21" << false;
        QTest::newRow("series info") << "get_series_info"
                                     << "series_id"
                                     << "2" << false;
        QTest::newRow("short epg") << "get_short_epg"
                                   << "stream_id"
                                   << "3" << false;
        QTest::newRow("table") << "get_simple_data_table"
                               << "stream_id"
                               << "3" << false;
        QTest::newRow("unknown action") << "get_nothing"
                                        << ""
                                        << "" << true;
    }
    void everyActionAnswersJson()
    {
        QFETCH(QString, action);
        QFETCH(QString, extraKey);
        QFETCH(QString, extraValue);
        QFETCH(bool, isList);
        XtreamStandIn standIn;
        QNetworkAccessManager manager;
        QList<QPair<QString, QString>> items;
        // The account row ends up with the credentials alone, while the "vod info" row adds
        // action=get_vod_info and vod_id=21.
        if (!action.isEmpty())
            items.append({"action", action});
        if (!extraKey.isEmpty())
            items.append({extraKey, extraValue});
        const Answer answer = fetch(manager, apiUrl(standIn, items));
        QCOMPARE(answer.status, 200);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(answer.body, &error);
        // This has to come before the isArray check: a failed parse gives a null document, for
        // which isArray() is false, so rows expecting an object would accept a broken body.
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        QCOMPARE(document.isArray(), isList);
        // One request was sent, so one entry is recorded. For the account row that entry is an
        // empty string, not an empty list.
        QCOMPARE(standIn.actions(), QStringList{action});
    }

    void listsMatchTheCatalogue()
    {
        XtreamCatalogueSpec spec;
        spec.liveStreams = 50;
        spec.liveCategories = 4;
        XtreamStandIn standIn(spec);
        QNetworkAccessManager manager;
        const QJsonArray all =
            QJsonDocument::fromJson(fetch(manager, apiUrl(standIn, {{"action", "get_live_streams"}})).body)
                .array();
        QCOMPARE(all.size(), 50);
        // Position 7 in the JSON must carry the name the catalogue gives index 7, so the list has
        // to keep catalogue order.
        QCOMPARE(all.at(7).toObject().value("name").toString(), standIn.catalogue().liveName(7));
        const QJsonArray some =
            QJsonDocument::fromJson(
                fetch(manager, apiUrl(standIn, {{"action", "get_live_streams"}, {"category_id", "2"}})).body)
                .array();
        // The catalogue takes the category as a number, while the request and the JSON items carry
        // it as the string "2".
        QCOMPARE(some.size(), standIn.catalogue().liveCountIn(2));
        for (const QJsonValue &item : some)
            QCOMPARE(item.toObject().value("category_id").toString(), QStringLiteral("2"));
    }

    // Output must depend on the spec alone: two separately built catalogues with seed 42 agree
    // byte for byte, and changing only the seed to 43 must change the live list.
    void sameSeedSameBytes()
    {
        XtreamCatalogueSpec spec;
        spec.seed = 42;
        const XtreamCatalogue a(spec);
        const XtreamCatalogue b(spec);
        QCOMPARE(a.liveStreamsJson(), b.liveStreamsJson());
        QCOMPARE(a.xmltv(), b.xmltv());
        spec.seed = 43;
        const XtreamCatalogue c(spec);
        QVERIFY(a.liveStreamsJson() != c.liveStreamsJson());
    }

    // Parses the catalogue's own bytes without HTTP, so the 20 second limit in fetch plays no part
    // with 200000 entries.
    void largeCatalogueIsValidJson()
    {
        XtreamCatalogueSpec spec;
        spec.liveStreams = 200000;
        const XtreamCatalogue catalogue(spec);
        const QByteArray body = catalogue.liveStreamsJson();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.array().size(), 200000);
    }

    void m3uOfTheCatalogue()
    {
        XtreamCatalogueSpec spec;
        spec.liveStreams = 5;
        spec.movies = 3;
        spec.series = 2;
        XtreamStandIn standIn(spec);
        QNetworkAccessManager manager;
        const Answer answer = fetch(
            manager, apiUrl(standIn, {{"type", "m3u_plus"}, {"output", "m3u8"}}, QStringLiteral("/get.php")));
        QCOMPARE(answer.status, 200);
        // Skipping empty parts drops the piece after a final newline, which would otherwise upset
        // the line count below.
        const QStringList lines = QString::fromUtf8(answer.body).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("#EXTM3U"));
        // Series count by episode, not by title. With 2 seasons of 3 episodes, for example, the
        // two series would give 12 entries, so 5 + 3 + 12 = 20 entries.
        const int entries = 5 + 3 + 2 * spec.seasonsPerSeries * spec.episodesPerSeason;
        // One header line, then two lines for each entry: its description and its URL. 20 entries
        // would make 41 lines.
        QCOMPARE(lines.size(), 1 + 2 * entries);
        QVERIFY(lines.at(1).contains("tvg-id=\"ch1.lumivex.test\""));
        // The first URL shows that live ids start at 1, that the login is part of the path, and
        // that output=m3u8 in the request decides the extension.
        QCOMPARE(lines.at(2), standIn.baseUrl().toString() + "/live/user/pass/1.m3u8");
        // section('?', 1) returns what follows the question mark, which QUrlQuery needs in order
        // to parse the parameters.
        QCOMPARE(QUrlQuery(standIn.playlistUrl().section('?', 1)).queryItemValue("type"),
                 QStringLiteral("m3u_plus"));
    }

    void xmltvOfTheSameChannels()
    {
        XtreamCatalogueSpec spec;
        spec.liveStreams = 7;
        spec.programmesPerChannel = 3;
        XtreamStandIn standIn(spec);
        QNetworkAccessManager manager;
        const Answer answer = fetch(manager, apiUrl(standIn, {}, QStringLiteral("/xmltv.php")));
        QXmlStreamReader xml(answer.body);
        int channels = 0;
        int programmes = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                // The comparison yields 0 or 1, so adding it counts the start elements with that
                // name.
                channels += xml.name() == QLatin1String("channel");
                programmes += xml.name() == QLatin1String("programme");
            }
        }
        // atEnd() is also true after a parse error, so the loop can stop early on a malformed
        // document; this check reports that before the counts are compared.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(channels, 7);
        // 7 channels with 3 programmes each.
        QCOMPARE(programmes, 21);
    }

    // A refused account shows itself in two ways: the plain account request gets a body with auth
    // 0, while a request with an action gets status 401.
    void refusedAccount()
    {
        XtreamStandIn standIn;
        testsupport::XtreamAccount account;
        account.auth = 0;
        standIn.setAccount(account);
        QNetworkAccessManager manager;
        QCOMPARE(fetch(manager, apiUrl(standIn, {})).body, QByteArray("{\"user_info\":{\"auth\":0}}"));
        QCOMPARE(fetch(manager, apiUrl(standIn, {{"action", "get_live_streams"}})).status, 401);
    }

    void wrongPasswordIsRefused()
    {
        XtreamStandIn standIn;
        QNetworkAccessManager manager;
        // Built by hand because apiUrl would fill in the correct password.
        QUrl url = standIn.baseUrl();
        url.setPath("/player_api.php");
        url.setQuery("username=user&password=wrong&action=get_vod_streams");
        QCOMPARE(fetch(manager, url).status, 401);
    }

    void accountStatusAndExpiry()
    {
        XtreamStandIn standIn;
        testsupport::XtreamAccount account;
        account.status = QStringLiteral("Expired");
        account.expiry = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
        standIn.setAccount(account);
        QNetworkAccessManager manager;
        const QJsonObject user = QJsonDocument::fromJson(fetch(manager, apiUrl(standIn, {})).body)
                                     .object()
                                     .value("user_info")
                                     .toObject();
        QCOMPARE(user.value("status").toString(), QStringLiteral("Expired"));
        // exp_date travels as a string of Unix seconds, so midnight UTC on 1 January 2020 becomes
        // "1577836800". Qt::UTC keeps that value independent of the machine's time zone.
        QCOMPARE(user.value("exp_date").toString(), QString::number(account.expiry->toSecsSinceEpoch()));
    }

    // The kind numbers tie each row to a case in both switches of faults(); a new row needs a case
    // in each, or it runs without a fault and without its own check.
    void faults_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("status") << 0;
        QTest::newRow("not json") << 1;
        QTest::newRow("body") << 2;
        QTest::newRow("cut") << 3;
        QTest::newRow("any key") << 4;
    }
    void faults()
    {
        QFETCH(int, kind);
        XtreamStandIn standIn;
        XtreamFault fault;
        QString key = QStringLiteral("get_vod_streams");
        switch (kind) {
        case 0:
            fault.status = 503;
            break;
        case 1:
            fault.notJson = true;
            break;
        case 2:
            fault.body = QByteArray("exact");
            break;
        case 3:
            fault.cutAfterBytes = 10;
            break;
        case 4:
            fault.status = 500;
            // Sets the fault under the catch-all key instead of the action's name, and the
            // get_vod_streams request must still meet it.
            key = XtreamStandIn::kAnyKey;
            break;
        }
        standIn.setFault(key, fault);
        QNetworkAccessManager manager;
        const Answer answer = fetch(manager, apiUrl(standIn, {{"action", "get_vod_streams"}}));
        switch (kind) {
        case 0:
            QCOMPARE(answer.status, 503);
            break;
        case 1:
            QCOMPARE(answer.status, 200);
            QVERIFY(answer.body.startsWith("<!DOCTYPE html>"));
            break;
        case 2:
            QCOMPARE(answer.body, QByteArray("exact"));
            break;
        case 3:
            // A transfer cut after 10 bytes must surface as a network error; the status is not
            // compared.
            QVERIFY(answer.error != QNetworkReply::NoError);
            break;
        case 4:
            QCOMPARE(answer.status, 500);
            break;
        }
        // Other requests are untouched by a fault of their own key.
        if (kind != 4)
            QCOMPARE(fetch(manager, apiUrl(standIn, {{"action", "get_series"}})).status, 200);
        // Repeats the request that has just failed, so a 200 shows that clearing removes named and
        // catch-all faults alike.
        standIn.clearFaults();
        QCOMPARE(fetch(manager, apiUrl(standIn, {{"action", "get_vod_streams"}})).status, 200);
    }
};

QTEST_GUILESS_MAIN(TestXtreamStandIn)
#include "tst_xtreamstandin.moc"
