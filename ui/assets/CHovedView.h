#pragma once

#include "app/CDokumentView.h"
#include "assets/CAktiv.h"
#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"

#include <vector>

class CAfskrivDlg;
class CDataPropertySheet;
class CStamdataDlg;
class QComboBox;
class QPushButton;

// The asset window "Aktiv i <company>": one of the company's assets at a time
// in the property sheet's pages. It writes the asset back whenever the user
// leaves it: another asset, a new one, another window, or closing. Its list of
// assets follows the document; it closes when the asset it shows, or its
// company, is deleted.
class CHovedView : public CDokumentView {
    Q_OBJECT
public:
    explicit CHovedView(IHovedvindue& frame, QWidget* parent = nullptr);

    int Kind() const override { return kAktivVindue; }
    QString Titel() const override;
    void Deaktiveret() override { GemAktiv(); }
    bool Gem() override { return GemAktiv(); }

    long FirmaId() const { return m_firmaId; }
    // The asset shown, -1 when none.
    long AktivId() const { return m_aktivId; }

    // Collects the pages into the working copy and stores it when it differs
    // from the asset as loaded. False when it was not stored and stays in the
    // pages to be stored at the next try (the connection to the server was lost).
    bool GemAktiv();
    // Loads the asset of the selected entry into the pages.
    void IndlaesValgt();
    // The selected entry becomes "<number> <name>".
    void OmdoebIndgang(long nr, const QString& navn);

    // Buttons and list.
    void OnNytAktiv();
    void OnSletAktiv();
    void OnValgSkiftet();

    QComboBox* AktivListe() const { return m_liste; }
    CStamdataDlg* Stamdata() const;
    CAfskrivDlg* Afskriv() const;
    CDataPropertySheet* Sheet() const { return m_sheet; }
    const CAktiv& Indlaest() const { return m_indlaest; }

private:
    // What the document announces; each does nothing for another company.
    void AktivTilfoejet(long firmaId, long aktivId);
    void AktivFjernet(long firmaId, long aktivId);
    void FirmaFjernet(long firmaId);
    // An asset of the company was stored elsewhere: its entry shows its
    // number and name, and the asset shown is shown as stored, with the
    // fields the user has changed and not yet stored kept and marked. The
    // window's own stores, and those of its pages, are not news to it.
    void AktivAendretAndetsteds(long aktivId);
    void AktiverAendretAndetsteds();
    // Shows the stored asset under what the user has typed.
    void GenindlaesMedIndtastning();

    void VaelgIndgang(int i);
    // The asset could not be stored: deleted or changed by another program
    // meanwhile, or refused. The user is told; nothing is put back. When the
    // connection to the server was lost, the edit stays in the pages (false).
    bool IkkeGemt();
    // After a store that did not take: the entry of the asset shown is selected again.
    void VaelgVist();

    long m_firmaId = -1;
    long m_aktivId = -1;
    // On while the window stores or shows its asset anew: what it announces
    // then is its own.
    bool m_optaget = false;
    std::vector<long> m_ids;
    CAktiv m_indlaest;
    CAktiv m_arbejde;
    CFirmaTabel m_firmaer;
    CAktivTabel m_aktiver;

    QComboBox* m_liste = nullptr;
    CDataPropertySheet* m_sheet = nullptr;
    QPushButton* m_luk = nullptr;
    QPushButton* m_nyt = nullptr;
    QPushButton* m_slet = nullptr;
};
