/*
 * Checks the look and behaviour of the kit's text, card, section, divider, link and sign-in button
 * widgets. Expected values come from the theme tokens, so a test compares a widget's style sheet,
 * font or rendered pixels with what the current theme says. Theme and accent scheme are state
 * shared by the whole process: tests switch them freely, and cleanup() puts light and Coral back
 * after each one. The data functions copy colours out of the theme while they run, so their rows
 * are right only if the theme is the same when the test body runs.
 */
#include "kit/KitTheme.h"
#include "kit/widgets/Card.h"
#include "kit/widgets/Divider.h"
#include "kit/widgets/Link.h"
#include "kit/widgets/Section.h"
#include "kit/widgets/Text.h"
#include "support/WindowWait.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

using namespace xui;

namespace {

// Builds the whole sheet a Text is expected to carry. The tests compare complete strings, so a
// change of spacing or an extra property in the widget's sheet fails them too.
QString colorRule(const char *token)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(QString::fromUtf8(token));
}

} // namespace

class tst_TextAndCards : public QObject
{
    Q_OBJECT

private slots:
    // Q_INIT_RESOURCE registers the named resource collection by hand, which Qt needs when the
    // collection is linked in from a static library.
    void initTestCase() { Q_INIT_RESOURCE(kit_test_icons); }
    void cleanup()
    {
        theme::previewThemeSelection(QStringLiteral("light"));
        theme::previewScheme(theme::scheme::Coral);
        // Runs the event loop briefly, so that events posted by the two previews can be handled
        // before the next test builds its widgets.
        QTest::qWait(1);
    }

    void textDefaultsAndThemeSwitch()
    {
        Text text;
        QCOMPARE(text.font(), ui::type::bodyMedium());
        QCOMPARE(text.styleSheet(), colorRule(theme::roles()->textPrimary));
        theme::previewThemeSelection(QStringLiteral("dark"));
        // There is no wait after the switch, so the new sheet has to be in place when
        // previewThemeSelection() returns. The expected colour is looked up by key and does not
        // depend on which theme is active.
        QCOMPARE(text.styleSheet(), colorRule(theme::themeByKey(QStringLiteral("dark"))->textPrimary));
    }

    void outsideTextIsPlain()
    {
        // Text that looks like markup must stay literal unless the caller asks for rich text. With
        // automatic detection the tags here would be interpreted and the image looked up.
        Text text(QStringLiteral("<b>Channel</b> <img src=x>"));
        QCOMPARE(text.textFormat(), Qt::PlainText);
        text.setRichText(true);
        QCOMPARE(text.textFormat(), Qt::RichText);
    }

    void tones_data()
    {
        // The tone travels as an int so that a row can hold a number outside the enumeration.
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("color");
        const theme::Theme *t = theme::roles();
        QTest::newRow("secondary") << 2 << QString(t->textSecondary);
        QTest::newRow("on accent") << 5 << QString(t->textOnAccent);
        QTest::newRow("accent") << 7 << QString(kit::accent());
        QTest::newRow("danger") << 8 << QString(t->danger);
        QTest::newRow("neutral") << 11 << QString(t->textNeutral);
        // 40 matches no tone, and the widget must then fall back to the primary text colour.
        QTest::newRow("out of range") << 40 << QString(t->textPrimary);
    }

    void tones()
    {
        QFETCH(int, tone);
        QFETCH(QString, color);
        Text text(QStringLiteral("x"), Text::Variant::BodyMedium, Text::Tone(tone));
        QCOMPARE(text.styleSheet(), colorRule(color.toUtf8().constData()));
    }

    void accentToneFollowsTheScheme()
    {
        Text text(QStringLiteral("x"), Text::Variant::BodyMedium, Text::Tone::Accent);
        theme::previewScheme(theme::scheme::Blue);
        // The new accent may arrive after previewScheme() has returned, so this polls instead of
        // comparing once. The light variant of Blue is expected because the light theme is active
        // here.
        QTRY_COMPARE(text.styleSheet(), colorRule(theme::scheme::lightFor(theme::scheme::Blue).accent()));
    }

    void unchangedVariantAndToneDoNothing()
    {
        Text text(QStringLiteral("x"), Text::Variant::TitleLarge, Text::Tone::Secondary);
        // Marks that only a new font or a new registration would remove.
        QFont marked = text.font();
        marked.setItalic(true);
        text.setFont(marked);
        text.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
        // Both setters get the values the constructor already had. If either did its work again,
        // it would replace the italic font or the red sheet set above.
        text.setVariant(Text::Variant::TitleLarge);
        text.setTone(Text::Tone::Secondary);
        QVERIFY(text.font().italic());
        QCOMPARE(text.styleSheet(), QStringLiteral("QLabel { color: red; }"));
        // A real change must still go through: the overline font replaces the marked one, so the
        // italic mark disappears.
        text.setVariant(Text::Variant::Overline);
        QVERIFY(!text.font().italic());
        QCOMPARE(text.font().pixelSize(), 11);
        QCOMPARE(text.font(), ui::type::overline());
    }

    void cardSelector_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("selector");
        QTest::newRow("null name") << QByteArray() << "QFrame {";
        // An empty byte array is not a null one, so this row passes a pointer to an empty string
        // while the row above passes nullptr. Both must give the selector without an object name.
        QTest::newRow("empty name") << QByteArray("") << "QFrame {";
        QTest::newRow("named") << QByteArray("PlaylistCard") << "QFrame#PlaylistCard {";
    }

    void cardSelector()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, selector);
        QWidget parent;
        // constData() does not return nullptr even for a null QByteArray, so the null case has to
        // be passed explicitly. The two colours go in as functions, while the expected sheet below
        // calls them for their present values. The name matters because a bare QFrame rule also
        // applies to child frames, QLabel included.
        QFrame *card = makeCard(&parent, name.isNull() ? nullptr : name.constData(), theme::surface::card,
                                theme::border::card, 10);
        QCOMPARE(card->parent(), &parent);
        QCOMPARE(card->styleSheet(),
                 QStringLiteral("%1  background: %2;  border: 1px solid %3;  border-radius: 10px;}")
                     .arg(selector, theme::surface::card(), theme::border::card()));
    }

    void sectionTitleInUpperCase()
    {
        Section section(QStringLiteral("Playback settings"), QString());
        // Only the label shows capitals here; the same conversion has to happen again when
        // setTitle() replaces the text.
        QCOMPARE(section.titleLabel()->text(), QStringLiteral("PLAYBACK SETTINGS"));
        section.setTitle(QStringLiteral("Audio"));
        QCOMPARE(section.titleLabel()->text(), QStringLiteral("AUDIO"));
        QCOMPARE(section.card()->objectName(), QStringLiteral("SectionCard"));
        QCOMPARE(section.bodyLayout()->contentsMargins(), QMargins());
        // QColor equality includes alpha, so this checks the 86 % opacity of the title as well as
        // its colour.
        QColor expected = kit::color(theme::roles()->textSecondary);
        expected.setAlphaF(0.86);
        QCOMPARE(section.titleLabel()->palette().color(QPalette::WindowText), expected);
    }

    void sectionIconHiddenUntilGiven()
    {
        Section section(QStringLiteral("Audio"), QString());
        // isHidden() reports an explicit hide. isVisible() would be false in any case, because the
        // section is never shown.
        QVERIFY(section.iconLabel()->isHidden());
        section.setIcon(QStringLiteral(":/kit-test/square.svg"));
        QVERIFY(!section.iconLabel()->isHidden());
        const QImage icon = section.iconLabel()->pixmap().toImage();
        const QColor expected = kit::color(theme::roles()->textSecondary);
        const QColor seen = icon.pixelColor(9, 9);
        // Painted at 74 % opacity; the premultiplied pixel rounds each channel.
        QVERIFY(qAbs(seen.red() - expected.red()) <= 2 && qAbs(seen.green() - expected.green()) <= 2 &&
                qAbs(seen.blue() - expected.blue()) <= 2);
        // 0.74 of 255 is 188.7, which an 8-bit alpha stores as 189 and gives back as about 0.741,
        // hence a tolerance instead of equality.
        QVERIFY(qAbs(seen.alphaF() - 0.74) < 0.02);
    }

    void sectionWithoutTitleHasNoHeader()
    {
        Section section;
        QCOMPARE(section.header(), nullptr);
        // Without a title at construction there is no header, and later calls do not create one.
        // The setters must therefore cope with the missing header, while title() still remembers
        // the text.
        section.setTitle(QStringLiteral("Later"));
        section.setIcon(QStringLiteral(":/kit-test/square.svg"));
        QCOMPARE(section.header(), nullptr);
        QCOMPARE(section.title(), QStringLiteral("Later"));
    }

    void dividerInsetAndTone_data()
    {
        QTest::addColumn<int>("tone");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("standard") << 0 << QByteArray(theme::roles()->borderDivider);
        QTest::newRow("strong") << 1 << QByteArray(theme::roles()->borderDefault);
        QTest::newRow("unknown 5") << 5 << QByteArray(theme::roles()->borderDivider);
    }

    void dividerInsetAndTone()
    {
        QFETCH(int, tone);
        QFETCH(QByteArray, token);
        Divider divider;
        divider.setInset(16);
        divider.setTone(Divider::Tone(tone));
        divider.resize(200, 1);
        QImage image(200, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background. With the default flags the
        // background could fill the image, and the count of painted pixels below would mean
        // nothing.
        divider.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int painted = 0;
        for (int x = 0; x < 200; ++x)
            painted += image.pixelColor(x, 0).alpha() > 0 ? 1 : 0;
        // The inset applies at both ends: 200 - 2 * 16 = 168 pixels, from x = 16 to x = 183. The
        // next two checks pin the left edge, with 15 clear and 16 painted.
        QCOMPARE(painted, 168);
        QCOMPARE(image.pixelColor(15, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(16, 0).rgb(), kit::color(token.constData()).rgb());
    }

    void dividerTurnsVertical()
    {
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        auto *divider = new Divider(&row);
        layout->addWidget(divider);
        divider->setOrientation(Divider::Orientation::Vertical);
        QCOMPARE(divider->minimumWidth(), 1);
        QCOMPARE(divider->maximumWidth(), 1);
        // The turn has to release the height as well as fix the width, or the line could not
        // stretch with its row.
        QCOMPARE(divider->minimumHeight(), 0);
        QCOMPARE(divider->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        row.resize(100, 80);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row, testsupport::kWindowWaitMs));
        // The row is 80 px high and the layout keeps margins, so the test asks for more than 40
        // instead of an exact height.
        QVERIFY(divider->height() > 40);
        QCOMPARE(divider->width(), 1);
    }

    void gradientDividers()
    {
        GradientDivider horizontal;
        VerticalGradientDivider vertical;
        QCOMPARE(horizontal.height(), 1);
        QCOMPARE(vertical.sizeHint(), QSize(1, 20));
        horizontal.resize(100, 1);
        QImage image(100, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        horizontal.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // The line fades towards its end: nearly clear at x = 0, the full border colour at x = 50,
        // the middle of the 100 px.
        QVERIFY(image.pixelColor(0, 0).alpha() < 30);
        QCOMPARE(image.pixelColor(50, 0).rgb(), kit::color(theme::roles()->borderDefault).rgb());
    }

    void linkFonts_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::newRow("regular") << 0 << 13 << int(QFont::DemiBold);
        QTest::newRow("small") << 1 << 12 << int(QFont::Normal);
        // A scale outside the known ones gets the small font.
        QTest::newRow("any other") << 4 << 12 << int(QFont::Normal);
    }

    void linkFonts()
    {
        QFETCH(int, scale);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        Link link(QStringLiteral("Forgot password?"), Link::Scale(scale));
        QCOMPARE(link.font().pixelSize(), pixelSize);
        QCOMPARE(int(link.font().weight()), weight);
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
    }

    void linkIconFollowsTheAccent()
    {
        Link plain(QStringLiteral("Help"));
        plain.setLeadingIcon(QString());
        QVERIFY(plain.icon().isNull());

        Link link(QStringLiteral("Rate us"));
        link.setLeadingIcon(QStringLiteral(":/kit-test/square.svg"));
        // The icon is wider than it is high. Pixel 7 must show the glyph and pixel 16 must be
        // clear, so the right end acts as a gap before the text.
        QCOMPARE(link.iconSize(), QSize(18, 14));
        // Reads the icon from the link again on each call, so that the polling comparison below
        // can see a rebuilt icon.
        const auto iconColor = [&link] {
            return link.icon().pixmap(QSize(18, 14)).toImage().pixelColor(7, 7);
        };
        QCOMPARE(iconColor().rgb(), kit::color(kit::accent()).rgb());
        QCOMPARE(link.icon().pixmap(QSize(18, 14)).toImage().pixelColor(16, 7).alpha(), 0);
        theme::previewScheme(theme::scheme::Green);
        QTRY_COMPARE(iconColor().rgb(),
                     kit::color(theme::scheme::lightFor(theme::scheme::Green).accent()).rgb());
    }

    void disabledSignInButtonKeepsItsBackground()
    {
        OAuthButton button(QStringLiteral("Continue with Apple"), QStringLiteral(":/kit-test/square.svg"));
        QCOMPARE(button.minimumHeight(), 36);
        QCOMPARE(button.iconSize(), QSize(18, 18));
        // The sheet needs its own rule for the disabled state; the grabbed image below then shows
        // that the rule takes effect.
        QVERIFY(button.styleSheet().contains(
            QStringLiteral("QPushButton:disabled { color: %1; background: %2; }")
                .arg(theme::roles()->textDisabled, theme::roles()->surfaceCanvas)));
        button.setEnabled(false);
        button.resize(240, 36);
        const QImage image = button.grab().toImage();
        // The point is halfway across but only 4 px from the top of a 36 px button, above the
        // centred caption, so it samples plain background.
        QCOMPARE(image.pixelColor(120, 4).rgb(), kit::color(theme::roles()->surfaceCanvas).rgb());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_TextAndCards)
#include "tst_textandcards.moc"
