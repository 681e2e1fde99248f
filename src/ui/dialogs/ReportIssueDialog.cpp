/*
 * Lets the user write a subject and a message, attach a screenshot of the app and send them with
 * the log through the API client. Every edit refreshes the counters and the Send button, and the
 * held screenshot alone decides which attachment controls show. Sending makes the form busy and
 * listens to the client's two result signals until one arrives: success closes the dialog with a
 * toast, failure unlocks the form with its contents kept. The dialog also sizes itself to its
 * content within the layer host.
 */
#include "ui/dialogs/ReportIssueDialog.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "core/log/Logger.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogFooter.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/LayerHost.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/IconButton.h"
#include "kit/widgets/Text.h"
#include "kit/widgets/TextField.h"
#include "ui/dialogs/ReportLog.h"
#include "ui/dialogs/ReportScreenshot.h"
#include "ui/dialogs/ReviewDialog.h"

#include <QApplication>
#include <QBuffer>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace xui {

namespace {

constexpr int kPreviewWidth = 760;
constexpr int kPreviewHeight = 480;
constexpr int kPreviewMargin = 16;
constexpr int kJpegQuality = 85;

QString counterStyle()
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }")
        .arg(kit::qss(theme::roles()->textTertiary));
}

// The minimum is judged on the trimmed length, but the count shown is the untrimmed one, which is
// what the maximum applies to. With limits 5 and 100, "  abc  " (7 characters, 3 trimmed) shows
// the minimum hint, while "  abcde" shows "7 / 100".
QString counterText(int length, int trimmedLength, int minimum, int maximum)
{
    if (trimmedLength >= minimum)
        return QStringLiteral("%1 / %2").arg(length).arg(maximum);
    return ReportIssueDialog::tr("Minimum %n characters", nullptr, minimum);
}

// The screenshot large, above the report dialog; closes on its button,
// Escape or a click on the backdrop.
class ScreenshotPreview : public LayerWidget
{
public:
    // Keeps its own copy of the pixmap, so the preview does not depend on the report dialog still
    // holding it. The image label stays empty here, because place() can scale the picture only
    // once the widget has a size.
    ScreenshotPreview(const QPixmap &screenshot, QWidget *anchor)
        : LayerWidget(anchor)
        , m_screenshot(screenshot)
    {
        setObjectName(QStringLiteral("ScreenshotPreview"));
        setSurface(theme::surface::canvas);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(kPreviewMargin, kPreviewMargin, kPreviewMargin, kPreviewMargin);
        m_image = new QLabel(this);
        m_image->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_image, 0, Qt::AlignCenter);

        m_close = new QPushButton(this);
        m_close->setObjectName(QStringLiteral("ScreenshotPreviewClose"));
        m_close->setFixedSize(32, 32);
        m_close->setCursor(Qt::PointingHandCursor);
        m_close->setIconSize(QSize(16, 16));
        auto *shadow = new QGraphicsDropShadowEffect(m_close);
        shadow->setBlurRadius(16);
        shadow->setOffset(0, 2);
        m_close->setGraphicsEffect(shadow);
        theme::applyThemedStyleSheet(m_close, [] {
            const QColor scrim = kit::color(theme::roles()->scrim);
            // The clamp matters for the resting state, which is 0.1 more transparent than the
            // hover state: a scrim with alpha 0.05 would give -0.05 and is written as 0.000.
            const auto rgbaText = [&scrim](double alpha) {
                return QStringLiteral("rgba(%1, %2, %3, %4)")
                    .arg(scrim.red())
                    .arg(scrim.green())
                    .arg(scrim.blue())
                    .arg(std::clamp(alpha, 0.0, 1.0), 0, 'f', 3);
            };
            return QStringLiteral("QPushButton { background: %1; border: none; border-radius: %2px; }"
                                  "QPushButton:hover { background: %3; }")
                .arg(rgbaText(scrim.alphaF() - 0.1))
                .arg(16)
                .arg(rgbaText(scrim.alphaF()));
        });
        // The colour is baked into the icon's pixels, so a style sheet cannot change it; the icon
        // is drawn now and again on an appearance change.
        const auto tint = [this] {
            m_close->setIcon(QIcon(svg::tinted(QStringLiteral(":/icons/x.svg"),
                                               kit::color(theme::roles()->textOnAccent), QSize(16, 16))));
        };
        tint();
        theme::connectAppearance(m_close, tint);
        connect(m_close, &QPushButton::clicked, this, &LayerWidget::reject);
    }

    bool closesOnBackdropClick() const override { return true; }

    // Fits the screenshot into the preview box by its logical size, so a high-density capture does
    // not count as larger. A 1920 x 1080 picture becomes 760 x 427, and the margins make the
    // widget 792 x 459. Smaller pictures are enlarged to the box as well.
    QSize sizeHint() const override
    {
        const QSize fitted = m_screenshot.deviceIndependentSize().toSize().scaled(
            kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio);
        return fitted + QSize(2 * kPreviewMargin, 2 * kPreviewMargin);
    }

    QPushButton *closeButton() const { return m_close; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        LayerWidget::resizeEvent(event);
        place();
    }
    void showEvent(QShowEvent *event) override
    {
        LayerWidget::showEvent(event);
        place();
    }

private:
    // Runs on show and on every resize, since both the button's place and the picture's scale
    // follow the widget's size. The button is outside the layout, so it is moved by hand to 12 px
    // from the top right corner and raised above the image.
    void place()
    {
        m_close->move(width() - m_close->width() - 12, 12);
        m_close->raise();
        const QSize area = size() - QSize(2 * kPreviewMargin, 2 * kPreviewMargin);
        // A widget no larger than its margins leaves no room for a picture; the label then keeps
        // what it had.
        if (!area.isValid() || area.isEmpty())
            return;
        const qreal ratio = devicePixelRatioF();
        // Scales from the full screenshot each time, not from the last result, so repeated resizes
        // do not add blur. The target is in device pixels: at ratio 2, a 760 x 427 area is filled
        // with up to 1520 x 854 pixels, which the ratio set next maps back to logical size.
        QPixmap scaled = m_screenshot.scaled(area * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        m_image->setPixmap(scaled);
    }

    QPixmap m_screenshot;
    QLabel *m_image = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace

// Builds the widgets with empty texts, connects them, and only then fills in texts and states,
// because those helpers use nearly all of the child widgets.
ReportIssueDialog::ReportIssueDialog(ApiClient *client, QWidget *parent)
    : LayerWidget(parent)
    , m_client(client)
{
    setObjectName(QStringLiteral("ReportIssueDialog"));
    setSurface(theme::surface::canvas);
    setFixedWidth(kWidth);
    theme::applyThemedStyleSheet(this, [] {
        return xui::dialogFooterStyleSheet(QStringLiteral("ReportIssueFooter"), theme::surface::canvas(),
                                           theme::border::defaultBd());
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/circle-alert.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    dragHandle = m_header;
    root->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 24, 24, 12);
    bodyLayout->setSpacing(12);

    auto *subjectBlock = new QVBoxLayout;
    subjectBlock->setContentsMargins(0, 0, 0, 0);
    subjectBlock->setSpacing(4);
    m_subject = new TextField(QString(), body);
    m_subject->setMaxLength(kSubjectMaximum);
    m_subjectCounter = new QLabel(body);
    subjectBlock->addWidget(m_subject);
    subjectBlock->addWidget(m_subjectCounter);
    bodyLayout->addLayout(subjectBlock);

    auto *messageBlock = new QVBoxLayout;
    messageBlock->setContentsMargins(0, 0, 0, 0);
    messageBlock->setSpacing(4);
    m_messageCaption = new Text(QString(), Text::Variant::LabelLarge, body);
    m_message = new QPlainTextEdit(body);
    m_message->setFixedHeight(230);
    m_message->setFont(ui::type::bodyMedium());
    m_message->setFrameShape(QFrame::NoFrame);
    // Tab leaves the editor instead of inserting a tab character, so the keyboard can follow the
    // order set in showEvent().
    m_message->setTabChangesFocus(true);
    theme::applyThemedStyleSheet(m_message, [] { return plainTextEditStyleSheet(true); });
    m_messageCounter = new QLabel(body);
    messageBlock->addWidget(m_messageCaption);
    messageBlock->addWidget(m_message);
    messageBlock->addWidget(m_messageCounter);
    bodyLayout->addLayout(messageBlock);
    for (QLabel *counter : {m_subjectCounter, m_messageCounter}) {
        counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counter->setFont(ui::type::caption());
        theme::applyThemedStyleSheet(counter, counterStyle);
    }

    m_warning = new QFrame(body);
    m_warning->setObjectName(QStringLiteral("ReportIssueWarning"));
    m_warning->setAttribute(Qt::WA_StyledBackground);
    theme::applyThemedStyleSheet(m_warning, [] {
        const theme::Theme *t = theme::roles();
        // The rule names the object because QLabel derives from QFrame: a plain QFrame selector
        // would also put the border around the icon and text labels inside.
        return QStringLiteral("QFrame#ReportIssueWarning {  background: %1;  border: 1px solid %2;  "
                              "border-radius: %3px;}")
            .arg(kit::qss(t->warningBg), kit::qss(t->warningBorder))
            .arg(8);
    });
    auto *warningLayout = new QHBoxLayout(m_warning);
    warningLayout->setContentsMargins(12, 12, 12, 12);
    warningLayout->setSpacing(8);
    m_warningIcon = new QLabel(m_warning);
    m_warningIcon->setFixedSize(14, 14);
    m_warningText = new QLabel(m_warning);
    m_warningText->setWordWrap(true);
    m_warningText->setFont(ui::type::bodySmall());
    // The warning contains a mailto link, so the text is set as HTML and a click is handed to the
    // desktop's handler.
    m_warningText->setTextFormat(Qt::RichText);
    m_warningText->setOpenExternalLinks(true);
    m_warningText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    theme::applyThemedStyleSheet(m_warningText, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }")
            .arg(kit::qss(theme::roles()->warningText));
    });
    warningLayout->addWidget(m_warningIcon, 0, Qt::AlignTop);
    warningLayout->addWidget(m_warningText, 1);
    bodyLayout->addWidget(m_warning);
    root->addWidget(body);

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("ReportIssueFooter"));
    m_footer->setAttribute(Qt::WA_StyledBackground);
    m_footer->setFixedHeight(56);
    auto *footerLayout = new QHBoxLayout(m_footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    m_attachButton = new Button(QString(), Button::Variant::Text, Button::Size::Small, m_footer);
    m_attachButton->setCursor(Qt::PointingHandCursor);
    // Matches the canvas that renderAttachIcon() draws; another size here would scale the icon or
    // lose its built-in gap.
    m_attachButton->setIconSize(QSize(20, 16));
    m_thumbnailButton = new QPushButton(m_footer);
    m_thumbnailButton->setFlat(true);
    m_thumbnailButton->setCursor(Qt::PointingHandCursor);
    m_thumbnailButton->setFixedSize(64, 36);
    // Leaves 3 px on each side within the 64 x 36 button. updateAttachmentUi() reads this size to
    // scale the thumbnail.
    m_thumbnailButton->setIconSize(QSize(58, 30));
    theme::applyThemedStyleSheet(m_thumbnailButton, [] {
        return QStringLiteral("QPushButton { border: 1px solid %1; border-radius: %2px;  background: "
                              "transparent; padding: 0; }QPushButton:hover { border-color: %3; }")
            .arg(theme::border::defaultBd())
            .arg(4)
            .arg(kit::qss(kit::accent()));
    });
    m_removeButton = new IconButton(m_footer);
    m_removeButton->setFixedSide(18);
    m_removeButton->setChrome(IconButton::Chrome::Plain);
    m_removeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), 14,
                               [] { return kit::color(theme::roles()->textTertiary); });
    m_removeButton->setCursor(Qt::PointingHandCursor);
    m_cancelButton = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, m_footer);
    m_sendButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, m_footer);
    m_sendButton->setDefault(true);
    footerLayout->addWidget(m_attachButton);
    footerLayout->addWidget(m_thumbnailButton);
    footerLayout->addWidget(m_removeButton);
    footerLayout->addStretch();
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addWidget(m_sendButton);
    root->addWidget(m_footer);

    connect(m_cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_attachButton, &QPushButton::clicked, this, &ReportIssueDialog::captureScreenshot);
    connect(m_thumbnailButton, &QPushButton::clicked, this, &ReportIssueDialog::openScreenshotPreview);
    connect(m_removeButton, &QPushButton::clicked, this, &ReportIssueDialog::clearScreenshot);
    connect(m_sendButton, &QPushButton::clicked, this, &ReportIssueDialog::onSendClicked);
    connect(m_subject->edit(), &QLineEdit::textChanged, this, [this] {
        refreshCounters();
        updateSendEnabled();
    });
    connect(m_message, &QPlainTextEdit::textChanged, this, [this] {
        // QPlainTextEdit has no maximum length of its own, unlike the subject field, so the limit
        // is applied after each change. It comes before the counters so that they count the text
        // after the cap.
        capPlainText(m_message, kMessageMaximum);
        refreshCounters();
        updateSendEnabled();
    });
    const auto tintWarning = [this] {
        m_warningIcon->setPixmap(svg::tinted(QStringLiteral(":/icons/triangle-alert.svg"),
                                             kit::color(theme::roles()->warningText), QSize(14, 14)));
    };
    tintWarning();
    // Redoes what carries its colour inside: the two drawn icons and the link, whose colour is
    // written into the HTML.
    theme::connectAppearance(this, [this, tintWarning] {
        tintWarning();
        updateWarningText();
        renderAttachIcon();
    });
    renderAttachIcon();

    // The first call supplies all captions; later language changes go through the same method, so
    // a new text belongs there and not in the constructor.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    updateAttachmentUi();
    updateSendEnabled();
}

void ReportIssueDialog::renderAttachIcon()
{
    // The 16 px icon at the left of a 20 x 16 canvas, so 4 px separate it
    // from the text.
    const qreal ratio = m_attachButton->devicePixelRatioF();
    // Sized in device pixels, 40 x 32 at ratio 2, while the painter below works in logical units
    // once the ratio is set.
    QPixmap canvas(QSize(20, 16) * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawPixmap(
        0, 0, svg::tinted(QStringLiteral(":/icons/image.svg"), kit::color(kit::accent()), QSize(16, 16)));
    // Painting has to be finished before the pixmap is copied into the icon.
    painter.end();
    m_attachButton->setIcon(QIcon(canvas));
}

void ReportIssueDialog::retranslateUi()
{
    setWindowTitle(tr("Report an Issue"));
    m_header->setTitle(tr("Report an Issue"));
    m_subject->setLabel(tr("Subject"));
    m_subject->setPlaceholder(tr("Brief summary of the issue"));
    m_messageCaption->setText(tr("Message"));
    m_message->setPlaceholderText(tr("Describe what happened and the steps to reproduce it."));
    m_cancelButton->setText(tr("Cancel"));
    // A language change during a send leaves the progress label in place; setBusy(false) puts the
    // translated "Send" back.
    if (!m_busy)
        m_sendButton->setText(tr("Send"));
    m_attachButton->setText(tr("Attach app screenshot"));
    m_thumbnailButton->setToolTip(tr("Click to preview"));
    m_removeButton->setToolTip(tr("Remove screenshot"));
    updateWarningText();
    refreshCounters();
}

// Rebuilds the whole text, because both the translation and the link's inline colour can change.
void ReportIssueDialog::updateWarningText()
{
    const QString colour = kit::color(theme::roles()->warningText).name();
    const QString address = QString::fromLatin1(kSupportAddress);
    const QString link =
        QStringLiteral("<a href=\"mailto:%1\" style=\"color:%2; text-decoration:underline;\">%1</a>")
            .arg(address, colour);
    m_warningText->setText(
        tr("This form is for app issues only. Reports are sent to %1, not to your playlist "
           "provider. Your app.log file is attached to this report to help us investigate.")
            .arg(link));
    // A wrapped label's height depends on its width, so it is worked out for the fixed wrap width
    // and pinned, which gives sizeHint() the full height. It must follow setText(), as a
    // translation may take more lines.
    m_warningText->setFixedHeight(m_warningText->heightForWidth(kWarningWrapWidth));
}

void ReportIssueDialog::refreshCounters()
{
    const QString subject = m_subject->text();
    m_subjectCounter->setText(
        counterText(subject.size(), subject.trimmed().size(), kSubjectMinimum, kSubjectMaximum));
    const QString message = m_message->toPlainText();
    m_messageCounter->setText(
        counterText(message.size(), message.trimmed().size(), kMessageMinimum, kMessageMaximum));
}

// Both trimmed texts must reach their minimum and no send may be running, so padding with spaces
// does not help. Call it after any change to the texts or to m_busy.
void ReportIssueDialog::updateSendEnabled()
{
    m_sendButton->setEnabled(m_subject->text().trimmed().size() >= kSubjectMinimum &&
                             m_message->toPlainText().trimmed().size() >= kMessageMinimum && !m_busy);
}

// Shows either the attach button or the thumbnail with its remove button, never both. Call it
// after every change of m_screenshot.
void ReportIssueDialog::updateAttachmentUi()
{
    const bool held = !m_screenshot.isNull();
    m_attachButton->setVisible(!held);
    m_thumbnailButton->setVisible(held);
    m_removeButton->setVisible(held);
    if (!held) {
        m_thumbnailButton->setIcon(QIcon());
        return;
    }
    const QSize icon = m_thumbnailButton->iconSize();
    const qreal ratio = m_thumbnailButton->devicePixelRatioF();
    // At ratio 2 the 58 x 30 icon area is 116 x 60 device pixels; a 1920 x 1080 screenshot becomes
    // 106 x 60 there and is shown as 53 x 30.
    QPixmap thumb = m_screenshot.scaled(icon * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    thumb.setDevicePixelRatio(ratio);
    m_thumbnailButton->setIcon(QIcon(thumb));
}

void ReportIssueDialog::captureScreenshot()
{
    QWidget *top = window();
    // When the dialog is itself the top-level window, there is no app window around it to capture.
    if (m_busy || !top || top == this)
        return;
    // Remembered before the capture so that the focus can be given back afterwards.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const QPixmap grab = report_screenshot::capture(top, parentWidget());
    if (focused) {
        // Waits for the next pass of the event loop. The widget may be deleted by then, in which
        // case the QPointer is null and nothing happens.
        QTimer::singleShot(0, this, [focused] {
            if (focused)
                focused->setFocus(Qt::OtherFocusReason);
        });
    }
    // A failed capture leaves the attachment as it was.
    if (grab.isNull())
        return;
    m_screenshot = grab;
    updateAttachmentUi();
}

void ReportIssueDialog::clearScreenshot()
{
    if (m_screenshot.isNull())
        return;
    m_screenshot = QPixmap();
    updateAttachmentUi();
}

void ReportIssueDialog::openScreenshotPreview()
{
    if (m_screenshot.isNull())
        return;
    auto *preview = new ScreenshotPreview(m_screenshot, this);
    preview->exec();
    // The preview is a child of this dialog, so without this each opening would leave one more
    // behind until the dialog is destroyed.
    preview->deleteLater();
}

// The result connections are made anew for each send, so the old ones must go first or one result
// would call its handler twice. Clearing the handles makes a repeated call do nothing.
void ReportIssueDialog::dropResultConnections()
{
    if (m_sentConnection)
        disconnect(m_sentConnection);
    if (m_failedConnection)
        disconnect(m_failedConnection);
    m_sentConnection = {};
    m_failedConnection = {};
}

void ReportIssueDialog::onSendClicked()
{
    if (m_busy || !m_client)
        return;
    const QString subject = m_subject->text().trimmed();
    const QString message = m_message->toPlainText().trimmed();
    // Only empty texts are turned away here; the minimum lengths are kept by the button's enabled
    // state.
    if (subject.isEmpty() || message.isEmpty())
        return;
    setBusy(true);
    dropResultConnections();
    // Connected before the request goes out, so even a result that came at once would reach its
    // handler.
    m_sentConnection = connect(m_client, &ApiClient::issueReportSent, this, &ReportIssueDialog::onSent);
    m_failedConnection = connect(m_client, &ApiClient::issueReportFailed, this, &ReportIssueDialog::onFailed);

    // Stays empty when no screenshot is held, and is passed on that way.
    QByteArray jpeg;
    if (!m_screenshot.isNull()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        m_screenshot.save(&buffer, "JPEG", kJpegQuality);
    }
    // Taken before the "report sending" line below is logged, so that line is not part of the log
    // sent. The log goes along whether or not there is a screenshot.
    const QString log = report_log::capToLimit(report_log::format(logger::snapshot()));
    qCInfo(lcUi).noquote()
        << QStringLiteral("report sending screenshotBytes=%1 logBytes=%2").arg(jpeg.size()).arg(log.size());
    m_client->reportIssue(subject, message, jpeg, log);
}

void ReportIssueDialog::setBusy(bool busy)
{
    // Set first, because updateSendEnabled() at the end reads it. The message becomes read-only
    // rather than disabled, so its text can still be selected and scrolled during a send.
    m_busy = busy;
    m_subject->setDisabled(busy);
    m_message->setReadOnly(busy);
    m_cancelButton->setEnabled(!busy);
    m_attachButton->setEnabled(!busy);
    m_thumbnailButton->setEnabled(!busy);
    m_removeButton->setEnabled(!busy);
    m_sendButton->setText(busy ? tr("Sending…") : tr("Send"));
    updateSendEnabled();
}

void ReportIssueDialog::onSent()
{
    dropResultConnections();
    qCInfo(lcUi) << "report sent";
    // Looked up before the dialog closes, since the toast has to appear on the surrounding window.
    // A dialog that is its own window shows none.
    QWidget *top = window() != this ? window() : nullptr;
    done(1);
    if (top)
        Toast::show(top, tr("Thanks. Your report has been sent."), Toast::Success, 3000);
}

void ReportIssueDialog::onFailed(const ApiClient::Error &error)
{
    dropResultConnections();
    qCWarning(lcUi) << "report failed";
    // Unlocks the form before the error is shown. The texts and the screenshot are untouched, so
    // the user can send again.
    setBusy(false);
    MessageDialog::error(this, tr("Could not send report"), error.displayMessage());
}

// Resizes to the content's height, limited by the layer host, and recentres. The flag is needed
// because resize() can trigger resizeEvent(), which calls this method again.
void ReportIssueDialog::fitToContent()
{
    if (m_fitting)
        return;
    m_fitting = true;
    // Applies pending layout changes first, so that the size hint reflects the current texts and
    // visible widgets.
    if (layout())
        layout()->activate();
    const QSize hint = sizeHint();
    auto *layerHost = qobject_cast<LayerHost *>(parentWidget());
    // Keeps 32 px of the host free: in a 600 px host a 700 px hint is cut to 568, while a 500 px
    // hint is used as it is. A host under 32 px gives 0 rather than a negative height.
    const int available = layerHost ? std::max(0, layerHost->height() - 32) : hint.height();
    setMinimumHeight(0);
    resize(std::clamp(kWidth, minimumWidth(), maximumWidth()), std::min(available, hint.height()));
    if (layerHost)
        layerHost->recenterLayer(this);
    m_fitting = false;
}

void ReportIssueDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    // Each call links one pair, so the chain runs subject, message, Cancel, Send only when made in
    // this order.
    setTabOrder(m_subject->edit(), m_message);
    setTabOrder(m_message, m_cancelButton);
    setTabOrder(m_cancelButton, m_sendButton);
    refreshCounters();
    fitToContent();
    updateSendEnabled();
    // Only the first show puts the focus in the subject; later ones leave it where it is.
    if (!m_focusedOnce) {
        m_focusedOnce = true;
        m_subject->edit()->setFocus(Qt::OtherFocusReason);
    }
}

// A dialog hidden during a send drops its busy state, so the form is usable when it is shown
// again.
void ReportIssueDialog::hideEvent(QHideEvent *event)
{
    if (m_busy)
        setBusy(false);
    LayerWidget::hideEvent(event);
}

void ReportIssueDialog::resizeEvent(QResizeEvent *event)
{
    LayerWidget::resizeEvent(event);
    // A resize from outside is answered by fitting to the content again; one made by
    // fitToContent() itself is ignored.
    if (!m_fitting)
        fitToContent();
}

} // namespace xui
