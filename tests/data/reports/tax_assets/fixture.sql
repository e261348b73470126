-- A calendar-year company on the common groups with tax years up to 2006, stored as the
-- tax page leaves them. Dates are day counts from 30 December 1899 (julianday - 2415018.5).
-- Groups: 3 Erhvervede rettigheder and 4 Goodwill (immaterielle), 6 Produktionsanlæg og
-- maskiner and 7 Andre anlæg, driftsmateriel og inventar (materielle), 9 Kapitalandele (finansielle).
INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (1, 'Vognmand Hansen ApS', 0, '');

-- 1 Lastbil: a write-up of 6.000 on 1/1-2006 (sub-asset 10) and an improvement of 10.000
-- on 1/7-2006 (sub-asset 11), each with tax years of its own.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (1, 1, -1, 1, 'Lastbil', julianday('2004-03-01') - 2415018.5, 0, 400000, 0, 0, 0, 1, 7, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (1, 1, julianday('2006-01-01') - 2415018.5, 6000, 10, -1, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (1, 0, julianday('2006-07-01') - 2415018.5, 10000, 11, -1, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (10, 1, 0, 0, 'Lastbil', julianday('2006-01-01') - 2415018.5, 0, 6000, 0, 0, 0, 1, 7, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (11, 1, 0, 0, 'Lastbil', julianday('2006-07-01') - 2415018.5, 0, 10000, 0, 0, 0, 1, 7, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (1, 2005, 300000, 0, 0, 25, 75000, 225000);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (1, 2006, 225000, 0, 0, 25, 56250, 168750);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (10, 2006, 0, 0, 6000, 25, 1500, 4500);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (11, 2006, 0, 0, 10000, 25, 2500, 7500);

-- 2 Software: bought 1/4-2006 and improved by 2.000 on 1/9-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (2, 1, -1, 2, 'Software', julianday('2006-04-01') - 2415018.5, 0, 24000, 0, 0, 0, 0, 3, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (2, 0, julianday('2006-09-01') - 2415018.5, 2000, -1, -1, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo)
VALUES (2, 2006, 0, 0, 26000, 14.2857, 3714.282, 22285.718);

-- 3 Drejebænk: sold 30/6-2006 for 15.000 with the loss deducted at once: no depreciation in 2006,
-- the whole balance less the price is the loss.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (3, 1, -1, 3, 'Drejebænk', julianday('2003-07-01') - 2415018.5, julianday('2006-06-30') - 2415018.5, 40000,
        15000, -1, 0, 1, 6, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (3, 2005, 30000, 0, 0, 25, 7500, 22500);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (3, 2006, 22500, 0, 0, 25, 0, 0);

-- 4 Gravemaskine: sold 1/10-2006 for 250.000 with the gain taxed at once (no depreciation in 2006).
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (4, 1, -1, 4, 'Gravemaskine', julianday('2002-01-01') - 2415018.5, julianday('2006-10-01') - 2415018.5,
        300000, 250000, -1, 0, 1, 6, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (4, 2005, 200000, 0, 0, 25, 50000, 150000);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (4, 2006, 150000, 0, 0, 25, 0, 0);

-- 5 Kopimaskine: no group; a fixed amount of 3.000 a year and the basis raised by 1.000 in 2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (5, 1, -1, 5, 'Kopimaskine', julianday('2005-01-01') - 2415018.5, 0, 12000, 0, 0, 0, 1, -1, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (5, 2005, 0, 0, 12000, 0, 3000, 9000);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (5, 2006, 9000, 1000, 0, 0, 3000, 7000);

-- 6 Aktier i datterselskab: a financial asset; its tax year is not on the report.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (6, 1, -1, 6, 'Aktier i datterselskab', julianday('2004-01-01') - 2415018.5, 0, 100000, 0, 0, 1, 2, 9, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (6, 2006, 100000, 0, 0, 0, 0, 100000);

-- 7 Varebil: bought 1/2-2006 and sold 1/11-2006 for 70.000; the rest stays in the balance.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (7, 1, -1, 7, 'Varebil', julianday('2006-02-01') - 2415018.5, julianday('2006-11-01') - 2415018.5, 90000,
        70000, 0, 0, 1, 7, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (7, 2006, 0, 0, 90000, 25, 5000, 15000);

-- 8 Kundekartotek: no tax year of its own; its improvement of 8.000 on 1/5-2006 is
-- sub-asset 12, which has one.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (8, 1, -1, 8, 'Kundekartotek', julianday('2006-02-01') - 2415018.5, 0, 50000, 0, 0, 0, 0, 4, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (8, 0, julianday('2006-05-01') - 2415018.5, 8000, 12, -1, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (12, 1, 0, 0, 'Kundekartotek', julianday('2006-05-01') - 2415018.5, 0, 8000, 0, 0, 0, 0, 4, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo)
VALUES (12, 2006, 0, 0, 8000, 14.2857, 1142.856, 6857.144);

-- 9 Hjemmeside: intangible without a group; 4.000 a year.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, straks, princip, kategori,
                   hovedgrp, undergrp)
VALUES (9, 1, -1, 9, 'Hjemmeside', julianday('2005-06-01') - 2415018.5, 0, 20000, 0, 0, 0, 0, -1, -1);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (9, 2005, 0, 0, 20000, 0, 4000, 16000);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (9, 2006, 16000, 0, 0, 0, 4000, 12000);
