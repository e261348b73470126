#pragma once

#include "CModulKatalog.h"
#include "CRavnikDoc.h"
#include "IHovedvindue.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class CAendringsVagt;
class CChildFrame;
class CDbSession;
class CDokumentView;
class CLaasIndikator;
class CSettings;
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
// them. It also keeps its placement in the settings. It knows the document
// windows only by kind and by what every document window offers.
class CMainFrame : public QMainWindow, public IHovedvindue {
    Q_OBJECT
public:
    // Makes the view of a document window of the kind; nullptr for none.
    using VindueFabrik = std::function<CDokumentView*(int kind, IHovedvindue& frame)>;

    CMainFrame(CDbSession& session, CSettings& settings, const CModulKatalog& katalog, IMessageSink& sink,
               VindueFabrik fabrik);
    ~CMainFrame() override;

    CDbSession& Session() const override { return m_session; }
    CSettings& Settings() const override { return m_settings; }
    IMessageSink& Sink() const override { return m_sink; }
    CRavnikDoc& Doc() override { return m_doc; }
    CAendringsVagt& Aendringer() const { return *m_aendringer; }
    const CModulKatalog& Katalog() const { return m_katalog; }
    QMdiArea* Mdi() const { return m_mdi; }
    QPrinter& Printer() override;
    std::string SettingsFil() const override;

    // Navigation between the document windows.
    CDokumentView* FindView(int kind) const;
    // Brings an open window of the kind forward as it is, or opens one on the
    // navigation values.
    CDokumentView* OpenWindow(int kind) override;
    // Sends the window of the kind a close request; true when it closed.
    bool CloseWindow(int kind) override;
    int CountWindows() const;
    CChildFrame* RammeFor(const CDokumentView* view) const;

    // The window's rectangle at start: the stored one (its position with the
    // window frame, its size without), or 5/6 of the screen centred.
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
    // The open database for the user: its file, or host:port/database on a server.
    QString DatabaseNavn() const;
    // Asks for a file and saves a copy of the database in it.
    void OnSikkerhedskopi();
    // The copy into fil, and a message box saying how it went.
    bool GemSikkerhedskopi(const QString& fil, bool overskriv);
    void OnOmKvedra();
    void OnHjaelp();
    // The help topic of the focused control, or of the active document window.
    QString AktueltEmne() const;
    void OnPrinter();
    void OnArrangerIkoner();

    QAction* Handling(const char* navn) const;
    QToolBar* Vaerktoejslinje() const { return m_toolbar; }

    // Ends the program as closing the window does, also when the window
    // system has taken the window away.
    void Afslut();
    // A later copy of the program asked this one to come forward; true when
    // the window shows on the screen.
    bool HentFrem();

signals:
    // The window has closed: the program ends.
    void lukket();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    // A document window's frame got a close request; false refuses it.
    bool MaaLukke(CChildFrame* ramme);
    // The frame agreed to close.
    void Lukkes(CChildFrame* ramme);
    QAction* NyHandling(const char* navn, const QString& tekst, const QString& statusTekst);
    void LavMenuer();
    void LavVaerktoejslinje();
    void LavStatuslinje();
    void OpdaterVinduesMenu();
    void OpdaterMenuer();
    void Aktiveret(QMdiSubWindow* w);
    void OpdaterTitler();
    void OpdaterIndikatorer();

    CDbSession& m_session;
    CSettings& m_settings;
    CModulKatalog m_katalog;
    IMessageSink& m_sink;
    VindueFabrik m_fabrik;
    CRavnikDoc m_doc;
    // Announces in the document what others store on the server.
    std::unique_ptr<CAendringsVagt> m_aendringer;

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
