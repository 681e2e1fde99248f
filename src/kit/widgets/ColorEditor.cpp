/*
 * Edits one colour through several linked views: a saturation and darkness square, a hue strip,
 * six number fields and a hex field. ColorEditor::Impl holds the colour; an edit in a view reaches
 * one of its slots, which passes HSV or RGB values to applyHsv or applyRgb. These store the
 * colour, emit colorChanged and then rewrite the views from it. The rewriting runs with the views'
 * signals blocked, otherwise one edit could start another. Setting the colour from outside
 * rewrites the views as well but emits nothing.
 */
#include "kit/widgets/ColorEditor.h"

#include "kit/KitTheme.h"

#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace xui {

namespace color_editor {

// Halves go away from zero: 127.5 gives 128 and -2.5 gives -3.
int roundHalfAway(double value)
{
    return int(std::lround(value));
}

// Mixes the three channels separately and returns an opaque colour, dropping any alpha. Halfway
// from white to black is 255 - 127.5 = 127.5, so 128. Values of t outside 0 to 1 are not clamped
// here.
QColor lerpColor(const QColor &a, const QColor &b, double t)
{
    auto channel = [t](int from, int to) { return roundHalfAway(from + (to - from) * t); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Mixes white towards the hue along x, then the result towards black along y. Dividing by size - 1
// lets the last column and row reach the full hue and full black (219 / 219 at 220 px); the lower
// bound of 1 prevents a division by zero for a one-pixel side.
QColor squarePixel(const QColor &hueColor, int x, int y, int width, int height)
{
    const double dx = std::max(width - 1, 1);
    const double dy = std::max(height - 1, 1);
    return lerpColor(lerpColor(Qt::white, hueColor, x / dx), Qt::black, y / dy);
}

// The strip has a margin of 8 px above and below. At height 236, y = 8 gives 0 and y = 118 gives
// 110 / 220 = 0.5. Positions stop at height - 9 = 227, so the largest result is 219 / 220, just
// under 1.
double hueFromY(double y, int height)
{
    const int yi = std::min(roundHalfAway(y), height - 9);
    return double(std::max(yi - 8, 0)) / std::max(height - 16, 1);
}

// Keeps the first six hex digits in their order and case and skips everything else: "#1a-2B3c4d"
// gives "1a2B3c". The result can be shorter than six, which the caller has to check.
QString normalizeHex(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (kept.size() == 6)
            break;
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f'))
            kept.append(c);
    }
    return kept;
}

// Reads at most as many digits as the maximum has, which also keeps toInt from overflowing. With
// maximum 255, "1234" gives 123, "999" gives 255, "-12" gives 12 and an empty text gives 0.
// isDigit accepts decimal digits of other scripts, so digitValue turns them into ASCII first.
int commitDigits(const QString &text, int maximum)
{
    const int maxDigits = int(QString::number(maximum).size());
    QString digits;
    for (const QChar c : text) {
        if (digits.size() >= maxDigits)
            break;
        if (c.isDigit())
            digits.append(QChar(u'0' + c.digitValue()));
    }
    bool ok = false;
    const int parsed = digits.toInt(&ok, 10);
    return std::clamp(ok ? parsed : 0, 0, maximum);
}

} // namespace color_editor

using color_editor::roundHalfAway;

namespace {

// Soft rings that add up towards the rectangle.
void drawSoftShadow(QPainter &painter, const QRectF &rect, double radius)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int n = 6; n >= 1; --n) {
        // The alpha rises inwards: 0 at n = 6, 9 at n = 3 and 15 at n = 1. The shapes are filled
        // and overlap, covering the rectangle itself too, so the shadow must be painted before the
        // content.
        const int alpha = roundHalfAway(18 * (1 - n / 6.0));
        painter.setBrush(QColor(0, 0, 0, alpha));
        const double r = radius + 0.4 * n;
        painter.drawRoundedRect(rect.adjusted(-n, -n, n, n), r, r);
    }
    painter.restore();
}

// Takes no arguments and reads the tokens on each call, so the function itself can serve as the
// style sheet builder of both field classes.
QString fieldStyleSheet()
{
    const theme::Theme *t = theme::roles();
    using kit::qss;
    return QStringLiteral("QLineEdit {  border: %1px solid %2;  border-radius: %3px;  padding: 0 %4px;  "
                          "background: %5;  color: %6;}"
                          "QLineEdit:focus    { border: %7px solid %8; }"
                          "QLineEdit:disabled { background: %9; color: %10; }")
        .arg(1)
        .arg(qss(t->borderDefault))
        .arg(8)
        .arg(8)
        .arg(qss(t->surfaceInput), qss(t->textPrimary))
        .arg(2)
        .arg(qss(kit::accent()), qss(t->surfaceSunken), qss(t->textTertiary));
}

// A black line over a wider white ring stays visible on light and dark colours alike. The hot spot
// (16, 16) is the centre of the ring.
QCursor ringCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QRect(8, 8, 16, 16));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QRect(8, 8, 16, 16));
    // Painting has to end before the pixmap is handed to the cursor.
    painter.end();
    return QCursor(pixmap, 16, 16);
}

} // namespace

// The saturation/brightness square: saturation grows to the right, darkness
// downwards.
class SatBrightPicker : public QWidget
{
    Q_OBJECT

public:
    // Side of the widget and of its image, so one image pixel maps to one widget pixel; Impl uses
    // it for the geometry too.
    static constexpr int kSide = 220;

    explicit SatBrightPicker(QWidget *parent)
        : QWidget(parent)
        , m_image(kSide, kSide, QImage::Format_RGB32)
    {
        setObjectName(QStringLiteral("SatBrightPicker"));
        setFixedSize(kSide, kSide);
        setCursor(ringCursor());
    }

    // The fully saturated colour of the current hue. Whoever changes it must also set dirty and
    // call update(), or the square keeps showing the old gradient.
    QColor hueColor;
    double saturation = 0.0;
    // The complement of the HSV value: 0 is full brightness, 1 is black.
    double darkness = 0.0;
    bool dirty = true;

    // Clamping keeps a drag outside the square on its edge; x = 55 of 220 gives 0.25. An unchanged
    // position emits nothing. qFuzzyCompare is relative and fails around 0, hence the 1.0 added on
    // both sides.
    void setFromPoint(int x, int y)
    {
        const double fx = double(std::clamp(x, 0, width())) / std::max(width(), 1);
        const double fy = double(std::clamp(y, 0, height())) / std::max(height(), 1);
        if (qFuzzyCompare(fx + 1.0, saturation + 1.0) && qFuzzyCompare(fy + 1.0, darkness + 1.0))
            return;
        saturation = fx;
        darkness = fy;
        update();
        emit changed();
    }

signals:
    void changed();

protected:
    // Qt keeps sending moves to the pressed widget, so a drag goes on outside the square until a
    // button is released.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        m_dragging = true;
        const QPoint p = event->position().toPoint();
        setFromPoint(p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_dragging)
            return;
        const QPoint p = event->position().toPoint();
        setFromPoint(p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_dragging = false; }

    void paintEvent(QPaintEvent *) override
    {
        // Rebuilding here and not where the hue is set means that several colour changes between
        // two paints cost one rebuild.
        if (dirty) {
            for (int y = 0; y < m_image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
                for (int x = 0; x < m_image.width(); ++x)
                    line[x] =
                        color_editor::squarePixel(hueColor, x, y, m_image.width(), m_image.height()).rgb();
            }
            dirty = false;
        }
        QPainter painter(this);
        painter.drawImage(rect(), m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor current = color_editor::lerpColor(
            color_editor::lerpColor(Qt::white, hueColor, saturation), Qt::black, darkness);
        // Picks a ring colour that stands out: pure yellow has a luminance of about 0.89 and gets
        // a black ring, pure red about 0.3 and gets a white one.
        const double luminance = 0.2989 * current.redF() + 0.587 * current.greenF() + 0.114 * current.blueF();
        painter.setPen(QPen(luminance > 0.6 ? Qt::black : Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        // Scaling by width - 1 puts the ring's centre on the last pixel, 219, at full saturation.
        const int cx = roundHalfAway(saturation * (width() - 1));
        const int cy = roundHalfAway(darkness * (height() - 1));
        painter.drawEllipse(QRect(cx - 6, cy - 6, 12, 12));
    }

private:
    QImage m_image;
    bool m_dragging = false;
};

// The vertical hue strip with a triangle handle on each side.
class HueSlider : public QWidget
{
    Q_OBJECT

public:
    explicit HueSlider(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("HueSlider"));
        rebuildStrip();
    }

    // Position along the strip, 0 at the top and 1 at the bottom; both ends are red.
    double hue = 0.0;

    // Renders the hues into a column one pixel wide, then stretches it across. At height 236 the
    // column has 220 rows: row 110 is 180 degrees, and row 219 is 360, which wraps to 0. The
    // minimums 17 and 48 leave a strip of at least 1 by 32 px and have to match those in
    // paintEvent and setFromY.
    void rebuildStrip()
    {
        const int w = std::max(width(), 17);
        const int h = std::max(height(), 48);
        const int n = h - 16;
        QImage column(1, n, QImage::Format_RGB32);
        for (int i = 0; i < n; ++i) {
            const int degrees = n > 1 ? i * 360 / (n - 1) : 0;
            column.setPixel(0, i, QColor::fromHsv(degrees % 360, 255, 255).rgb());
        }
        m_strip = QPixmap::fromImage(
            column.scaled(w - 16, h - 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const QPixmap &strip() const { return m_strip; }

signals:
    void changed();

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        rebuildStrip();
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        m_dragging = true;
        setFromY(event->position().y());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (m_dragging)
            setFromY(event->position().y());
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_dragging = false; }

    void paintEvent(QPaintEvent *) override
    {
        const int w = std::max(width(), 17);
        const int h = std::max(height(), 48);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect stripRect(8, 8, w - 16, h - 16);
        drawSoftShadow(painter, stripRect, 6);
        painter.drawPixmap(stripRect, m_strip);
        // The handle's centre works out as l + 7: hue 0.5 at height 236 gives l = 110 and cy =
        // 117.
        const int l = roundHalfAway(hue * (h - 16));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kit::color(theme::roles()->textSecondary));
        const int cy = (l + 2 + l + 13) / 2;
        const int leftCx = (0 + 7) / 2;
        painter.drawPolygon(
            QPolygon({QPoint(leftCx - 3, cy), QPoint(leftCx + 2, cy - 4), QPoint(leftCx + 2, cy + 4)}));
        // At width 35 the left triangle spans x 0 to 5 and the right one 27 to 32, both clear of
        // the strip's columns 8 to 26.
        const int rightCx = ((w - 9) + (w - 2)) / 2;
        painter.drawPolygon(
            QPolygon({QPoint(rightCx + 3, cy), QPoint(rightCx - 2, cy - 4), QPoint(rightCx - 2, cy + 4)}));
    }

private:
    void setFromY(double y)
    {
        const double value = color_editor::hueFromY(y, std::max(height(), 48));
        if (qFuzzyCompare(value + 1.0, hue + 1.0))
            return;
        hue = value;
        update();
        emit changed();
    }

    QPixmap m_strip;
    bool m_dragging = false;
};

// An integer field 0..maximum; the arrow keys step it by one.
class ColorValueField : public QLineEdit
{
    Q_OBJECT

public:
    ColorValueField(int maximum, QWidget *parent)
        : QLineEdit(parent)
        , m_maximum(maximum)
    {
        setFixedSize(60, 28);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setFont(ui::type::bodySmall());
        theme::applyThemedStyleSheet(this, fieldStyleSheet);
        // QLineEdit emits textEdited for changes by the user and not for setText, so values
        // written by the editor do not set the flag.
        connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
        // Focus passing through a field must not re-apply its rounded value
        // (S, B and H would shift the colour by a step); only typing does.
        connect(this, &QLineEdit::editingFinished, this, [this] {
            commitText();
            if (!m_typed)
                return;
            m_typed = false;
            emit valueEdited();
        });
    }

    // An empty or unreadable text counts as 0. Text still being typed can exceed the maximum, as
    // clamping happens in commitText and showValue.
    int value() const
    {
        bool ok = false;
        const int v = text().toInt(&ok, 10);
        return ok ? v : 0;
    }
    // Rewrites the field from the colour; what was typed is dropped.
    void setValue(int v)
    {
        m_typed = false;
        showValue(v);
    }
    // Goes through showValue and not setValue, because setValue would clear m_typed and the
    // editingFinished handler would then drop the user's edit.
    void commitText() { showValue(color_editor::commitDigits(text(), m_maximum)); }

signals:
    void valueEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            // setValue clears m_typed, so the step is reported once, by the emit below, and not
            // again when the focus leaves. Past either limit the value stays clamped, but the
            // signal is still sent.
            setValue(value() + (event->key() == Qt::Key_Up ? 1 : -1));
            emit valueEdited();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    // The text is committed before the base class runs, since that is what emits editingFinished
    // and its listeners read value().
    void focusOutEvent(QFocusEvent *event) override
    {
        commitText();
        QLineEdit::focusOutEvent(event);
    }

private:
    // Clamping also turns the hue -1, which QColor reports for greys, into 0. Equal text is left
    // alone, which keeps the cursor where it is.
    void showValue(int v)
    {
        const QString next = QString::number(std::clamp(v, 0, m_maximum));
        if (next == text())
            return;
        const bool was = blockSignals(true);
        setText(next);
        blockSignals(was);
    }

    int m_maximum;
    bool m_typed = false;
};

// Six hexadecimal digits without the number sign.
class HexField : public QLineEdit
{
    Q_OBJECT

public:
    explicit HexField(QWidget *parent)
        : QLineEdit(parent)
    {
        setPlaceholderText(QStringLiteral("RRGGBB"));
        setMaxLength(6);
        setFont(ui::type::bodySmall());
        theme::applyThemedStyleSheet(this, fieldStyleSheet);
        // There is no typed flag here: the digits hold the RGB channels exactly, so applying them
        // again gives the same channels.
        connect(this, &QLineEdit::editingFinished, this, [this] {
            normalizeText();
            emit valueEdited();
        });
    }

    // Writes the text only when characters were dropped, because setText moves the cursor to the
    // end.
    void normalizeText()
    {
        const QString kept = color_editor::normalizeHex(text());
        if (kept != text())
            setText(kept);
    }

signals:
    void valueEdited();

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        normalizeText();
        QLineEdit::focusOutEvent(event);
    }
};

// Blocks a set of objects' signals for its lifetime, restoring each one's
// previous state.
class SignalBlock
{
public:
    explicit SignalBlock(std::initializer_list<QObject *> objects)
    {
        for (QObject *object : objects)
            m_saved.append({object, object->blockSignals(true)});
    }
    ~SignalBlock()
    {
        for (const auto &[object, was] : m_saved)
            object->blockSignals(was);
    }

private:
    // Each object with its state before the block. Blocks can nest: an inner one finds the signals
    // already blocked and restores exactly that, so the outer one stays in force. The objects must
    // outlive the block.
    QList<std::pair<QObject *, bool>> m_saved;
};

// Owner of the colour and of the views that show it. The class has Q_OBJECT in a .cpp file, which
// is why the moc output is included at the end.
class ColorEditor::Impl : public QWidget
{
    Q_OBJECT

public:
    explicit Impl(QWidget *parent)
        : QWidget(parent)
    {
        m_square = new SatBrightPicker(this);
        m_slider = new HueSlider(this);
        auto field = [this](int maximum, const char *name) {
            auto *f = new ColorValueField(maximum, this);
            f->setObjectName(QString::fromLatin1(name));
            // The six fields share one slot, which tells them apart by sender().
            connect(f, &ColorValueField::valueEdited, this, &Impl::onFieldEdited);
            return f;
        };
        m_h = field(360, "hue");
        m_s = field(100, "saturation");
        m_v = field(100, "brightness");
        m_r = field(255, "red");
        m_g = field(255, "green");
        m_b = field(255, "blue");
        m_hex = new HexField(this);
        m_hex->setObjectName(QStringLiteral("hex"));
        connect(m_hex, &HexField::valueEdited, this, &Impl::onHexEdited);
        connect(m_hex, &QLineEdit::returnPressed, this, &Impl::onHexEdited);
        connect(m_square, &SatBrightPicker::changed, this, &Impl::onPickerChanged);
        connect(m_slider, &HueSlider::changed, this, &Impl::onPickerChanged);
        // The swatch outline is painted from a token and not from a style sheet, so it needs its
        // own repaint after a theme change.
        theme::connectAppearance(this, [this] { update(); });
        setMinimumSize(kWidth, kHeight);
        resize(kWidth, kHeight);
    }

    QColor color = Qt::white;

    // An invalid colour becomes white, and going through rgb() drops the alpha. colorChanged is
    // not emitted, so a listener may call this without starting a loop.
    void setColor(const QColor &c)
    {
        color = c.isValid() ? QColor(c.rgb()) : QColor(Qt::white);
        {
            SignalBlock block({m_square, m_slider});
            syncPickers();
        }
        syncFields();
        update();
    }

signals:
    void colorChanged(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        m_square->setGeometry(10, 10, SatBrightPicker::kSide, SatBrightPicker::kSide);
        // With the slider at y = 2 and its margin of 8, the strip starts at y = 10 and is 220 px
        // high, level with the square.
        m_slider->setGeometry(232, 2, 35, 236);
        // QRect::right() is left + width - 1, here 266, so the column of fields starts at 268 and
        // the preview is 266 + 61 - 268 = 59 px wide.
        const int x0 = m_slider->geometry().right() + 2;
        m_preview = QRect(x0, 10, m_slider->geometry().right() + 61 - x0, 34);
        m_h->move(x0, 56);
        m_s->move(x0, 84);
        m_v->move(x0, 112);
        m_r->move(x0, 153);
        m_g->move(x0, 181);
        m_b->move(x0, 209);
        m_hex->setGeometry(10, 240, 220, 28);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ui::RenderHintsGuard guard(&painter);
        painter.setRenderHint(QPainter::Antialiasing);
        drawSoftShadow(painter, m_preview, 6);
        // Filled inside the rounded outline, so no square corner shows
        // outside it.
        QPainterPath swatch;
        swatch.addRoundedRect(QRectF(m_preview), 6, 6);
        painter.fillPath(swatch, color);
        painter.setPen(QPen(kit::color(theme::roles()->borderSubtle), 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1 px line on pixel centres, inside the filled swatch.
        painter.drawRoundedRect(QRectF(m_preview).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

private:
    // Takes h in 0 to 360 and s and v in 0 to 255. The pickers are set from these arguments and
    // not from the RGB channels, so a grey keeps the hue the user chose, and h = 360 leaves the
    // handle at the bottom while the square uses 360 % 360 = 0.
    void applyHsv(int h, int s, int v)
    {
        color.setHsv(h, s, v, 255);
        // Sent before the views are rewritten; a listener that reads the colour already gets the
        // new one.
        emit colorChanged(color);
        syncFields();
        {
            SignalBlock block({m_square, m_slider});
            m_square->hueColor = QColor::fromHsv(std::max(h, 0) % 360, 255, 255).toRgb();
            m_square->saturation = std::clamp(s / 255.0, 0.0, 1.0);
            m_square->darkness = 1.0 - std::clamp(v / 255.0, 0.0, 1.0);
            m_square->dirty = true;
            m_slider->hue = std::clamp(std::min(std::max(h, 0), 360) / 360.0, 0.0, 1.0);
        }
        m_square->update();
        m_slider->update();
        update();
    }

    // The pickers are derived from the channels here, so a grey sends the hue handle back to 0.
    void applyRgb(int r, int g, int b)
    {
        color = QColor::fromRgb(r, g, b);
        emit colorChanged(color);
        syncFields();
        {
            SignalBlock block({m_square, m_slider});
            syncPickers();
        }
        update();
    }

    void syncFields()
    {
        SignalBlock block({m_h, m_s, m_v, m_r, m_g, m_b, m_hex});
        m_h->setValue(color.hsvHue());
        // Shows 0 to 255 as a rounded percentage: 128 gives 50.2, so 50. Several stored values
        // share one percentage.
        m_s->setValue(std::clamp(roundHalfAway(color.hsvSaturation() * 100.0 / 255), 0, 100));
        m_v->setValue(std::clamp(roundHalfAway(color.value() * 100.0 / 255), 0, 100));
        m_r->setValue(color.red());
        m_g->setValue(color.green());
        m_b->setValue(color.blue());
        // name() returns "#rrggbb"; the field shows it without the sign and in capitals.
        const QString hex = color.name().mid(1).toUpper();
        if (m_hex->text() != hex)
            m_hex->setText(hex);
    }

    // Recomputes the hue from the RGB channels. Greys have none and report -1, which is raised to
    // 0, so the square then shows red as its hue.
    void syncPickers()
    {
        const QColor rgb = QColor::fromRgb(color.red(), color.green(), color.blue());
        const int h = rgb.hsvHue();
        m_square->hueColor = QColor::fromHsv(std::max(h, 0), 255, 255).toRgb();
        m_square->saturation = std::clamp(rgb.hsvSaturation() / 255.0, 0.0, 1.0);
        m_square->darkness = 1.0 - std::clamp(rgb.value() / 255.0, 0.0, 1.0);
        m_square->dirty = true;
        m_slider->hue = std::clamp(std::min(std::max(h, 0), 360) / 360.0, 0.0, 1.0);
        m_square->update();
        m_slider->update();
    }

    void onFieldEdited()
    {
        // sender() is valid because the field calls this slot directly through its signal.
        QObject *from = sender();
        SignalBlock block({m_square, m_slider, m_hex});
        if (from == m_h || from == m_s || from == m_v) {
            // Percent back to 0 to 255: 50 gives 127.5, so 128, which syncFields shows as 50
            // again. All three HSV fields are read, so the two that were not edited contribute
            // their rounded values.
            const int s = std::clamp(roundHalfAway(m_s->value() * 255.0 / 100), 0, 255);
            const int v = std::clamp(roundHalfAway(m_v->value() * 255.0 / 100), 0, 255);
            applyHsv(m_h->value(), s, v);
        } else {
            applyRgb(m_r->value(), m_g->value(), m_b->value());
        }
    }

    // Anything but six characters leaves the colour unchanged. Return arrives here through
    // returnPressed before HexField has normalized the text, so it can still hold other
    // characters; the isValid check catches those.
    void onHexEdited()
    {
        const QString text = m_hex->text().trimmed();
        if (text.size() != 6)
            return;
        const QColor parsed(QStringLiteral("#") + text);
        if (!parsed.isValid())
            return;
        SignalBlock block({m_square, m_slider, m_h, m_s, m_v, m_r, m_g, m_b});
        applyRgb(parsed.red(), parsed.green(), parsed.blue());
    }

    void onPickerChanged()
    {
        SignalBlock block({m_h, m_s, m_v, m_r, m_g, m_b, m_hex});
        // Hue 0.5 gives 180 degrees, saturation 0.25 gives 64 and darkness 0.25 gives 191.
        // applyHsv writes the rounded numbers back, so the square then holds 64 / 255 and not
        // 0.25.
        const int h = int(std::clamp(m_slider->hue, 0.0, 1.0) * 360 + 0.5);
        const int s = roundHalfAway(m_square->saturation * 255);
        const int v = roundHalfAway((1.0 - m_square->darkness) * 255);
        applyHsv(h, s, v);
    }

    SatBrightPicker *m_square = nullptr;
    HueSlider *m_slider = nullptr;
    ColorValueField *m_h = nullptr;
    ColorValueField *m_s = nullptr;
    ColorValueField *m_v = nullptr;
    ColorValueField *m_r = nullptr;
    ColorValueField *m_g = nullptr;
    ColorValueField *m_b = nullptr;
    HexField *m_hex = nullptr;
    // The swatch rectangle, computed in resizeEvent and read by paintEvent.
    QRect m_preview;
};

ColorEditor::ColorEditor(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_impl = new Impl(this);
    layout->addWidget(m_impl);
    // Impl lays its children out at fixed positions, so the editor does not resize.
    setFixedSize(kWidth, kHeight);
    connect(m_impl, &Impl::colorChanged, this, &ColorEditor::colorChanged);
}

// After a picker, hue, saturation or brightness edit the colour is in QColor's HSV spec, otherwise
// in RGB. QColor's operator== compares the spec too, so compare rgb() values to match shades.
QColor ColorEditor::color() const
{
    return m_impl->color;
}

void ColorEditor::setColor(const QColor &color)
{
    m_impl->setColor(color);
}

} // namespace xui

#include "ColorEditor.moc"
