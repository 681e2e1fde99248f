#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class QUdpSocket;

namespace testsupport {

// Moves the calling test program into a private network namespace of its own
// (as "unshare -n" does; needs root) so that a DNS responder may take
// 127.0.0.1:53 without touching the machine's network. Call first thing in
// main(), before any thread starts. Returns true when the program now runs in
// a private network with the loopback interface up.
bool enterPrivateNetwork(int argc, char **argv);
bool inPrivateNetwork();

// A tiny DNS server on 127.0.0.1:53 (UDP) that answers TXT queries with the
// scripted records, answers with an error code, or stays silent.
class AccountDnsResponder : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Answer, Silent, ServerFailure, NameError };

    AccountDnsResponder();
    ~AccountDnsResponder() override;

    // False when port 53 could not be taken (not root, no private network).
    bool isListening() const;

    void setMode(Mode mode) { m_mode = mode; }
    // Each record is a list of character strings (each at most 255 bytes).
    void setRecords(const QList<QList<QByteArray>> &records) { m_records = records; }
    QByteArray lastQueryName() const { return m_lastName; }

private:
    void onReadyRead();

    QUdpSocket *m_socket = nullptr;
    Mode m_mode = Mode::Answer;
    QList<QList<QByteArray>> m_records;
    QByteArray m_lastName;
};

} // namespace testsupport
