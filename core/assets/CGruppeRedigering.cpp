/*
 * Edits a company's depreciation groups and their subgroups in two columns, each holding its list
 * entries, the selected row, the record as last read, the typed field texts and three account
 * lookups. Anything that changes what is shown (another row, scope, category, a new group) first
 * runs GemKolonne, which saves changed account numbers and then changed name, life and percentage,
 * asking the user on a version conflict. Showing a group reads its subgroups in turn, so the group
 * column must be read before the subgroup column. Deleting, renaming and pushing an account to
 * every company work on the selected row of a column.
 */
#include "assets/CGruppeRedigering.h"

#include "assets/CAktivTabel.h"
#include "assets/SletGruppe.h"
#include "base/CBeloebFormat.h"
#include "base/FeltGraenser.h"
#include "companies/CFirmaTabel.h"

namespace {
// The account's words in the three choices of pushing it to every company.
const char* kKontoOrd[3] = {"anskaffelses-/statuskonto", "driftskonto", "opskrivningskonto"};

// A name is stored with at most 70 characters; a Danish letter is never split.
std::string Navn70(const std::string& tekst)
{
    size_t tegn = 0, i = 0;
    while (i < tekst.size() && tegn < 70) {
        const unsigned char c = static_cast<unsigned char>(tekst[i]);
        // The step follows the UTF-8 lead byte: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
        // otherwise four. For example, "Æble" counts as four characters although Æ takes two
        // bytes.
        i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        ++tegn;
    }
    // The min guards a lead byte at the end that promises more bytes than remain, which leaves i
    // past the end.
    return tekst.substr(0, std::min(i, tekst.size()));
}

// The subgroup list's caption names the group; an "&" in the name is shown as
// itself, not as the mark of the caption's key.
std::string UnderOverskrift(const std::string& gruppenavn)
{
    // Each "&" is doubled, so "A&B" gives the caption "&Undergrupper til A&&B".
    std::string navn;
    for (char c : gruppenavn) {
        navn += c;
        if (c == '&')
            navn += '&';
    }
    return "&Undergrupper til " + navn;
}
} // namespace

CGruppeRedigering::CGruppeRedigering(CDbSession& session, IMessageSink& sink, long firmaId)
    : m_session(session), m_sink(sink), m_firmaId(firmaId), m_grupper(session), m_konti(session)
{
    CFirmaTabel firmaer(session);
    CFirma firma;
    // The company is read only to put its name in the title; m_startEgne keeps the scope the
    // dialog opened with.
    firmaer.Read(firmaId, firma);
    m_titel = "Grupper i " + firma.navn;
    m_egne = m_grupper.UsesOwnGroups(firmaId);
    m_startEgne = m_egne;
    m_kategori = 1;
    IndlaesGrupper();
}

long CGruppeRedigering::ValgtId(Niveau n) const
{
    const Kolonne& k = m_kol[n];
    // -1 when the column is not shown or its selection is outside its list.
    return k.vist && k.valgt >= 0 && k.valgt < static_cast<int>(k.poster.size()) ? k.poster[k.valgt].id : -1;
}

std::string CGruppeRedigering::Overskrift(Niveau n) const
{
    return n == Gruppe ? "&Grupper" : m_underOverskrift;
}

void CGruppeRedigering::Tom(Niveau n)
{
    Kolonne& k = m_kol[n];
    // Only fields, account lookups and the shown flag are reset; the list and the selection stay
    // as they are.
    k.felter = CGruppeFelter{};
    for (CKontoOpslag& o : k.konti)
        o = CKontoOpslag{};
    k.vist = false;
}

void CGruppeRedigering::IndlaesGrupper()
{
    // The lists are refilled; what they showed is no longer shown.
    Kolonne& g = m_kol[Gruppe];
    Kolonne& u = m_kol[Undergruppe];
    // With both columns marked as not shown, the Vis below saves nothing, so typed edits are lost
    // unless the caller has run Gem first, as the scope and category switches do.
    g.vist = false;
    u.vist = false;
    g.poster.clear();
    u.poster.clear();
    g.valgt = -1;
    u.valgt = -1;
    for (const CGruppe& r : m_grupper.Groups(Scope(), m_kategori))
        g.poster.push_back({r.id, r.navn});
    if (g.poster.empty()) {
        Tom(Gruppe);
        Tom(Undergruppe);
        m_nyUnderMulig = false;
        m_underOverskrift = "&Undergrupper";
        return;
    }
    // The first group is selected, and showing it also loads that group's subgroups.
    g.valgt = 0;
    Vis(Gruppe);
}

void CGruppeRedigering::IndlaesUndergrupper()
{
    // This relies on the group column's record having just been read, which Vis does before
    // calling here.
    const CGruppe& gruppe = m_kol[Gruppe].indlaest;
    Kolonne& u = m_kol[Undergruppe];
    u.vist = false;
    m_underOverskrift = UnderOverskrift(gruppe.navn);
    u.poster.clear();
    u.valgt = -1;
    // The common groups' subgroups are listed in the group's own scope.
    for (const CGruppe& r : m_grupper.Subgroups(gruppe.id, m_egne ? m_firmaId : gruppe.firmaid))
        u.poster.push_back({r.id, r.navn});
    // These are set even for an empty list, so a first subgroup can still be made.
    m_underListeAktiv = true;
    m_nyUnderMulig = true;
    if (u.poster.empty()) {
        Tom(Undergruppe);
        return;
    }
    u.valgt = 0;
    Vis(Undergruppe);
}

void CGruppeRedigering::IndlaesKonti(Niveau n)
{
    Kolonne& kol = m_kol[n];
    // Account kinds 0 to 2 are looked up for this company and record, and the field shows each
    // loaded number.
    for (int k = 0; k < 3; ++k) {
        kol.konti[k] = m_konti.Lookup(m_firmaId, kol.indlaest.id, k);
        kol.felter.konto[k] = kol.konti[k].knt;
    }
}

void CGruppeRedigering::Vis(Niveau n)
{
    // Showing another group leaves its subgroup too.
    if (n == Gruppe)
        GemKolonne(Gruppe);
    // Selecting a subgroup saves only the previous subgroup; selecting a group saves both columns
    // first.
    GemKolonne(Undergruppe);
    Kolonne& kol = m_kol[n];
    if (kol.valgt < 0 || kol.valgt >= static_cast<int>(kol.poster.size()))
        return;
    CGruppe r;
    if (!m_grupper.Read(kol.poster[kol.valgt].id, r)) {
        Tom(n);
        return;
    }
    kol.indlaest = r;
    kol.vist = true;
    kol.felter.navn = r.navn;
    kol.felter.levetid = FormatBeloeb(r.levetid);
    CBeloebFormat f;
    // Only a group shows a percentage; a subgroup's field stays empty.
    kol.felter.pct = n == Gruppe ? f.FormatFri(r.pct) : std::string();
    IndlaesKonti(n);
    if (n == Gruppe)
        IndlaesUndergrupper();
}

void CGruppeRedigering::GemKolonne(Niveau n)
{
    Kolonne& kol = m_kol[n];
    if (!kol.vist)
        return;
    for (int k = 0; k < 3; ++k) {
        // An account whose normalized typed number equals the loaded one is skipped and not
        // written.
        if (CGruppekontoTabel::Normalize(kol.felter.konto[k]) == kol.konti[k].knt)
            continue;
        if (m_konti.SaveAccount(m_firmaId, kol.indlaest.id, k, kol.konti[k], kol.felter.konto[k])) {
            // What was just saved is what a later save compares with.
            kol.konti[k] = m_konti.Lookup(m_firmaId, kol.indlaest.id, k);
            continue;
        }
        const std::optional<CRaekkeVersion> andenKom = m_konti.Konflikt();
        if (!andenKom) {
            m_sink.Show(MessageIcon::Warning, kCaptionAdvarsel,
                        "Kontonummeret er ikke gemt: " + m_session.SidsteFejl() + ".");
            continue;
        }
        switch (SpoergOmKonflikt(m_sink, KonfliktTekst("Kontonummeret", *andenKom))) {
        case KonfliktValg::GemOver: {
            const CKontoOpslag nu = m_konti.Lookup(m_firmaId, kol.indlaest.id, k);
            // "Save over" retries once with what is stored now as the base; a second failure is
            // not reported here.
            if (m_konti.SaveAccount(m_firmaId, kol.indlaest.id, k, nu, kol.felter.konto[k]))
                kol.konti[k] = m_konti.Lookup(m_firmaId, kol.indlaest.id, k);
            break;
        }
        case KonfliktValg::HentIgen:
            kol.konti[k] = m_konti.Lookup(m_firmaId, kol.indlaest.id, k);
            kol.felter.konto[k] = kol.konti[k].knt;
            break;
        case KonfliktValg::Behold:
            // The loaded number stays the base: the next store asks again.
            break;
        }
    }
    // A life or a percentage the program cannot hold is refused: the field
    // goes back to what was loaded and the rest is saved.
    const std::string levetidFejl = LevetidFejl(kol.felter.levetid);
    if (!levetidFejl.empty()) {
        m_sink.Show(MessageIcon::Warning, kCaptionAdvarsel, levetidFejl);
        kol.felter.levetid = FormatBeloeb(kol.indlaest.levetid);
    }
    const std::string pctFejl = n == Gruppe ? ProcentFejl(kol.felter.pct) : std::string();
    if (!pctFejl.empty()) {
        m_sink.Show(MessageIcon::Warning, kCaptionAdvarsel, pctFejl);
        CBeloebFormat f;
        kol.felter.pct = f.FormatFri(kol.indlaest.pct);
    }
    const CGruppe& foer = kol.indlaest;
    CGruppe r = foer;
    r.navn = Navn70(kol.felter.navn);
    r.levetid = ParseBeloeb(kol.felter.levetid);
    // Only a group has a tax percentage.
    r.pct = n == Gruppe ? ParseBeloeb(kol.felter.pct) : 0.0;
    // The record is written under the current category, and a group always gets hovedid -1.
    r.type = m_kategori;
    if (n == Gruppe)
        r.hovedid = -1;
    if (r.firmaid != foer.firmaid || r.hovedid != foer.hovedid || r.type != foer.type || r.navn != foer.navn ||
        r.levetid != foer.levetid || r.pct != foer.pct) {
        // On a failed save indlaest is not updated, so the next compare still sees the typed
        // values as changed.
        if (!m_grupper.Save(r, false) && !GemTrods(r)) {
            // Not stored: what was loaded stays the base of the next store,
            // and the typed values stay in the fields.
            return;
        }
        for (Post& p : kol.poster)
            if (p.id == r.id)
                p.navn = r.navn;
    }
    kol.indlaest = r;
}

bool CGruppeRedigering::GemTrods(CGruppe& r)
{
    const std::optional<CRaekkeVersion> k = m_grupper.Konflikt();
    // A missing conflict or a row deleted by another user cannot be saved over, so the user is
    // only warned.
    if (!k || k->slettet) {
        m_sink.Show(MessageIcon::Warning, kCaptionAdvarsel,
                    GruppeHvad(r) + " er ikke gemt: " +
                        (k ? KonfliktTekst(GruppeHvad(r), *k) : m_session.SidsteFejl()) + ".");
        return false;
    }
    switch (SpoergOmKonflikt(m_sink, KonfliktTekst(GruppeHvad(r), *k))) {
    case KonfliktValg::GemOver:
        // Taking the other writer's version lets the save pass; if yet another conflict arrives,
        // the recursion asks again.
        r.version = k->version;
        return m_grupper.Save(r, false) || GemTrods(r);
    case KonfliktValg::HentIgen:
        // What is stored now is shown; nothing of the typed values is stored.
        for (Niveau n : {Gruppe, Undergruppe})
            if (m_kol[n].vist && m_kol[n].indlaest.id == r.id && m_grupper.Read(r.id, m_kol[n].indlaest)) {
                Kolonne& kol = m_kol[n];
                kol.felter.navn = kol.indlaest.navn;
                kol.felter.levetid = FormatBeloeb(kol.indlaest.levetid);
                CBeloebFormat f;
                kol.felter.pct = n == Gruppe ? f.FormatFri(kol.indlaest.pct) : std::string();
                for (Post& p : kol.poster)
                    if (p.id == r.id)
                        p.navn = kol.indlaest.navn;
            }
        return false;
    case KonfliktValg::Behold:
        return false;
    }
    return false;
}

void CGruppeRedigering::Gem()
{
    // The group column is saved before its subgroup.
    GemKolonne(Gruppe);
    GemKolonne(Undergruppe);
}

void CGruppeRedigering::VisFaelles()
{
    // Pending edits of the group shown are kept before the other scope is shown.
    Gem();
    m_egne = false;
    IndlaesGrupper();
}

void CGruppeRedigering::VisEgne()
{
    Gem();
    m_egne = true;
    IndlaesGrupper();
}

void CGruppeRedigering::VaelgKategori(int kategori)
{
    // Choosing the current category neither saves nor reloads.
    if (kategori == m_kategori)
        return;
    Gem();
    m_kategori = kategori;
    IndlaesGrupper();
}

void CGruppeRedigering::Vaelg(Niveau n, int raekke)
{
    // An out-of-range row is ignored; Vis saves the previous selection before reading the new one.
    if (raekke < 0 || raekke >= static_cast<int>(m_kol[n].poster.size()))
        return;
    m_kol[n].valgt = raekke;
    Vis(n);
}

bool CGruppeRedigering::Ny(Niveau n)
{
    if (n == Undergruppe && !m_kol[Gruppe].vist)
        return false;
    // The company's first own group ends its use of the common groups; the
    // user is told first how many assets stand in a common group.
    if (n == Gruppe && m_egne && !m_grupper.UsesOwnGroups(m_firmaId)) {
        CAktivTabel aktiver(m_session);
        const long antal = aktiver.CountMainAssetsInCommonGroups(m_firmaId);
        // No question is asked when no main asset stands in a common group.
        if (antal > 0) {
            const std::string hvor = antal == 1 ? "1 aktiv står" : std::to_string(antal) + " aktiver står";
            if (m_sink.Ask(MessageIcon::Warning, "Egne grupper",
                           hvor + " i en af de fælles grupper. Når virksomheden benytter sine egne grupper, kan de "
                                  "fælles grupper ikke længere vælges til nye aktiver, men de aktiver, der står i "
                                  "dem, beholder deres gruppe.\n\nOpret virksomhedens første egne gruppe?",
                           Buttons::OkCancel) != Answer::Ok)
                return false;
        }
    }
    // Pending edits are saved before the insert; the columns are then marked as not shown, so Vis
    // does not save them a second time.
    Gem();
    const long id = n == Gruppe ? m_grupper.InsertGroup(Scope(), m_kategori)
                                : m_grupper.InsertGroup(Scope(), m_kategori, m_kol[Gruppe].indlaest.id);
    if (id == -1)
        return false;
    CGruppe r;
    if (!m_grupper.Read(id, r))
        return false;
    if (n == Gruppe)
        m_kol[Gruppe].vist = false;
    m_kol[Undergruppe].vist = false;
    Kolonne& kol = m_kol[n];
    kol.poster.push_back({id, r.navn});
    // The new record goes to the end of the list and becomes the selection.
    kol.valgt = static_cast<int>(kol.poster.size()) - 1;
    Vis(n);
    return true;
}

CGruppeRedigering::SletUdfald CGruppeRedigering::Slet(Niveau n)
{
    Kolonne& kol = m_kol[n];
    const int r = kol.valgt;
    if (!kol.vist || r < 0 || r >= static_cast<int>(kol.poster.size()))
        return SletUdfald::Afbrudt;
    const Answer svar = n == Gruppe ? m_sink.Ask(MessageIcon::Warning, "Slet hovedgruppe og undergrupper",
                                                 "Slet " + kol.felter.navn + " samt undergrupper ?", Buttons::OkCancel)
                                    : m_sink.Ask(MessageIcon::Warning, "Slet undergruppe",
                                                 "Slet " + kol.felter.navn + " ?", Buttons::OkCancel);
    if (svar != Answer::Ok)
        return SletUdfald::Afbrudt;
    const long id = kol.indlaest.id;
    // The row and the fields are cleared before the delete runs; its outcome only decides the
    // returned value.
    kol.poster.erase(kol.poster.begin() + r);
    kol.valgt = -1;
    Tom(n);
    if (n == Gruppe) {
        Tom(Undergruppe);
        m_underOverskrift = "&Undergrupper";
        m_kol[Undergruppe].poster.clear();
        m_kol[Undergruppe].valgt = -1;
        m_underListeAktiv = false;
        m_nyUnderMulig = false;
    }
    const bool ok = n == Gruppe ? SletGruppe(m_session, id) : SletUndergruppe(m_session, id);
    return ok ? SletUdfald::Slettet : SletUdfald::Fejl;
}

void CGruppeRedigering::Omdoeb(Niveau n, const std::string& navn)
{
    Kolonne& kol = m_kol[n];
    if (kol.valgt < 0 || kol.valgt >= static_cast<int>(kol.poster.size()))
        return;
    // Only the list text and, for a group, the subgroup caption change; the name is stored from
    // the field on the next save.
    kol.poster[kol.valgt].navn = navn;
    if (n == Gruppe)
        m_underOverskrift = UnderOverskrift(navn);
}

std::array<std::string, 3> CGruppeRedigering::BenytTekster(Niveau n, int kind) const
{
    // kind indexes kKontoOrd and must lie between 0 and 2; the third text names the loaded account
    // number.
    const std::string ord = kKontoOrd[kind];
    return {"Benyt i alle virksomheder, uanset indhold af " + ord, "Benyt i alle virksomheder, hvor " + ord + " er tom",
            "Benyt i alle virksomheder, hvor " + ord + " = " + KontoIndlaest(n, kind)};
}

bool CGruppeRedigering::BenytIAlle(Niveau n, int kind, KontoAlleValg valg)
{
    Kolonne& kol = m_kol[n];
    if (!kol.vist)
        return false;
    // The typed number is pushed, and the loaded one is passed for the choice that matches
    // companies holding that number.
    const bool ok = m_konti.ApplyToAll(kol.indlaest.id, kind, valg, kol.felter.konto[kind], kol.konti[kind].knt);
    // Only this account is reloaded; what is typed in the other two stays
    // in the fields until it is saved.
    kol.konti[kind] = m_konti.Lookup(m_firmaId, kol.indlaest.id, kind);
    kol.felter.konto[kind] = kol.konti[kind].knt;
    return ok;
}
