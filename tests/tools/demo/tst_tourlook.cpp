// The screen tour's checks of what a person would notice, on pictures and
// widgets made to show each fault: a black or frozen video, an empty page,
// a label too narrow for its text.
#include "support/WindowWait.h"
#include "tour/Tour.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// The 320 by 180 size gives 57600 pixels, the base of the shares worked out in the tests below.
QImage filled(QColor colour)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestTourLook : public QObject
{
    Q_OBJECT

private slots:
    void darkShareCountsBlack()
    {
        QCOMPARE(tour::look::darkShare(filled(Qt::black)), 1.0);
        QCOMPARE(tour::look::darkShare(filled(Qt::white)), 0.0);
        QImage half = filled(Qt::black);
        // The unnamed painter ends with this statement, so the fill is finished before the picture
        // is measured. It covers 160 of 320 columns, hence a share near 0.5.
        QPainter(&half).fillRect(0, 0, 160, 180, Qt::yellow);
        QVERIFY(qAbs(tour::look::darkShare(half) - 0.5) < 0.05);
    }

    void changedShareSeesASmallMove()
    {
        QImage a = filled(Qt::darkCyan);
        QImage b = a;
        QCOMPARE(tour::look::changedShare(a, b), 0.0);
        // A 36 px square that moved, as in the demo clips.
        QPainter(&a).fillRect(10, 60, 36, 36, Qt::white);
        // The squares span x 10 to 45 and 60 to 95 and don't overlap, so the pictures differ in 2
        // * 36 * 36 = 2592 of 57600 pixels, about 0.045.
        QPainter(&b).fillRect(60, 60, 36, 36, Qt::white);
        QVERIFY(tour::look::changedShare(a, b) > 0.002);
        // Pictures of unequal size count as wholly changed; here the colour differs too.
        QCOMPARE(tour::look::changedShare(a, filled(Qt::red).scaled(100, 100)), 1.0);
    }

    void hasContentFindsThinText()
    {
        QImage page(1400, 840, QImage::Format_RGB32);
        page.fill(Qt::white);
        QVERIFY(!tour::look::hasContent(page));
        QPainter painter(&page);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(30, 80), QStringLiteral("Playlists and a few more words"));
        // The painter has to let go of the page before the page is examined.
        painter.end();
        QVERIFY(tour::look::hasContent(page));
        // A null picture counts as empty.
        QVERIFY(!tour::look::hasContent(QImage()));
    }

    // Of four labels only the narrow one may be reported: one fits, one wraps within its width,
    // and one is too narrow but hidden.
    void cutTextsNamesLabelsWithoutRoom()
    {
        QWidget root;
        auto *layout = new QHBoxLayout(&root);
        auto *roomy = new QLabel(QStringLiteral("Fits"), &root);
        auto *narrow = new QLabel(QStringLiteral("A rather long label text"), &root);
        narrow->setFixedWidth(40);
        auto *wrapped = new QLabel(QStringLiteral("A wrapped label that may take several lines"), &root);
        wrapped->setWordWrap(true);
        wrapped->setFixedWidth(60);
        auto *hidden = new QLabel(QStringLiteral("Hidden and far too long for its room"), &root);
        hidden->setFixedWidth(20);
        // A child hidden explicitly stays hidden when its parent is shown.
        hidden->hide();
        layout->addWidget(roomy);
        layout->addWidget(narrow);
        layout->addWidget(wrapped);
        root.resize(600, 80);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root, testsupport::kWindowWaitMs));
        const QStringList cut = tour::look::cutTexts(&root);
        // A failed count returns here, so first() below is not called on an empty list.
        QCOMPARE(cut.size(), 1);
        // Only the start is compared, since the width a text needs depends on the font.
        QVERIFY2(cut.first().startsWith(QStringLiteral("A rather long label text (needs")),
                 qPrintable(cut.first()));
    }

    void movingPicturesRefusesWhatIsNoVideo()
    {
        QLabel notVideo;
        QCOMPARE(tour::look::movingPictures(&notVideo), QStringLiteral("no video widget"));
        QCOMPARE(tour::look::movingPictures(nullptr), QStringLiteral("no video widget"));
    }
};

QTEST_MAIN(TestTourLook)
#include "tst_tourlook.moc"
