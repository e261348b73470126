#pragma once

#include "app/CDokumentView.h"
#include "print/CRapportKontekst.h"
#include "print/RapportValg.h"

#include <vector>

class CRapportUdskrivning;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The reports window "Udskrifter": the user picks a company, a report, a fiscal
// year and a period within it, a grouping and the assets or main groups to
// include, then previews, prints or saves the report as PDF. For the bookkeeping
// voucher it also starts the export to a file. It keeps its selection while it is
// open and follows what the document announces about companies, assets and groups.
class CUdskrivView : public CDokumentView {
    Q_OBJECT
public:
    explicit CUdskrivView(IHovedvindue& frame, QWidget* parent = nullptr);

    int Kind() const override { return kUdskriftVindue; }
    QString Titel() const override { return QStringLiteral("Udskrifter"); }
    bool KanUdskrive() const override { return true; }
    void Udskriv() override;
    void VisUdskrift() override;

    // The choice as the controls show it; firmaid -1 when there is no company.
    RapportValg Valg() const;
    long ValgtFirma() const override;

    // Buttons.
    void OnGemSomPdf();
    // Writes the report to a PDF file, replacing the file only when all of it was written.
    bool GemPdf(const QString& sti);
    void OnSkrifttype();
    void OnPrinteropsaetning();
    void OnEksporter();

private:
    // The choice made ready to print; false, after telling the user why, when it cannot be.
    bool Forbered(CRapportUdskrivning& rapport) const;
    // "Aktivliste 2007": the report and year, for titles and file names.
    QString Navn() const;
    void FyldFirmaer(long vaelg);
    void FirmaValgt();
    void RapportValgt();
    void GrupperingValgt();
    void KategoriValgt(int kategori);
    void FyldPerioder();
    // The company's year and period from the last time it was chosen, if any; then the
    // period list for the year in the field.
    void GendanPeriode();
    // Keeps the year and period shown for the company in the document.
    void HuskPeriode();
    void VisListe();
    void ListeMarkeret();
    void VaelgAlle();
    void OrienteringValgt();
    void VisOrientering();
    // Reads the company's main assets and main groups again, keeping the flags of
    // those still there; new ones come selected.
    void LaesUdvalg(bool behold);
    void FirmaerAendret();
    void FirmaAendret(long firmaId);
    void UdvalgAendret(long firmaId);
    void GrupperAendret(long firmaId);
    // The list shown: the current category's main groups, or the assets.
    std::vector<CRapportKontekst::Udvalgt>* VistListe();
    bool GrupperVises() const;

    // The company's selection lists with their flags.
    CRapportKontekst m_udvalg;
    bool m_harUdvalg = false;
    int m_kategori = 1;
    bool m_fylder = false;
    bool m_gendanner = false;

    QComboBox* m_firma = nullptr;
    QComboBox* m_rapport = nullptr;
    QSpinBox* m_aar = nullptr;
    QComboBox* m_periode = nullptr;
    QComboBox* m_gruppering = nullptr;
    QCheckBox* m_kategorier[3] = {};
    QButtonGroup* m_kategoriGruppe = nullptr;
    QListWidget* m_liste = nullptr;
    QPushButton* m_vaelgAlle = nullptr;
    QRadioButton* m_staaende = nullptr;
    QRadioButton* m_liggende = nullptr;
    QPushButton* m_vis = nullptr;
    QPushButton* m_udskriv = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_skrifttype = nullptr;
    QPushButton* m_printer = nullptr;
    QPushButton* m_eksporter = nullptr;
    QPushButton* m_luk = nullptr;
};
