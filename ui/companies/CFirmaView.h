#pragma once

#include "app/CDokumentView.h"
#include "assets/CAktivTabel.h"
#include "companies/CFirma.h"
#include "companies/CFirmaTabel.h"

#include <functional>

class CFeltEdit;
class CFlerlinjeEdit;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The company window "Firma": one company's name, fiscal year and note, and
// the list of its assets. The company is saved when the window stops being
// the active one. The asset list follows the document; the window closes
// when its company is deleted.
class CFirmaView : public CDokumentView {
    Q_OBJECT
public:
    explicit CFirmaView(IHovedvindue& frame, QWidget* parent = nullptr);

    int Kind() const override { return kFirmaVindue; }
    QString Titel() const override { return QStringLiteral("Firma"); }
    void Deaktiveret() override;
    long ValgtFirma() const override { return m_firmaId; }

    long FirmaId() const { return m_firmaId; }

    // Buttons.
    void OnVaelg();
    void OnNytAktiv();
    void OnSletAktiv();
    // "Importer aktiver...": a file chosen, its rows and faults shown, then stored.
    void OnImporter();
    // Who chooses the file to import (a file dialog unless a test says otherwise).
    void SaetImportFilVaelger(std::function<QString()> vaelger) { m_importFilVaelger = std::move(vaelger); }
    // Saves the company when what is shown differs from what was loaded.
    // Shows the company as it is stored now.
    void VisFirma();
    void GemFirma();

    CFeltEdit* NavnFelt() const { return m_navn; }
    QComboBox* RegnskabsaarFelt() const { return m_regnskabsaar; }
    CFlerlinjeEdit* BemaerkFelt() const { return m_bemaerk; }
    QTreeWidget* Liste() const { return m_liste; }
    QPushButton* VaelgKnap() const { return m_vaelg; }
    QPushButton* SletKnap() const { return m_slet; }

private:
    // What the document announces; each does nothing for another company.
    void AktivTilfoejet(long firmaId, long aktivId);
    void AktivLaest(long firmaId, long aktivId);
    void VisNrOgNavn(long firmaId, long aktivId, long nr, const QString& navn);
    void AktivFjernet(long firmaId, long aktivId);
    void FirmaFjernet(long firmaId);
    // The company was stored by another program: the window shows it as
    // stored, with the fields the user has changed and not yet saved kept and
    // marked.
    void FirmaAendretAndetsteds(long firmaId);
    // The company as the fields show it.
    CFirma Vist() const;
    // A kept field changed back to what is stored, or saved, loses its mark.
    void TjekMarkerede();

    void FyldAktiver();
    // The selected asset's id, -1 when none.
    long SelectedAsset() const;
    QTreeWidgetItem* RaekkeFor(long aktivId) const;
    QTreeWidgetItem* Valgt() const;
    void SelectionChanged();

    long m_firmaId = -1;
    CFirmaTabel m_firmaer;
    CAktivTabel m_aktiver;
    CFirma m_indlaest;
    // The company row is gone: nothing is saved any more.
    bool m_slettet = false;
    bool m_vagt = true;

    CFeltEdit* m_navn = nullptr;
    QComboBox* m_regnskabsaar = nullptr;
    CFlerlinjeEdit* m_bemaerk = nullptr;
    QTreeWidget* m_liste = nullptr;
    QPushButton* m_vaelg = nullptr;
    QPushButton* m_nyt = nullptr;
    QPushButton* m_slet = nullptr;
    QPushButton* m_luk = nullptr;
    QPushButton* m_importer = nullptr;
    std::function<QString()> m_importFilVaelger;
};
