#pragma once

#include "companies/CGruppe.h"
#include "companies/CGruppeTabel.h"
#include "companies/CGruppekontoTabel.h"

#include <QDialog>

#include <vector>

class CDbSession;
class IMessageSink;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Grupper": the groups and subgroups of one asset category for a company,
// common or the company's own, with life, tax percentage and the three
// account numbers; picks a group and subgroup for the asset being edited.
class CGruppeDlg : public QDialog {
    Q_OBJECT
public:
    CGruppeDlg(CDbSession& session, IMessageSink& sink, long firmaId, QWidget* parent = nullptr);

    // After "&Vælg": the group and subgroup chosen; -1 where none (and after OK).
    long ValgtGruppe() const { return m_resultatGruppe; }
    long ValgtUndergruppe() const { return m_resultatUndergruppe; }

    // The user's commands.
    void OnFaelles();
    void OnEgne();
    void OnKategori(int kategori);
    void OnNyGruppe();
    void OnSletGruppe();
    void OnNyUndergruppe();
    void OnSletUndergruppe();
    void OnVaelg();
    void OnOk();
    // "Benyt i alle virksomheder..." for the group's or the subgroup's account
    // of kind 0..2: asks how, then applies it.
    void OnBenytIAlle(bool undergruppe, int kind);
    // Applies the choice of dialog 114 and reloads the accounts shown.
    void BenytIAlle(bool undergruppe, int kind, KontoAlleValg valg);

    // Saves the shown group and subgroup when their fields differ from what was loaded.
    void GemVist();

    bool EgneGrupper() const { return m_egne; }
    int Kategori() const { return m_kategori; }
    QListWidget* GruppeListe() const { return m_gruppeListe; }
    QListWidget* UndergruppeListe() const { return m_underListe; }
    QLineEdit* GruppeNavn() const { return m_gNavn; }
    QLineEdit* GruppeLevetid() const { return m_gLevetid; }
    QLineEdit* GruppePct() const { return m_gPct; }
    QLineEdit* GruppeKonto(int kind) const { return m_gKonto[kind]; }
    QLineEdit* UndergruppeNavn() const { return m_uNavn; }
    QLineEdit* UndergruppeLevetid() const { return m_uLevetid; }
    QLineEdit* UndergruppeKonto(int kind) const { return m_uKonto[kind]; }
    QPushButton* BenytKnap(bool undergruppe, int kind) const { return undergruppe ? m_uBenyt[kind] : m_gBenyt[kind]; }
    QLabel* UndergruppeTekst() const { return m_underTekst; }
    QPushButton* SletGruppeKnap() const { return m_sletGruppe; }
    QPushButton* SletUndergruppeKnap() const { return m_sletUnder; }
    QPushButton* NyUndergruppeKnap() const { return m_nyUnder; }
    QRadioButton* FaellesRadio() const { return m_faelles; }
    QRadioButton* EgneRadio() const { return m_egneRadio; }

private:
    long Scope() const;
    void IndlaesGrupper();
    void VisGruppe();
    void VisUndergrupper();
    void VisUndergruppe();
    void GemGruppe();
    void GemUndergruppe();
    void TomGruppefelter();
    void TomUndergruppefelter();
    void SaetGruppefelter(bool aktive);
    void SaetUndergruppefelter(bool aktive);
    void IndlaesKonti(bool undergruppe);
    void SaetKategoriKnapper();
    long ValgtGruppeId() const;
    long ValgtUndergruppeId() const;

    CDbSession& m_session;
    IMessageSink& m_sink;
    long m_firmaId;
    CGruppeTabel m_grupper;
    CGruppekontoTabel m_konti;

    bool m_egne = false;
    bool m_startEgne = false;
    int m_kategori = 1;
    std::vector<long> m_gruppeIds;
    std::vector<long> m_underIds;
    bool m_harGruppe = false;
    bool m_harUndergruppe = false;
    CGruppe m_gIndlaest;
    CGruppe m_uIndlaest;
    CKontoOpslag m_gKontoIndlaest[3];
    CKontoOpslag m_uKontoIndlaest[3];
    // Off while the dialog itself fills the name fields.
    bool m_vagt = true;
    long m_resultatGruppe = -1;
    long m_resultatUndergruppe = -1;

    QRadioButton* m_faelles = nullptr;
    QRadioButton* m_egneRadio = nullptr;
    QPushButton* m_kat[3] = {nullptr, nullptr, nullptr};
    QListWidget* m_gruppeListe = nullptr;
    QPushButton* m_nyGruppe = nullptr;
    QPushButton* m_sletGruppe = nullptr;
    QLineEdit* m_gNavn = nullptr;
    QLineEdit* m_gLevetid = nullptr;
    QLineEdit* m_gPct = nullptr;
    QLineEdit* m_gKonto[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_gBenyt[3] = {nullptr, nullptr, nullptr};
    QLabel* m_underTekst = nullptr;
    QListWidget* m_underListe = nullptr;
    QPushButton* m_nyUnder = nullptr;
    QPushButton* m_sletUnder = nullptr;
    QLineEdit* m_uNavn = nullptr;
    QLineEdit* m_uLevetid = nullptr;
    QLineEdit* m_uKonto[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_uBenyt[3] = {nullptr, nullptr, nullptr};
    QPushButton* m_vaelg = nullptr;
    QPushButton* m_ok = nullptr;
};
