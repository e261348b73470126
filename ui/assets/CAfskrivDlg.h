#pragma once

#include "assets/CAfskrivSide.h"
#include "companies/CFirma.h"

#include <QString>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

class CFeltEdit;
class IHovedvindue;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The page "Driftsmæssig afskrivning" of the asset window: the principle,
// method and life, the computed schedule month by month or per fiscal year
// with the asset's actions in it, and the buttons that add, edit and delete
// actions and enter earlier years. What it stores itself (sub-assets, scrap
// values, life changes, earlier years) it announces through the document.
class CAfskrivDlg : public QWidget {
    Q_OBJECT
public:
    explicit CAfskrivDlg(IHovedvindue& frame, QWidget* parent = nullptr);

    // Shows a freshly loaded asset of the company.
    void Indlaes(const CAktiv& aktiv, const CFirma& firma);
    bool Indlaest() const { return m_side.Indlaest(); }
    // Collect into the window's copy of the asset, before the master data.
    void Saml(CAktiv& vinduesKopi);
    // The window stored the asset.
    void HovedaktivGemt(const CAktiv& gemt);
    // Marks the page's fields that keep the user's value over a change made
    // elsewhere (levetid, metode, princip, aktioner as FletAktiv names them);
    // the marks go when the asset is loaded again or stored.
    void MarkerBevarede(const std::vector<std::string>& bevaret, const QString& tekst);
    void FjernMarkeringer();
    const std::set<std::string>& Markerede() const { return m_markeret; }

    const CAfskrivSide& Side() const { return m_side; }

    // The controls' handlers.
    void OnMetode(int metode);
    void OnNormal();
    void OnIngen();
    void OnVisAlt(bool alt);
    void OnBeregn();
    void OnDel(int indeks);
    void OnOpNedskrivning();
    void OnSletAktion();
    void OnRediger();
    void OnIndtast();
    void OnNyScrap();
    void OnBrugstid();

private:
    // The life in years as typed: from the months edit when it was typed in
    // last (months / 12, not the years edit's rounded text), from the years
    // edit when that was, else the life as shown. A field still being typed in is checked first, as leaving it does.
    double LevetidFelt();
    // Refuses a life that is no number or negative at its field: the message,
    // the field's last accepted text back and the focus on it.
    bool KontrolLevetid(CFeltEdit* felt);
    int ValgtRaekke() const;
    // The life edits from the asset worked on.
    void VisLevetid();
    // Shows, hides, enables and fills every control but the list.
    void VisKontroller();
    void VisListe();
    void OpdaterAktionsknapper();
    // Tells the document when the page stored something itself.
    void Meld();

    std::vector<QWidget*> Felter(const std::string& felt) const;

    IHovedvindue& m_frame;
    CAfskrivSide m_side;
    std::set<std::string> m_markeret;
    // The edit typed in last since the life was shown: none (the life as
    // shown holds, unrounded), the years edit or the months edit.
    enum class Kilde { Ingen, Aar, Maaneder };
    Kilde m_kilde = Kilde::Ingen;
    QString m_godkendtAar;
    QString m_godkendtMaaneder;

    QComboBox* m_metode = nullptr;
    QRadioButton* m_normal = nullptr;
    QRadioButton* m_ingen = nullptr;
    QLabel* m_aarLabel = nullptr;
    CFeltEdit* m_aar = nullptr;
    QLabel* m_maanedLabel = nullptr;
    CFeltEdit* m_maaneder = nullptr;
    QLabel* m_hint = nullptr;
    QRadioButton* m_visAlt = nullptr;
    QRadioButton* m_visAar = nullptr;
    QPushButton* m_beregn = nullptr;
    QLabel* m_delLabel = nullptr;
    QComboBox* m_del = nullptr;
    QTreeWidget* m_liste = nullptr;
    QPushButton* m_opned = nullptr;
    QPushButton* m_slet = nullptr;
    QPushButton* m_rediger = nullptr;
    QPushButton* m_indtast = nullptr;
    QPushButton* m_nyScrap = nullptr;
    QPushButton* m_brugstid = nullptr;
};
