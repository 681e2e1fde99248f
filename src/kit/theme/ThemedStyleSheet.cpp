/*
 * Keeps widget style sheets in step with the theme through a registry holding one text builder per
 * widget. Registering stores the builder, connects the widget to the notifier's appearance signal
 * and runs the builder once; a later change runs it again and compares the text with the last one
 * set. An entry vanishes when its widget is destroyed.
 */
#include "kit/theme/ThemedStyleSheet.h"

#include "kit/theme/ThemeNotifier.h"

#include <QHash>

namespace theme {

namespace {

// Both maps are keyed by the widget's address and touched only on the GUI
// thread; `destroyed` removes a widget before its address can be reused.
struct Registry
{
    QHash<const QWidget *, StyleSheetBuilder> builders;
    QHash<const QWidget *, QString> applied;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

void connectAppearance(QObject *context, std::function<void()> callback)
{
    if (!context || !callback)
        return;
    QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, context, std::move(callback));
}

void applyThemedStyleSheet(QWidget *widget, StyleSheetBuilder builder)
{
    if (!widget || !builder)
        return;
    Registry &r = registry();
    const auto existing = r.builders.find(widget);
    // A known widget already has its two connections, so only the builder is swapped; connecting
    // again would run it twice per change.
    if (existing != r.builders.end()) {
        existing.value() = std::move(builder);
        reapplyStyleSheet(widget);
        return;
    }
    r.builders.insert(widget, std::move(builder));
    // The direct connection removes the entry while the widget is still being destroyed; a queued
    // one could erase the entry of a new widget at the same address.
    QObject::connect(
        widget, &QObject::destroyed, notifier(),
        [widget] {
            registry().builders.remove(widget);
            registry().applied.remove(widget);
        },
        Qt::DirectConnection);
    QObject::connect(notifier(), &ThemeNotifier::appearanceChanged, widget,
                     [widget] { reapplyStyleSheet(widget); });
    reapplyStyleSheet(widget);
}

void reapplyStyleSheet(QWidget *widget)
{
    if (!widget)
        return;
    Registry &r = registry();
    const auto builder = r.builders.constFind(widget);
    if (builder == r.builders.constEnd())
        return;
    QString text = builder.value()();
    const auto last = r.applied.constFind(widget);
    if (last != r.applied.constEnd() && last.value() == text)
        return;
    // Recorded before the call, so a reapply triggered from within setStyleSheet finds equal text
    // and ends there.
    r.applied.insert(widget, text);
    widget->setStyleSheet(text);
}

int themedStyleSheetCount()
{
    return int(registry().builders.size());
}

} // namespace theme
