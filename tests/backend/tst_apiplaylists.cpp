// Cloud playlists: record reading, forced User-Agents, request bodies and
// failure signals.
#include "backend/ApiClient.h"
#include "core/config/ForcedUserAgents.h"
#include "support/AccountStandIn.h"
#include "support/AccountTestFixture.h"
#include "support/AccountTestValues.h"
#include "support/TestHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using testsupport::AccountAnswer;
using testsupport::AccountStandIn;

namespace {

// The shared account fixture with a signed-in client.
struct Fixture : testsupport::AccountTestFixture
{
    // The base class has built the client by the time this body runs, so the token can be set here
    // and tests start signed in without a login request.
    Fixture() { client->setAccessToken(QStringLiteral("tok")); }

    void listAnswers(const QJsonObject &data)
    {
        standIn.answer("GET", "/v1/playlists", AccountAnswer::data(data));
    }
};

} // namespace

class ApiPlaylistsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows give a JSON record and the fields expected from it. They pin one rule: a value of the
    // wrong JSON type reads as the field's default and is not converted.
    void playlistFromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("apiSupport");
        QTest::addColumn<QString>("epgSource");
        QTest::addColumn<QString>("streamFormat");
        QTest::addColumn<int>("refresh");
        QTest::addColumn<QString>("name");

        // The baseline for the rows below: an empty object gives id 0, API support on, "internal",
        // "ts", 24 hours and an empty name.
        QTest::newRow("defaults") << QByteArray("{}") << 0 << true << "internal"
                                  << "ts" << 24 << "";
        QTest::newRow("full") << QByteArray(R"({"id":5,"name":"A","api_support":false,"epg_source":"custom",)"
                                            R"("stream_format":"m3u8","epg_refresh_hours":12})")
                              << 5 << false << "custom"
                              << "m3u8" << 12 << "A";
        // The string "5" must give 0, not 5. Id 0 then marks the record as unusable, as
        // listSkipsUnusableElements() shows.
        QTest::newRow("id as string") << QByteArray(R"({"id":"5"})") << 0 << true << "internal"
                                      << "ts" << 24 << "";
        // 5.5 is not rounded or cut to 5, which could be the id of another playlist.
        QTest::newRow("id fractional") << QByteArray(R"({"id":5.5})") << 0 << true << "internal"
                                       << "ts" << 24 << "";
        // The number 0 is not the boolean false, so API support keeps its default of true and the
        // guide source follows with "internal".
        QTest::newRow("api_support number") << QByteArray(R"({"api_support":0})") << 0 << true << "internal"
                                            << "ts" << 24 << "";
        // The default guide source depends on API support: with false and no epg_source it is
        // "external", otherwise "internal". The reader therefore needs api_support before it can
        // settle epg_source.
        QTest::newRow("m3u without epg_source")
            << QByteArray(R"({"api_support":false})") << 0 << false << "external"
            << "ts" << 24 << "";
        // An empty epg_source counts as absent and takes the default, unlike the empty
        // stream_format in the next row, which is kept as it is.
        QTest::newRow("empty epg_source, no api_support")
            << QByteArray(R"({"epg_source":""})") << 0 << true << "internal"
            << "ts" << 24 << "";
        QTest::newRow("empty stream_format stays empty")
            << QByteArray(R"({"stream_format":""})") << 0 << true << "internal"
            << "" << 24 << "";
        QTest::newRow("stream_format number")
            << QByteArray(R"({"stream_format":3})") << 0 << true << "internal"
            << "ts" << 24 << "";
        QTest::newRow("refresh as string")
            << QByteArray(R"({"epg_refresh_hours":"12"})") << 0 << true << "internal"
            << "ts" << 24 << "";
        // A fractional hour count falls back to 24 as a whole; 12.5 does not become 12.
        QTest::newRow("refresh fractional")
            << QByteArray(R"({"epg_refresh_hours":12.5})") << 0 << true << "internal"
            << "ts" << 24 << "";
        QTest::newRow("name number") << QByteArray(R"({"name":42})") << 0 << true << "internal"
                                     << "ts" << 24 << "";
    }

    // Calls the static reader directly, so no client, server or event loop takes part and a
    // failure here points at the field rules alone.
    void playlistFromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, id);
        QFETCH(bool, apiSupport);
        QFETCH(QString, epgSource);
        QFETCH(QString, streamFormat);
        QFETCH(int, refresh);
        QFETCH(QString, name);
        const ApiClient::Playlist p = ApiClient::playlistFromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(p.id, id);
        QCOMPARE(p.apiSupport, apiSupport);
        QCOMPARE(p.epgSource, epgSource);
        QCOMPARE(p.streamFormat, streamFormat);
        QCOMPARE(p.epgRefreshHours, refresh);
        QCOMPARE(p.name, name);
    }

    // Three cases for the answer's "settings": left out, present but empty, and present with
    // values. The first must keep what is stored and the second must clear it, so the two may not
    // be treated alike.
    void forcedUserAgentsStoredBeforeListed_data()
    {
        QTest::addColumn<QByteArray>("settings"); // JSON of "settings", or empty for none
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("player");
        QTest::newRow("absent keeps stored") << QByteArray() << "OldApi/1"
                                             << "OldPlayer/1";
        QTest::newRow("empty object clears") << QByteArray("{}") << ""
                                             << "";
        // Surrounding blanks are removed before storing: "  NewApi/2  " is read back as
        // "NewApi/2".
        QTest::newRow("trimmed") << QByteArray(
                                        R"({"forced_user_agents":{"api":"  NewApi/2  ","player":"P/3"}})")
                                 << "NewApi/2"
                                 << "P/3";
    }

    // Listeners to playlistsListed may use the User-Agents at once, so the new values must be
    // stored before the signal goes out. Reading them after the wait would not prove that order,
    // so a slot takes them at the moment of the signal.
    void forcedUserAgentsStoredBeforeListed()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, api);
        QFETCH(QString, player);
        Fixture f;
        // The first value is read back as "api" and the last as "player". Storing both beforehand
        // lets the rows tell a kept value from a cleared one.
        iptv::forced_ua::store(
            {QStringLiteral("OldApi/1"), QString(), QString(), QStringLiteral("OldPlayer/1")});
        QJsonObject data{{"playlists", QJsonArray{AccountStandIn::samplePlaylist(1, "pl_one")}}};
        // Tests the raw bytes, not the parsed object: "{}" is two bytes long and is inserted as an
        // empty object, while an empty byte array leaves the key out.
        if (!settings.isEmpty())
            data.insert("settings", QJsonDocument::fromJson(settings).object());
        f.listAnswers(data);
        // No row expects "unset", so a slot that did not run cannot pass for a cleared value.
        QString apiAtSignal = QStringLiteral("unset");
        QString playerAtSignal;
        // Connected ahead of the spy. Direct connections run in the order they were made, so both
        // strings are filled by the time the spy counts the signal.
        connect(f.client.get(), &ApiClient::playlistsListed, this, [&] {
            apiAtSignal = iptv::forced_ua::value("api");
            playerAtSignal = iptv::forced_ua::value("player");
        });
        QSignalSpy listed(f.client.get(), &ApiClient::playlistsListed);
        f.client->listPlaylists();
        QTRY_COMPARE(listed.size(), 1);
        QCOMPARE(apiAtSignal, api);
        QCOMPARE(playerAtSignal, player);
    }

    // One bad element must not spoil the list. Of six elements two survive, ids 1 and 2; the
    // number 17, id 0, the missing public_id and the public_id holding a path are dropped without
    // a failure signal being needed.
    void listSkipsUnusableElements()
    {
        Fixture f;
        // Id 3 is valid in itself, which leaves the missing key as the sole reason to drop this
        // record.
        QJsonObject noPublicId = AccountStandIn::samplePlaylist(3, "x");
        noPublicId.remove("public_id");
        // The good record with id 2 comes last, so reading has to go on past the bad ones. Its
        // public_id also shows that hyphen, underscore and digits are accepted.
        f.listAnswers({{"playlists", QJsonArray{AccountStandIn::samplePlaylist(1, "pl_one"), 17,
                                                AccountStandIn::samplePlaylist(0, "pl_zero"), noPublicId,
                                                AccountStandIn::samplePlaylist(4, "../../etc"),
                                                AccountStandIn::samplePlaylist(2, "pl-two_2")}}});
        QSignalSpy listed(f.client.get(), &ApiClient::playlistsListed);
        f.client->listPlaylists();
        QTRY_COMPARE(listed.size(), 1);
        const auto list = listed.first().first().value<QList<ApiClient::Playlist>>();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).publicId, QStringLiteral("pl_one"));
        QCOMPARE(list.at(1).id, 2);
    }

    // All of these bodies arrive with status 200, so the failure has to come from their content.
    // An empty object where the array belongs does not count as an empty list.
    void successWithoutPlaylistsIsAFailure_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no data") << QByteArray("{}");
        QTest::newRow("no playlists") << QByteArray(R"({"data":{}})");
        QTest::newRow("playlists not an array") << QByteArray(R"({"data":{"playlists":{}}})");
        QTest::newRow("not json") << QByteArray("<html>");
    }

    // A malformed success must end in playlistsFailed, not in an empty playlistsListed, which a
    // listener could take to mean that the account has no playlists. The stored User-Agent has to
    // survive as well.
    void successWithoutPlaylistsIsAFailure()
    {
        QFETCH(QByteArray, body);
        Fixture f;
        iptv::forced_ua::store({QStringLiteral("Keep/1"), {}, {}, {}});
        f.standIn.answer("GET", "/v1/playlists", AccountAnswer::raw(200, body));
        QSignalSpy listed(f.client.get(), &ApiClient::playlistsListed);
        QSignalSpy failed(f.client.get(), &ApiClient::playlistsFailed);
        f.client->listPlaylists();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(listed.size(), 0);
        QCOMPARE(iptv::forced_ua::value("api"), QStringLiteral("Keep/1"));
    }

    // A success answer to create or update must carry the record, with an id
    // and a public identifier fit for keys and file names.
    void createAndUpdateNeedAUsableRecord_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no data") << QByteArray("{}");
        // From this row on the bodies carry an empty "settings" object, the form that clears the
        // User-Agents in a list answer. The closing check for "Keep/1" thus shows that settings
        // beside an unusable record are not applied.
        QTest::newRow("no playlist") << QByteArray(R"({"data":{"settings":{}}})");
        QTest::newRow("playlist not an object") << QByteArray(R"({"data":{"playlist":[],"settings":{}}})");
        // Here the id is at fault and the public_id is good; the next row turns that round, so
        // both checks are needed.
        QTest::newRow("id 0") << QByteArray(
            R"({"data":{"playlist":{"id":0,"public_id":"pl_a"},"settings":{}}})");
        QTest::newRow("public id with a path")
            << QByteArray(R"({"data":{"playlist":{"id":4,"public_id":"../x"},"settings":{}}})");
        QTest::newRow("public id missing") << QByteArray(R"({"data":{"playlist":{"id":4},"settings":{}}})");
    }

    void createAndUpdateNeedAUsableRecord()
    {
        QFETCH(QByteArray, body);
        Fixture f;
        iptv::forced_ua::store({QStringLiteral("Keep/1"), {}, {}, {}});
        f.standIn.answer("POST", "/v1/playlists", AccountAnswer::raw(200, body));
        // The wildcard stands for the id in the path, which is 8 in the update below.
        f.standIn.answer("PATCH", "/v1/playlists/*", AccountAnswer::raw(200, body));
        QSignalSpy created(f.client.get(), &ApiClient::playlistCreated);
        QSignalSpy createFailed(f.client.get(), &ApiClient::playlistCreateFailed);
        QSignalSpy updated(f.client.get(), &ApiClient::playlistUpdated);
        QSignalSpy updateFailed(f.client.get(), &ApiClient::playlistUpdateFailed);
        f.client->createPlaylist("n", "u", {}, {}, {}, "internal", "ts", 24, 0);
        f.client->updatePlaylist(8, "n", "u", {}, {}, {}, "internal", "ts", 24, 0);
        // Both requests are under way together and may finish in either order, so the wait is on
        // the sum of the two failure counts.
        QTRY_COMPARE(createFailed.size() + updateFailed.size(), 2);
        QCOMPARE(created.size() + updated.size(), 0);
        QCOMPARE(createFailed.first().first().value<ApiClient::Error>().code,
                 QStringLiteral("invalid_response"));
        // The update failure carries the playlist id before the error, while the create failure
        // has the error as its first argument, there being no id yet.
        QCOMPARE(updateFailed.first().at(0).toInt(), 8);
        QCOMPARE(updateFailed.first().at(1).value<ApiClient::Error>().code,
                 QStringLiteral("invalid_response"));
        QCOMPARE(iptv::forced_ua::value("api"), QStringLiteral("Keep/1"));
    }

    // The counterpart of successWithoutPlaylistsIsAFailure(): an array that is present but empty
    // is a valid answer and must reach playlistsListed.
    void emptyListIsAList()
    {
        Fixture f;
        f.listAnswers({{"playlists", QJsonArray()}});
        QSignalSpy listed(f.client.get(), &ApiClient::playlistsListed);
        f.client->listPlaylists();
        QTRY_COMPARE(listed.size(), 1);
        QVERIFY(listed.first().first().value<QList<ApiClient::Playlist>>().isEmpty());
    }

    void createOmitsEmptyOptionalsUpdateSendsNull()
    {
        Fixture f;
        QSignalSpy created(f.client.get(), &ApiClient::playlistCreated);
        QSignalSpy updated(f.client.get(), &ApiClient::playlistUpdated);
        f.client->createPlaylist("Name", "http://p.example", {}, {}, {}, "internal", "ts", 24, 2);
        QTRY_COMPARE(created.size(), 1);
        QJsonObject body = QJsonDocument::fromJson(f.standIn.lastRequest().body).object();
        // QJsonObject::keys() returns sorted keys, so the expected list must stay alphabetical.
        // Comparing the whole list also proves that notes, lock_password and epg_url are absent.
        QCOMPARE(body.keys(), (QStringList{"epg_refresh_hours", "epg_shift_hours", "epg_source", "name",
                                           "stream_format", "url"}));
        QVERIFY(body.value("epg_shift_hours").isDouble());
        QCOMPARE(created.first().first().value<ApiClient::Playlist>().publicId, QStringLiteral("pl_two"));

        f.client->updatePlaylist(9, "Name", "http://p.example", {}, {}, {}, "internal", "ts", 24, 0);
        QTRY_COMPARE(updated.size(), 1);
        body = QJsonDocument::fromJson(f.standIn.lastRequest().body).object();
        QVERIFY(body.value("notes").isNull() && body.contains("notes"));
        QVERIFY(body.value("lock_password").isNull() && body.contains("lock_password"));
        QVERIFY(body.value("epg_url").isNull() && body.contains("epg_url"));
        QCOMPARE(f.standIn.lastRequest().path, QStringLiteral("/v1/playlists/9"));

        // The spy keeps counting from the first create, hence the wait for 2. With all optionals
        // filled, they must appear under their own keys.
        f.client->createPlaylist("N", "u", "note", "lock", "http://epg", "external", "ts", 24, 0);
        QTRY_COMPARE(created.size(), 2);
        body = QJsonDocument::fromJson(f.standIn.lastRequest().body).object();
        QCOMPARE(body.value("notes").toString(), QStringLiteral("note"));
        QCOMPARE(body.value("lock_password").toString(), QStringLiteral("lock"));
        QCOMPARE(body.value("epg_url").toString(), QStringLiteral("http://epg"));
    }

    // An error answer holds no playlist record, so the id in the failure signal has to be the one
    // passed to the call. The shared list also records that sessionInvalidated comes before the
    // update's own failure.
    void failuresCarryTheArgumentIdAfterCheckSession()
    {
        Fixture f;
        f.standIn.answer("PATCH", "/v1/playlists/*", AccountAnswer::error(401, "session_revoked"));
        f.standIn.answer("DELETE", "/v1/playlists/*", AccountAnswer::error(404, "not_found"));
        f.standIn.answer("POST", "/v1/playlists", AccountAnswer::error(422, "validation_failed"));
        QStringList order;
        connect(f.client.get(), &ApiClient::sessionInvalidated, this, [&] { order << "invalidated"; });
        connect(f.client.get(), &ApiClient::playlistUpdateFailed, this,
                [&](int id, const ApiClient::Error &) { order << QStringLiteral("update %1").arg(id); });
        connect(f.client.get(), &ApiClient::playlistDeleteFailed, this,
                [&](int id, const ApiClient::Error &e) {
                    order << QStringLiteral("delete %1 %2").arg(id).arg(e.code);
                });
        QSignalSpy createFailed(f.client.get(), &ApiClient::playlistCreateFailed);

        // The delete starts once both entries of the update are in; otherwise the two answers
        // could mix and the order would prove nothing.
        f.client->updatePlaylist(31, "n", "u", {}, {}, {}, "internal", "ts", 24, 0);
        QTRY_COMPARE(order.size(), 2);
        f.client->deletePlaylist(77);
        QTRY_COMPARE(order.size(), 3);
        // "invalidated" appears once: the 401 ended the session, the 404 of the delete did not.
        QCOMPARE(order, (QStringList{"invalidated", "update 31", "delete 77 not_found"}));
        f.client->createPlaylist("n", "u", {}, {}, {}, "internal", "ts", 24, 0);
        QTRY_COMPARE(createFailed.size(), 1);
        QCOMPARE(createFailed.first().first().value<ApiClient::Error>().code,
                 QStringLiteral("validation_failed"));
    }

    // A 204 has no body to read. Delete needs no record, unlike create and update, and reports the
    // id it was called with.
    void deleteSucceedsWhateverTheBody()
    {
        Fixture f;
        f.standIn.answer("DELETE", "/v1/playlists/*", AccountAnswer::raw(204, QByteArray()));
        QSignalSpy deleted(f.client.get(), &ApiClient::playlistDeleted);
        f.client->deletePlaylist(5);
        QTRY_COMPARE(deleted.size(), 1);
        QCOMPARE(deleted.first().first().toInt(), 5);
    }
};

// Runs the tests under QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ApiPlaylistsTest)
#include "tst_apiplaylists.moc"
