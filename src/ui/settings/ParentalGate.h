#pragma once

#include <QString>
#include <QWidget>

namespace xui {

class Button;
class Text;
class TextField;

// The card that stands in for the content of a parentally locked category. It
// only collects the password and reports it; the owner checks it and answers
// a wrong one with showError.
class ParentalGate : public QWidget
{
    Q_OBJECT
public:
    explicit ParentalGate(QWidget *parent = nullptr);

    void setCategoryName(const QString &name);
    QString categoryName() const { return m_categoryName; }
    // Empties the password field and its error text.
    void clearInput();
    void focusInput();
    // Logs the failed attempt and shows the text under the field; the typed
    // password stays.
    void showError(const QString &text);

    void retranslateUi();
    void refreshSubtitle();
    void emitSubmit();

    Text *title() const { return m_title; }
    Text *subtitle() const { return m_subtitle; }
    TextField *field() const { return m_field; }
    Button *unlockButton() const { return m_button; }

Q_SIGNALS:
    void submitted(const QString &password);

private:
    Text *m_title = nullptr;
    Text *m_subtitle = nullptr;
    TextField *m_field = nullptr;
    Button *m_button = nullptr;
    QString m_categoryName;
};

} // namespace xui
