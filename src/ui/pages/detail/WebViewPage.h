#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWidget;

namespace webview {

// Whether an embedded web view can be made in this build. The Linux build has
// no web engine (Debian 12 is built without Qt WebEngine here), so this is
// false and the trailer goes to the system browser.
bool Available();

// The program's wrapper of a platform web view. Without a web engine it has
// no view: valid() is false, widget() is null and the navigation calls do
// nothing. The navigation policy itself is xui::trailer::navigationAllowed.
class Page : public QObject
{
    Q_OBJECT

public:
    explicit Page(QWidget *parent);
    ~Page() override;

    bool valid() const;
    QWidget *widget() const;
    void navigate(const QString &url);
    void navigateHtml(const QString &html);
    void reload();
    void focus();

Q_SIGNALS:
    void navigationStarted(const QString &url);
    void navigationFinished(bool success);

private:
    QPointer<QWidget> m_container;
};

} // namespace webview
