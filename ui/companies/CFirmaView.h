#pragma once

#include "app/CDokumentView.h"
#include "assets/CAktivTabel.h"
#include "companies/CFirma.h"
#include "companies/CFirmaTabel.h"

class CFeltEdit;
class CFlerlinjeEdit;
class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The company window "Firma": one company's name, fiscal year and note, and
// the list of its assets. The company is saved when the window stops being
// the active one.
class CFirmaView : public CDokumentView {
    Q_OBJECT
public:
    explicit CFirmaView(CMainFrame& frame, QWidget* parent = nullptr);

    int Kind() const override { return kFirmaVindue; }
    QString Titel() const override { return QStringLiteral("Firma"); }
    void Deaktiveret() override;

    long FirmaId() const { return m_firmaId; }

    // Operations the other windows call; each does nothing for another company.
    void AddAsset(long firmaId, long aktivId, long nr, const std::string& navn);
    void RemoveAsset(long firmaId, long aktivId);
    void UpdateAsset(long aktivId, long nr, const std::string& navn);
    // The selected asset's id, -1 when none.
    long SelectedAsset() const;

    // Buttons.
    void OnVaelg();
    void OnNytAktiv();
    void OnSletAktiv();
    // Saves the company when what is shown differs from what was loaded.
    void GemFirma();

    CFeltEdit* NavnFelt() const { return m_navn; }
    QComboBox* RegnskabsaarFelt() const { return m_regnskabsaar; }
    CFlerlinjeEdit* BemaerkFelt() const { return m_bemaerk; }
    QTreeWidget* Liste() const { return m_liste; }
    QPushButton* VaelgKnap() const { return m_vaelg; }
    QPushButton* SletKnap() const { return m_slet; }

private:
    void FyldAktiver();
    QTreeWidgetItem* RaekkeFor(long aktivId) const;
    QTreeWidgetItem* Valgt() const;
    void SelectionChanged();

    long m_firmaId = -1;
    CFirmaTabel m_firmaer;
    CAktivTabel m_aktiver;
    CFirma m_indlaest;
    bool m_vagt = true;

    CFeltEdit* m_navn = nullptr;
    QComboBox* m_regnskabsaar = nullptr;
    CFlerlinjeEdit* m_bemaerk = nullptr;
    QTreeWidget* m_liste = nullptr;
    QPushButton* m_vaelg = nullptr;
    QPushButton* m_nyt = nullptr;
    QPushButton* m_slet = nullptr;
    QPushButton* m_luk = nullptr;
};
