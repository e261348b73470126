#pragma once

#include "assets/CAktivTabel.h"
#include "assets/CGenberegning.h"

#include <gtest/gtest.h>

#include <string>

// Computes the asset's schedule from what it holds (price, life, dates,
// actions) and stores it, as "Beregn forløb" and the store do.
inline ::testing::AssertionResult BeregnOgGem(CDbSession& session, CAktiv& aktiv)
{
    CGenberegning genberegning(session);
    std::string mangler;
    if (!genberegning.Genberegn(aktiv, mangler))
        return ::testing::AssertionFailure() << "ikke beregnet: " << mangler;
    CAktivTabel tabel(session);
    if (!tabel.Store(aktiv, false))
        return ::testing::AssertionFailure() << "ikke gemt: " << session.SidsteFejl();
    return ::testing::AssertionSuccess();
}
