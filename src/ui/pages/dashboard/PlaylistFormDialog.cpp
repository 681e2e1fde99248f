/*
 * Collects the details of one playlist in a modal form and sends them to the ApiClient as a create
 * or an update request. A caller picks the mode with setMode() and, for an edit, then calls
 * setInitial(), because setMode() resets the id being edited. Saving validates result(), marks the
 * form busy and waits for the client's success or failure signal: success flashes an indicator and
 * closes after a short delay, failure unlocks the form and shows the error. The API choice takes a
 * separate path, being stored through playlist_mode under the playlist's public id and not sent
 * with the request. Two concerns run through the rest: the API toggle follows what the URL can
 * support, and the dialog's height follows its content.
 */
#include "ui/pages/dashboard/PlaylistFormDialog.h"

#include "core/config/PlaylistMode.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "kit/widgets/ToggleSwitch.h"
#include "ui/pages/dashboard/M3uGeneratorDialog.h"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace xui {

namespace {

// A scroll area with no behaviour of its own; named so style sheets can
// address the form's one.
class FormScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    using QScrollArea::setViewportMargins;
};

// Handed to setSurface() as a function rather than a colour value, so the theme's colour is looked
// up at the time of the call.
QString surfaceCanvas()
{
    return theme::surface::canvas();
}

} // namespace

// Builds the widgets once, then brings them into a consistent state through the same methods that
// later change them. Texts start empty and are filled by setMode() and retranslateUi(), so every
// widget those two touch has to exist before they run.
PlaylistFormDialog::PlaylistFormDialog(ApiClient *client, QWidget *parent)
    : LayerWidget(parent)
    , m_client(client)
{
    setObjectName(QStringLiteral("PlaylistFormDialog"));
    setSurface(&surfaceCanvas);
    setMinimumWidth(600);
    setMaximumWidth(760);
    // The sheet is given as a lambda so that it can be built again with other theme colours. The
    // footer rounds its bottom corners by 12 px because it paints its own background along the
    // dialog's lower edge.
    theme::applyThemedStyleSheet(this, [] {
        return QStringLiteral(
                   "QWidget#PlaylistFormFooter {  background: %1;  border-top: 1px solid %2;  "
                   "border-bottom-left-radius: %3px;  border-bottom-right-radius: %3px;}"
                   "QScrollArea#PlaylistFormScroll { background: transparent; border: none; }"
                   "QScrollArea#PlaylistFormScroll > QWidget > QWidget { background: transparent; }")
                   .arg(theme::surface::canvas(), theme::border::defaultBd())
                   .arg(12) +
               theme::scrollbarOnElevatedQss();
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_headerWidget = new DialogHeader(this);
    root->addWidget(m_headerWidget);

    // Kept in a local of its own type because setViewportMargins() is protected in QScrollArea and
    // is made public by FormScrollArea alone.
    auto *formScroll = new FormScrollArea(this);
    m_scrollArea = formScroll;
    m_scrollArea->setObjectName(QStringLiteral("PlaylistFormScroll"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Room for the scroll bar on the right.
    formScroll->setViewportMargins(0, 0, 10, 0);
    // Created without a parent: setWidget() below hands it to the scroll area, which then owns it
    // together with the fields inside.
    auto *contentWidget = new QWidget;
    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(24, 24, 24, 24);
    content->setSpacing(16);

    m_nameField = new TextField(QString(), contentWidget);
    m_nameField->setMaxLength(120);
    m_urlField = new TextField(QString(), contentWidget);
    m_urlField->setMaxLength(500);
    m_urlField->setPlaceholder(QStringLiteral("https://provider.example.com/playlist.m3u"));
    m_generateButton = m_urlField->addTrailingButton(QString());
    m_notesField = new TextField(QString(), contentWidget);
    m_notesField->setMaxLength(2000);

    m_apiCard =
        makeCard(contentWidget, "PlaylistFormApiCard", theme::surface::sunken, theme::border::defaultBd, 8);
    auto *cardLayout = new QHBoxLayout(m_apiCard);
    cardLayout->setContentsMargins(16, 12, 16, 12);
    cardLayout->setSpacing(12);
    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(2);
    m_apiTitle = new Text(QString(), Text::Variant::LabelLarge, m_apiCard);
    m_apiDescription = new Text(QString(), Text::Variant::BodySmall, Text::Tone::Secondary, m_apiCard);
    m_apiDescription->setWordWrap(true);
    textColumn->addWidget(m_apiTitle);
    textColumn->addWidget(m_apiDescription);
    cardLayout->addLayout(textColumn, 1);
    m_apiToggle = new ToggleSwitch(m_apiCard);
    m_apiToggle->setCheckedSilent(true);
    cardLayout->addWidget(m_apiToggle, 0, Qt::AlignVCenter);

    m_advancedButton = new Button(QString(), Button::Variant::Text, Button::Size::Medium, contentWidget);
    m_advancedButton->setFont(ui::type::labelLarge());
    m_advancedButton->setIconSize(QSize(14, 14));

    m_advancedSection = new QWidget(contentWidget);
    auto *advancedLayout = new QVBoxLayout(m_advancedSection);
    advancedLayout->setContentsMargins(0, 8, 0, 0);
    advancedLayout->setSpacing(16);
    m_lockField = new TextField(QString(), m_advancedSection);
    m_lockField->setMaxLength(190);
    m_lockField->setEchoMode(QLineEdit::Password);
    m_revealAction = m_lockField->addTrailingAction(QIcon());
    advancedLayout->addWidget(m_lockField);
    m_advancedSection->hide();

    content->addWidget(m_nameField);
    content->addWidget(m_urlField);
    content->addWidget(m_notesField);
    content->addWidget(m_apiCard);
    content->addWidget(m_advancedButton, 0, Qt::AlignLeft);
    content->addWidget(m_advancedSection);
    content->addStretch(1);
    m_scrollArea->setWidget(contentWidget);
    root->addWidget(m_scrollArea, 1);

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("PlaylistFormFooter"));
    // Without this attribute a plain QWidget does not paint the border that the style sheet gives
    // the footer.
    m_footer->setAttribute(Qt::WA_StyledBackground);
    m_footer->setFixedHeight(56);
    auto *footerLayout = new QHBoxLayout(m_footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    m_savedIndicator = new QWidget(m_footer);
    auto *savedLayout = new QHBoxLayout(m_savedIndicator);
    savedLayout->setContentsMargins(0, 0, 0, 0);
    savedLayout->setSpacing(8);
    m_savedIcon = new QLabel(m_savedIndicator);
    m_savedIcon->setFixedSize(16, 16);
    m_savedLabel = new Text(QString(), Text::Variant::LabelMedium, Text::Tone::Success, m_savedIndicator);
    savedLayout->addWidget(m_savedIcon);
    savedLayout->addWidget(m_savedLabel);
    // The indicator is hidden by opacity 0 instead of hide(), so it keeps its place in the footer
    // layout and can be faded in and out. The widget takes ownership of the effect; the pointer is
    // kept for the animations.
    m_savedOpacity = new QGraphicsOpacityEffect(m_savedIndicator);
    m_savedOpacity->setOpacity(0.0);
    m_savedIndicator->setGraphicsEffect(m_savedOpacity);
    footerLayout->addWidget(m_savedIndicator);
    footerLayout->addStretch(1);
    m_cancelButton = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, m_footer);
    m_saveButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, m_footer);
    m_saveButton->setDefault(true);
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addWidget(m_saveButton);
    root->addWidget(m_footer);

    m_savedHideTimer = new QTimer(this);
    m_savedHideTimer->setSingleShot(true);
    // Fades from the current opacity rather than from 1.0, so there is no jump if the fade-in has
    // not finished. DeleteWhenStopped frees the animation, as each flash creates new ones.
    connect(m_savedHideTimer, &QTimer::timeout, this, [this] {
        auto *fade = new QPropertyAnimation(m_savedOpacity, "opacity", this);
        fade->setDuration(320);
        fade->setEasingCurve(QEasingCurve::InCubic);
        fade->setStartValue(m_savedOpacity->opacity());
        fade->setEndValue(0.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    });

    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, [this] { done(1); });

    connect(m_headerWidget, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    connect(m_cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &PlaylistFormDialog::onSaveClicked);
    // Enter in a field goes through the button's click() instead of calling onSaveClicked()
    // directly. A disabled button ignores click(), so Enter does nothing while a save is running.
    for (TextField *field : {m_nameField, m_urlField, m_notesField, m_lockField})
        connect(field->edit(), &QLineEdit::returnPressed, m_saveButton, &QPushButton::click);
    connect(m_advancedButton, &QPushButton::clicked, this, [this] { setAdvancedOpen(!m_advancedOpen); });
    connect(m_revealAction, &QAction::triggered, this, &PlaylistFormDialog::toggleLockReveal);
    // textChanged also fires for text set by code, so a URL from setInitial() or from the
    // generator passes the same gate as a typed one.
    connect(m_urlField->edit(), &QLineEdit::textChanged, this, [this] { updateApiGate(); });
    connect(m_generateButton, &QPushButton::clicked, this, &PlaylistFormDialog::openGenerator);

    // The colour is baked into the pixmap, so the icon has to be drawn again when the theme
    // changes. The lambda is run once here and copied into the appearance handler below.
    auto tintSaved = [this] {
        m_savedIcon->setPixmap(svg::tinted(QStringLiteral(":/icons/circle-check.svg"),
                                           kit::color(theme::roles()->success), QSize(16, 16)));
    };
    tintSaved();

    updateLockRevealIcon();
    // Has to come before retranslateUi(), which reads the mode to choose the titles and the button
    // label.
    setMode(Mode::Add);
    setAdvancedOpen(false);
    // Calling setAdvancedOpen() with the present value changes no state; it redraws the chevron in
    // the new text colour.
    theme::connectAppearance(this, [this, tintSaved] {
        setAdvancedOpen(m_advancedOpen);
        updateLockRevealIcon();
        tintSaved();
    });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

// True when the URL holds all three markers, in any order and any letter case.
// "GET.php?Username=a&Password=b" passes; the same text without the password part, or a plain
// "playlist.m3u", does not.
bool PlaylistFormDialog::urlSupportsApi() const
{
    const QString url = m_urlField->text().toLower();
    return url.contains(QLatin1String("get.php")) && url.contains(QLatin1String("username=")) &&
           url.contains(QLatin1String("password="));
}

// Keeps the toggle off while the URL cannot support the API, and switches it on at the moment the
// URL becomes capable. m_urlSupportedApi holds the previous result, so only that change sets the
// toggle. Example: completing "password=" turns it on; if the user then turns it off and edits the
// password value, the URL stays capable and the toggle stays off. Removing "password=" and typing
// it again turns it back on.
void PlaylistFormDialog::updateApiGate()
{
    const bool capable = urlSupportsApi();
    m_apiCard->setEnabled(capable && !m_busy);
    if (!capable)
        m_apiToggle->setCheckedSilent(false);
    else if (!m_urlSupportedApi)
        m_apiToggle->setCheckedSilent(true);
    m_urlSupportedApi = capable;
}

// Resets the form's state for a new run and must come before setInitial(), since it sets the
// edited id to 0. Add mode also clears and masks the lock password and folds the advanced section;
// in edit mode setInitial() sets those.
void PlaylistFormDialog::setMode(Mode newMode)
{
    m_mode = newMode;
    m_editingId = 0;
    m_saved = false;
    m_cancelButton->setText(tr("Cancel"));
    m_savedHideTimer->stop();
    m_savedOpacity->setOpacity(0.0);
    const bool edit = m_mode == Mode::Edit;
    m_savedLabel->setText(edit ? tr("Updated successfully") : tr("Added successfully"));
    if (edit) {
        setWindowTitle(tr("Edit Playlist"));
        m_headerWidget->setTitle(tr("Edit Playlist"));
        m_headerWidget->setIcon(QStringLiteral(":/icons/pencil.svg"));
    } else {
        setWindowTitle(tr("Add Playlist"));
        m_headerWidget->setTitle(tr("Add Playlist"));
        m_headerWidget->setIcon(QStringLiteral(":/icons/plus.svg"));
        // Provisional: updateApiGate() at the end switches it off again if the URL field holds no
        // capable URL.
        m_apiToggle->setCheckedSilent(true);
        m_lockField->setText(QString());
        m_lockRevealed = false;
        m_lockField->setEchoMode(QLineEdit::Password);
        updateLockRevealIcon();
        setAdvancedOpen(false);
    }
    updateSaveLabel();
    updateApiGate();
}

// Fills the form from an existing playlist and keeps a copy in m_initial. onSaveClicked() compares
// against that copy to detect changes, and result() takes from it the values the form has no
// fields for.
void PlaylistFormDialog::setInitial(const ApiClient::Playlist &playlist)
{
    m_editingId = playlist.id;
    m_initial = playlist;
    m_nameField->setText(playlist.name);
    m_urlField->setText(playlist.url);
    m_notesField->setText(playlist.notes);
    m_lockField->setText(playlist.lockPassword);
    m_lockRevealed = false;
    m_lockField->setEchoMode(QLineEdit::Password);
    updateLockRevealIcon();
    // Has to follow the URL text. Setting a capable URL can make updateApiGate() switch the toggle
    // on, which would otherwise override the stored choice.
    m_apiToggle->setCheckedSilent(playlist.apiSupport);
    // A playlist with a lock opens with the section unfolded, so the existing password field is in
    // view.
    setAdvancedOpen(!playlist.lockPassword.isEmpty());
    // Setting text leaves the cursor at the end, which would scroll a long URL to its tail;
    // position 0 shows its start.
    for (TextField *field : {m_nameField, m_urlField, m_notesField, m_lockField})
        field->edit()->setCursorPosition(0);
    updateApiGate();
}

// Builds the playlist from the current fields. Name and URL are trimmed, so blanks alone count as
// empty in the validation; notes and lock password are taken exactly as typed, because spaces can
// be part of them. API support needs both the toggle and a capable URL.
ApiClient::Playlist PlaylistFormDialog::result() const
{
    ApiClient::Playlist r;
    r.id = m_editingId;
    r.name = m_nameField->text().trimmed();
    r.url = m_urlField->text().trimmed();
    r.notes = m_notesField->text();
    r.lockPassword = m_lockField->text();
    r.apiSupport = m_apiToggle->isChecked() && urlSupportsApi();
    if (m_mode == Mode::Edit) {
        // The form does not show the guide and stream values: an update sends
        // back what the account holds, or a rename would blank them there.
        r.epgUrl = m_initial.epgUrl;
        r.epgSource = m_initial.epgSource;
        r.streamFormat = m_initial.streamFormat;
        r.epgRefreshHours = m_initial.epgRefreshHours;
        r.epgShiftHours = m_initial.epgShiftHours;
        return r;
    }
    // A new playlist has no account values to preserve, so it starts with these fixed ones.
    r.epgUrl = QString();
    r.epgSource = QStringLiteral("internal");
    r.streamFormat = QStringLiteral("ts");
    r.epgRefreshHours = 24;
    r.epgShiftHours = 0;
    return r;
}

// Validates, stores the API choice for an edit, then either finishes at once or sends a request.
// Both errors are cleared first, so a corrected field loses its message even if the other one
// still fails.
void PlaylistFormDialog::onSaveClicked()
{
    if (m_busy)
        return;
    const ApiClient::Playlist r = result();
    m_nameField->setError(QString());
    m_urlField->setError(QString());
    if (r.name.isEmpty())
        m_nameField->setError(tr("Name cannot be empty."));
    if (r.url.isEmpty())
        m_urlField->setError(tr("Playlist URL cannot be empty."));
    if (r.name.isEmpty() || r.url.isEmpty()) {
        // With both fields empty, both show an error and the focus goes to the name, the upper
        // one.
        qCDebug(lcPlaylists) << "Playlist form · save blocked · validation";
        (r.name.isEmpty() ? m_nameField : m_urlField)->edit()->setFocus();
        // The error lines change the height the content needs.
        if (isVisible())
            fitToContent();
        return;
    }

    if (m_mode == Mode::Edit) {
        // apiSupport is left out on purpose of this comparison: updatePlaylist() has no argument
        // for it, so a new toggle position is stored below and needs no request. Name and URL are
        // compared after trimming, so an added trailing space is no change.
        const bool changed = r.name != m_initial.name || r.url != m_initial.url ||
                             r.notes != m_initial.notes || r.lockPassword != m_initial.lockPassword;
        if (r.apiSupport != m_initial.apiSupport && !m_initial.publicId.isEmpty())
            iptv::playlist_mode::setApiSupport(m_initial.publicId, r.apiSupport);
        // Nothing to send, yet the user gets the same feedback and delayed close as after a real
        // update. Busy stays on to block a second save during the delay.
        if (!changed) {
            setBusy(true);
            flashSaved();
            closeAccepted();
            return;
        }
    }

    setBusy(true);
    // Removes handlers left from an earlier attempt, or one reply would be handled twice. The new
    // ones are connected before the request is sent, so even an immediate reply reaches them.
    dropRequestConnections();
    if (m_mode == Mode::Edit) {
        m_successConnection =
            connect(m_client, &ApiClient::playlistUpdated, this, [this](const ApiClient::Playlist &p) {
                // The client's signals are not tied to one request, so the id picks out the reply
                // for the playlist being edited.
                if (p.id == m_editingId)
                    onApiSuccess(p);
            });
        m_failureConnection = connect(m_client, &ApiClient::playlistUpdateFailed, this,
                                      [this](int id, const ApiClient::Error &error) {
                                          if (id == m_editingId)
                                              onApiFail(error);
                                      });
        m_client->updatePlaylist(m_editingId, r.name, r.url, r.notes, r.lockPassword, r.epgUrl, r.epgSource,
                                 r.streamFormat, r.epgRefreshHours, r.epgShiftHours);
    } else {
        m_successConnection =
            connect(m_client, &ApiClient::playlistCreated, this, &PlaylistFormDialog::onApiSuccess);
        m_failureConnection =
            connect(m_client, &ApiClient::playlistCreateFailed, this, &PlaylistFormDialog::onApiFail);
        m_client->createPlaylist(r.name, r.url, r.notes, r.lockPassword, r.epgUrl, r.epgSource,
                                 r.streamFormat, r.epgRefreshHours, r.epgShiftHours);
    }
}

// May be called at any time: disconnecting a handle that is empty or already dropped just returns
// false.
void PlaylistFormDialog::dropRequestConnections()
{
    disconnect(m_successConnection);
    disconnect(m_failureConnection);
}

// Delays the close so the success indicator can be seen. The form stays busy meanwhile, and
// hideEvent() unlocks it once the dialog is gone.
void PlaylistFormDialog::closeAccepted()
{
    m_closeTimer->start(kCloseDelayMs);
}

void PlaylistFormDialog::done(int result)
{
    // A close by the user in the wait after a save ends the run with the
    // user's answer; the pending automatic close must not answer again.
    m_closeTimer->stop();
    LayerWidget::done(result);
}

// The API choice of a new playlist can be stored only now, because its public id arrives with the
// reply. The toggle was disabled during the request, so it still shows what was set at the time of
// saving.
void PlaylistFormDialog::onApiSuccess(const ApiClient::Playlist &playlist)
{
    m_saved = true;
    if (m_mode == Mode::Add && !playlist.publicId.isEmpty())
        iptv::playlist_mode::setApiSupport(playlist.publicId, m_apiToggle->isChecked());
    dropRequestConnections();
    flashSaved();
    closeAccepted();
}

// Unlocks the form before the message is shown, with the typed values still in place for another
// try. For "validation_failed" the string details replace the general text, one per line: {"name":
// "Too long", "url": "Invalid"} is shown as "Too long" above "Invalid". If they yield no text, the
// general message remains.
void PlaylistFormDialog::onApiFail(const ApiClient::Error &error)
{
    dropRequestConnections();
    setBusy(false);
    const QString title =
        m_mode == Mode::Edit ? tr("Could not update playlist") : tr("Could not add playlist");
    QString text = error.displayMessage();
    if (error.code == QLatin1String("validation_failed") && !error.details.isEmpty()) {
        QString joined;
        // QJsonObject keeps its keys sorted.
        for (auto it = error.details.begin(); it != error.details.end(); ++it) {
            if (!joined.isEmpty())
                joined += QLatin1Char('\n');
            joined += it.value().isString() ? it.value().toString() : QString();
        }
        if (!joined.isEmpty())
            text = joined;
    }
    MessageDialog::error(this, title, text);
}

// Locks or unlocks the inputs while a save runs. The dialog header is not included, so its close
// request still works when Cancel is disabled.
void PlaylistFormDialog::setBusy(bool on)
{
    m_busy = on;
    for (TextField *field : {m_nameField, m_urlField, m_notesField, m_lockField})
        field->setDisabled(on);
    // The list type is spelled out because the pointers have different classes, from which no
    // common type would be deduced. Enabling the toggle here does not make it usable by itself: it
    // sits inside the API card, which updateApiGate() keeps disabled for an unsuitable URL.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_generateButton, m_advancedButton, m_apiToggle,
                                                            m_saveButton, m_cancelButton})
        widget->setEnabled(!on);
    updateSaveLabel();
    updateApiGate();
}

void PlaylistFormDialog::updateSaveLabel()
{
    const bool edit = m_mode == Mode::Edit;
    if (m_busy)
        m_saveButton->setText(edit ? tr("Updating…") : tr("Adding…"));
    else
        m_saveButton->setText(edit ? tr("Update") : tr("Add"));
}

// Fades the indicator in over 200 ms. The hide timer starts together with the fade, so full
// opacity lasts about 2200 ms, and the 320 ms fade-out ends roughly 2720 ms after the call unless
// the dialog is hidden first.
void PlaylistFormDialog::flashSaved()
{
    if (!m_savedOpacity || !m_savedHideTimer)
        return;
    // A timer still running from an earlier flash would start the fade-out too soon.
    m_savedHideTimer->stop();
    auto *show = new QPropertyAnimation(m_savedOpacity, "opacity", this);
    show->setDuration(200);
    show->setEasingCurve(QEasingCurve::OutCubic);
    show->setStartValue(m_savedOpacity->opacity());
    show->setEndValue(1.0);
    show->start(QAbstractAnimation::DeleteWhenStopped);
    m_savedHideTimer->start(2400);
}

void PlaylistFormDialog::toggleLockReveal()
{
    m_lockRevealed = !m_lockRevealed;
    m_lockField->setEchoMode(m_lockRevealed ? QLineEdit::Normal : QLineEdit::Password);
    updateLockRevealIcon();
}

void PlaylistFormDialog::updateLockRevealIcon()
{
    m_revealAction->setIcon(QIcon(svg::tinted(m_lockRevealed ? QStringLiteral(":/icons/eye-off.svg")
                                                             : QStringLiteral(":/icons/eye.svg"),
                                              kit::color(theme::roles()->textSecondary), QSize(16, 16))));
}

// Also used as a refresh with an unchanged value, after a theme or language change, since it sets
// both the tinted chevron and the translated text.
void PlaylistFormDialog::setAdvancedOpen(bool open)
{
    m_advancedOpen = open;
    m_advancedSection->setVisible(open);
    m_advancedButton->setIcon(QIcon(svg::tinted(open ? QStringLiteral(":/icons/chevron-down.svg")
                                                     : QStringLiteral(":/icons/chevron-right.svg"),
                                                kit::color(theme::roles()->textPrimary), QSize(14, 14))));
    m_advancedButton->setText(tr("  Advanced options"));
    // A hidden dialog is skipped because showEvent() fits it anyway.
    if (isVisible())
        fitToContent();
}

// Sizes the dialog to its content, limited by the layer host. With content 420, footer 52, header
// 60 and no frame, the height is 420 + 52 + 60 + 0 + 12 = 544. In a host 500 high it is cut to 500
// - 32 = 468 and the form scrolls; a host of 32 or less gives 0.
void PlaylistFormDialog::fitToContent()
{
    if (m_fitting || !m_scrollArea || !m_scrollArea->widget() || !m_footer)
        return;
    // resize() below leads back into resizeEvent(), which would call this method again without the
    // flag.
    m_fitting = true;
    QWidget *inner = m_scrollArea->widget();
    // Applies pending layout changes, such as a section just shown or an error line just added;
    // otherwise sizeHint() could still give the old height.
    inner->layout()->activate();
    inner->updateGeometry();
    int height = inner->sizeHint().height() + m_footer->sizeHint().height() +
                 m_headerWidget->sizeHint().height() + 2 * m_scrollArea->frameWidth() + 12;
    setMinimumHeight(0);
    if (auto *layerHost = qobject_cast<LayerHost *>(parentWidget())) {
        height = std::min(height, layerHost->height() > 32 ? layerHost->height() - 32 : 0);
        // Set before resize(), so that sizeHint() already reports the new height to whoever asks
        // during the resize.
        m_fittedHeight = height;
        resize(width(), height);
        // Resizing keeps the top left corner in place, so a changed height would leave the dialog
        // off centre.
        layerHost->recenterLayer(this);
    } else {
        m_fittedHeight = height;
        resize(width(), height);
    }
    m_fitting = false;
}

// Reports the fitted height, so that a layout pass does not return to the base height. Until the
// first fit m_fittedHeight is not positive and the base hint applies.
QSize PlaylistFormDialog::sizeHint() const
{
    const QSize base = LayerWidget::sizeHint();
    return m_fittedHeight > 0 ? QSize(base.width(), m_fittedHeight) : base;
}

// Runs the generator modally on top of this form. The URL is replaced only on result 1 with a
// non-empty URL; otherwise the typed one stays. A capable URL put in here can also switch the API
// toggle on, through textChanged.
void PlaylistFormDialog::openGenerator()
{
    M3uGeneratorDialog generator(this);
    if (generator.exec() == 1) {
        const QString url = generator.playlistUrl();
        if (!url.isEmpty())
            m_urlField->setText(url);
    }
}

// Sets the texts again without touching field contents, mode or busy state, so the language can
// change while the form is open. Texts that depend on state are chosen anew from m_mode, and the
// save label through updateSaveLabel().
void PlaylistFormDialog::retranslateUi()
{
    m_nameField->setLabel(tr("Name"));
    m_nameField->setPlaceholder(tr("My playlist"));
    m_urlField->setLabel(tr("Playlist URL"));
    m_generateButton->setText(tr("Generate"));
    m_notesField->setLabel(tr("Notes"));
    m_notesField->setPlaceholder(tr("Optional"));
    m_lockField->setLabel(tr("Lock password"));
    m_lockField->setPlaceholder(tr("Optional"));
    m_lockField->setHelperText(
        tr("UI-level extra password, asked when opening this playlist on a native player. "
           "Leave empty for no lock."));
    m_apiTitle->setText(tr("Provider API support"));
    m_apiDescription->setText(
        tr("Enable if your provider supports a playlist API. Disable for plain M3U URLs."));
    setAdvancedOpen(m_advancedOpen);
    m_cancelButton->setText(tr("Cancel"));
    updateSaveLabel();
    const bool edit = m_mode == Mode::Edit;
    m_savedLabel->setText(edit ? tr("Updated successfully") : tr("Added successfully"));
    const QString title = edit ? tr("Edit Playlist") : tr("Add Playlist");
    setWindowTitle(title);
    m_headerWidget->setTitle(title);
}

// Fits here because setAdvancedOpen() and the validation skip fitting while the dialog is hidden.
// In add mode typing can start in the name field at once.
void PlaylistFormDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    fitToContent();
    if (m_mode == Mode::Add)
        m_nameField->edit()->setFocus();
}

// Leaves the dialog ready for its next showing: a successful save never clears busy itself, so
// without this the form would reopen locked. The indicator is reset as well, in case the close
// came before its fade-out.
void PlaylistFormDialog::hideEvent(QHideEvent *event)
{
    if (m_busy)
        setBusy(false);
    m_savedHideTimer->stop();
    m_savedOpacity->setOpacity(0.0);
    LayerWidget::hideEvent(event);
}

// A new width can change how the wrapped texts break and so the height needed. Resizes made by
// fitToContent() itself are skipped.
void PlaylistFormDialog::resizeEvent(QResizeEvent *event)
{
    LayerWidget::resizeEvent(event);
    if (!m_fitting && isVisible())
        fitToContent();
}

} // namespace xui
