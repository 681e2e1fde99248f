#include "ui/pages/dashboard/PlaylistFormDialog.h"

#include "core/config/PlaylistMode.h"
#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "ui/kit/KitTheme.h"
#include "ui/kit/layers/DialogHeader.h"
#include "ui/kit/layers/LayerHost.h"
#include "ui/kit/layers/MessageDialog.h"
#include "ui/kit/widgets/Button.h"
#include "ui/kit/widgets/Card.h"
#include "ui/kit/widgets/Text.h"
#include "ui/kit/widgets/TextField.h"
#include "ui/kit/widgets/ToggleSwitch.h"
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

QString surfaceCanvas()
{
    return theme::surface::canvas();
}

} // namespace

PlaylistFormDialog::PlaylistFormDialog(ApiClient *client, QWidget *parent)
    : LayerWidget(parent)
    , client(client)
{
    setObjectName(QStringLiteral("PlaylistFormDialog"));
    setSurface(&surfaceCanvas);
    setMinimumWidth(600);
    setMaximumWidth(760);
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

    headerWidget = new DialogHeader(this);
    root->addWidget(headerWidget);

    auto *formScroll = new FormScrollArea(this);
    scrollArea = formScroll;
    scrollArea->setObjectName(QStringLiteral("PlaylistFormScroll"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Room for the scroll bar on the right.
    formScroll->setViewportMargins(0, 0, 10, 0);
    auto *contentWidget = new QWidget;
    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(24, 24, 24, 24);
    content->setSpacing(16);

    nameField = new TextField(QString(), contentWidget);
    nameField->setMaxLength(120);
    urlField = new TextField(QString(), contentWidget);
    urlField->setMaxLength(500);
    urlField->setPlaceholder(QStringLiteral("https://provider.example.com/playlist.m3u"));
    generateButton = urlField->addTrailingButton(QString());
    notesField = new TextField(QString(), contentWidget);
    notesField->setMaxLength(2000);

    apiCard =
        makeCard(contentWidget, "PlaylistFormApiCard", theme::surface::sunken, theme::border::defaultBd, 8);
    auto *cardLayout = new QHBoxLayout(apiCard);
    cardLayout->setContentsMargins(16, 12, 16, 12);
    cardLayout->setSpacing(12);
    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(2);
    apiTitle = new Text(QString(), Text::Variant::LabelLarge, apiCard);
    apiDescription = new Text(QString(), Text::Variant::BodySmall, Text::Tone::Secondary, apiCard);
    apiDescription->setWordWrap(true);
    textColumn->addWidget(apiTitle);
    textColumn->addWidget(apiDescription);
    cardLayout->addLayout(textColumn, 1);
    apiToggle = new ToggleSwitch(apiCard);
    apiToggle->setCheckedSilent(true);
    cardLayout->addWidget(apiToggle, 0, Qt::AlignVCenter);

    advancedButton = new Button(QString(), Button::Variant::Text, Button::Size::Medium, contentWidget);
    advancedButton->setFont(ui::type::labelLarge());
    advancedButton->setIconSize(QSize(14, 14));

    advancedSection = new QWidget(contentWidget);
    auto *advancedLayout = new QVBoxLayout(advancedSection);
    advancedLayout->setContentsMargins(0, 8, 0, 0);
    advancedLayout->setSpacing(16);
    lockField = new TextField(QString(), advancedSection);
    lockField->setMaxLength(190);
    lockField->setEchoMode(QLineEdit::Password);
    revealAction = lockField->addTrailingAction(QIcon());
    advancedLayout->addWidget(lockField);
    advancedSection->hide();

    content->addWidget(nameField);
    content->addWidget(urlField);
    content->addWidget(notesField);
    content->addWidget(apiCard);
    content->addWidget(advancedButton, 0, Qt::AlignLeft);
    content->addWidget(advancedSection);
    content->addStretch(1);
    scrollArea->setWidget(contentWidget);
    root->addWidget(scrollArea, 1);

    footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("PlaylistFormFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(56);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    savedIndicator = new QWidget(footer);
    auto *savedLayout = new QHBoxLayout(savedIndicator);
    savedLayout->setContentsMargins(0, 0, 0, 0);
    savedLayout->setSpacing(8);
    savedIcon = new QLabel(savedIndicator);
    savedIcon->setFixedSize(16, 16);
    savedLabel = new Text(QString(), Text::Variant::LabelMedium, Text::Tone::Success, savedIndicator);
    savedLayout->addWidget(savedIcon);
    savedLayout->addWidget(savedLabel);
    savedOpacity = new QGraphicsOpacityEffect(savedIndicator);
    savedOpacity->setOpacity(0.0);
    savedIndicator->setGraphicsEffect(savedOpacity);
    footerLayout->addWidget(savedIndicator);
    footerLayout->addStretch(1);
    cancelButton = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, footer);
    saveButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, footer);
    saveButton->setDefault(true);
    footerLayout->addWidget(cancelButton);
    footerLayout->addWidget(saveButton);
    root->addWidget(footer);

    savedHideTimer = new QTimer(this);
    savedHideTimer->setSingleShot(true);
    connect(savedHideTimer, &QTimer::timeout, this, [this] {
        auto *fade = new QPropertyAnimation(savedOpacity, "opacity", this);
        fade->setDuration(320);
        fade->setEasingCurve(QEasingCurve::InCubic);
        fade->setStartValue(savedOpacity->opacity());
        fade->setEndValue(0.0);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    });

    closeTimer = new QTimer(this);
    closeTimer->setSingleShot(true);
    connect(closeTimer, &QTimer::timeout, this, [this] { done(1); });

    connect(headerWidget, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    connect(cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(saveButton, &QPushButton::clicked, this, &PlaylistFormDialog::onSaveClicked);
    for (TextField *field : {nameField, urlField, notesField, lockField})
        connect(field->edit(), &QLineEdit::returnPressed, saveButton, &QPushButton::click);
    connect(advancedButton, &QPushButton::clicked, this, [this] { setAdvancedOpen(!advancedOpen); });
    connect(revealAction, &QAction::triggered, this, &PlaylistFormDialog::toggleLockReveal);
    connect(urlField->edit(), &QLineEdit::textChanged, this, [this] { updateApiGate(); });
    connect(generateButton, &QPushButton::clicked, this, &PlaylistFormDialog::openGenerator);

    auto tintSaved = [this] {
        savedIcon->setPixmap(svg::tinted(QStringLiteral(":/icons/circle-check.svg"),
                                         kit::color(theme::roles()->success), QSize(16, 16)));
    };
    tintSaved();

    updateLockRevealIcon();
    setMode(Mode::Add);
    setAdvancedOpen(false);
    theme::connectAppearance(this, [this, tintSaved] {
        setAdvancedOpen(advancedOpen);
        updateLockRevealIcon();
        tintSaved();
    });
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
}

bool PlaylistFormDialog::urlSupportsApi() const
{
    const QString url = urlField->text().toLower();
    return url.contains(QLatin1String("get.php")) && url.contains(QLatin1String("username=")) &&
           url.contains(QLatin1String("password="));
}

void PlaylistFormDialog::updateApiGate()
{
    const bool capable = urlSupportsApi();
    apiCard->setEnabled(capable && !busy);
    if (!capable)
        apiToggle->setCheckedSilent(false);
    else if (!urlSupportedApi)
        apiToggle->setCheckedSilent(true);
    urlSupportedApi = capable;
}

void PlaylistFormDialog::setMode(Mode newMode)
{
    mode = newMode;
    editingId = 0;
    saved = false;
    cancelButton->setText(tr("Cancel"));
    savedHideTimer->stop();
    savedOpacity->setOpacity(0.0);
    const bool edit = mode == Mode::Edit;
    savedLabel->setText(edit ? tr("Updated successfully") : tr("Added successfully"));
    if (edit) {
        setWindowTitle(tr("Edit Playlist"));
        headerWidget->setTitle(tr("Edit Playlist"));
        headerWidget->setIcon(QStringLiteral(":/icons/pencil.svg"));
    } else {
        setWindowTitle(tr("Add Playlist"));
        headerWidget->setTitle(tr("Add Playlist"));
        headerWidget->setIcon(QStringLiteral(":/icons/plus.svg"));
        apiToggle->setCheckedSilent(true);
        lockField->setText(QString());
        lockRevealed = false;
        lockField->setEchoMode(QLineEdit::Password);
        updateLockRevealIcon();
        setAdvancedOpen(false);
    }
    updateSaveLabel();
    updateApiGate();
}

void PlaylistFormDialog::setInitial(const ApiClient::Playlist &playlist)
{
    editingId = playlist.id;
    initial = playlist;
    nameField->setText(playlist.name);
    urlField->setText(playlist.url);
    notesField->setText(playlist.notes);
    lockField->setText(playlist.lockPassword);
    lockRevealed = false;
    lockField->setEchoMode(QLineEdit::Password);
    updateLockRevealIcon();
    apiToggle->setCheckedSilent(playlist.apiSupport);
    setAdvancedOpen(!playlist.lockPassword.isEmpty());
    for (TextField *field : {nameField, urlField, notesField, lockField})
        field->edit()->setCursorPosition(0);
    updateApiGate();
}

ApiClient::Playlist PlaylistFormDialog::result() const
{
    ApiClient::Playlist r;
    r.id = editingId;
    r.name = nameField->text().trimmed();
    r.url = urlField->text().trimmed();
    r.notes = notesField->text();
    r.lockPassword = lockField->text();
    r.apiSupport = apiToggle->isChecked() && urlSupportsApi();
    r.epgUrl = QString();
    r.epgSource = QStringLiteral("internal");
    r.streamFormat = QStringLiteral("ts");
    r.epgRefreshHours = 24;
    r.epgShiftHours = 0;
    return r;
}

void PlaylistFormDialog::onSaveClicked()
{
    if (busy)
        return;
    const ApiClient::Playlist r = result();
    nameField->setError(QString());
    urlField->setError(QString());
    if (r.name.isEmpty())
        nameField->setError(tr("Name cannot be empty."));
    if (r.url.isEmpty())
        urlField->setError(tr("Playlist URL cannot be empty."));
    if (r.name.isEmpty() || r.url.isEmpty()) {
        qCDebug(lcPlaylists) << "Playlist form · save blocked · validation";
        (r.name.isEmpty() ? nameField : urlField)->edit()->setFocus();
        if (isVisible())
            fitToContent();
        return;
    }

    if (mode == Mode::Edit) {
        const bool changed = r.name != initial.name || r.url != initial.url || r.notes != initial.notes ||
                             r.lockPassword != initial.lockPassword;
        if (r.apiSupport != initial.apiSupport && !initial.publicId.isEmpty())
            iptv::playlist_mode::setApiSupport(initial.publicId, r.apiSupport);
        if (!changed) {
            setBusy(true);
            flashSaved();
            closeAccepted();
            return;
        }
    }

    setBusy(true);
    dropRequestConnections();
    if (mode == Mode::Edit) {
        successConnection =
            connect(client, &ApiClient::playlistUpdated, this, [this](const ApiClient::Playlist &p) {
                if (p.id == editingId)
                    onApiSuccess(p);
            });
        failureConnection = connect(client, &ApiClient::playlistUpdateFailed, this,
                                    [this](int id, const ApiClient::Error &error) {
                                        if (id == editingId)
                                            onApiFail(error);
                                    });
        client->updatePlaylist(editingId, r.name, r.url, r.notes, r.lockPassword, r.epgUrl, r.epgSource,
                               r.streamFormat, r.epgRefreshHours, r.epgShiftHours);
    } else {
        successConnection =
            connect(client, &ApiClient::playlistCreated, this, &PlaylistFormDialog::onApiSuccess);
        failureConnection =
            connect(client, &ApiClient::playlistCreateFailed, this, &PlaylistFormDialog::onApiFail);
        client->createPlaylist(r.name, r.url, r.notes, r.lockPassword, r.epgUrl, r.epgSource, r.streamFormat,
                               r.epgRefreshHours, r.epgShiftHours);
    }
}

void PlaylistFormDialog::dropRequestConnections()
{
    disconnect(successConnection);
    disconnect(failureConnection);
}

void PlaylistFormDialog::closeAccepted()
{
    closeTimer->start(kCloseDelayMs);
}

void PlaylistFormDialog::done(int result)
{
    // A close by the user in the wait after a save ends the run with the
    // user's answer; the pending automatic close must not answer again.
    closeTimer->stop();
    LayerWidget::done(result);
}

void PlaylistFormDialog::onApiSuccess(const ApiClient::Playlist &playlist)
{
    saved = true;
    if (mode == Mode::Add && !playlist.publicId.isEmpty())
        iptv::playlist_mode::setApiSupport(playlist.publicId, apiToggle->isChecked());
    dropRequestConnections();
    flashSaved();
    closeAccepted();
}

void PlaylistFormDialog::onApiFail(const ApiClient::Error &error)
{
    dropRequestConnections();
    setBusy(false);
    const QString title = mode == Mode::Edit ? tr("Could not update playlist") : tr("Could not add playlist");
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

void PlaylistFormDialog::setBusy(bool on)
{
    busy = on;
    for (TextField *field : {nameField, urlField, notesField, lockField})
        field->setDisabled(on);
    for (QWidget *widget : std::initializer_list<QWidget *>{generateButton, advancedButton, apiToggle,
                                                            saveButton, cancelButton})
        widget->setEnabled(!on);
    updateSaveLabel();
    updateApiGate();
}

void PlaylistFormDialog::updateSaveLabel()
{
    const bool edit = mode == Mode::Edit;
    if (busy)
        saveButton->setText(edit ? tr("Updating…") : tr("Adding…"));
    else
        saveButton->setText(edit ? tr("Update") : tr("Add"));
}

void PlaylistFormDialog::flashSaved()
{
    if (!savedOpacity || !savedHideTimer)
        return;
    savedHideTimer->stop();
    auto *show = new QPropertyAnimation(savedOpacity, "opacity", this);
    show->setDuration(200);
    show->setEasingCurve(QEasingCurve::OutCubic);
    show->setStartValue(savedOpacity->opacity());
    show->setEndValue(1.0);
    show->start(QAbstractAnimation::DeleteWhenStopped);
    savedHideTimer->start(2400);
}

void PlaylistFormDialog::toggleLockReveal()
{
    lockRevealed = !lockRevealed;
    lockField->setEchoMode(lockRevealed ? QLineEdit::Normal : QLineEdit::Password);
    updateLockRevealIcon();
}

void PlaylistFormDialog::updateLockRevealIcon()
{
    revealAction->setIcon(QIcon(
        svg::tinted(lockRevealed ? QStringLiteral(":/icons/eye-off.svg") : QStringLiteral(":/icons/eye.svg"),
                    kit::color(theme::roles()->textSecondary), QSize(16, 16))));
}

void PlaylistFormDialog::setAdvancedOpen(bool open)
{
    advancedOpen = open;
    advancedSection->setVisible(open);
    advancedButton->setIcon(QIcon(svg::tinted(open ? QStringLiteral(":/icons/chevron-down.svg")
                                                   : QStringLiteral(":/icons/chevron-right.svg"),
                                              kit::color(theme::roles()->textPrimary), QSize(14, 14))));
    advancedButton->setText(tr("  Advanced options"));
    if (isVisible())
        fitToContent();
}

void PlaylistFormDialog::fitToContent()
{
    if (fitting || !scrollArea || !scrollArea->widget() || !footer)
        return;
    fitting = true;
    QWidget *inner = scrollArea->widget();
    inner->layout()->activate();
    inner->updateGeometry();
    int height = inner->sizeHint().height() + footer->sizeHint().height() +
                 headerWidget->sizeHint().height() + 2 * scrollArea->frameWidth() + 12;
    setMinimumHeight(0);
    if (auto *layerHost = qobject_cast<LayerHost *>(parentWidget())) {
        height = std::min(height, layerHost->height() > 32 ? layerHost->height() - 32 : 0);
        fittedHeight = height;
        resize(width(), height);
        layerHost->recenterLayer(this);
    } else {
        fittedHeight = height;
        resize(width(), height);
    }
    fitting = false;
}

QSize PlaylistFormDialog::sizeHint() const
{
    const QSize base = LayerWidget::sizeHint();
    return fittedHeight > 0 ? QSize(base.width(), fittedHeight) : base;
}

void PlaylistFormDialog::openGenerator()
{
    M3uGeneratorDialog generator(this);
    if (generator.exec() == 1) {
        const QString url = generator.playlistUrl();
        if (!url.isEmpty())
            urlField->setText(url);
    }
}

void PlaylistFormDialog::retranslateUi()
{
    nameField->setLabel(tr("Name"));
    nameField->setPlaceholder(tr("My playlist"));
    urlField->setLabel(tr("Playlist URL"));
    generateButton->setText(tr("Generate"));
    notesField->setLabel(tr("Notes"));
    notesField->setPlaceholder(tr("Optional"));
    lockField->setLabel(tr("Lock password"));
    lockField->setPlaceholder(tr("Optional"));
    lockField->setHelperText(
        tr("UI-level extra password, asked when opening this playlist on a native player. "
           "Leave empty for no lock."));
    apiTitle->setText(tr("Provider API support"));
    apiDescription->setText(
        tr("Enable if your provider supports a playlist API. Disable for plain M3U URLs."));
    setAdvancedOpen(advancedOpen);
    cancelButton->setText(tr("Cancel"));
    updateSaveLabel();
    const bool edit = mode == Mode::Edit;
    savedLabel->setText(edit ? tr("Updated successfully") : tr("Added successfully"));
    const QString title = edit ? tr("Edit Playlist") : tr("Add Playlist");
    setWindowTitle(title);
    headerWidget->setTitle(title);
}

void PlaylistFormDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    fitToContent();
    if (mode == Mode::Add)
        nameField->edit()->setFocus();
}

void PlaylistFormDialog::hideEvent(QHideEvent *event)
{
    if (busy)
        setBusy(false);
    savedHideTimer->stop();
    savedOpacity->setOpacity(0.0);
    LayerWidget::hideEvent(event);
}

void PlaylistFormDialog::resizeEvent(QResizeEvent *event)
{
    LayerWidget::resizeEvent(event);
    if (!fitting && isVisible())
        fitToContent();
}

} // namespace xui
