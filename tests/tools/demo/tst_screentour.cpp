// The screen tour: the demo walked through the real interface, one picture
// per screen in <build>/demo-screens/. The steps live in steps/, one screen
// each; this file only runs them in order against one started demo.
#include "tour/Tour.h"

#include <QGuiApplication>
#include <QTest>

class TestScreenTour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with OpenGL (run under Xvfb)");
        QVERIFY(!tour::steps().isEmpty());
        m_tour = std::make_unique<tour::Tour>();
        QVERIFY2(m_tour->clipsReady(), "the demo's clips could not be made (is ffmpeg installed?)");
    }

    void cleanupTestCase() { m_tour.reset(); }

    void walk_data()
    {
        QTest::addColumn<int>("index");
        const QList<tour::Step> steps = tour::steps();
        for (int i = 0; i < steps.size(); ++i)
            QTest::newRow(qPrintable(steps.at(i).name)) << i;
    }

    void walk()
    {
        QFETCH(int, index);
        tour::steps().at(index).run(*m_tour);
    }

private:
    std::unique_ptr<tour::Tour> m_tour;
};

QTEST_MAIN(TestScreenTour)
#include "tst_screentour.moc"
