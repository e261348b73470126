#pragma once

#include "assets/CAktiv.h"
#include "base/IMessageSink.h"
#include "storage/CDbSession.h"

#include <string>
#include <vector>

// The group, subgroup and category of the master-data page: what its two
// lists offer and which category it shows.

// One entry of the group or subgroup list; id -1 is "Ingen".
struct CGruppeValg {
    long id = -1;
    std::string tekst;
};

// "Ingen", then the company's own groups, or the common groups when it has
// none, by category then name, each behind its category ("Materiel:  ").
// The asset's own group (vistGruppe) is added at the end when it is not among
// them, so that showing the asset never loses its group.
std::vector<CGruppeValg> GruppeValg(CDbSession& session, long firmaId, long vistGruppe = -1);
// "Ingen", then the group's subgroups by name; only "Ingen" without a group.
std::vector<CGruppeValg> UndergruppeValg(CDbSession& session, long gruppeId);

// The category of a group; -1 without a group or when it cannot be read.
int GruppensKategori(CDbSession& session, long gruppeId);
// The category shown for an asset just loaded: its group's, and then the
// asset's own category becomes -1; otherwise its own, -1 when that is none of
// the three.
int VistKategori(CDbSession& session, CAktiv& aktiv);
// A click on a category button while the group gruppeId (-1 "Ingen") is
// chosen: the category to check. With a group, only its own category can be
// checked; another is refused with a message.
int KlikKategori(CDbSession& session, IMessageSink& sink, long gruppeId, int kategori);
