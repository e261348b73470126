#pragma once

#include "app/CDokumentView.h"
#include "assets/CAktivTabel.h"
#include "companies/CFirmaTabel.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The company list "Virksomheder": every company with its fiscal period and
// number of assets; the starting point for creating and deleting companies
// and for opening a company's other windows. It follows the document: new,
// changed and deleted companies, and the main-asset counts.
class CVirkView : public CDokumentView {
    Q_OBJECT
public:
    explicit CVirkView(IHovedvindue& frame, QWidget* parent = nullptr);

    int Kind() const override { return kVirksomhedsliste; }
    QString Titel() const override { return QStringLiteral("Virksomheder"); }
    // The selected company; the first row's when none is selected; -1 for an empty list.
    long ValgtFirma() const override;

    // Buttons.
    void OnGaaTilAktiver();
    void OnVaelgFirma();
    void OnUdskrift();
    void OnNytFirma();
    void OnSlet();

    QTreeWidget* Liste() const { return m_liste; }
    QPushButton* GaaTilKnap() const { return m_gaaTil; }
    QPushButton* VaelgKnap() const { return m_vaelg; }
    QPushButton* SletKnap() const { return m_slet; }
    QPushButton* NytKnap() const { return m_nyt; }
    QPushButton* UdskriftKnap() const { return m_udskrift; }

private:
    // What the document announces.
    void FirmaTilfoejet(long firmaId);
    void FirmaLaest(long firmaId);
    void VisNavnOgPeriode(long firmaId, const QString& navn, int startMd);
    void FirmaFjernet(long firmaId);
    void TaelAktiver(long firmaId);

    void Fyld();
    void SelectionChanged();
    void SaetKnapper(QTreeWidgetItem* valgt);
    QTreeWidgetItem* Valgt() const;
    QTreeWidgetItem* RaekkeFor(long firmaId) const;
    static long Id(const QTreeWidgetItem* r);

    CFirmaTabel m_firmaer;
    CAktivTabel m_aktiver;
    bool m_vagt = true; // off while the view rewrites cells
    QTreeWidget* m_liste = nullptr;
    QPushButton* m_gaaTil = nullptr;
    QPushButton* m_vaelg = nullptr;
    QPushButton* m_udskrift = nullptr;
    QPushButton* m_nyt = nullptr;
    QPushButton* m_slet = nullptr;
};
