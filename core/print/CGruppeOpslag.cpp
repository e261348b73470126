/*
 * Caches groups by id, keeping misses as well, and picks an asset's category from its main group,
 * then its own field, then Materiel.
 */
#include "print/CGruppeOpslag.h"

#include "assets/CAktiv.h"

const CGruppe* CGruppeOpslag::Find(long id)
{
    if (id == -1)
        return nullptr;
    auto it = m_grupper.find(id);
    if (it == m_grupper.end()) {
        CGruppe g;
        std::optional<CGruppe> fundet;
        if (m_tabel.Read(id, g))
            fundet = g;
        // A failed read is stored as an empty entry, so that id is not read from the table again.
        it = m_grupper.emplace(id, fundet).first;
    }
    return it->second ? &*it->second : nullptr;
}

int CGruppeOpslag::Kategori(const CAktiv& aktiv)
{
    if (const CGruppe* g = Find(aktiv.hovedgrp); g && g->type >= 0 && g->type <= 2)
        return static_cast<int>(g->type);
    if (aktiv.kategori >= 0 && aktiv.kategori <= 2)
        return aktiv.kategori;
    return 1;
}
