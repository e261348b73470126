#pragma once

#include "IHovedvindue.h"

#include <QString>
#include <QWidget>

// The kinds of document window; at most one of each is open.
enum VinduesType {
    kVirksomhedsliste = 1,
    kFirmaVindue = 2,
    kAktivVindue = 3,
    kUdskriftVindue = 4,
};

// Base of the form views that fill the document windows: each knows its kind
// and title and reacts when it stops being the active window. A view keeps
// itself up to date by connecting to the document's signals in its
// constructor; the connections end with the view.
class CDokumentView : public QWidget {
    Q_OBJECT
public:
    CDokumentView(IHovedvindue& frame, QWidget* parent = nullptr) : QWidget(parent), m_frame(frame) {}

    virtual int Kind() const = 0;
    virtual QString Titel() const = 0;
    // Another document window became active, or this one is closing.
    virtual void Deaktiveret() {}
    // The window's last chance to write back what it shows (the main window
    // closes). False when it could not, and what it shows would be lost.
    virtual bool Gem() { return true; }
    // The company the main window's commands take from this window (the
    // company list's selected company, the company window's company); -1 for none.
    virtual long ValgtFirma() const { return -1; }
    // Whether the window prints: the print commands of the main window work on
    // the active window when it does.
    virtual bool KanUdskrive() const { return false; }
    virtual void Udskriv() {}
    virtual void VisUdskrift() {}

    IHovedvindue& Frame() const { return m_frame; }
    CRavnikDoc& Doc() const { return m_frame.Doc(); }

private:
    IHovedvindue& m_frame;
};
