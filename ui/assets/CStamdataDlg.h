#pragma once

#include "assets/CAktiv.h"
#include "base/CBeloebFelt.h"
#include "base/CDato.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <map>
#include <set>
#include <string>
#include <vector>

class CDatoFelt;
class CFeltEdit;
class IHovedvindue;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The master-data page "Aktiv" of the asset window: number, name, dates,
// prices, seller and buyer, the document reference, category, group and
// subgroup. It fills itself from the working copy of the asset and reads its
// fields back for the core's collect step, which applies the rules (purchase
// date, category, life from the group, the gain or loss of a sold asset).
class CStamdataDlg : public QWidget {
    Q_OBJECT
public:
    explicit CStamdataDlg(IHovedvindue& frame, QWidget* parent = nullptr);

    // Shows the asset. An asset with a group takes the group's category, so
    // its own category becomes -1.
    void FyldFraAktiv(CAktiv& aktiv);
    // Reads the fields and collects them into the asset (OpsamlStamdata).
    void SamlIAktiv(CAktiv& aktiv);
    bool Indlaest() const { return m_indlaest; }

    // The fields the user has changed since the asset was shown or last
    // stored, by the names FletAktiv knows.
    std::vector<std::string> Indtastet() const;
    // The asset was stored elsewhere: shows it as stored (gemt) with the
    // user's kept fields on top (flettet), each of them marked with tekst. A
    // mark goes when its field is changed back to the stored value, or stored.
    void VisBevarede(const CAktiv& gemt, const CAktiv& flettet, const std::vector<std::string>& bevaret,
                     const QString& tekst);
    // What the page shows was stored: it counts as loaded, and nothing is marked.
    void Gemt();
    bool Markeret(const std::string& felt) const { return m_markeret.count(felt) > 0; }

signals:
    // The number or name was edited: the asset window renames its entry.
    void nrNavnAendret(long nr, const QString& navn);

private:
    // "&Grupper...": the groups dialog for the company, then the group and
    // subgroup it returned.
    void OnGrupper();
    // A click on a category button (0, 1, 2).
    void OnKategori(int kategori);
    // A group chosen in the group list.
    void OnGruppeValgt();
    // The sale date's check box turned on or off.
    void OnSalgsdatoSkiftet(bool harDato);
    // "Beregn salg...": the gain or loss of a sale worked out, nothing stored.
    void OnBeregnSalg();
    // Selects the entry of the given id (-1 "Ingen").
    void VaelgGruppe(long gruppeId);
    void VaelgUndergruppe(long undergruppeId);
    // The groups offered; behold is the group of the asset shown, kept in
    // the list when it is not one of them.
    void FyldGrupper(long behold);
    void FyldUndergrupper();
    long ValgtGruppe() const;
    long ValgtUndergruppe() const;
    void SaetKategori(int kategori);
    void NrNavnForladt();
    // Refuses what the number or an amount field cannot hold, and a negative
    // purchase price the user does not confirm: a message, the field's last
    // accepted text back and the focus on it. True when the text is accepted.
    bool KontrolFelt(CFeltEdit* felt);
    static void FormaterBeloeb(CFeltEdit* felt);
    // Refuses a sale date before the purchase date, as the command line does:
    // the message, and the date just changed back as it was.
    bool KontrolSalgsdato();
    long NrVist() const;
    // Fills the fields, without taking them as loaded.
    void Fyld(CAktiv& aktiv);
    // A field's value as shown, to tell a change from what was loaded.
    QString Tilstand(const std::string& felt) const;
    std::vector<QWidget*> Felter(const std::string& felt) const;
    // A marked field changed back to what is stored loses its mark.
    void TjekMarkerede();

    IHovedvindue& m_frame;
    long m_firmaId = -1;
    long m_aktivId = -1;
    bool m_indlaest = false;
    std::vector<long> m_gruppeIds;
    std::vector<long> m_undergruppeIds;
    CDato m_solgtIndlaest;
    // The purchase and sale dates last accepted together.
    CDato m_koebtGodkendt;
    CDato m_solgtGodkendt;
    QString m_gemtSalgspris;
    QString m_gemtSolgtTil;
    // The last accepted text of the number and the amount fields.
    QHash<const CFeltEdit*, QString> m_godkendt;

    CFeltEdit* m_nr = nullptr;
    CFeltEdit* m_navn = nullptr;
    CDatoFelt* m_koebt = nullptr;
    CDatoFelt* m_solgt = nullptr;
    CFeltEdit* m_koebtaf = nullptr;
    CFeltEdit* m_solgttil = nullptr;
    CBeloebFelt* m_fkoebt = nullptr;
    CBeloebFelt* m_fsolgt = nullptr;
    CBeloebFelt* m_scrap = nullptr;
    CBeloebFelt* m_ejafskriv = nullptr;
    CFeltEdit* m_filnavn = nullptr;
    QPushButton* m_browse = nullptr;
    CFeltEdit* m_bilag = nullptr;
    QCheckBox* m_moms = nullptr;
    QPlainTextEdit* m_bemaerk = nullptr;
    QPushButton* m_kategori[3] = {nullptr, nullptr, nullptr};
    QComboBox* m_gruppe = nullptr;
    QComboBox* m_undergruppe = nullptr;
    QPushButton* m_grupperKnap = nullptr;
    QLabel* m_tabTekst = nullptr;
    QCheckBox* m_straks = nullptr;
    QPushButton* m_beregnSalg = nullptr;
    // Each field's value as loaded or last stored, and the fields marked as kept.
    std::map<std::string, QString> m_vistTilstand;
    std::set<std::string> m_markeret;
    // The number and name as last announced to the other windows.
    long m_nrMeldt = 0;
    QString m_navnMeldt;
};
