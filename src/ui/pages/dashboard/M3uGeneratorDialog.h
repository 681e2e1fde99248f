#pragma once

#include "kit/layers/LayerWidget.h"

namespace xui {

class Button;
class DialogHeader;
class TextField;

// A small in-window dialog for a user who knows a provider's server, user
// name and password but not the playlist URL: it builds the Xtream Codes
// "get.php" M3U URL from the three. The playlist form runs it modally and
// takes playlistUrl() when it is accepted. GUI thread only.
class M3uGeneratorDialog : public LayerWidget
{
    Q_OBJECT

public:
    explicit M3uGeneratorDialog(QWidget *parent = nullptr);

    QString playlistUrl() const;
    void onOkClicked();
    void retranslateUi();

    TextField *serverField() const { return m_server; }
    TextField *usernameField() const { return m_username; }
    TextField *passwordField() const { return m_password; }
    Button *okButton() const { return m_ok; }
    Button *cancelButton() const { return m_cancel; }
    DialogHeader *header() const { return m_header; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    DialogHeader *m_header = nullptr;
    TextField *m_server = nullptr;
    TextField *m_username = nullptr;
    TextField *m_password = nullptr;
    Button *m_cancel = nullptr;
    Button *m_ok = nullptr;
};

} // namespace xui
