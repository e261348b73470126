#pragma once

#include "CModulKatalog.h"
#include "CRavnikDoc.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class CChildFrame;
class CDbSession;
class CDokumentView;
class CFirmaView;
class CHovedView;
class CLaasIndikator;
class CSettings;
class CVirkView;
class IMessageSink;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QToolBar;

// The program's main window "Kvedra 1.1": menus, toolbar, status bar and the
// document windows, at most one of each kind, with the navigation between
// them. It also keeps its placement in the settings.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CDbSession& session, CSettings& settings, const CModulKatalog& katalog, IMessageSink& sink);
    ~CMainFrame() override;

    CDbSession& Session() const { return m_session; }
    CSettings& Settings() const { return m_settings; }
    IMessageSink& Sink() const { return m_sink; }
    CRavnikDoc& Doc() { return m_doc; }
    const CModulKatalog& Katalog() const { return m_katalog; }
    QMdiArea* Mdi() const { return m_mdi; }
    QPrinter& Printer();

    // Navigation between the document windows.
    CDokumentView* FindView(int kind) const;
    CVirkView* Virksomhedsliste() const;
    CFirmaView* FirmaVindue() const;
    CHovedView* AktivVindue() const;
    // Brings an open window of the kind forward as it is, or opens one on the
    // navigation values. The reports window is not part of this program yet:
    // asking for it opens nothing.
    CDokumentView* OpenWindow(int kind);
    // Sends the window of the kind a close request; true when it closed.
    bool CloseWindow(int kind);
    int CountWindows() const;
    CChildFrame* RammeFor(const CDokumentView* view) const;

    // The window's rectangle at start: the stored one, or 5/6 of the screen centred.
    static QRect StartPlacering(const CSettings& settings, const QRect& skaerm);
    // Places the window before it is shown.
    void Placer(const QRect& skaerm);
    // Shows the window, maximised when it was at the last close.
    void Vis();
    // Puts the placement and bar states into the settings and saves them when
    // they changed; true when the file was written.
    bool GemPlacering();

    // Commands.
    void OnVirksomhedsliste();
    void OnAktiver();
    void OnUdskrifter();
    void OnDatafiler();
    void OnOmKvedra();
    void OnHjaelp();
    void OnPrinter();
    void OnArrangerIkoner();

    // Called by a document window's frame on a close request; false refuses it.
    bool MaaLukke(CChildFrame* ramme);
    // The frame agreed to close.
    void Lukkes(CChildFrame* ramme);

    QAction* Handling(const char* navn) const;
    QToolBar* Vaerktoejslinje() const { return m_toolbar; }

public slots:
    // A later copy of the program asked this one to come forward.
    void HentFrem();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QAction* NyHandling(const char* navn, const QString& tekst, const QString& statusTekst);
    void LavMenuer();
    void LavVaerktoejslinje();
    void LavStatuslinje();
    void OpdaterVinduesMenu();
    void OpdaterMenuer();
    void Aktiveret(QMdiSubWindow* w);
    void OpdaterTitler();
    void OpdaterIndikatorer();
    void FlytFokus(bool frem);

    CDbSession& m_session;
    CSettings& m_settings;
    CModulKatalog m_katalog;
    IMessageSink& m_sink;
    CRavnikDoc m_doc;

    QMdiArea* m_mdi = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_vinduesMenu = nullptr;
    QList<QAction*> m_dokumentMenuer;
    QList<QAction*> m_tomMenuer;
    QLabel* m_klar = nullptr;
    QList<CLaasIndikator*> m_indikatorer;
    QPointer<CChildFrame> m_aktivRamme;
    // The last frame of each kind of window.
    QPointer<CChildFrame> m_sidsteRamme[5];
    std::unique_ptr<QPrinter> m_printer;
    bool m_lukkerProgram = false;
};
