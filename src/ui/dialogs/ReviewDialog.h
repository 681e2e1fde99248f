#pragma once

#include "backend/ApiClient.h"
#include "kit/layers/LayerWidget.h"

#include <QMetaObject>
#include <QPointer>

class QPlainTextEdit;

namespace xui {

class Button;
class DialogHeader;
class StarRatingWidget;
class Text;

// Asks the signed-in user for one to five stars and an optional comment and
// sends them to the account service. On success it stores "review/submitted"
// (the main window reads it before an automatic prompt), closes accepted and
// thanks the user with a toast; on failure it says why and stays open with
// the rating and comment kept. A layer inside the main window; the client is
// not owned. GUI thread only.
class ReviewDialog : public LayerWidget
{
    Q_OBJECT

public:
    static constexpr int kCommentLimit = 1000;
    static constexpr char kSubmittedKey[] = "review/submitted";

    ReviewDialog(ApiClient *api, QWidget *parent);

    int rating() const;
    QString comment() const;
    bool isBusy() const { return m_busy; }

    StarRatingWidget *stars() const { return m_stars; }
    QPlainTextEdit *commentEdit() const { return m_commentEdit; }
    Button *submitButton() const { return m_submitButton; }
    Button *cancelButton() const { return m_cancelButton; }
    Text *ratingLabel() const { return m_ratingLabel; }

    void onSubmitClicked();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void onSubmitted();
    void onFailed(const ApiClient::Error &error);
    void setBusy(bool busy);
    void refreshRatingLabel();
    void updateSubmitEnabled();
    void retranslateUi();
    void enforceCommentLimit();
    void dropSubmissionConnections();

    QPointer<ApiClient> m_api;
    DialogHeader *m_header = nullptr;
    Text *m_leadText = nullptr;
    Text *m_ratingLabel = nullptr;
    StarRatingWidget *m_stars = nullptr;
    Text *m_commentLabel = nullptr;
    QPlainTextEdit *m_commentEdit = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_submitButton = nullptr;
    bool m_busy = false;
    QMetaObject::Connection m_submittedConnection;
    QMetaObject::Connection m_failedConnection;
};

// Cuts an editor's plain text to `limit` characters, keeping the cursor at
// most at the end, without emitting textChanged; true when it cut.
bool capPlainText(QPlainTextEdit *edit, int limit);

// The themed style sheet of the dialogs' multi-line inputs: a 1 px border and
// 8/12 px padding, 2 px and 7/11 px when focused, so the text never moves.
QString plainTextEditStyleSheet(bool withDisabledState);

} // namespace xui
