#pragma once

#include <QString>
#include <QWidget>

class CMainFrame;

// The kinds of document window; at most one of each is open.
enum VinduesType {
    kVirksomhedsliste = 1,
    kFirmaVindue = 2,
    kAktivVindue = 3,
    kUdskriftVindue = 4,
};

// Base of the form views that fill the document windows: each knows its kind
// and title and reacts when it stops being the active window.
class CDokumentView : public QWidget {
    Q_OBJECT
public:
    CDokumentView(CMainFrame& frame, QWidget* parent = nullptr) : QWidget(parent), m_frame(frame) {}

    virtual int Kind() const = 0;
    virtual QString Titel() const = 0;
    // Another document window became active, or this one is closing.
    virtual void Deaktiveret() {}
    // The window's last chance to write back what it shows (the main window closes).
    virtual void Gem() {}

    CMainFrame& Frame() const { return m_frame; }

private:
    CMainFrame& m_frame;
};
