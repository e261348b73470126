#pragma once

#include "assets/CGruppeRedigering.h"

#include <QDialog>

#include <functional>

class CDbSession;
class CGruppeKolonne;
class IMessageSink;
class QPushButton;
class QRadioButton;

// "Grupper": the groups and subgroups of one asset category for a company,
// common or the company's own, with life, tax percentage and the three
// account numbers; picks a group and subgroup for the asset being edited.
// What it shows and stores is decided by the group editor; the dialog reads
// its fields into it before every command and shows what comes out.
class CGruppeDlg : public QDialog {
    Q_OBJECT
public:
    CGruppeDlg(CDbSession& session, IMessageSink& sink, long firmaId, QWidget* parent = nullptr);

    // After "&Vælg": the group and subgroup chosen; -1 where none (and after OK).
    long ValgtGruppe() const { return m_resultatGruppe; }
    long ValgtUndergruppe() const { return m_resultatUndergruppe; }

private:
    CGruppeKolonne* Kolonne(CGruppeRedigering::Niveau n) const { return m_kolonne[n]; }
    // Reads both columns' fields into the editor, runs the command, shows the result.
    void Udfoer(const std::function<void()>& kommando);
    void Vis();
    void OnNy(CGruppeRedigering::Niveau n);
    void OnSlet(CGruppeRedigering::Niveau n);
    // "Benyt i alle virksomheder...": asks how, then pushes the account number.
    void OnBenytIAlle(CGruppeRedigering::Niveau n, int kind);
    void OnVaelg();
    void OnOk();

    CGruppeRedigering m_redigering;
    long m_resultatGruppe = -1;
    long m_resultatUndergruppe = -1;

    QRadioButton* m_faelles = nullptr;
    QRadioButton* m_egne = nullptr;
    QPushButton* m_kat[3] = {nullptr, nullptr, nullptr};
    CGruppeKolonne* m_kolonne[2] = {nullptr, nullptr};
};
