#pragma once

#include "CRavnikDoc.h"

#include <string>

class CDbSession;
class CDokumentView;
class CSettings;
class IMessageSink;
class QPrinter;

// The main window as a document window sees it: the shared session, settings,
// message sink and document, and the navigation by window kind. A window asks
// for another window only by kind (after setting the navigation values in the
// document) and learns of changes only from the document's signals; it never
// reaches another window.
class IHovedvindue {
public:
    virtual ~IHovedvindue() = default;

    virtual CDbSession& Session() const = 0;
    virtual CSettings& Settings() const = 0;
    virtual IMessageSink& Sink() const = 0;
    virtual CRavnikDoc& Doc() = 0;
    // The printer chosen under "&Printer...", shared by everything that prints.
    virtual QPrinter& Printer() = 0;
    // The settings file, written when a dialog's OK changes the settings.
    virtual std::string SettingsFil() const = 0;

    // Brings an open window of the kind forward as it is, or opens one on the
    // document's navigation values; nullptr when the kind cannot be opened.
    virtual CDokumentView* OpenWindow(int kind) = 0;
    // Sends the window of the kind a close request (its frame's close handling
    // runs); true when no window of the kind is left open.
    virtual bool CloseWindow(int kind) = 0;
};
