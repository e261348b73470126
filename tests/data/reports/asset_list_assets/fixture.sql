-- A calendar-year company on the common groups, with two common subgroups of
-- "Produktionsanlæg og maskiner" (6). Dates are day counts from 30 December 1899
-- (julianday - 2415018.5); afskriv rows are runs of equal months. Used by the asset
-- list, asset cards, additions and disposals cases for 2006.
INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (1, 'Maskinstationen ApS', 0, '');
INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (2, 'Naboen I/S', 0, '');

INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (20, -1, 6, 1, 'Traktorer', 5, 0);
INSERT INTO gruppe (id, firmaid, hovedid, type, navn, levetid, pct) VALUES (21, -1, 6, 1, 'Plove', 5, 0);

-- 1 Traktor (Traktorer): 4.000 a month from July 2004; a new scrap value, a write-up of
-- 30.000 on 1/3-2006 depreciated on its own as sub-asset 51, a changed life, and an
-- improvement of 12.000 on 1/10-2006 that does not raise the basis.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, ftab, princip, metode, levetid,
                   kategori, hovedgrp, undergrp, scrap, ejafskriv, koebtaf, bilag, moms)
VALUES (1, 1, -1, 1, 'Traktor', julianday('2004-07-01') - 2415018.5, 0, 300000, 0, 0, 0, 0, 5, -1, 6, 20, 20000, 0,
        'Maskinhandleren A/S', 'F-1021', -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (1, 300000, 4000, 4000, 296000, 6, 2004, 60);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (1, 1, 3, julianday('2006-01-01') - 2415018.5, 10000, -1, -1, -1);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (2, 1, 1, julianday('2006-03-01') - 2415018.5, 30000, 51, -1, -1);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (3, 1, 4, julianday('2006-06-01') - 2415018.5, 8, -1, -1, -1);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (4, 1, 0, julianday('2006-10-01') - 2415018.5, 12000, -1, 0, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (51, 1, 0, 0, 'Traktor', julianday('2006-03-01') - 2415018.5, 0, 30000, 0, 0, 5, -1, 6, 20);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (51, 30000, 500, 500, 29500, 2, 2006, 60);

-- 2 Plov (Plove): bought 15/3-2006, month principle over 2,5 years from April.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (2, 1, -1, 2, 'Plov', julianday('2006-03-15') - 2415018.5, 0, 45000, 0, 1, 2.5, -1, 6, 21);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (2, 45000, 1500, 1500, 43500, 3, 2006, 30);

-- 3 Gammel harve in group 6 without a subgroup: fully depreciated in 2001.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (3, 1, -1, 3, 'Gammel harve', julianday('2000-01-01') - 2415018.5, 0, 20000, 0, 2, 5, -1, 6, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (3, 20000, 1000, 1000, 19000, 0, 2000, 20);

-- 4 Kontorinventar: an improvement of 8.000 on 1/5-2006 depreciated on its own as
-- sub-asset 52, a write-down of 2.000 on 2/11-2006 that does not lower the basis, and a
-- remark of two lines.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp, bemaerk)
VALUES (4, 1, -1, 4, 'Kontorinventar', julianday('2005-02-01') - 2415018.5, 0, 25000, 0, 3, 5, -1, 7, -1,
        'Står i kontoret på første sal. Skrivebordene er hæve-sænkeborde med elektrisk motor, købt sammen med '
        || 'kontorstolene hos den samme leverandør.
Garanti til 2008.');
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (4, 25000, 400, 400, 24600, 1, 2005, 11);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (4, 25000, 450, 4850, 20150, 0, 2006, 45);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (5, 4, 0, julianday('2006-05-01') - 2415018.5, 8000, 52, -1, -1);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (6, 4, 2, julianday('2006-11-02') - 2415018.5, 2000, -1, 0, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (52, 1, 0, 0, 'Kontorinventar', julianday('2006-05-01') - 2415018.5, 0, 8000, 0, 0, 5, -1, 7, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (52, 8000, 200, 200, 7800, 4, 2006, 40);

-- 5 Varebil: sold 30/6-2006 with its write-up of 1/1-2005 held as sub-asset 53.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, ftab, princip, metode, levetid,
                   kategori, hovedgrp, undergrp, solgttil)
VALUES (5, 1, -1, 5, 'Varebil', julianday('2003-04-01') - 2415018.5, julianday('2006-06-30') - 2415018.5, 180000,
        90000, 14200, 0, 0, 5, -1, 7, -1, 'Bilforhandler Jensen');
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (5, 180000, 3000, 3000, 177000, 3, 2003, 39);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (7, 5, 1, julianday('2005-01-01') - 2415018.5, 20000, 53, -1, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, ftab, princip, metode, levetid,
                   kategori, hovedgrp, undergrp)
VALUES (53, 1, 0, 0, 'Varebil', julianday('2005-01-01') - 2415018.5, julianday('2006-06-30') - 2415018.5, 20000, 0,
        0, 0, 0, 5, -1, 7, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (53, 20000, 400, 400, 19600, 0, 2005, 18);

-- 6 Kopimaskine without a group: sold on 1/1-2006, the first day of the year, to no one named.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, ftab, princip, metode, levetid,
                   kategori, hovedgrp, undergrp)
VALUES (6, 1, -1, 6, 'Kopimaskine', julianday('2002-01-01') - 2415018.5, julianday('2006-01-01') - 2415018.5, 12000,
        900, -1500, 0, 0, 5, 1, -1, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (6, 12000, 200, 200, 11800, 0, 2002, 48);

-- 7 Software, immaterielt.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (7, 1, -1, 7, 'Software', julianday('2005-01-01') - 2415018.5, 0, 60000, 0, 0, 5, -1, 3, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (7, 60000, 1000, 1000, 59000, 0, 2005, 60);

-- 8 Aktier i datterselskab, finansielt, not depreciated: written up by 10.000 on 31/12-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (8, 1, -1, 8, 'Aktier i datterselskab', julianday('2004-01-01') - 2415018.5, 0, 100000, 1, 0, 0, -1, 9, -1);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (8, 8, 1, julianday('2006-12-31') - 2415018.5, 10000, -1, -1, -1);

-- 9 Lift: sold on 1/1-2007, the day after the year; held at the end of 2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, ftab, princip, metode, levetid,
                   kategori, hovedgrp, undergrp, solgttil)
VALUES (9, 1, -1, 9, 'Lift', julianday('2004-05-01') - 2415018.5, julianday('2007-01-01') - 2415018.5, 50000, 30000,
        12000, 0, 0, 5, -1, 7, -1, 'Udlejning Syd');
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (9, 50000, 1000, 1000, 49000, 4, 2004, 32);

-- 10 Kompressor (Traktorer): only a write-down of 3.000 in 2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (10, 1, -1, 10, 'Kompressor', julianday('2005-01-01') - 2415018.5, 0, 15000, 0, 0, 5, -1, 6, 20);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (10, 15000, 250, 250, 14750, 0, 2005, 60);
INSERT INTO aktion (id, aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (9, 10, 2, julianday('2006-06-01') - 2415018.5, 3000, -1, -1, -1);

-- 11 Kaffemaskine without a group, not depreciated, bought 1/7-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (11, 1, -1, 11, 'Kaffemaskine', julianday('2006-07-01') - 2415018.5, 0, 4000, 1, 0, 0, 1, -1, -1);

-- 12 bought on 1/1-2007, and an asset of another company: in no report of company 1 for 2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (12, 1, -1, 12, 'Nyt lager', julianday('2007-01-01') - 2415018.5, 0, 400000, 1, 0, 0, -1, 5, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, metode, levetid, kategori,
                   hovedgrp, undergrp)
VALUES (60, 2, -1, 1, 'Naboens traktor', julianday('2005-01-01') - 2415018.5, 0, 99000, 1, 0, 0, -1, 6, 20);
