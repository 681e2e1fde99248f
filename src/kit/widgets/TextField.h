#pragma once

#include <QWidget>

class QAction;
class QIcon;
class QLabel;
class QLineEdit;

namespace xui {

class Button;
class Text;

// The kit's labelled single-line input: a caption, a themed line edit and one
// line below that shows the error when there is one, else the helper text.
// Typing clears an error; setting the text from code does not. GUI thread only.
class TextField : public QWidget
{
    Q_OBJECT

public:
    explicit TextField(const QString &label, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    void setPlaceholder(const QString &text);
    void setEchoMode(int mode);
    void setMaxLength(int length);
    QString text() const;
    void setText(const QString &text);
    void setDisabled(bool disabled);
    void setReadOnly(bool readOnly);
    QAction *addTrailingAction(const QIcon &icon);
    Button *addTrailingButton(const QString &text);
    void setError(const QString &text);
    void setHelperText(const QString &text);
    void updateHelperDisplay();
    void applyState();

    QLineEdit *edit() const { return m_edit; }
    Text *label() const { return m_label; }
    QLabel *helperLine() const { return m_helper; }
    bool hasError() const { return m_errorShown; }
    QString errorText() const { return m_errorText; }
    int repolishCount() const { return m_repolishCount; }

    // The edit's style sheet from the tokens and accent in force now.
    static QString editStyleSheet();

private:
    void showHelperState();

    Text *m_label = nullptr;
    QLineEdit *m_edit = nullptr;
    QLabel *m_helper = nullptr;
    QString m_helperText;
    QString m_errorText;
    bool m_errorShown = false;
    int m_repolishCount = 0;
};

} // namespace xui
