/*
 * Lists the accounts handed to the constructor as rows and creates one playlist for each row left
 * switched on. startImport freezes the selection, starts listening to the shared client and opens
 * a chain: processNext sends the request for the next selected row, the answer arrives in
 * handleCreated or handleFailed, and both call processNext again until no row is left and
 * finishImport reports the totals. m_currentIndex ties an answer to its row, so a second request
 * must not go out before the first is answered. m_importing blocks closing, and m_finished turns
 * the Import button into Done.
 */
#include "ui/shell/LegacyImportDialog.h"
#include "kit/widgets/PlainToolTip.h"

#include "backend/ApiClient.h"
#include "core/config/PlaylistMode.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/log/SafeUrl.h"
#include "core/util/LogValue.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/svg/TintedSvg.h"
#include "kit/theme/Theme.h"
#include "kit/theme/ThemedStyleSheet.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/ToggleSwitch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace xui {

namespace {

constexpr int kStatusIconSide = 16;

QString fromUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

LegacyImportDialog::LegacyImportDialog(ApiClient *api,
                                       const QList<iptv::legacy_import::LegacyAccount> &accounts,
                                       QWidget *parent)
    : LayerWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("LegacyImportDialog"));
    setMinimumWidth(480);
    setMaximumWidth(560);
    // Rows keep the order of the accounts, and the list does not grow or shrink after this loop.
    // Row indexes can therefore stand for rows in m_currentIndex and in the lambdas that buildRow
    // connects.
    for (const iptv::legacy_import::LegacyAccount &account : accounts) {
        Row row;
        row.name = account.name;
        row.server = account.server;
        row.username = account.username;
        row.password = account.password;
        row.filePath = account.filePath;
        m_rows.append(row);
    }

    // The order matters: buildUi creates the labels empty, retranslateUi fills them, and
    // updateImportButton then reads the switches. With an empty account list the last call leaves
    // Import disabled.
    buildUi();
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    updateImportButton();
}

QString LegacyImportDialog::serverBase(const QString &server)
{
    QString base = server.trimmed();
    if (!base.contains(QLatin1String("://")))
        base.prepend(QLatin1String("http://"));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString LegacyImportDialog::serverDisplayText(const QString &server)
{
    const QUrl url(serverBase(server));
    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty())
        return server.trimmed();
    // QUrl::port() gives -1 when the address names no port, and then the host stands alone.
    return url.port() > 0 ? host + QLatin1Char(':') + QString::number(url.port()) : host;
}

QString LegacyImportDialog::playlistUrl(const QString &server, const QString &username,
                                        const QString &password)
{
    // All three values go into a single arg() call on purpose. An encoded "&" is "%26", and with
    // chained arg() calls a later one could take such a piece for a place marker and overwrite
    // part of the credentials.
    return QStringLiteral("%1/get.php?username=%2&password=%3&type=m3u_plus&output=ts")
        .arg(serverBase(server), fromUtf8(QUrl::toPercentEncoding(username)),
             fromUtf8(QUrl::toPercentEncoding(password)));
}

void LegacyImportDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/cloud-download.svg"));
    m_header->setCloseVisible(true);
    dragHandle = m_header;
    connect(m_header, &DialogHeader::closeRequested, this, &LegacyImportDialog::closeUnlessImporting);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 8, 24, 20);
    bodyLayout->setSpacing(16);
    m_introText = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, body);
    m_introText->setWordWrap(true);
    bodyLayout->addWidget(m_introText);

    // Created without a parent because its owner depends on the number of rows: the scroll area
    // takes it through setWidget, otherwise the body does below.
    m_list = new QWidget;
    auto *listLayout = new QVBoxLayout(m_list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(8);
    for (int i = 0; i < m_rows.size(); ++i)
        listLayout->addWidget(buildRow(i, m_list));

    // Five rows still sit directly in the body; the sixth brings in the scroll area, whose height
    // is capped at kMaxListHeight.
    if (m_rows.size() > kMostUnscrolledRows) {
        auto *scroll = new QScrollArea(body);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setMaximumHeight(kMaxListHeight);
        scroll->viewport()->setAutoFillBackground(false);
        m_list->setAutoFillBackground(false);
        scroll->setWidget(m_list);
        bodyLayout->addWidget(scroll);
    } else {
        m_list->setParent(body);
        bodyLayout->addWidget(m_list);
    }

    auto *footer = new QWidget(this);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 0, 24, 20);
    footerLayout->setSpacing(8);
    m_cancelButton = new Button(QString(), Button::Variant::Text, Button::Size::Small, footer);
    m_importButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, footer);
    m_importButton->setDefault(true);
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addStretch(1);
    footerLayout->addWidget(m_importButton);

    layout->addWidget(m_header);
    layout->addWidget(body);
    layout->addWidget(footer);

    connect(m_cancelButton, &QPushButton::clicked, this, &LegacyImportDialog::closeUnlessImporting);
    // One button serves two stages: before the run it starts the import, after it closes the
    // dialog with result 1. A click during the run does nothing.
    connect(m_importButton, &QPushButton::clicked, this, [this] {
        if (m_finished)
            done(1);
        else if (!m_importing)
            startImport();
    });
}

QWidget *LegacyImportDialog::buildRow(int index, QWidget *parent)
{
    Row &row = m_rows[index];
    QFrame *card = makeCard(parent, "LegacyImportRow", theme::surface::sunken, theme::border::defaultBd, 8);
    row.card = card;
    auto *cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(16, 12, 16, 12);
    cardLayout->setSpacing(12);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    // Both texts come from files of the earlier application: plain text only.
    texts->addWidget(new Text(row.name, Text::Variant::TitleMedium, Text::Tone::Primary, card));
    texts->addWidget(
        new Text(serverDisplayText(row.server), Text::Variant::BodySmall, Text::Tone::Tertiary, card));
    cardLayout->addLayout(texts, 1);

    row.statusText = new Text(QString(), Text::Variant::LabelMedium, Text::Tone::Secondary, card);
    row.statusText->hide();
    row.statusIcon = new QLabel(card);
    row.statusIcon->setFixedSize(kStatusIconSide, kStatusIconSide);
    row.statusIcon->hide();
    row.toggle = new ToggleSwitch(card);
    // The switch is turned on before its signal is connected. updateImportButton needs the Import
    // button, which buildUi creates after the rows, and the switches of all rows, so it must not
    // run while the rows are still being built.
    row.toggle->setCheckedSilent(true);
    connect(row.toggle, &ToggleSwitch::toggled, this, &LegacyImportDialog::updateImportButton);
    cardLayout->addWidget(row.statusText);
    cardLayout->addWidget(row.statusIcon);
    cardLayout->addWidget(row.toggle);

    // The check and the cross follow the theme.
    theme::connectAppearance(row.statusIcon, [this, index] {
        // The pixmap holds fixed colours, so it has to be drawn again. Passing the row's own state
        // and text back through setRowStatus changes nothing else; rows without an answer have no
        // icon to redraw.
        const Row &r = m_rows.at(index);
        if (r.state == RowState::Added || r.state == RowState::Failed)
            setRowStatus(index, r.state, r.statusText->text());
    });
    return card;
}

int LegacyImportDialog::selectedCount() const
{
    int count = 0;
    for (const Row &row : m_rows)
        count += row.toggle->isChecked() ? 1 : 0;
    return count;
}

void LegacyImportDialog::updateImportButton()
{
    // Once a run has begun the button belongs to startImport and finishImport; the selection no
    // longer decides whether it is enabled.
    if (m_importing || m_finished)
        return;
    m_importButton->setEnabled(selectedCount() > 0);
}

void LegacyImportDialog::closeUnlessImporting()
{
    // Shared by Cancel and the header's close button. Result 0 marks a dialog left without Done.
    if (!m_importing)
        done(0);
}

void LegacyImportDialog::keyPressEvent(QKeyEvent *event)
{
    // Leaving mid-import would drop the totals of requests still out, and
    // the playlists they create would never reach the list.
    if (m_importing && event->key() == Qt::Key_Escape) {
        // Accepting the event keeps it from travelling on to a parent widget, which might act on
        // Escape itself.
        event->accept();
        return;
    }
    LayerWidget::keyPressEvent(event);
}

void LegacyImportDialog::startImport()
{
    // One dialog makes one run: after finishImport this returns at once, so the rows already added
    // are not created a second time.
    if (!m_api || m_importing || m_finished)
        return;
    m_importing = true;
    m_attempted = 0;
    m_currentIndex = -1;
    m_succeeded = 0;

    // processNext reads each switch when it reaches that row, not up front, so a switch changed
    // during the run would change what is imported.
    for (Row &row : m_rows)
        row.toggle->setEnabled(false);
    m_cancelButton->setEnabled(false);
    m_header->setCloseVisible(false);
    m_importButton->setLoading(true);

    // The client is shared, so both connections are made for this run and dropped in finishImport.
    // Their handles are kept for that purpose.
    m_createdConnection =
        connect(m_api, &ApiClient::playlistCreated, this, [this](const ApiClient::Playlist &playlist) {
            if (!m_importing)
                return;
            // The new playlist is recorded as supported by the API before the row is marked.
            // Without a public id there is nothing to record it under, but the row still counts as
            // added.
            if (!playlist.publicId.isEmpty())
                iptv::playlist_mode::setApiSupport(playlist.publicId, true);
            handleCreated();
        });
    m_failedConnection =
        connect(m_api, &ApiClient::playlistCreateFailed, this,
                [this](const ApiClient::Error &error) { handleFailed(error.displayMessage()); });
    processNext();
}

void LegacyImportDialog::processNext()
{
    int next = -1;
    // The search starts behind the current row. As m_currentIndex is -1 at the start, the first
    // pass begins at row 0; with rows 0 and 2 selected the calls pick 0, then 2, then finish.
    for (int i = m_currentIndex + 1; i < m_rows.size(); ++i) {
        if (m_rows.at(i).toggle->isChecked()) {
            next = i;
            break;
        }
    }
    if (next < 0) {
        finishImport();
        return;
    }

    m_currentIndex = next;
    Row &row = m_rows[next];
    setRowStatus(next, RowState::Adding, tr("Adding..."));
    const QString url = playlistUrl(row.server, row.username, row.password);
    // Counted when the request is sent, so the total covers failures as well. The address in the
    // log line below contains the account's credentials and therefore goes through
    // logger::safeUrl.
    ++m_attempted;
    qCInfo(lcPlaylists).noquote() << QStringLiteral("legacy import: creating playlist for")
                                  << util::logValue(row.name) << logger::safeUrl(QUrl(url));
    m_api->createPlaylist(row.name, url, QString(), QString(), QString(), QStringLiteral("internal"),
                          QStringLiteral("ts"), 24, 0);
}

void LegacyImportDialog::handleCreated()
{
    // Drops an answer that comes when no row is waiting for one.
    if (!m_importing || m_currentIndex < 0 || m_currentIndex >= m_rows.size())
        return;
    setRowStatus(m_currentIndex, RowState::Added, tr("Added"));
    ++m_succeeded;
    processNext();
}

void LegacyImportDialog::handleFailed(const QString &message)
{
    if (!m_importing || m_currentIndex < 0 || m_currentIndex >= m_rows.size())
        return;
    // A failure does not stop the run. The row shows a short word, the client's message goes into
    // its tooltip, and processNext moves on to the next account.
    setRowStatus(m_currentIndex, RowState::Failed, tr("Failed"));
    Row &row = m_rows[m_currentIndex];
    if (!message.isEmpty())
        row.statusText->setToolTip(plainToolTip(message));
    qCWarning(lcPlaylists).noquote() << QStringLiteral("legacy import: create failed for")
                                     << util::logValue(row.name) << util::logValue(message);
    processNext();
}

void LegacyImportDialog::setRowStatus(int index, RowState state, const QString &text)
{
    Row &row = m_rows[index];
    row.state = state;
    row.statusText->setText(text);
    row.statusText->setVisible(!text.isEmpty());
    row.statusText->setTone(state == RowState::Failed  ? Text::Tone::Danger
                            : state == RowState::Added ? Text::Tone::Success
                                                       : Text::Tone::Secondary);
    // Only the two final states have an icon; Pending and Adding hide it and use the secondary
    // tone.
    const bool answered = state == RowState::Added || state == RowState::Failed;
    row.statusIcon->setVisible(answered);
    if (answered) {
        const theme::Theme *t = theme::roles();
        const QString icon = state == RowState::Added ? QStringLiteral(":/icons/circle-check.svg")
                                                      : QStringLiteral(":/icons/circle-x.svg");
        const QColor color = kit::color(state == RowState::Added ? t->successText : t->dangerText);
        row.statusIcon->setPixmap(svg::tinted(icon, color, QSize(kStatusIconSide, kStatusIconSide)));
    }
}

void LegacyImportDialog::finishImport()
{
    // Disconnected first, so that playlists created elsewhere through the shared client after the
    // run no longer reach this dialog.
    disconnect(m_createdConnection);
    disconnect(m_failedConnection);
    m_importing = false;
    m_finished = true;
    m_importButton->setLoading(false);
    m_importButton->setText(tr("Done"));
    m_importButton->setEnabled(true);
    m_cancelButton->hide();
    qCInfo(lcPlaylists).noquote() << QStringLiteral("legacy import: finished") << m_succeeded
                                  << QStringLiteral("of") << m_attempted;
    // Sent last, when the dialog is already in its finished state. With four accounts, three
    // selected and one of those failing, it carries 2 and 3.
    emit importsCompleted(m_succeeded, m_attempted);
}

void LegacyImportDialog::retranslateUi()
{
    m_header->setTitle(tr("Import from Tessivo Desk"));
    m_introText->setText(
        tr("We found these accounts from your previous app. Choose which ones to add to your library."));
    m_cancelButton->setText(tr("Cancel"));
    // During a run the button's text is left alone; finishImport sets it to Done in the language
    // current at that time.
    if (!m_importing)
        m_importButton->setText(m_finished ? tr("Done") : tr("Import"));
}

} // namespace xui
