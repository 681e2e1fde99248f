#include "DialogTestWindow.h"

#include "kit/KitTheme.h"
#include "kit/layers/Toast.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Text.h"
#include "support/AccountTestFixture.h"
#include "support/LogCapture.h"
#include "support/WindowWait.h"
#include "ui/dialogs/ReviewDialog.h"
#include "ui/dialogs/StarRatingWidget.h"

#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace xui;
using testsupport::AccountAnswer;

namespace {

// Reads the newest recorded request, so call it only once a request is known to have arrived:
// last() must not run on an empty list. A body that is no JSON object gives an empty object, whose
// missing values read as 0 or an empty string.
QJsonObject lastReviewBody(testsupport::AccountStandIn &standIn)
{
    return QJsonDocument::fromJson(standIn.requests(QStringLiteral("/v1/reviews")).last().body).object();
}

// The fixed y of 15 is the middle of the 30 pixel high widget used below, so x alone decides which
// star is hit.
void clickStar(StarRatingWidget *stars, int x)
{
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(x, 15));
}

} // namespace

class tst_ReviewDialog : public QObject
{
    Q_OBJECT

private slots:
    // The rows fit a step of 38 pixels per star: 91 / 38 is 2, plus 1 gives star 3. At 190 the
    // same sum would give 6, so the last rows pin the upper limit of 5.
    void ratingAtX_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("rating");
        QTest::newRow("left edge") << 0 << 1;
        QTest::newRow("last pixel of the first star") << 37 << 1;
        QTest::newRow("first pixel of the second star") << 38 << 2;
        QTest::newRow("middle of the third star") << 91 << 3;
        QTest::newRow("last pixel before the end") << 189 << 5;
        QTest::newRow("end of the stars") << 190 << 5;
        QTest::newRow("far right") << 400 << 5;
    }

    // A click chooses the star under the pointer; the same table answers
    // the pure rule.
    void ratingAtX()
    {
        QFETCH(int, x);
        QFETCH(int, rating);
        QCOMPARE(StarRatingWidget::ratingAtX(x), rating);

        StarRatingWidget stars;
        // Wider than the 190 pixels the stars span, so that a click at their end still lands on
        // the widget.
        stars.resize(400, 30);
        stars.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stars, testsupport::kWindowWaitMs));
        QSignalSpy changed(&stars, &StarRatingWidget::ratingChanged);
        clickStar(&stars, x);
        QCOMPARE(stars.value(), rating);
        // One signal is expected even for rating 1, so a new widget must not start with that
        // value.
        QCOMPARE(changed.size(), 1);
        // Choosing the same star again changes nothing.
        clickStar(&stars, x);
        QCOMPARE(changed.size(), 1);
    }

    // Hovering may change what is painted but not the stored value. The sampled points are star
    // centres, 15 pixels into each 38 pixel step: star 2 at 38 + 15 = 53, star 5 at 152 + 15 =
    // 167.
    void starsPaintTheChosenCountAndPreviewOnHover()
    {
        StarRatingWidget stars;
        stars.resize(stars.sizeHint());
        stars.setValue(2);
        const QImage chosen = stars.grab().toImage();
        const QColor accent = xui::kit::color(xui::kit::accent());
        // The centre of star 2 is accent, of star 3 is not.
        QCOMPARE(chosen.pixelColor(53, 15).rgb(), accent.rgb());
        QVERIFY(chosen.pixelColor(91, 15).rgb() != accent.rgb());

        stars.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stars, testsupport::kWindowWaitMs));
        // x 170 falls in the fifth step (152 to 189), so the hover becomes 5 while the value stays
        // 2.
        QTest::mouseMove(&stars, QPoint(170, 15));
        QTRY_COMPARE(stars.hover(), 5);
        QCOMPARE(stars.value(), 2);
        QCOMPARE(stars.grab().toImage().pixelColor(167, 15).rgb(), accent.rgb());
    }

    void submitWaitsForAStarAndLabelFollowsTheValueNotTheHover()
    {
        testsupport::AccountTestFixture f;
        DialogTestWindow window;
        ReviewDialog dialog(f.client.get(), &window.top);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        QVERIFY(!dialog.submitButton()->isEnabled());
        QCOMPARE(dialog.ratingLabel()->text(), QStringLiteral("Your rating"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Calling the slot directly goes past the disabled button, so the slot itself has to
        // refuse a missing rating.
        dialog.onSubmitClicked();
        QTest::qWait(50);
        QCOMPARE(f.standIn.requestCount(QStringLiteral("/v1/reviews")), 0);

        clickStar(dialog.stars(), 100);
        QCOMPARE(dialog.rating(), 3);
        QCOMPARE(dialog.ratingLabel()->text(), QStringLiteral("Your rating (3/5)"));
        QVERIFY(dialog.submitButton()->isEnabled());
        QTest::mouseMove(dialog.stars(), QPoint(180, 15));
        QTRY_COMPARE(dialog.stars()->hover(), 5);
        QCOMPARE(dialog.rating(), 3);
        QCOMPARE(dialog.ratingLabel()->text(), QStringLiteral("Your rating (3/5)"));
    }

    // 1200 characters go in and 1000 must remain. The cursor has to end inside the shortened text
    // too, since a position beyond it would be invalid.
    void commentIsCutAtTheLimit()
    {
        testsupport::AccountTestFixture f;
        ReviewDialog dialog(f.client.get(), nullptr);
        dialog.commentEdit()->setPlainText(QString(1200, QLatin1Char('a')));
        QCOMPARE(dialog.commentEdit()->toPlainText().size(), 1000);
        QVERIFY(dialog.commentEdit()->textCursor().position() <= 1000);
    }

    // Success: one request with the rating and the trimmed comment, the
    // flag stored, the dialog accepted and a toast over the window.
    void successStoresTheFlagAndThanks()
    {
        testsupport::AccountTestFixture f;
        testsupport::LogCapture log;
        DialogTestWindow window;
        ReviewDialog dialog(f.client.get(), &window.top);
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        clickStar(dialog.stars(), 160);
        // Only spaces, so trimming leaves nothing and the body's comment must read as empty.
        dialog.commentEdit()->setPlainText(QStringLiteral("   "));
        QTest::mouseClick(dialog.submitButton(), Qt::LeftButton);
        // Read straight after the click, before a polling wait lets the reply be handled and end
        // the busy state.
        QVERIFY(dialog.isBusy());
        QCOMPARE(dialog.submitButton()->text(), QStringLiteral("Submitting…"));
        QVERIFY(!dialog.cancelButton()->isEnabled());
        dialog.onSubmitClicked(); // a second click while busy sends nothing
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), 1);
        QCOMPARE(f.standIn.requestCount(QStringLiteral("/v1/reviews")), 1);
        const QJsonObject body = lastReviewBody(f.standIn);
        QCOMPARE(body.value("rating").toInt(), 5);
        QCOMPARE(body.value("comment").toString(), QString());
        QCOMPARE(QSettings().value(ReviewDialog::kSubmittedKey).toBool(), true);
        QVERIFY(log.contains("submitting review rating=5"));
        const QList<Toast *> toasts = window.top.findChildren<Toast *>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->text(), QStringLiteral("Thanks for your feedback."));
    }

    // Failure: the service's sentence under the dialog's title, nothing
    // stored, every control usable again, and a second attempt that ends
    // the dialog exactly once.
    void failureKeepsTheFormAndAllowsAnotherTry()
    {
        testsupport::AccountTestFixture f;
        DialogTestWindow window;
        window.answerMessages();
        // The answer has to be in place before the click, because the first attempt must fail.
        f.standIn.answer("POST", "/v1/reviews", AccountAnswer::error(500, "server_error"));
        ReviewDialog dialog(f.client.get(), &window.top);
        QSignalSpy finished(&dialog, &LayerWidget::finished);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        clickStar(dialog.stars(), 50);
        dialog.commentEdit()->setPlainText(QStringLiteral("  Great guide  "));
        QTest::mouseClick(dialog.submitButton(), Qt::LeftButton);
        QTRY_COMPARE(window.messages.size(), 1);
        QCOMPARE(window.messages.first(),
                 QStringLiteral("Couldn't send feedback|The server ran into a problem. Please try again in a "
                                "moment."));
        // The message can be recorded while the dialog is still busy, so the end of the busy state
        // is polled before the controls are checked.
        QTRY_VERIFY(!dialog.isBusy());
        // The success test stores this same key earlier in the run, so the check also relies on
        // this test starting with empty settings.
        QVERIFY(!QSettings().contains(ReviewDialog::kSubmittedKey));
        QCOMPARE(finished.size(), 0);
        QVERIFY(dialog.stars()->isEnabled());
        QVERIFY(!dialog.commentEdit()->isReadOnly());
        QVERIFY(dialog.cancelButton()->isEnabled());
        QCOMPARE(dialog.submitButton()->text(), QStringLiteral("Submit"));
        QCOMPARE(dialog.rating(), 2);
        QCOMPARE(dialog.comment(), QStringLiteral("Great guide"));

        // Replaces the error for the same path. Rating and comment are not entered again, so the
        // second request shows that the form kept them.
        f.standIn.answer("POST", "/v1/reviews", AccountAnswer::data(QJsonObject{}));
        QTest::mouseClick(dialog.submitButton(), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
        // QTRY_COMPARE stops at the first match; the extra wait would let a second finished signal
        // show up.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(window.messages.size(), 1);
        QCOMPARE(lastReviewBody(f.standIn).value("comment").toString(), QStringLiteral("Great guide"));
        QCOMPARE(QSettings().value(ReviewDialog::kSubmittedKey).toBool(), true);
    }
};

QTEST_MAIN(tst_ReviewDialog)
#include "tst_reviewdialog.moc"
