/*
 * Runs a small feedback form from star rating to server answer, and holds two helpers for plain
 * text editors. A rating change refreshes the label and the submit button, and a text change
 * enforces the length limit. Submitting locks the form, connects to the client's two result
 * signals and sends the review; either answer first drops those connections, then closes the
 * dialog or unlocks it. m_busy ties these steps together: it blocks a second submission and
 * decides the button's text and state.
 */
#include "ui/dialogs/ReviewDialog.h"

#include "core/i18n/Language.h"
#include "core/log/LogCategories.h"
#include "kit/KitTheme.h"
#include "kit/layers/DialogFooter.h"
#include "kit/layers/DialogHeader.h"
#include "kit/layers/MessageDialog.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"
#include "ui/dialogs/StarRatingWidget.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTextCursor>
#include <QVBoxLayout>

namespace xui {

// The limit counts UTF-16 units, as QString does, so a character outside the basic plane takes
// two.
bool capPlainText(QPlainTextEdit *edit, int limit)
{
    const QString text = edit->toPlainText();
    if (text.size() <= limit)
        return false;
    // setPlainText() would emit textChanged, which ReviewDialog connects to enforceCommentLimit(),
    // and so re-enter this function. The earlier blocking state is restored at the end, in case
    // the caller had already blocked signals.
    const bool blocked = edit->blockSignals(true);
    // Saved first because setPlainText() moves the cursor to the start. With a limit of 1000, a
    // cursor at 1005 ends at 1000 and one at 400 stays at 400.
    const int position = edit->textCursor().position();
    edit->setPlainText(text.left(limit));
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(std::min(position, limit));
    edit->setTextCursor(cursor);
    edit->blockSignals(blocked);
    return true;
}

QString plainTextEditStyleSheet(bool withDisabledState)
{
    const theme::Theme *t = theme::roles();
    QString sheet =
        QStringLiteral("QPlainTextEdit {  border: %1px solid %2;  border-radius: %3px;  padding: %4px "
                       "%5px;  background: %6;  color: %7;  selection-background-color: %8;  "
                       "selection-color: %9;}")
            .arg(1)
            .arg(theme::border::defaultBd())
            .arg(8)
            .arg(8)
            .arg(12)
            .arg(kit::qss(t->surfaceInput), kit::qss(t->textPrimary), theme::rgba(kit::accent(), 0.85),
                 kit::qss(t->textOnAccent));
    // Border plus padding must keep the same sum as in the unfocused rule: 1 + 8 = 2 + 7
    // vertically and 1 + 12 = 2 + 11 horizontally. Change the numbers in both rules together.
    sheet += QStringLiteral("QPlainTextEdit:focus { border: %1px solid %2; padding: %3px %4px; }")
                 .arg(2)
                 .arg(kit::qss(kit::accent()))
                 .arg(7)
                 .arg(11);
    if (withDisabledState)
        sheet += QStringLiteral("QPlainTextEdit:disabled { background: %1; color: %2; }")
                     .arg(theme::surface::sunken(), kit::qss(t->textTertiary));
    return sheet + theme::scrollbarOnElevatedQss();
}

ReviewDialog::ReviewDialog(ApiClient *api, QWidget *parent)
    : LayerWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("ReviewDialog"));
    setSurface(theme::surface::canvas);
    setFixedWidth(420);
    theme::applyThemedStyleSheet(this, [] {
        return xui::dialogFooterStyleSheet(QStringLiteral("ReviewDialogFooter"), theme::surface::canvas(),
                                           theme::border::defaultBd());
    });

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/heart.svg"));
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    dragHandle = m_header;
    root->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(24, 20, 24, 24);
    bodyLayout->setSpacing(12);
    m_leadText = new Text(QString(), Text::Variant::BodyMedium, Text::Tone::Secondary, body);
    m_leadText->setWordWrap(true);
    m_ratingLabel = new Text(QString(), Text::Variant::LabelLarge, body);
    m_stars = new StarRatingWidget(body);
    m_commentLabel = new Text(QString(), Text::Variant::LabelLarge, body);
    m_commentEdit = new QPlainTextEdit(body);
    m_commentEdit->setFixedHeight(110);
    m_commentEdit->setFont(ui::type::bodyMedium());
    m_commentEdit->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of inserting a tab character.
    m_commentEdit->setTabChangesFocus(true);
    theme::applyThemedStyleSheet(m_commentEdit, [] { return plainTextEditStyleSheet(false); });
    bodyLayout->addWidget(m_leadText);
    bodyLayout->addWidget(m_ratingLabel);
    bodyLayout->addWidget(m_stars, 0, Qt::AlignLeft);
    bodyLayout->addWidget(m_commentLabel);
    bodyLayout->addWidget(m_commentEdit);
    root->addWidget(body);

    auto *footer = new QWidget(this);
    // The same name is passed to dialogFooterStyleSheet() above; change both together.
    footer->setObjectName(QStringLiteral("ReviewDialogFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(56);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 12, 24, 12);
    footerLayout->setSpacing(8);
    footerLayout->addStretch();
    m_cancelButton = new Button(QString(), Button::Variant::Outlined, Button::Size::Small, footer);
    m_submitButton = new Button(QString(), Button::Variant::Filled, Button::Size::Small, footer);
    m_submitButton->setDefault(true);
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addWidget(m_submitButton);
    root->addWidget(footer);

    connect(m_cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_submitButton, &QPushButton::clicked, this, &ReviewDialog::onSubmitClicked);
    connect(m_stars, &StarRatingWidget::ratingChanged, this, [this] {
        refreshRatingLabel();
        updateSubmitEnabled();
    });
    connect(m_commentEdit, &QPlainTextEdit::textChanged, this, &ReviewDialog::enforceCommentLimit);

    // The texts were created empty and get their first content here, once all the widgets that
    // retranslateUi() touches exist.
    retranslateUi();
    i18n::connectLanguage(this, [this] { retranslateUi(); });
    // Sets the starting state; later updates come from ratingChanged and setBusy().
    updateSubmitEnabled();
}

int ReviewDialog::rating() const
{
    // A result below 1 means that no rating has been chosen, which keeps submitting blocked.
    return m_stars ? m_stars->value() : 0;
}

QString ReviewDialog::comment() const
{
    // A comment of nothing but whitespace becomes empty; the editor's own text is not changed.
    return m_commentEdit->toPlainText().trimmed();
}

void ReviewDialog::retranslateUi()
{
    setWindowTitle(tr("Enjoying Lumivex Player?"));
    m_header->setTitle(tr("Rate your experience"));
    m_leadText->setText(tr("Your feedback helps us make the app better."));
    m_commentLabel->setText(tr("Tell us more (optional)"));
    m_commentEdit->setPlaceholderText(tr("What do you love, or what could be better?"));
    m_cancelButton->setText(tr("Not now"));
    // During a submission the button keeps its progress text; setBusy(false) later writes the
    // label in the language then current.
    if (!m_busy)
        m_submitButton->setText(tr("Submit"));
    refreshRatingLabel();
}

void ReviewDialog::refreshRatingLabel()
{
    const int value = rating();
    // For example, a value of 4 with a maximum of 5 reads "Your rating (4/5)"; without a rating
    // the numbers are left out.
    m_ratingLabel->setText(value < 1 ? tr("Your rating")
                                     : tr("Your rating (%1/%2)").arg(value).arg(m_stars->maximum()));
}

void ReviewDialog::updateSubmitEnabled()
{
    m_submitButton->setEnabled(rating() >= 1 && !m_busy);
}

void ReviewDialog::enforceCommentLimit()
{
    capPlainText(m_commentEdit, kCommentLimit);
}

void ReviewDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_stars->setEnabled(!busy);
    // Read-only rather than disabled, so the comment can still be selected, and the style sheet
    // needs no disabled rule.
    m_commentEdit->setReadOnly(busy);
    m_cancelButton->setEnabled(!busy);
    m_submitButton->setText(busy ? tr("Submitting…") : tr("Submit"));
    updateSubmitEnabled();
}

// Can be called at any time: an unset or already dropped connection tests false and is skipped.
void ReviewDialog::dropSubmissionConnections()
{
    if (m_submittedConnection)
        disconnect(m_submittedConnection);
    if (m_failedConnection)
        disconnect(m_failedConnection);
    m_submittedConnection = {};
    m_failedConnection = {};
}

void ReviewDialog::onSubmitClicked()
{
    // Repeats the button's own conditions because this method is public and can be called without
    // a click. m_api turns null when the client is destroyed.
    if (m_busy || rating() < 1 || !m_api)
        return;
    setBusy(true);
    dropSubmissionConnections();
    // Connected before the request goes out, so that even an immediate answer is received, and
    // only for the time of a submission, so that the dialog does not react to results it did not
    // ask for.
    m_submittedConnection = connect(m_api, &ApiClient::reviewSubmitted, this, &ReviewDialog::onSubmitted);
    m_failedConnection = connect(m_api, &ApiClient::reviewSubmitFailed, this, &ReviewDialog::onFailed);
    qCInfo(lcUi).noquote() << QStringLiteral("submitting review rating=%1").arg(rating());
    m_api->submitReview(rating(), comment());
}

void ReviewDialog::onSubmitted()
{
    dropSubmissionConnections();
    qCInfo(lcUi) << "review submitted";
    QSettings().setValue(QLatin1String(kSubmittedKey), true);
    // Looked up before closing, while the dialog still sits in its window. The toast belongs to
    // that window because the dialog itself is about to disappear; a dialog that is its own window
    // shows none.
    QWidget *window = this->window() != this ? this->window() : nullptr;
    done(1);
    if (window)
        Toast::show(window, tr("Thanks for your feedback."), Toast::Success, 3000);
}

void ReviewDialog::onFailed(const ApiClient::Error &error)
{
    dropSubmissionConnections();
    qCWarning(lcUi) << "review submit failed";
    // Unlocks the form before the message appears. setBusy() leaves the stars' value and the
    // comment alone, so the user can submit again without retyping.
    setBusy(false);
    MessageDialog::error(this, tr("Couldn't send feedback"), error.displayMessage());
}

void ReviewDialog::hideEvent(QHideEvent *event)
{
    // The header's close button still works during a submission, as setBusy() disables only the
    // cancel button. Resetting here keeps the form from being locked if it is shown again.
    if (m_busy)
        setBusy(false);
    LayerWidget::hideEvent(event);
}

} // namespace xui
