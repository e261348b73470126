#pragma once

#include <QObject>

class CRavnikDoc;
class DbConnection;
class QSocketNotifier;
class QTimer;

// Watches the server for what other accountants store and announces it in
// the document as the program's own changes are, so that every open window
// shows it within a moment. The server's notifications are read when its
// socket has something, and on a short round as well: libpq may have taken
// some in while it ran the program's own statements, and then the socket
// says nothing. What arrives in one round is announced once per company and
// asset. On a file there is nothing to watch.
class CAendringsVagt : public QObject {
    Q_OBJECT
public:
    CAendringsVagt(DbConnection& db, CRavnikDoc& doc, QObject* parent = nullptr);

    // Reads what has arrived and announces it.
    void Runde();

private:
    // A connection made anew has another socket.
    void FoelgSokkel();

    DbConnection& m_db;
    CRavnikDoc& m_doc;
    QTimer* m_runde = nullptr;
    QTimer* m_samler = nullptr;
    QSocketNotifier* m_sokkel = nullptr;
    int m_sokkelNr = -1;
    bool m_iRunde = false;
};
