/*
 * Fills the group and subgroup lists and settles the category of the master-data page.
 */
#include "assets/StamdataGrupper.h"

#include "companies/CGruppeTabel.h"

std::vector<CGruppeValg> GruppeValg(CDbSession& session, long firmaId, long vistGruppe)
{
    CGruppeTabel tabel(session);
    // "Ingen" with id -1 is always the first entry.
    std::vector<CGruppeValg> valg{{-1, "Ingen"}};
    std::vector<CGruppe> grupper = tabel.CompanyGroups(firmaId);
    // The common groups are used only when the company has no groups of its own.
    if (grupper.empty())
        grupper = tabel.AllCommonGroups();
    // -1 counts as already found, so no group means nothing is appended.
    bool vistFundet = vistGruppe == -1;
    for (const CGruppe& g : grupper) {
        valg.push_back({g.id, std::string(KategoriNavn(static_cast<int>(g.type))) + ":  " + g.navn});
        vistFundet = vistFundet || g.id == vistGruppe;
    }
    CGruppe vist;
    // The shown group is appended only when it can be read and is a main group (hovedid -1), so a
    // subgroup id never enters this list.
    if (!vistFundet && tabel.Read(vistGruppe, vist) && vist.hovedid == -1)
        valg.push_back({vist.id, std::string(KategoriNavn(static_cast<int>(vist.type))) + ":  " + vist.navn});
    return valg;
}

std::vector<CGruppeValg> UndergruppeValg(CDbSession& session, long gruppeId)
{
    std::vector<CGruppeValg> valg{{-1, "Ingen"}};
    // No group means no subgroups to read.
    if (gruppeId == -1)
        return valg;
    CGruppeTabel tabel(session);
    for (const CGruppe& g : tabel.AllSubgroups(gruppeId))
        valg.push_back({g.id, g.navn});
    return valg;
}

int GruppensKategori(CDbSession& session, long gruppeId)
{
    CGruppeTabel tabel(session);
    CGruppe g;
    if (gruppeId == -1 || !tabel.Read(gruppeId, g))
        return -1;
    return static_cast<int>(g.type);
}

// This changes the asset: with a readable group, its own category is set to -1.
int VistKategori(CDbSession& session, CAktiv& aktiv)
{
    int kategori = aktiv.kategori;
    CGruppeTabel tabel(session);
    CGruppe g;
    if (aktiv.hovedgrp != -1 && tabel.Read(aktiv.hovedgrp, g)) {
        kategori = static_cast<int>(g.type);
        aktiv.kategori = -1;
    }
    // A value outside 0..2 shows no category; for example, own category 5 without a group gives
    // -1.
    return kategori >= 0 && kategori <= 2 ? kategori : -1;
}

int KlikKategori(CDbSession& session, IMessageSink& sink, long gruppeId, int kategori)
{
    if (gruppeId == -1)
        return kategori;
    const int gruppens = GruppensKategori(session, gruppeId);
    // Even after the message, the group's category is returned, so the checked button goes back to
    // the group's.
    if (kategori != gruppens)
        sink.Show(MessageIcon::Information, kCaptionInformation,
                  "Vælg først \"Ingen\" i Gruppe, inden hovedgruppen kan skiftes!");
    return gruppens;
}
